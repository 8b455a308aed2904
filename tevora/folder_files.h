// The data folder's own files: the three data files, their backups and the backups' scratch
// names, the scratch file of every rewrite, the old round file and its conversion files, the
// reports' print file, and the course details beside COURSE.DAT with their backup. An import may not read one of them as its CSV (a rewrite would put the
// data file, or nothing, in its place) and an export may not write one (it would empty a data
// file before reading it).
#pragma once

#include <string>

namespace tevora {

// The name of the data folder's own file that `path` names, or "" when it names none. `path` is
// one of them when it is the same file (by identity, so that a link or another spelling of the
// name is caught too) as a file of such a name, in any letter case, in the current folder or in
// the folder of a data file that is a link to a file elsewhere; or when it lies in one of those
// folders under such a name, whether or not the file exists yet.
std::string folder_file_named_by(const std::string& path);

}  // namespace tevora

// Whether a data file holds anything to read, and whether a folder has taken a file's name. The read-all loop presents one all-zero record for an
// empty, missing or unopenable file; the callers that must not see that record (a report that
// would print it, a deletion that would write it back) ask here first.
#pragma once

#include "os2def.h"

// TRUE when `file` exists, can be opened for reading (deny none) and holds at least one byte.
BOOL data_file_has_records(PCSZ file);

// TRUE when `name` is a folder: a file of that name cannot be made or written.
BOOL path_is_folder(PCSZ name);

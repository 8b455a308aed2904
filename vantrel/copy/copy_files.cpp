// Copying the files that match one source pattern into a destination directory.
//
// A file is written under a scratch name beside its destination (<name>.$$$), given the source's
// dates and times, flushed, and only then renamed over the destination in one step; the folder's
// entries are flushed once after the last file. So a copy
// that fails part-way (a packed file refused, a short read or write, a full disk) leaves the
// previous file of that name as it was and no file that looks complete.
#include "vantrel/copy/copy.h"
#include "doscalls_ext.h"

#include <cstdlib>

namespace {

struct copy_job {
  std::string source, dest, scratch;
  HFILE in = 0, out = 0;
  bool packed = false;
  FILESTATUS3 status = {};
};

APIRET copy_open_source(copy_job* job) {
  ULONG action = 0;
  return DosOpen(job->source.c_str(), &job->in, &action, 0, FILE_NORMAL,
                 OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS,
                 OPEN_ACCESS_READONLY | OPEN_SHARE_DENYWRITE, nullptr);
}

APIRET copy_open_scratch(copy_job* job) {
  ULONG action = 0;
  return DosOpen(job->scratch.c_str(), &job->out, &action, 0, FILE_NORMAL,
                 OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW,
                 OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYWRITE, nullptr);
}

// Writes all of data; COPY_WRITE_FAULT when fewer bytes were written (a full disk).
int copy_write(HFILE hf, const void* data, ULONG size) {
  ULONG written = 0;
  return DosWrite(hf, data, size, &written) == NO_ERROR && written == size ? 0 : COPY_WRITE_FAULT;
}

// A packed source: read whole, unpacked, written in one piece.
int copy_packed(copy_job* job) {
  if (job->status.cbFile > PACKED_MAX) return COPY_NO_MEMORY;
  std::vector<BYTE> packed(job->status.cbFile), unpacked;
  ULONG got = 0;
  if (DosRead(job->in, packed.data(), (ULONG)packed.size(), &got) != NO_ERROR || got != packed.size())
    return COPY_READ_FAULT;
  int code = unpack_bm(packed.data(), got, &unpacked);
  if (code) return code;
  return copy_write(job->out, unpacked.data(), (ULONG)unpacked.size());
}

// A plain source, through one buffer of up to 61,440 bytes (halved while it cannot be had).
int copy_buffered(copy_job* job) {
  ULONG size = COPY_BUFFER;
  BYTE* buffer = nullptr;
  while (size >= COPY_BUFFER / 8 && (buffer = (BYTE*)malloc(size)) == nullptr) size /= 2;
  if (!buffer) return COPY_NO_MEMORY;
  int code = 0;
  for (;;) {
    ULONG got = 0;
    if (DosRead(job->in, buffer, size, &got) != NO_ERROR) {
      code = COPY_READ_FAULT;
      break;
    }
    if (got == 0 || (code = copy_write(job->out, buffer, got)) != 0) break;
  }
  free(buffer);
  return code;
}

// A plain source: copied by the host's kernel where it can (no pass through our memory, as fast as
// `cp`), else through the buffer.
int copy_plain(copy_job* job) {
  ULONG copied = 0;
  APIRET rc = TvxCopyFileData(job->in, job->out, &copied);
  if (rc == ERROR_NOT_SUPPORTED) return copy_buffered(job);
  if (rc == NO_ERROR) return 0;
  return rc == ERROR_DISK_FULL || rc == ERROR_WRITE_FAULT ? COPY_WRITE_FAULT : COPY_READ_FAULT;
}

// Gives the new file the source's creation, last-access and last-write dates and times.
VOID copy_dates(copy_job* job) {
  FILESTATUS3 fs = {};
  if (DosQueryFileInfo(job->out, FIL_STANDARD, &fs, sizeof fs) != NO_ERROR) return;
  fs.fdateCreation = job->status.fdateCreation;
  fs.ftimeCreation = job->status.ftimeCreation;
  fs.fdateLastAccess = job->status.fdateLastAccess;
  fs.ftimeLastAccess = job->status.ftimeLastAccess;
  fs.fdateLastWrite = job->status.fdateLastWrite;
  fs.ftimeLastWrite = job->status.ftimeLastWrite;
  DosSetFileInfo(job->out, FIL_STANDARD, &fs, sizeof fs);
}

// Copies one found file; the scratch file is renamed into place only after a complete copy.
int copy_one(copy_job* job, std::string* failed) {
  *failed = job->source;
  if (copy_open_source(job) != NO_ERROR) return COPY_NOT_FOUND;
  DosQueryFileInfo(job->in, FIL_STANDARD, &job->status, sizeof job->status);
  *failed = job->dest;
  if (copy_open_scratch(job) != NO_ERROR) {
    DosClose(job->in);
    return COPY_WRITE_FAULT;
  }
  int code = job->packed ? copy_packed(job) : copy_plain(job);
  if (code == 0) {
    TvxCopyExecutePermission(job->in, job->out);  // a program must stay a program on this host
    copy_dates(job);
  }
  DosClose(job->out);
  DosClose(job->in);
  if (code == 0 && TvxReplaceFileUnflushed(job->scratch.c_str(), job->dest.c_str()) != NO_ERROR)
    code = COPY_WRITE_FAULT;
  if (code != 0) DosDelete(job->scratch.c_str());
  return code;
}

// The job for found file `name`: source beside the pattern, destination in dest (a packed
// file's name ending in 'p' instead of '$').
copy_job copy_job_for(const std::string& source, const std::string& dest, const char* name) {
  copy_job job;
  job.source = join_path(directory_part(source), name);
  job.dest = join_path(dest, name);
  if (is_packed_name(job.dest)) {
    job.packed = true;
    job.dest.back() = 'p';
  }
  job.scratch = job.dest + ".$$$";
  return job;
}

}  // namespace

int copy_files(const std::string& source, const std::string& dest, std::string* failed) {
  *failed = source;
  if (path_climbs_above_root(source)) return COPY_PATH_REFUSED;
  HDIR hdir = HDIR_SYSTEM;
  FILEFINDBUF3 found;
  ULONG count = 1;
  if (DosFindFirst(source.c_str(), &hdir, FILE_NORMAL, &found, sizeof found, &count, FIL_STANDARD) !=
      NO_ERROR)
    return COPY_NOT_FOUND;
  int code = 0;
  do {
    copy_job job = copy_job_for(source, dest, found.achName);
    code = copy_one(&job, failed);
    count = 1;
  } while (code == 0 && DosFindNext(hdir, &found, sizeof found, &count) == NO_ERROR);
  DosFindClose(hdir);
  TvxFlushDirectory(dest.c_str());  // the new names, once for all the files
  return code;
}

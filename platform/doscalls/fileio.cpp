// Reading and writing open files: DosRead, DosWrite, DosSetFilePtr, DosSetFileSize and
// DosResetBuffer.
//
// Reads of a plain file go through a read buffer of DOS_READ_BUFFER bytes per handle, so that
// reading a file record by record costs about one sequential read of it. Writes go to the file
// before DosWrite returns (no write buffer); they patch the bytes they overwrite in the handle's
// read buffer and drop the read buffers of the process's other handles of the file, so a read
// always sees what this process wrote. A write that stops part-way returns the bytes written in
// *pcbActual together with the error.
#include "doscalls_internal.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <unistd.h>

namespace {

// The error number of a failed read or write (EIO becomes a read or write fault).
APIRET fileio_error(int err, bool writing) {
  if (err == EIO) return writing ? ERROR_WRITE_FAULT : ERROR_READ_FAULT;
  return dos_error_from_errno(err);
}

// Refills the read buffer from the handle's position; bufLen 0 at the end of the file.
APIRET fileio_fill(dos_file* f) {
  if (!f->buf) f->buf.reset(new (std::nothrow) char[DOS_READ_BUFFER]);
  if (!f->buf) return ERROR_NOT_ENOUGH_MEMORY;
  ssize_t n;
  do n = pread(f->fd, f->buf.get(), DOS_READ_BUFFER, (off_t)f->pos);
  while (n < 0 && errno == EINTR);
  f->bufStart = f->pos;
  f->bufLen = n > 0 ? (size_t)n : 0;
  return n < 0 ? fileio_error(errno, false) : NO_ERROR;
}

// Reads up to cb bytes of a plain file: from the buffer, straight into out for large reads.
APIRET fileio_read_plain(dos_file* f, char* out, ULONG cb, ULONG* got) {
  APIRET rc = NO_ERROR;
  ULONG total = 0;
  while (total < cb && rc == NO_ERROR) {
    unsigned long long end = f->bufStart + f->bufLen;
    if (f->bufLen && f->pos >= f->bufStart && f->pos < end) {
      size_t n = (size_t)std::min<unsigned long long>(end - f->pos, cb - total);
      memcpy(out + total, f->buf.get() + (f->pos - f->bufStart), n);
      f->pos += n;
      total += (ULONG)n;
    } else if (cb - total >= DOS_READ_BUFFER / 2) {  // large: no gain from a copy in between
      ssize_t n = pread(f->fd, out + total, cb - total, (off_t)f->pos);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        rc = n < 0 ? fileio_error(errno, false) : NO_ERROR;
        break;
      }
      f->pos += (size_t)n;
      total += (ULONG)n;
    } else {
      rc = fileio_fill(f);
      if (f->bufLen == 0) break;
    }
  }
  *got = total;
  return total > 0 ? NO_ERROR : rc;  // bytes read count even when a later read failed
}

// Reads from a stream at the descriptor's own position.
APIRET fileio_read_stream(dos_file* f, char* out, ULONG cb, ULONG* got) {
  ssize_t n;
  do n = read(f->fd, out, cb);
  while (n < 0 && errno == EINTR);
  *got = n > 0 ? (ULONG)n : 0;
  return n < 0 ? fileio_error(errno, false) : NO_ERROR;
}

// Writes cb bytes (all of them unless an error stops it); *done gets the bytes written.
int fileio_write_all(dos_file* f, const char* p, ULONG cb, ULONG* done) {
  ULONG total = 0;
  int err = 0;
  while (total < cb) {
    ssize_t n = f->stream ? write(f->fd, p + total, cb - total)
                          : pwrite(f->fd, p + total, cb - total, (off_t)(f->pos + total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : ENOSPC;
      break;
    }
    total += (ULONG)n;
  }
  *done = total;
  return err;
}

// Copies freshly written bytes into the part of the read buffer they overwrite.
void fileio_patch_buffer(dos_file* f, const char* p, ULONG n) {
  unsigned long long lo = std::max(f->pos, f->bufStart);
  unsigned long long hi = std::min(f->pos + n, f->bufStart + f->bufLen);
  if (f->bufLen && lo < hi) memcpy(f->buf.get() + (lo - f->bufStart), p + (lo - f->pos), hi - lo);
}

}  // namespace

APIRET DosRead(HFILE hf, PVOID pBuffer, ULONG cbRead, PULONG pcbActual) {
  dos_enter();
  dos_file* f = dos_file_get(hf);
  if (!f) return ERROR_INVALID_HANDLE;
  if (!pcbActual || (!pBuffer && cbRead)) return ERROR_INVALID_PARAMETER;
  *pcbActual = 0;
  if (f->access == OPEN_ACCESS_WRITEONLY) return ERROR_ACCESS_DENIED;
  if (cbRead == 0) return NO_ERROR;
  char* out = static_cast<char*>(pBuffer);
  APIRET fault;
  ULONG allowed = (ULONG)dos_read_allowance(cbRead, &fault);
  APIRET rc = NO_ERROR;
  if (allowed > 0)
    rc = f->stream ? fileio_read_stream(f, out, allowed, pcbActual)
                   : fileio_read_plain(f, out, allowed, pcbActual);
  dos_read_charge(*pcbActual);
  return rc == NO_ERROR && fault != NO_ERROR && *pcbActual < cbRead ? fault : rc;
}

APIRET DosWrite(HFILE hf, const void* pBuffer, ULONG cbWrite, PULONG pcbActual) {
  dos_enter();
  dos_file* f = dos_file_get(hf);
  if (!f) return ERROR_INVALID_HANDLE;
  if (!pcbActual || (!pBuffer && cbWrite)) return ERROR_INVALID_PARAMETER;
  *pcbActual = 0;
  if (f->access == OPEN_ACCESS_READONLY) return ERROR_ACCESS_DENIED;
  APIRET fault;
  ULONG allowed = (ULONG)dos_write_allowance(cbWrite, &fault);
  const char* p = static_cast<const char*>(pBuffer);
  ULONG done = 0;
  int err = fileio_write_all(f, p, allowed, &done);
  dos_write_charge(done);
  if (!f->stream && done) {
    fileio_patch_buffer(f, p, done);
    dos_file_forget_others(f);
    f->pos += done;
  }
  *pcbActual = done;
  return err ? fileio_error(err, true) : fault;
}

APIRET DosSetFilePtr(HFILE hf, LONG ib, ULONG method, PULONG ibActual) {
  dos_enter();
  dos_file* f = dos_file_get(hf);
  if (!f) return ERROR_INVALID_HANDLE;
  if (!ibActual || method > FILE_END) return ERROR_INVALID_PARAMETER;
  if (f->stream) {
    off_t at = lseek(f->fd, ib,
                     method == FILE_BEGIN     ? SEEK_SET
                     : method == FILE_CURRENT ? SEEK_CUR
                                              : SEEK_END);
    if (at < 0) return errno == EINVAL ? ERROR_NEGATIVE_SEEK : fileio_error(errno, false);
    *ibActual = (ULONG)at;
    return NO_ERROR;
  }
  long long base = (long long)f->pos;
  struct stat st;
  if (method == FILE_BEGIN) base = 0;
  if (method == FILE_END) {
    if (fstat(f->fd, &st) != 0) return fileio_error(errno, false);
    base = st.st_size;
  }
  long long at = base + ib;
  if (at < 0) return ERROR_NEGATIVE_SEEK;
  if (at > 0xFFFFFFFFLL) return ERROR_INVALID_PARAMETER;
  f->pos = (unsigned long long)at;
  *ibActual = (ULONG)at;
  return NO_ERROR;
}

APIRET DosSetFileSize(HFILE hf, ULONG cbSize) {
  dos_enter();
  dos_file* f = dos_file_get(hf);
  if (!f) return ERROR_INVALID_HANDLE;
  if (f->access == OPEN_ACCESS_READONLY) return ERROR_ACCESS_DENIED;
  if (ftruncate(f->fd, (off_t)cbSize) != 0) return fileio_error(errno, true);
  if (f->bufStart + f->bufLen > cbSize)  // the buffer must not hold bytes cut off
    f->bufLen = cbSize > f->bufStart ? (size_t)(cbSize - f->bufStart) : 0;
  dos_file_forget_others(f);
  return NO_ERROR;
}

namespace {
// Flushes one handle's file; streams that cannot be flushed are not an error.
APIRET fileio_flush(dos_file* f) {
  if (fsync(f->fd) == 0 || errno == EINVAL || errno == EROFS) return NO_ERROR;
  return fileio_error(errno, true);
}
void fileio_flush_each(dos_file* f) { fileio_flush(f); }
}  // namespace

APIRET DosResetBuffer(HFILE hf) {
  dos_enter();
  if (hf == 0xFFFF) {  // all open files
    dos_file_each(fileio_flush_each);
    return NO_ERROR;
  }
  dos_file* f = dos_file_get(hf);
  if (!f) return ERROR_INVALID_HANDLE;
  return fileio_flush(f);
}

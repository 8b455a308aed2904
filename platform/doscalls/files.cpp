// Opening and closing files: DosOpen and DosClose, and the table of open handles.
//
// DosOpen follows the platform: an open action chosen by whether the file exists, an access mode,
// a share mode enforced between all handles of all our processes (sharelock.cpp), an initial
// size for a file that is created or replaced, and FILE_READONLY for a file without write
// permission. A file that is not there with OPEN_ACTION_FAIL_IF_NEW, or one that is there with
// OPEN_ACTION_FAIL_IF_EXISTS, gives ERROR_OPEN_FAILED as on the platform; a missing directory
// gives ERROR_PATH_NOT_FOUND.
//
// An open that replaces a file (OPEN_ACTION_REPLACE_IF_EXISTS) never goes through a symbolic link:
// the programs replace only their own scratch and print files, made by fixed names, and a link
// planted under such a name would have them empty and fill a file elsewhere. The link itself is
// removed (never what it points to) and the file made afresh, exclusively. Other opens follow a
// link as the user made it (a data file kept in a synced folder).
#include "doscalls_internal.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <time.h>
#include <unistd.h>

namespace {

const APIRET OPEN_RETRY = 0xFFFFFFFF;  // the path changed under the open: open it again

// The table of handles. A program may use the base services from more than one thread (a reading
// thread beside the main one), so an entry never moves once made: the table is kept in chunks
// that are made as they are needed and never freed, and a handle is found without a lock. Making
// and freeing handles, and walking all of them, take the lock. A handle itself is used by one
// thread at a time, as a program's own bookkeeping has it.
const size_t FILE_CHUNK = 64;
const size_t FILE_MAX_HANDLES = 4096;
std::atomic<dos_file*> file_chunks[FILE_MAX_HANDLES / FILE_CHUNK];
std::atomic<size_t> file_table_end{0};  // handles below it have an entry
std::mutex file_table_lock;

dos_file* file_entry(size_t i) {
  return &file_chunks[i / FILE_CHUNK].load(std::memory_order_acquire)[i % FILE_CHUNK];
}

// Makes room for handle i (under the lock); false when no memory is left for it.
bool file_table_reach(size_t i) {
  for (size_t end = file_table_end.load(std::memory_order_relaxed); end <= i; end += FILE_CHUNK) {
    dos_file* chunk = new (std::nothrow) dos_file[FILE_CHUNK];
    if (chunk == nullptr) return false;
    file_chunks[end / FILE_CHUNK].store(chunk, std::memory_order_release);
    file_table_end.store(end + FILE_CHUNK, std::memory_order_release);
  }
  return true;
}

// Puts the standard handles 0, 1 and 2 into the table at first use.
void file_table_init() {
  if (file_table_end.load(std::memory_order_acquire) != 0) return;
  std::lock_guard<std::mutex> hold(file_table_lock);
  if (file_table_end.load(std::memory_order_relaxed) != 0 || !file_table_reach(0)) return;
  for (int i = 0; i < 3; i++) {
    dos_file* f = file_entry((size_t)i);
    f->used = true;
    f->fd = i;
    f->stream = true;
    f->keepFd = true;
    f->access = i == 0 ? OPEN_ACCESS_READONLY : OPEN_ACCESS_WRITEONLY;
  }
}

// What DosOpen was asked for, checked.
struct open_request {
  ULONG ifExists, ifNew, access, share, cbFile, attr;
  bool writeThrough;
};

// Checks the open flags, mode and attribute; ERROR_INVALID_PARAMETER when any is not valid.
APIRET open_check(ULONG flags, ULONG mode, ULONG attr, ULONG cbFile, open_request* r) {
  r->ifExists = flags & 0x0F;
  r->ifNew = flags & 0xF0;
  r->access = mode & 0x07;
  r->share = mode & 0x70;
  r->cbFile = cbFile;
  r->attr = attr;
  r->writeThrough = mode & OPEN_FLAGS_WRITE_THROUGH;
  if ((flags & ~0xFFu) || r->ifExists > OPEN_ACTION_REPLACE_IF_EXISTS) return ERROR_INVALID_PARAMETER;
  if (r->ifNew != OPEN_ACTION_FAIL_IF_NEW && r->ifNew != OPEN_ACTION_CREATE_IF_NEW)
    return ERROR_INVALID_PARAMETER;
  if (flags == 0 || r->access > OPEN_ACCESS_READWRITE) return ERROR_INVALID_PARAMETER;
  if (r->share < OPEN_SHARE_DENYREADWRITE || r->share > OPEN_SHARE_DENYNONE) return ERROR_INVALID_PARAMETER;
  if (attr & FILE_DIRECTORY) return ERROR_INVALID_PARAMETER;
  return NO_ERROR;
}

// Host open flags for the access; write-only handles are opened for reading too when the file
// allows it, since the share marks need a readable descriptor.
// O_NONBLOCK: opening a FIFO or a device must never wait (open_claim then refuses it and makes a
// regular file's descriptor blocking again).
int open_host_flags(const open_request& r) {
  int f = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (r.writeThrough ? O_DSYNC : 0);
  return f | (r.access == OPEN_ACCESS_READONLY ? O_RDONLY : O_RDWR);
}

// Opens the existing file at host; ERROR_OPEN_FAILED with OPEN_ACTION_FAIL_IF_EXISTS.
APIRET open_existing(const std::string& host, const struct stat& st, const open_request& r, int* fd) {
  if (!S_ISREG(st.st_mode)) return ERROR_ACCESS_DENIED;  // a directory, FIFO, socket or device
  if (r.ifExists == OPEN_ACTION_FAIL_IF_EXISTS) return ERROR_OPEN_FAILED;
  bool replace = r.ifExists == OPEN_ACTION_REPLACE_IF_EXISTS;
  if (replace && r.access == OPEN_ACCESS_READONLY) return ERROR_ACCESS_DENIED;
  if ((replace || r.access != OPEN_ACCESS_READONLY) && dos_is_readonly(st)) return ERROR_ACCESS_DENIED;
  int flags = open_host_flags(r) | (replace ? O_NOFOLLOW : 0);
  *fd = open(host.c_str(), flags);
  if (*fd < 0 && errno == EACCES && r.access == OPEN_ACCESS_WRITEONLY)
    *fd = open(host.c_str(), (flags & ~O_RDWR) | O_WRONLY);
  // ENOENT: removed meanwhile; ELOOP: made a link meanwhile (and found as one next time).
  if (*fd < 0) return errno == ENOENT || errno == ELOOP ? OPEN_RETRY : dos_error_for_path(errno, host);
  return NO_ERROR;
}

// A replacing open finds a symbolic link at host: it removes the link (not what it points to).
// ERROR_ACCESS_DENIED when no file may be made there afterwards (OPEN_ACTION_FAIL_IF_NEW).
APIRET open_remove_link(const std::string& host, const open_request& r) {
  if (r.ifNew != OPEN_ACTION_CREATE_IF_NEW) return ERROR_ACCESS_DENIED;
  if (unlink(host.c_str()) != 0 && errno != ENOENT) return dos_error_for_path(errno, host);
  return NO_ERROR;
}

// Creates the missing file at host; ERROR_OPEN_FAILED with OPEN_ACTION_FAIL_IF_NEW.
APIRET open_create(const std::string& host, const open_request& r, int* fd) {
  APIRET rc = dos_error_for_path(ENOENT, host);
  if (rc != ERROR_FILE_NOT_FOUND) return rc;
  if (r.ifNew != OPEN_ACTION_CREATE_IF_NEW) return ERROR_OPEN_FAILED;
  mode_t mode = (r.attr & FILE_READONLY) ? 0444 : 0666;
  *fd = open(host.c_str(), open_host_flags(r) | O_CREAT | O_EXCL, mode);
  struct stat st;
  // A link that points nowhere (its folder gone, a synced folder not there): the folder is missing.
  if (*fd < 0 && errno == EEXIST && r.ifExists != OPEN_ACTION_REPLACE_IF_EXISTS &&
      lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && stat(host.c_str(), &st) != 0)
    return ERROR_PATH_NOT_FOUND;
  if (*fd < 0) return errno == EEXIST ? OPEN_RETRY : dos_error_for_path(errno, host);
  return NO_ERROR;
}

// Gives a created or replaced file its initial size (zero bytes) and its attribute.
APIRET open_initial_size(int fd, const open_request& r, ULONG action) {
  if (action == FILE_TRUNCATED && ftruncate(fd, 0) != 0) return dos_error_from_errno(errno);
  if (r.cbFile && ftruncate(fd, (off_t)r.cbFile) != 0) return dos_error_from_errno(errno);
  struct stat st;
  if (action == FILE_TRUNCATED && (r.attr & FILE_READONLY) && fstat(fd, &st) == 0)
    fchmod(fd, st.st_mode & ~(mode_t)0222);
  return NO_ERROR;
}

// Claims the share marks, and makes sure the path still names the opened file and no rename or
// delete of it is under way (else OPEN_RETRY).
APIRET open_claim(const std::string& host, int fd, const open_request& r, bool* stream) {
  struct stat st, now;
  if (fstat(fd, &st) != 0) return dos_error_from_errno(errno);
  // Only regular files are opened: a FIFO or a device could block every later read or never end.
  if (!S_ISREG(st.st_mode)) return ERROR_ACCESS_DENIED;
  *stream = false;
  int fl = fcntl(fd, F_GETFL);
  if (fl < 0 || fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) return dos_error_from_errno(errno);
  bool canLock = (fcntl(fd, F_GETFL) & O_ACCMODE) != O_WRONLY;
  APIRET rc = dos_share_claim(fd, r.access, r.share, canLock);
  if (rc != NO_ERROR) return rc;
  if (r.access != OPEN_ACCESS_READONLY && dos_share_replacing(fd)) return OPEN_RETRY;
  if (stat(host.c_str(), &now) != 0 || now.st_ino != st.st_ino || now.st_dev != st.st_dev) return OPEN_RETRY;
  return NO_ERROR;
}

// One attempt to open host: the descriptor and the action taken, or an error or OPEN_RETRY.
APIRET open_attempt(const std::string& host, const open_request& r, int* fd, ULONG* action, bool* stream) {
  struct stat st;
  *fd = -1;
  APIRET rc = NO_ERROR;
  bool replace = r.ifExists == OPEN_ACTION_REPLACE_IF_EXISTS;
  if (replace && lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    rc = open_remove_link(host, r);
    if (rc != NO_ERROR) return rc;
  }
  if ((replace ? lstat(host.c_str(), &st) : stat(host.c_str(), &st)) == 0) {
    rc = open_existing(host, st, r, fd);
    *action = r.ifExists == OPEN_ACTION_REPLACE_IF_EXISTS ? FILE_TRUNCATED : FILE_EXISTED;
  } else if (errno == ENOENT) {
    rc = open_create(host, r, fd);
    *action = FILE_CREATED;
  } else {
    rc = dos_error_for_path(errno, host);
  }
  if (rc == NO_ERROR) rc = open_claim(host, *fd, r, stream);
  if (rc == NO_ERROR && *action != FILE_EXISTED) {
    rc = open_initial_size(*fd, r, *action);
    if (rc != NO_ERROR && *action == FILE_CREATED) unlink(host.c_str());  // nothing half made
  }
  if (rc != NO_ERROR && *fd >= 0) close(*fd);
  return rc;
}

// Puts a descriptor into the lowest free handle; ERROR_TOO_MANY_OPEN_FILES when the table is full.
APIRET file_table_add(int fd, bool stream, ULONG access, HFILE* hf) {
  struct stat st;
  if (fstat(fd, &st) != 0) return dos_error_from_errno(errno);
  file_table_init();
  std::lock_guard<std::mutex> hold(file_table_lock);
  size_t i = 3;
  while (i < file_table_end.load(std::memory_order_relaxed) && file_entry(i)->used) i++;
  if (i >= FILE_MAX_HANDLES) return ERROR_TOO_MANY_OPEN_FILES;
  if (!file_table_reach(i)) return ERROR_NOT_ENOUGH_MEMORY;
  dos_file& f = *file_entry(i);
  f = dos_file();
  f.used = true;
  f.fd = fd;
  f.stream = stream;
  f.access = access;
  f.dev = st.st_dev;
  f.ino = st.st_ino;
  *hf = (HFILE)i;
  return NO_ERROR;
}

}  // namespace

dos_file* dos_file_get(HFILE hf) {
  file_table_init();
  if (hf >= file_table_end.load(std::memory_order_acquire)) return nullptr;
  dos_file* f = file_entry(hf);
  return f->used ? f : nullptr;
}

void dos_file_each(void (*fn)(dos_file*)) {
  file_table_init();
  std::lock_guard<std::mutex> hold(file_table_lock);
  for (size_t i = 0; i < file_table_end.load(std::memory_order_relaxed); i++)
    if (file_entry(i)->used) fn(file_entry(i));
}

void dos_file_forget_others(const dos_file* f) {
  std::lock_guard<std::mutex> hold(file_table_lock);
  for (size_t i = 0; i < file_table_end.load(std::memory_order_relaxed); i++) {
    dos_file* o = file_entry(i);
    if (o != f && o->used && !o->stream && o->dev == f->dev && o->ino == f->ino) o->bufLen = 0;
  }
}

APIRET DosOpen(PCSZ pszFileName, PHFILE phf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute,
               ULONG fsOpenFlags, ULONG fsOpenMode, PEAOP2 /*peaop2: no extended attributes*/) {
  dos_enter();
  if (!phf || !pulAction) return ERROR_INVALID_PARAMETER;
  open_request r;
  APIRET rc = open_check(fsOpenFlags, fsOpenMode, ulAttribute, cbFile, &r);
  std::string host;
  if (rc == NO_ERROR) rc = dos_host_path(pszFileName, &host, 0);
  if (rc != NO_ERROR) return rc;
  int fd = -1;
  ULONG action = 0;
  bool stream = false;
  for (int attempt = 0; (rc = open_attempt(host, r, &fd, &action, &stream)) == OPEN_RETRY; attempt++) {
    if (attempt >= 5000) return ERROR_SHARING_VIOLATION;  // replaced over and over: give up
    struct timespec pause = {0, attempt < 10 ? 0 : 1000000L};
    nanosleep(&pause, nullptr);
  }
  if (rc != NO_ERROR) return rc;
  rc = file_table_add(fd, stream, r.access, phf);
  if (rc != NO_ERROR) {
    close(fd);
    return rc;
  }
  *pulAction = action;
  return NO_ERROR;
}

APIRET DosClose(HFILE hf) {
  dos_enter();
  dos_file* f = dos_file_get(hf);
  if (!f) return ERROR_INVALID_HANDLE;
  int rc = f->keepFd ? 0 : close(f->fd);
  int err = errno;
  std::lock_guard<std::mutex> hold(file_table_lock);
  *f = dos_file();
  return rc == 0 ? NO_ERROR : dos_error_from_errno(err);
}

// Program execution: DosExecPgm.
//
// The program runs as a child process and the call waits for it (EXEC_SYNC, the only mode the
// programs use). No shell is ever involved: the argument text is split into words here and the
// words reach the program as its arguments, one by one.
//
// Splitting the argument text (the second string of the argument block), as a command line is
// split: blanks and tabs separate words; a double quote starts or ends a quoted stretch in which
// blanks and tabs belong to the word; the quotes themselves are dropped; inside a quoted stretch
// two double quotes in a row stand for one literal double quote; "" alone gives an empty word.
// Backslashes are ordinary characters, since OS/2 paths are full of them.
//
// "CMD.EXE" (any letter case, with or without a directory) starts the layer's command processor:
// the program named by the environment variable TEVORA_CMD when it is set and not empty (tests
// and installs that keep it elsewhere), else the program `cmd` in the directory of the running
// program. Other names are OS/2 paths, mapped as DosOpen maps them; a name without a drive or
// directory is looked for in the current directory (any letter case) and then along PATH.
#include "doscalls_ext.h"
#include "doscalls_internal.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Splits the argument text into words by the rules in the file comment.
std::vector<std::string> exec_split_words(PCSZ text) {
  std::vector<std::string> words;
  const char* p = text;
  while (*p) {
    while (*p == ' ' || *p == '\t') p++;
    if (!*p) break;
    std::string word;
    bool quoted = false;
    for (; *p && (quoted || (*p != ' ' && *p != '\t')); p++) {
      if (*p != '"') {
        word += *p;
      } else if (quoted && p[1] == '"') {
        word += '"';  // "" inside quotes: one literal quote
        p++;
      } else {
        quoted = !quoted;
      }
    }
    words.push_back(word);
  }
  return words;
}

// The program's arguments from the argument block: its first string (or the program name when
// the block is missing or starts empty), then the words of the argument text.
std::vector<std::string> exec_arguments(PCSZ pArg, PCSZ pName) {
  std::vector<std::string> words;
  words.push_back(pArg && *pArg ? pArg : pName);
  if (pArg) {
    std::vector<std::string> rest = exec_split_words(pArg + strlen(pArg) + 1);
    words.insert(words.end(), rest.begin(), rest.end());
  }
  return words;
}

// True when the program name names the command processor: its last component is CMD.EXE.
bool exec_is_cmd(PCSZ name) {
  const char* base = name;
  for (const char* p = name; *p; p++)
    if (*p == '\\' || *p == '/' || *p == ':') base = p + 1;
  return strcasecmp(base, "CMD.EXE") == 0;
}

// The host path of the command processor (see the file comment); empty when it cannot be told.
std::string exec_cmd_path() {
  const char* env = getenv("TEVORA_CMD");
  if (env && *env) return env;
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "";
  self[n] = '\0';
  std::string dir(self);
  return dir.substr(0, dir.rfind('/') + 1) + "cmd";
}

// Why the host file `path` cannot be run: NO_ERROR, ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND
// (its directory is missing) or ERROR_ACCESS_DENIED (a directory, or not executable).
APIRET exec_check_file(const std::string& path) {
  struct stat st;
  if (path.empty()) return ERROR_FILE_NOT_FOUND;
  if (stat(path.c_str(), &st) != 0) return dos_error_for_path(errno, path);
  if (!S_ISREG(st.st_mode) || access(path.c_str(), X_OK) != 0) return ERROR_ACCESS_DENIED;
  return NO_ERROR;
}

// The first directory of PATH holding an executable file `name`, joined with it; "" when none.
std::string exec_search_path(const std::string& name) {
  const char* env = getenv("PATH");
  std::string dirs = env ? env : "";
  size_t start = 0;
  while (start < dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    start = end + 1;
    if (!dir.empty() && exec_check_file(dir + "/" + name) == NO_ERROR) return dir + "/" + name;
  }
  return "";
}

// Finds the host file for program name `name`; on failure returns the OS/2 error. A name with a
// drive or a directory is mapped as DosOpen maps it; a bare name is looked for in the current
// directory (whatever its letter case), then along PATH.
APIRET exec_resolve(PCSZ name, std::string& host) {
  if (exec_is_cmd(name)) {
    host = exec_cmd_path();
    return exec_check_file(host);
  }
  APIRET rc = dos_host_path(name, &host, 0);
  if (rc != NO_ERROR) return rc;
  if (strpbrk(name, "\\/:")) return exec_check_file(host);
  rc = exec_check_file(host);
  if (rc != ERROR_FILE_NOT_FOUND) return rc;
  std::string found = exec_search_path(name);
  if (found.empty()) return ERROR_FILE_NOT_FOUND;
  host = found;
  return NO_ERROR;
}

// The OS/2 error for a failed start of a program with errno value `err`.
APIRET exec_error_from_errno(int err) {
  switch (err) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case ENOEXEC:
    case ELIBBAD: return ERROR_BAD_FORMAT;
    case ENOMEM:
    case E2BIG:
    case EAGAIN: return ERROR_NOT_ENOUGH_MEMORY;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    default: return ERROR_GEN_FAILURE;
  }
}

// Pointers to the strings of a block of NUL-ended strings ended by an empty string.
std::vector<char*> exec_env_list(PCSZ block) {
  std::vector<char*> list;
  for (const char* p = block; *p; p += strlen(p) + 1) list.push_back(const_cast<char*>(p));
  list.push_back(nullptr);
  return list;
}

// Spawn attributes that give the program the signal state of a fresh process: nothing blocked,
// and the signals this program may ignore or catch (a window system often does) at their
// defaults.
void exec_fresh_signals(posix_spawnattr_t* attr) {
  posix_spawnattr_init(attr);
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGXFSZ}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(attr, &none);
  posix_spawnattr_setsigdefault(attr, &defaults);
  posix_spawnattr_setflags(attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
}

void exec_result(int status, PRESULTCODES pRes);

// Waits for the child and fills the result codes: an exit gives TC_EXIT and the exit code; a
// signal gives TC_TRAP for a program fault (segmentation, bus, illegal instruction, arithmetic,
// abort) and TC_KILLPROCESS for any other signal, with the signal number as the result.
APIRET exec_wait(pid_t pid, PRESULTCODES pRes) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return ERROR_GEN_FAILURE;
  exec_result(status, pRes);
  return NO_ERROR;
}

// Milliseconds on the monotonic clock.
long long exec_now_ms() {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// Waits at most msLimit milliseconds for the child to end, leaving it unreaped (its process group
// stays reserved): true when it ended.
bool exec_wait_within(pid_t pid, ULONG msLimit) {
  long long end = exec_now_ms() + msLimit;
  for (long pause_us = 1000;; pause_us = pause_us < 20000 ? pause_us * 2 : 20000) {
    siginfo_t info = {};
    int got = waitid(P_PID, (id_t)pid, &info, WEXITED | WNOHANG | WNOWAIT);
    if (got == 0 && info.si_pid == pid) return true;
    if (got != 0 && errno != EINTR) return true;  // nothing to wait for: reaped elsewhere
    if (exec_now_ms() >= end) return false;
    struct timespec pause = {0, pause_us * 1000};
    nanosleep(&pause, nullptr);
  }
}

// The result codes of a wait status (see exec_wait).
void exec_result(int status, PRESULTCODES pRes) {
  if (WIFEXITED(status)) {
    pRes->codeTerminate = TC_EXIT;
    pRes->codeResult = static_cast<ULONG>(WEXITSTATUS(status));
    return;
  }
  int sig = WTERMSIG(status);
  bool fault = sig == SIGSEGV || sig == SIGBUS || sig == SIGILL || sig == SIGFPE || sig == SIGABRT;
  pRes->codeTerminate = fault ? TC_TRAP : TC_KILLPROCESS;
  pRes->codeResult = static_cast<ULONG>(sig);
}

// Copies the failing program's name into the caller's buffer, cut to fit.
void exec_name_failure(PCHAR pObjname, LONG cbObjname, PCSZ name) {
  if (!pObjname || cbObjname <= 0) return;
  size_t n = strnlen(name, static_cast<size_t>(cbObjname) - 1);
  memcpy(pObjname, name, n);
  pObjname[n] = '\0';
}

// Starts the program as DosExecPgm does, in a process group of its own when `ownGroup`.
APIRET exec_start(PCHAR pObjname, LONG cbObjname, PCSZ pArg, PCSZ pEnv, PCSZ pName, bool ownGroup,
                  pid_t* pid) {
  std::string host;
  APIRET rc = exec_resolve(pName, host);
  std::vector<std::string> words = exec_arguments(pArg, pName);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<char*> envp = exec_env_list(pEnv ? pEnv : "");
  if (rc == NO_ERROR) {
    posix_spawnattr_t attr;
    exec_fresh_signals(&attr);
    if (ownGroup) {
      short flags = 0;
      posix_spawnattr_getflags(&attr, &flags);
      posix_spawnattr_setflags(&attr, (short)(flags | POSIX_SPAWN_SETPGROUP));
      posix_spawnattr_setpgroup(&attr, 0);
    }
    int err = posix_spawn(pid, host.c_str(), nullptr, &attr, argv.data(), pEnv ? envp.data() : environ);
    posix_spawnattr_destroy(&attr);
    if (err != 0) rc = exec_error_from_errno(err);
  }
  if (rc != NO_ERROR) exec_name_failure(pObjname, cbObjname, pName);
  return rc;
}

}  // namespace

// Runs program pName with the argument block pArg (program name, NUL, argument text, NUL, NUL)
// and environment block pEnv (NULL: this program's environment), waits for it and fills pRes.
// Failures: ERROR_INVALID_FUNCTION for a mode other than EXEC_SYNC, ERROR_INVALID_PARAMETER
// without a name or result record, ERROR_FILE_NOT_FOUND / ERROR_ACCESS_DENIED / ERROR_BAD_FORMAT
// when the program cannot be started; then the name goes into pObjname and pRes is not changed.
APIRET DosExecPgm(PCHAR pObjname, LONG cbObjname, ULONG execFlag, PCSZ pArg, PCSZ pEnv, PRESULTCODES pRes,
                  PCSZ pName) {
  dos_enter();
  exec_name_failure(pObjname, cbObjname, "");
  if (execFlag != EXEC_SYNC) return ERROR_INVALID_FUNCTION;
  if (!pName || !*pName || !pRes) return ERROR_INVALID_PARAMETER;
  pid_t pid = 0;
  APIRET rc = exec_start(pObjname, cbObjname, pArg, pEnv, pName, false, &pid);
  return rc != NO_ERROR ? rc : exec_wait(pid, pRes);
}

APIRET TvxExecPgmWithin(PCHAR pObjname, LONG cbObjname, PCSZ pArg, PCSZ pEnv, PRESULTCODES pRes, PCSZ pName,
                        ULONG msLimit) {
  dos_enter();
  exec_name_failure(pObjname, cbObjname, "");
  if (!pName || !*pName || !pRes) return ERROR_INVALID_PARAMETER;
  pid_t pid = 0;
  APIRET rc = exec_start(pObjname, cbObjname, pArg, pEnv, pName, true, &pid);
  if (rc != NO_ERROR) return rc;
  bool ended = exec_wait_within(pid, msLimit);
  // The program past the limit, or what it left running (a player, a spooler): its group, kept
  // by the unreaped program, is ended whole. Nothing of it holds anything the caller needs.
  kill(-pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return ended ? ERROR_GEN_FAILURE : ERROR_TIMEOUT;
  if (!ended) return ERROR_TIMEOUT;
  exec_result(status, pRes);
  return NO_ERROR;
}

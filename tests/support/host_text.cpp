// A file's bytes and a command's output, read back by tests and benchmarks.
#include "support/host_text.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string command_output(const std::string& command, int* status) {
  std::string out;
  int code = -1;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int wait = pclose(p);
    if (wait != -1 && WIFEXITED(wait)) code = WEXITSTATUS(wait);
  }
  if (status) *status = code;
  return out;
}

// The installer's state for the whole run, the option table and the disk-space figures.
#include "vantrel/common/installer.h"

#include "vantrel/script/install_script.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// Holds the state the installer's steps share and works out disk space from it. options_read must
// run before the option queries mean anything: until then each option is off with size 0. Needed
// and free space are both in KB, so they compare directly.
HAB vantrel_hab = NULLHANDLE;
HMQ vantrel_hmq = NULLHANDLE;
HWND vantrel_frame = NULLHANDLE;
HWND vantrel_client = NULLHANDLE;
option_entry vantrel_options[VANTREL_OPTIONS];
std::string vantrel_diskfmt;
std::string vantrel_target_dir;
std::string vantrel_lib_dir;
std::string vantrel_dll_dir;
std::string vantrel_source_dir;

// The range check keeps the index inside the nine entries; its '8' must change along with
// VANTREL_OPTIONS.
BOOL option_selected(char digit) {
  if (digit < '0' || digit > '8') return FALSE;
  return vantrel_options[digit - '0'].on;
}

VOID options_read(VOID) {
  const char* line = script_find_section("buttons");
  for (int i = 0; i < VANTREL_OPTIONS; i++, line = script_next_line(line)) {
    // Resetting before the line test leaves options without a script line off, even on a second
    // read.
    vantrel_options[i] = option_entry();
    if (!line) continue;
    std::string on, size;
    script_field(line, 1, &on);
    script_field(line, 2, &size);
    vantrel_options[i].on = on.compare(0, 1, "1") == 0;
    long long kb = strtoll(size.c_str(), nullptr, 10);  // a figure beyond 32 bits is kept at its end
    vantrel_options[i].size_kb = (LONG)std::clamp<long long>(kb, INT32_MIN, INT32_MAX);
  }
}

int64_t required_space_kb(VOID) {
  int64_t sum = 0;
  for (const option_entry& o : vantrel_options)
    if (o.on) sum += o.size_kb;
  return sum;
}

uint64_t free_space_kb(ULONG drive) {
  FSALLOCATE fa = {};
  if (drive < 1 || drive > 26 || DosQueryFSInfo(drive, FSIL_ALLOC, &fa, sizeof fa) != NO_ERROR) return 0;
  // The cast comes first so the whole product is 64-bit: 8 sectors * 2,000,000 units * 512 bytes
  // passes 32 bits and gives 8,000,000 KB.
  return (uint64_t)fa.cSectorUnit * fa.cUnitAvail * fa.cbSector / 1024;
}

std::string boot_os2_dir(VOID) {
  ULONG boot = 3;
  if (DosQuerySysInfo(QSV_BOOT_DRIVE, QSV_BOOT_DRIVE, &boot, sizeof boot) != NO_ERROR || boot < 1 ||
      boot > 26)
    boot = 3;
  return std::string(1, (char)('A' + boot - 1)) + ":\\OS2";
}

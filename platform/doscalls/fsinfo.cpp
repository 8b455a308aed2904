// File systems and drives: DosQueryFSInfo (free space), DosQuerySysInfo (the boot drive),
// DosQueryCurrentDisk and DosQueryCurrentDir.
//
// Free space: the FSALLOCATE fields are 32 bits, while host file systems are far larger. Sectors
// are reported as 512 bytes (or the file system's block when that is no multiple of 512) and the
// allocation unit is the file system's block, doubled until the whole size in units fits in 32
// bits. cUnitAvail x cSectorUnit x cbSector, formed in 64 bits, is then the space available to
// the user rounded down to a whole unit: the real free space or a slightly smaller figure, never
// a larger one. (A caller that forms the product in 32 bits must expect it to wrap above 4 GiB.)
#include "doscalls_internal.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sys/statvfs.h>

namespace {

const ULONG BOOT_DRIVE = 3;  // C:

// The FSIL_ALLOC figures of a host file system (see the file comment).
void fsinfo_alloc(const struct statvfs& vfs, FSALLOCATE* fa) {
  unsigned long long block = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
  if (block == 0) block = 512;
  unsigned long long sector = block % 512 == 0 || block > 0xFFFF ? 512 : block;
  unsigned long long perUnit = block / sector ? block / sector : 1;
  unsigned long long total = (unsigned long long)vfs.f_blocks * block;
  unsigned long long avail = (unsigned long long)vfs.f_bavail * block;
  while (total / (perUnit * sector) > 0xFFFFFFFFull && perUnit < 0x80000000ull) perUnit *= 2;
  memset(fa, 0, sizeof *fa);
  fa->idFileSystem = 0;
  fa->cbSector = (USHORT)sector;
  fa->cSectorUnit = (ULONG)perUnit;
  fa->cUnit = (ULONG)(total / (perUnit * sector));
  fa->cUnitAvail = (ULONG)(avail / (perUnit * sector));
}

}  // namespace

APIRET DosQueryFSInfo(ULONG ulDrive, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf) {
  dos_enter();
  if (ulInfoLevel != FSIL_ALLOC) return ERROR_INVALID_LEVEL;
  if (!pInfoBuf) return ERROR_INVALID_PARAMETER;
  if (cbInfoBuf < offsetof(FSALLOCATE, cbSector) + sizeof(USHORT)) return ERROR_BUFFER_OVERFLOW;
  ULONG drive = ulDrive ? ulDrive : dos_current_drive(nullptr);
  std::string root;
  if (!dos_drive_root(drive, &root, true)) return ERROR_INVALID_DRIVE;
  struct statvfs vfs;
  if (statvfs(root.c_str(), &vfs) != 0) return ERROR_NOT_READY;  // mapped to nothing usable
  FSALLOCATE fa;
  fsinfo_alloc(vfs, &fa);
  unsigned long long bytes;
  if (dos_fault_hooks && dos_fault_hooks->free_space && dos_fault_hooks->free_space(&bytes)) {
    fa.cbSector = 512;
    fa.cSectorUnit = 1;
    fa.cUnitAvail = (ULONG)std::min<unsigned long long>(bytes / 512, 0xFFFFFFFFull);
  }
  memcpy(pInfoBuf, &fa, std::min<size_t>(cbInfoBuf, sizeof fa));
  return NO_ERROR;
}

// Only the value the programs ask for is known: QSV_BOOT_DRIVE, which is C: (3).
APIRET DosQuerySysInfo(ULONG iStart, ULONG iLast, PVOID pBuf, ULONG cbBuf) {
  dos_enter();
  if (!pBuf || iStart > iLast || iStart != QSV_BOOT_DRIVE || iLast != QSV_BOOT_DRIVE)
    return ERROR_INVALID_PARAMETER;
  if (cbBuf < sizeof(ULONG)) return ERROR_BUFFER_OVERFLOW;
  ULONG value = BOOT_DRIVE;
  memcpy(pBuf, &value, sizeof value);
  return NO_ERROR;
}

// The current drive (1 = A:) and the map of drives that have a directory (bit 0 = A:).
APIRET DosQueryCurrentDisk(PULONG pdisknum, PULONG plogical) {
  dos_enter();
  if (!pdisknum || !plogical) return ERROR_INVALID_PARAMETER;
  ULONG map = 0;
  for (ULONG d = 1; d <= 26; d++) {
    std::string root;
    if (dos_drive_root(d, &root, false)) map |= 1u << (d - 1);
  }
  *pdisknum = dos_current_drive(nullptr);
  *plogical = map;
  return *pdisknum == 0 ? ERROR_PATH_NOT_FOUND : NO_ERROR;  // 0: the current directory is gone
}

// The current directory of a drive, with backslashes, without drive and leading backslash: the
// part of the process's current directory below the drive's directory, or "" (the drive's root)
// when the current directory lies elsewhere. *pcbBuf too small: ERROR_BUFFER_OVERFLOW and
// *pcbBuf set to the size needed.
APIRET DosQueryCurrentDir(ULONG disknum, PBYTE pBuf, PULONG pcbBuf) {
  dos_enter();
  if (!pcbBuf) return ERROR_INVALID_PARAMETER;
  std::string below, root;
  ULONG current = dos_current_drive(&below);
  ULONG drive = disknum ? disknum : current;
  if (!dos_drive_root(drive, &root, false)) return ERROR_INVALID_DRIVE;
  if (drive != current) below.clear();
  for (char& c : below)
    if (c == '/') c = '\\';
  ULONG need = (ULONG)below.size() + 1;
  if (!pBuf || *pcbBuf < need) {
    *pcbBuf = need;
    return ERROR_BUFFER_OVERFLOW;
  }
  memcpy(pBuf, below.c_str(), need);
  *pcbBuf = need;
  return NO_ERROR;
}

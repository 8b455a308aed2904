// Base services of the OS/2 layer: files, directories, file search, date and time, program
// execution, system values and the current drive, on POSIX.
//
// Paths are OS/2 paths: "C:\GOLF\GOLFER.DAT", "GOLFER.DAT", "..\X" or a host path as it is
// ("/home/me/golf/GOLFER.DAT"). Drive letter X: maps to the host directory in the environment
// variable OS2_DRIVE_X; Z: is the host root unless set; C: is the boot drive and defaults to
// $XDG_DATA_HOME/tevora/drive_c (~/.local/share/tevora/drive_c). Backslashes are separators. An
// existing file or directory is found whatever the letter case of its name.
//
// Every call returns NO_ERROR or one of the platform's error numbers below; none throws or aborts.
#pragma once

#include "os2def.h"

// ---- error numbers ------------------------------------------------------------------------------
#define NO_ERROR                   0
#define ERROR_INVALID_FUNCTION     1
#define ERROR_FILE_NOT_FOUND       2
#define ERROR_PATH_NOT_FOUND       3
#define ERROR_TOO_MANY_OPEN_FILES  4
#define ERROR_ACCESS_DENIED        5
#define ERROR_INVALID_HANDLE       6
#define ERROR_NOT_ENOUGH_MEMORY    8
#define ERROR_BAD_FORMAT           11
#define ERROR_INVALID_DRIVE        15
#define ERROR_CURRENT_DIRECTORY    16
#define ERROR_NOT_SAME_DEVICE      17
#define ERROR_NO_MORE_FILES        18
#define ERROR_WRITE_PROTECT        19
#define ERROR_NOT_READY            21
#define ERROR_WRITE_FAULT          29
#define ERROR_READ_FAULT           30
#define ERROR_GEN_FAILURE          31
#define ERROR_SHARING_VIOLATION    32
#define ERROR_LOCK_VIOLATION       33
#define ERROR_HANDLE_EOF           38
#define ERROR_FILE_EXISTS          80
#define ERROR_CANNOT_MAKE          82
#define ERROR_INVALID_PARAMETER    87
#define ERROR_OPEN_FAILED          110
#define ERROR_BUFFER_OVERFLOW      111
#define ERROR_DISK_FULL            112
#define ERROR_INVALID_NAME         123
#define ERROR_INVALID_LEVEL        124
#define ERROR_NEGATIVE_SEEK        131
#define ERROR_SEEK_ON_DEVICE       132
#define ERROR_DIR_NOT_EMPTY        145
#define ERROR_FILENAME_EXCED_RANGE 206

// ---- files --------------------------------------------------------------------------------------
typedef ULONG HFILE;
typedef HFILE* PHFILE;

// DosOpen open actions (fsOpenFlags): one "if exists" value or-ed with one "if new" value.
#define OPEN_ACTION_FAIL_IF_EXISTS    0x0000
#define OPEN_ACTION_OPEN_IF_EXISTS    0x0001
#define OPEN_ACTION_REPLACE_IF_EXISTS 0x0002
#define OPEN_ACTION_FAIL_IF_NEW       0x0000
#define OPEN_ACTION_CREATE_IF_NEW     0x0010

// DosOpen open mode (fsOpenMode): one access value or-ed with one share value and flags.
#define OPEN_ACCESS_READONLY     0x0000
#define OPEN_ACCESS_WRITEONLY    0x0001
#define OPEN_ACCESS_READWRITE    0x0002
#define OPEN_SHARE_DENYREADWRITE 0x0010
#define OPEN_SHARE_DENYWRITE     0x0020
#define OPEN_SHARE_DENYREAD      0x0030
#define OPEN_SHARE_DENYNONE      0x0040
#define OPEN_FLAGS_NOINHERIT     0x0080
#define OPEN_FLAGS_SEQUENTIAL    0x0100
#define OPEN_FLAGS_RANDOM        0x0200
#define OPEN_FLAGS_FAIL_ON_ERROR 0x2000
#define OPEN_FLAGS_WRITE_THROUGH 0x4000

// Action taken, returned by DosOpen.
#define FILE_EXISTED   1
#define FILE_CREATED   2
#define FILE_TRUNCATED 3

// File attributes.
#define FILE_NORMAL    0x0000
#define FILE_READONLY  0x0001
#define FILE_HIDDEN    0x0002
#define FILE_SYSTEM    0x0004
#define FILE_DIRECTORY 0x0010
#define FILE_ARCHIVED  0x0020

// DosSetFilePtr origins.
#define FILE_BEGIN   0
#define FILE_CURRENT 1
#define FILE_END     2

typedef struct _EAOP2 EAOP2;
typedef EAOP2* PEAOP2;

// Opens or creates a file. A file that exists with OPEN_ACTION_FAIL_IF_EXISTS, or is missing with
// OPEN_ACTION_FAIL_IF_NEW, gives ERROR_OPEN_FAILED (110), as on the platform; a missing directory
// gives ERROR_PATH_NOT_FOUND. Share modes hold between all handles of all our processes
// (ERROR_SHARING_VIOLATION). cbFile is the size of a created or replaced file; FILE_READONLY
// creates a file without write permission, and such a file cannot be opened for writing. Only
// regular files are opened: a directory, FIFO, socket or device gives ERROR_ACCESS_DENIED at once.
APIRET DosOpen(PCSZ pszFileName, PHFILE phf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute,
               ULONG fsOpenFlags, ULONG fsOpenMode, PEAOP2 peaop2);
APIRET DosRead(HFILE hf, PVOID pBuffer, ULONG cbRead, PULONG pcbActual);
APIRET DosWrite(HFILE hf, const void* pBuffer, ULONG cbWrite, PULONG pcbActual);
APIRET DosSetFilePtr(HFILE hf, LONG ib, ULONG method, PULONG ibActual);
APIRET DosSetFileSize(HFILE hf, ULONG cbSize);
APIRET DosResetBuffer(HFILE hf);  // flushes the file's data to the disk
APIRET DosClose(HFILE hf);
// Deletes a file: ERROR_FILE_NOT_FOUND when missing, ERROR_ACCESS_DENIED for a directory or a
// read-only file, ERROR_SHARING_VIOLATION while a handle has it open for writing or denies others.
APIRET DosDelete(PCSZ pszFile);
// Renames or moves a file or directory; fails with ERROR_ACCESS_DENIED when the target exists.
APIRET DosMove(PCSZ pszOld, PCSZ pszNew);
APIRET DosCreateDir(PCSZ pszDirName, PEAOP2 peaop2);

// ---- file information (FIL_STANDARD) ------------------------------------------------------------
#define FIL_STANDARD 1

typedef struct _FDATE {
  USHORT day : 5;    // 1..31
  USHORT month : 4;  // 1..12
  USHORT year : 7;   // years since 1980
} FDATE;
typedef struct _FTIME {
  USHORT twosecs : 5;
  USHORT minutes : 6;
  USHORT hours : 5;
} FTIME;

typedef struct _FILESTATUS3 {
  FDATE fdateCreation;
  FTIME ftimeCreation;
  FDATE fdateLastAccess;
  FTIME ftimeLastAccess;
  FDATE fdateLastWrite;
  FTIME ftimeLastWrite;
  ULONG cbFile;
  ULONG cbFileAlloc;
  ULONG attrFile;
} FILESTATUS3;
typedef FILESTATUS3* PFILESTATUS3;

APIRET DosQueryPathInfo(PCSZ pszPathName, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf);
APIRET DosQueryFileInfo(HFILE hf, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf);
APIRET DosSetFileInfo(HFILE hf, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf);

// ---- file search --------------------------------------------------------------------------------
typedef ULONG HDIR;
typedef HDIR* PHDIR;
#define HDIR_SYSTEM 1
#define HDIR_CREATE ((HDIR)-1)

typedef struct _FILEFINDBUF3 {
  ULONG oNextEntryOffset;
  FDATE fdateCreation;
  FTIME ftimeCreation;
  FDATE fdateLastAccess;
  FTIME ftimeLastAccess;
  FDATE fdateLastWrite;
  FTIME ftimeLastWrite;
  ULONG cbFile;
  ULONG cbFileAlloc;
  ULONG attrFile;
  UCHAR cchName;
  CHAR achName[CCHMAXPATHCOMP];
} FILEFINDBUF3;
typedef FILEFINDBUF3* PFILEFINDBUF3;

// Wildcards * and ? in the last component, letter case ignored; FILE_NORMAL finds normal files
// only, FILE_DIRECTORY (FILE_HIDDEN, FILE_SYSTEM) adds directories (hidden, system files). Matches
// come in name order. As many records as *pcFileNames asks for and cbBuf holds are packed, each
// on a 4-byte boundary, linked by oNextEntryOffset (0 in the last); *pcFileNames gets the number
// given. No (more) match: ERROR_NO_MORE_FILES; a buffer too small for one record:
// ERROR_BUFFER_OVERFLOW. HDIR_CREATE gets a new handle, HDIR_SYSTEM is handle 1.
APIRET DosFindFirst(PCSZ pszPattern, PHDIR phdir, ULONG flAttribute, PVOID pfindbuf, ULONG cbBuf,
                    PULONG pcFileNames, ULONG ulInfoLevel);
APIRET DosFindNext(HDIR hDir, PVOID pfindbuf, ULONG cbfindbuf, PULONG pcFilenames);
APIRET DosFindClose(HDIR hDir);

// ---- date and time ------------------------------------------------------------------------------
typedef struct _DATETIME {
  UCHAR hours;
  UCHAR minutes;
  UCHAR seconds;
  UCHAR hundredths;
  UCHAR day;
  UCHAR month;
  USHORT year;
  SHORT timezone;
  UCHAR weekday;
} DATETIME;
typedef DATETIME* PDATETIME;

// Local date and time; weekday 0 is Sunday; timezone is minutes west of UTC (as the platform).
APIRET DosGetDateTime(PDATETIME pdt);

// ---- file systems and drives --------------------------------------------------------------------
#define FSIL_ALLOC 1

typedef struct _FSALLOCATE {
  ULONG idFileSystem;
  ULONG cSectorUnit;
  ULONG cUnit;
  ULONG cUnitAvail;
  USHORT cbSector;
} FSALLOCATE;
typedef FSALLOCATE* PFSALLOCATE;

// ulDrive: 0 the current drive, 1 A:, 2 B:, 3 C: ... FSIL_ALLOC: the values fit 32 bits by a
// large allocation unit; cUnitAvail * cSectorUnit * cbSector, formed in 64 bits, is the free
// space (rounded down to a unit); formed in 32 bits it wraps above 4 GiB.
APIRET DosQueryFSInfo(ULONG ulDrive, ULONG ulInfoLevel, PVOID pInfoBuf, ULONG cbInfoBuf);

#define QSV_BOOT_DRIVE 5
APIRET DosQuerySysInfo(ULONG iStart, ULONG iLast, PVOID pBuf, ULONG cbBuf);

APIRET DosQueryCurrentDisk(PULONG pdisknum, PULONG plogical);
// The current directory of drive disknum (0: current drive), without drive and leading backslash.
APIRET DosQueryCurrentDir(ULONG disknum, PBYTE pBuf, PULONG pcbBuf);

#define FERR_DISABLEHARDERR   0x0000
#define FERR_ENABLEHARDERR    0x0001
#define FERR_ENABLEEXCEPTION  0x0000
#define FERR_DISABLEEXCEPTION 0x0002
APIRET DosError(ULONG error);

// ---- program execution --------------------------------------------------------------------------
#define EXEC_SYNC 0

typedef struct _RESULTCODES {
  ULONG codeTerminate;  // TC_EXIT 0, TC_HARDERROR 1, TC_TRAP 2, TC_KILLPROCESS 3
  ULONG codeResult;     // the program's exit code
} RESULTCODES;
typedef RESULTCODES* PRESULTCODES;
#define TC_EXIT        0
#define TC_HARDERROR   1
#define TC_TRAP        2
#define TC_KILLPROCESS 3

// pArg: program name, NUL, arguments, NUL, NUL. "CMD.EXE" starts the layer's command processor.
APIRET DosExecPgm(PCHAR pObjname, LONG cbObjname, ULONG execFlag, PCSZ pArg, PCSZ pEnv, PRESULTCODES pRes,
                  PCSZ pName);

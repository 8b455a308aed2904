// Base types of the OS/2 layer: the integer, pointer and handle types that every area uses.
//
// ULONG and LONG are 32 bits as on the original system, so arithmetic in the programs wraps the
// same way. Handles that must carry a pointer (HWND, HPS, MPARAM...) are pointer-sized.
#pragma once

#include <cstdint>

typedef std::uint8_t  BYTE;
typedef std::uint8_t  UCHAR;
typedef char          CHAR;
typedef std::int16_t  SHORT;
typedef std::uint16_t USHORT;
typedef std::int32_t  LONG;
typedef std::uint32_t ULONG;
typedef std::uint32_t BOOL;
typedef void          VOID;

typedef BYTE*        PBYTE;
typedef UCHAR*       PUCHAR;
typedef CHAR*        PCHAR;
typedef CHAR*        PSZ;
typedef const CHAR*  PCSZ;
typedef SHORT*       PSHORT;
typedef USHORT*      PUSHORT;
typedef LONG*        PLONG;
typedef ULONG*       PULONG;
typedef BOOL*        PBOOL;
typedef void*        PVOID;

typedef ULONG APIRET;

#ifndef TRUE
#define TRUE  1
#define FALSE 0
#endif

#define CCHMAXPATH     260
#define CCHMAXPATHCOMP 256

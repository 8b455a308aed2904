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

// Handles. They are pointer-sized so that the layer may keep an index or a pointer in them.
typedef std::uintptr_t LHANDLE;
typedef LHANDLE HAB;       // anchor block
typedef LHANDLE HMQ;       // message queue
typedef LHANDLE HWND;      // window
typedef LHANDLE HPS;       // presentation space
typedef LHANDLE HBITMAP;   // bitmap
typedef LHANDLE HPOINTER;  // mouse pointer or icon
typedef LHANDLE HMODULE;   // resource module; NULLHANDLE is the program itself
typedef LHANDLE HINI;      // profile file
typedef LHANDLE HOBJECT;   // desktop object
typedef HWND*   PHWND;
#define NULLHANDLE ((LHANDLE)0)

// Message parameters and results carry either a pointer or two 16-bit halves.
typedef void* MPARAM;
typedef void* MRESULT;
typedef MRESULT (*PFNWP)(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
#define EXPENTRY
#define APIENTRY

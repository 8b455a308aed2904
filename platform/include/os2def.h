// Base types of the OS/2 layer: the integer, pointer and handle types that every area uses.
//
// ULONG and LONG are 32 bits as on the original system, so arithmetic in the programs wraps the
// same way. Handles that must carry a pointer (HWND, HPS, MPARAM...) are pointer-sized.
#pragma once

#include <cstdint>

typedef std::uint8_t BYTE;
typedef std::uint8_t UCHAR;
typedef char CHAR;
typedef std::int16_t SHORT;
typedef std::uint16_t USHORT;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef std::uint32_t BOOL;
typedef void VOID;

typedef BYTE* PBYTE;
typedef UCHAR* PUCHAR;
typedef CHAR* PCHAR;
typedef CHAR* PSZ;
typedef const CHAR* PCSZ;
typedef SHORT* PSHORT;
typedef USHORT* PUSHORT;
typedef LONG* PLONG;
typedef ULONG* PULONG;
typedef BOOL* PBOOL;
typedef void* PVOID;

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
typedef HWND* PHWND;
#define NULLHANDLE ((LHANDLE)0)

// Message parameters and results carry either a pointer or two 16-bit halves.
typedef void* MPARAM;
typedef void* MRESULT;
typedef MRESULT (*PFNWP)(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
#define EXPENTRY
#define APIENTRY

// Points, rectangles and sizes in pixels; y grows upwards from the lower-left corner.
typedef struct _POINTL {
  LONG x;
  LONG y;
} POINTL;
typedef POINTL* PPOINTL;

typedef struct _RECTL {  // xRight and yTop lie just outside the rectangle
  LONG xLeft;
  LONG yBottom;
  LONG xRight;
  LONG yTop;
} RECTL;
typedef RECTL* PRECTL;

typedef struct _SIZEL {
  LONG cx;
  LONG cy;
} SIZEL;
typedef SIZEL* PSIZEL;

typedef LHANDLE HRGN;   // region
typedef ULONG ERRORID;  // severity in the high 16 bits, error code in the low 16 bits

#define MAKEULONG(l, h)  ((ULONG)(((USHORT)(l)) | ((ULONG)((USHORT)(h))) << 16))
#define MAKELONG(l, h)   ((LONG)MAKEULONG(l, h))
#define MAKEUSHORT(l, h) ((USHORT)(((UCHAR)(l)) | ((USHORT)((UCHAR)(h))) << 8))
#define LOUSHORT(l)      ((USHORT)((ULONG)(l)))
#define HIUSHORT(l)      ((USHORT)(((ULONG)(l)) >> 16))
#define LOUCHAR(w)       ((UCHAR)(w))
#define HIUCHAR(w)       ((UCHAR)(((USHORT)(w)) >> 8))

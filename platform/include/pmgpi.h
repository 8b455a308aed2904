// Graphics services of the OS/2 layer: presentation spaces of windows, pictures from the
// resources, colours and mixes, text, lines and markers.
//
// Coordinates are pixels of the window, with the origin at its lower-left corner and y growing
// upwards. A presentation space from WinBeginPaint inside WM_PAINT draws into that paint; one from
// WinGetPS (or WinBeginPaint outside WM_PAINT) draws into the window's backing image, which the
// window shows under its children until it is drawn over again. Texts are bytes of the programs'
// single-byte code page.
//
// A call given a handle that names no presentation space or picture fails, changes nothing and
// leaves PMERR_INVALID_HPS or PMERR_INVALID_HBITMAP for WinGetLastError.
#pragma once

#include "os2def.h"

// ---- errors (WinGetLastError) -------------------------------------------------------------------
#define PMERR_INVALID_HBITMAP             0x2066
#define PMERR_INVALID_HPS                 0x207F
#define PMERR_INVALID_COLOR_ATTR          0x2052
#define PMERR_INVALID_BACKGROUND_MIX_ATTR 0x2053
#define PMERR_INVALID_MARKER_SYMBOL_ATTR  0x2068
#define PMERR_INVALID_DRAW_FLAGS          0x2054

// Results of the drawing calls that return a LONG.
#define GPI_ERROR 0L
#define GPI_OK    1L

// ---- presentation spaces -------------------------------------------------------------------------
// A presentation space of the window with default attributes: colour CLR_DEFAULT, background
// colour CLR_DEFAULT, background mix BM_LEAVEALONE, marker MARKSYM_DEFAULT, current position
// (0, 0). NULLHANDLE when hwnd names no window. Each call gives a new one; release it.
HPS WinGetPS(HWND hwnd);
// Frees a presentation space of WinGetPS; FALSE for an unknown handle or one of WinBeginPaint.
BOOL WinReleasePS(HPS hps);
// The presentation space for painting hwnd: inside WM_PAINT it draws into that paint, elsewhere
// into the backing image. hps must be NULLHANDLE (the layer has no other kind). *prclPaint (when
// given) receives the area to paint: the whole window. NULLHANDLE when hwnd names no window.
HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint);
// Ends the painting of WinBeginPaint and frees its presentation space; FALSE for an unknown
// handle or one of WinGetPS.
BOOL WinEndPaint(HPS hps);

// ---- colours and mixes ---------------------------------------------------------------------------
// Colour indexes. CLR_BACKGROUND is the system window colour (what a window is filled with),
// CLR_NEUTRAL the system text colour; CLR_DEFAULT is CLR_NEUTRAL as a drawing colour and
// CLR_BACKGROUND as a background colour. The others are fixed colours.
#define CLR_DEFAULT    (-3L)
#define CLR_WHITE      (-2L)
#define CLR_BLACK      (-1L)
#define CLR_BACKGROUND 0L
#define CLR_BLUE       1L
#define CLR_RED        2L
#define CLR_PINK       3L
#define CLR_GREEN      4L
#define CLR_CYAN       5L
#define CLR_YELLOW     6L
#define CLR_NEUTRAL    7L
#define CLR_DARKGRAY   8L
#define CLR_DARKBLUE   9L
#define CLR_DARKRED    10L
#define CLR_DARKPINK   11L
#define CLR_DARKGREEN  12L
#define CLR_DARKCYAN   13L
#define CLR_BROWN      14L
#define CLR_PALEGRAY   15L

// Background mixes: how the background of text (the box of its characters) is treated.
#define BM_DEFAULT    0L  // BM_LEAVEALONE
#define BM_OVERPAINT  2L  // filled with the background colour
#define BM_LEAVEALONE 5L  // left as it is

// The colour of lines, markers and text; FALSE (PMERR_INVALID_COLOR_ATTR) for an unknown index.
BOOL GpiSetColor(HPS hps, LONG lColor);
// The background colour (text under BM_OVERPAINT); FALSE for an unknown index.
BOOL GpiSetBackColor(HPS hps, LONG lColor);
// The background mix; FALSE (PMERR_INVALID_BACKGROUND_MIX_ATTR) for a mix other than the three.
BOOL GpiSetBackMix(HPS hps, LONG lMixMode);

// ---- lines ---------------------------------------------------------------------------------------
// Sets the current position.
BOOL GpiMove(HPS hps, PPOINTL pptlPoint);
// A one-pixel line in the current colour from the current position to the point, both ends
// included; the point becomes the current position. GPI_OK, or GPI_ERROR when nothing could be
// drawn (the window has no painted surface).
LONG GpiLine(HPS hps, PPOINTL pptlEndPoint);

// ---- markers -------------------------------------------------------------------------------------
#define MARKSYM_DEFAULT     0L   // MARKSYM_CROSS
#define MARKSYM_CROSS       1L   // a diagonal cross, 7 x 7 pixels
#define MARKSYM_SMALLCIRCLE 10L  // a hollow circle, 7 x 7 pixels

// The marker symbol for GpiMarker; FALSE (PMERR_INVALID_MARKER_SYMBOL_ATTR) for another symbol.
BOOL GpiSetMarker(HPS hps, LONG lSymbol);
// The marker centred on the point, in the current colour; the point becomes the current
// position. GPI_OK or GPI_ERROR as GpiLine.
LONG GpiMarker(HPS hps, PPOINTL pptlPoint);

// ---- text ----------------------------------------------------------------------------------------
// The lCount bytes of pchString in the default font and the current colour, starting at the point,
// which is on the baseline: the characters stand on the point's row and above it (descenders go
// below). The background of the characters follows the background mix. The current position
// moves to the end of the text. GPI_OK or GPI_ERROR as GpiLine.
LONG GpiCharStringAt(HPS hps, PPOINTL pptlPoint, LONG lCount, PCSZ pchString);

// ---- pictures ------------------------------------------------------------------------------------
// Picture idBitmap (RT_BITMAP) of module hmod at its own size (lWidth and lHeight 0) or stretched
// to lWidth x lHeight (a 0 keeps that side; more than 16384 is refused). A monochrome picture
// (1 bit per pixel) stays monochrome: WinDrawBitmap gives its colours. NULLHANDLE
// (PMERR_RESOURCE_NOT_FOUND) when there is no such picture or it cannot be decoded.
HBITMAP GpiLoadBitmap(HPS hps, HMODULE hmod, ULONG idBitmap, LONG lWidth, LONG lHeight);
// Frees a picture; FALSE for an unknown handle.
BOOL GpiDeleteBitmap(HBITMAP hbm);

#define DBM_NORMAL 0x0000UL  // unscaled, the lower-left corner at the point

// Draws the part pwrcSrc of the picture (the whole picture when NULL; in picture pixels from its
// lower-left corner) unscaled, with its lower-left corner at *pptlDst, clipped to the window. A
// monochrome picture is drawn in clrFore for its set bits and clrBack for its clear bits. Only
// DBM_NORMAL is known (PMERR_INVALID_DRAW_FLAGS for others). FALSE when nothing was drawn.
BOOL WinDrawBitmap(HPS hpsDst, HBITMAP hbm, PRECTL pwrcSrc, PPOINTL pptlDst, LONG clrFore, LONG clrBack,
                   ULONG fl);

// Private to bpmcc: the window procedures of the two classes and the faces that the toolkit side
// (qt_faces.cpp) gives their widgets.
#pragma once

#include "bpmcc.h"
#include "pmwin.h"

MRESULT EXPENTRY borbtn_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY borshade_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The glyph of a BorBtn's face for its id: a check mark for DID_OK, a cross for DID_CANCEL,
// nothing for others. Does nothing when the window has no push-button widget.
void face_button_glyph(HWND hwnd, USHORT id);
// Makes a BorShade's widget an etched line (horizontal or vertical along the longer side) when
// it is thin, a sunken panel otherwise; the widget never takes the focus.
void face_shade(HWND hwnd, LONG cx, LONG cy);

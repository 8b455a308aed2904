// The BPMCC control library: the push button class BorBtn and the shaded separator class BorShade
// that the score keeper's dialog templates name, and the library's registration entry.
//
// BorBtn is a push button (BS_DEFAULT marks the one that Enter presses; a click sends WM_COMMAND
// with its id to its owner, as the standard push button does). Its face carries an OK or Cancel
// glyph for ids 1 and 2, and the caption "OK" or "Cancel" unless the template gives another text;
// the placeholder text "Sample" counts as no text.
//
// BorShade is a sunken decoration: a thin window (8 pixels or less across) is an etched line along
// its length, a larger one a sunken panel. It takes neither the focus nor input.
#pragma once

#include "os2def.h"

#define WC_BORBTN   ((PCSZ) "BorBtn")
#define WC_BORSHADE ((PCSZ) "BorShade")

// Registers the classes BorBtn and BorShade, so that dialogs loaded afterwards can hold them.
// TRUE when both are registered; calling it again does no harm.
BOOL BpmccRegisterClasses(VOID);

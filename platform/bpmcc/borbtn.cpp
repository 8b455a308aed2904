// BorBtn: the library's push button. It is the standard push button (button_proc does the
// clicks, BS_DEFAULT and the keys) with the faces of the library: a glyph for OK and Cancel and
// their captions where the template leaves the text to the library.
#include "bpmcc/bpmcc_internal.h"
#include "pmwin/pmwin_controls.h"

#include <cstring>

namespace {

// The caption of a button whose template gives no text of its own, or nullptr to keep the text.
PCSZ standard_caption(USHORT id, PCSZ pszText) {
  bool fNoText = pszText == nullptr || *pszText == '\0' || std::strcmp(pszText, "Sample") == 0;
  if (!fNoText) return nullptr;
  if (id == DID_OK) return "OK";
  if (id == DID_CANCEL) return "Cancel";
  return nullptr;
}

// Gives a new button its caption and glyph.
void borbtn_create(HWND hwnd, const CREATESTRUCT* pcs) {
  USHORT id = (USHORT)pcs->id;
  if (PCSZ caption = standard_caption(id, pcs->pszText)) WinSetWindowText(hwnd, caption);
  face_button_glyph(hwnd, id);
}

}  // namespace

MRESULT EXPENTRY borbtn_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CREATE && mp2 != nullptr) borbtn_create(hwnd, (const CREATESTRUCT*)mp2);
  return button_proc(hwnd, msg, mp1, mp2);
}

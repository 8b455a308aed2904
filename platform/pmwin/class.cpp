// The window class table: the classes a program registers (WinRegisterClass) and the layer's
// built-in ones (frame, title bar, menu and the standard controls).
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_window.h"

#include <cstring>
#include <memory>

namespace {

std::vector<std::unique_ptr<WCLASS>> g_classes;

WidgetKind kind_frame(ULONG) { return WK_FRAME; }
WidgetKind kind_none(ULONG) { return WK_NONE; }

// A title bar only holds the frame's title in the model: the window manager draws it.
MRESULT EXPENTRY titlebar_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

const WCLASS* class_find(PCSZ pszName) {
  if (pszName == nullptr) return nullptr;
  for (auto& c : g_classes)
    if (c->name == pszName) return c.get();
  return nullptr;
}

BOOL class_register(PCSZ pszName, PFNWP pfn, ULONG flStyle, ULONG cbWindowData,
                    WidgetKind (*kind)(ULONG flStyle)) {
  if (pszName == nullptr || *pszName == '\0' || pfn == nullptr) {
    pm_set_error(PMERR_INVALID_STRING_PARM);
    return FALSE;
  }
  for (auto& c : g_classes) {
    if (c->name == pszName) {  // registering again replaces the procedure and words
      *c = WCLASS{pszName, pfn, flStyle, cbWindowData, kind};
      return TRUE;
    }
  }
  g_classes.push_back(std::make_unique<WCLASS>(WCLASS{pszName, pfn, flStyle, cbWindowData, kind}));
  return TRUE;
}

BOOL WinRegisterClass(HAB, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG cbWindowData) {
  pm_start();
  return class_register(pszClassName, pfnWndProc, flStyle, cbWindowData, nullptr);
}

void class_register_builtins() {
  // Frames keep QWL_USER and one more pointer for the program.
  class_register(WC_FRAME, frame_proc, 0, 2 * sizeof(void*), kind_frame);
  class_register(WC_TITLEBAR, titlebar_proc, 0, 0, kind_none);
  class_register(WC_MENU, menu_proc, 0, 0, menu_kind);
  class_register(WC_STATIC, static_proc, 0, 0, static_kind);
  class_register(WC_BUTTON, button_proc, 0, 0, button_kind);
  class_register(WC_ENTRYFIELD, entryfield_proc, 0, 0, entryfield_kind);
  class_register(WC_LISTBOX, listbox_proc, 0, 0, listbox_kind);
  class_register(WC_SLIDER, slider_proc, 0, 0, slider_kind);
}

// The registration entry of the control library: the program calls it once (when its main window
// is created), before it loads a dialog that holds BorBtn or BorShade controls.
#include "bpmcc/bpmcc_internal.h"
#include "pmwin/pmwin_window.h"

namespace {

// Both classes show standard widgets: a push button, and a static whose frame is the shade.
WidgetKind borbtn_kind(ULONG) { return WK_PUSHBUTTON; }
WidgetKind borshade_kind(ULONG) { return WK_STATIC_TEXT; }

}  // namespace

BOOL BpmccRegisterClasses(VOID) {
  pm_start();
  BOOL fBtn = class_register(WC_BORBTN, borbtn_proc, 0, 0, borbtn_kind);
  BOOL fShade = class_register(WC_BORSHADE, borshade_proc, 0, 0, borshade_kind);
  return fBtn && fShade;
}

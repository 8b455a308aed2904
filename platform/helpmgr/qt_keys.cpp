// The help key: F1 pressed in a window of the layer goes to the help instance that serves the
// window before the window sees it, as the help manager takes its key on the original system.
// Keys of windows no instance serves go on unchanged.
#include "helpmgr/helpmgr_instance.h"
#include "pmwin/pmwin_qt.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

class HelpKeyFilter : public QObject {
 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_F1 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    HWND hwnd = pmwin_hwnd(obj);
    return hwnd != NULLHANDLE && helpinst_key(hwnd);
  }
};

}  // namespace

void helpwin_watch_keys() {
  static HelpKeyFilter* filter = nullptr;
  if (filter != nullptr || QApplication::instance() == nullptr) return;
  filter = new HelpKeyFilter;
  QApplication::instance()->installEventFilter(filter);
}

// The widgets of menus: a QMenuBar for the action bar, a QMenu for each pull-down, and for the
// system menu a small button at the left end of the action bar whose menu is the system menu's
// pull-down (also opened with Alt+Space). Each menu item is one QAction, in the model's order.
#include "pmwin/pmwin_controls.h"
#include "pmwin/pmwin_view_qt.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

namespace {

QAction* action_at(QWidget* v, LONG pos) {
  QList<QAction*> acts = v->actions();
  return pos >= 0 && pos < acts.size() ? acts[pos] : nullptr;
}

// Text, state and check mark of an action from its item.
void apply_item(QAction* a, const MENUITEMDATA* it) {
  if (!(it->mi.afStyle & MIS_SEPARATOR)) a->setText(pmwin_mnemonic_text(it->text));
  a->setEnabled(!(it->mi.afAttribute & MIA_DISABLED));
  a->setCheckable((it->mi.afAttribute & MIA_CHECKED) != 0);
  a->setChecked((it->mi.afAttribute & MIA_CHECKED) != 0);
}

// The action that shows item `it` of menu w.
QAction* make_action(WND* w, QWidget* v, const MENUITEMDATA* it) {
  if (it->mi.afStyle & MIS_SEPARATOR) {
    auto* a = new QAction(v);
    a->setSeparator(true);
    return a;
  }
  if (auto* sub = qobject_cast<QMenu*>(view_of(wnd_get(it->mi.hwndSubMenu)))) {
    sub->setTitle(pmwin_mnemonic_text(it->text));
    return sub->menuAction();
  }
  auto* a = new QAction(v);
  HWND hwnd = w->hwnd;
  USHORT id = it->mi.id;
  QObject::connect(a, &QAction::triggered, [hwnd, id] {
    if (WND* m = wnd_get(hwnd)) menu_chosen(m, id);
  });
  return a;
}

// A pull-down's key presses: Qt has no way to make "&" itself a mnemonic, so an item written
// "~&" ("Choosen Golfer ~& Course") is chosen here when "&" is typed, as Enter on it would.
class AmpersandMnemonic : public QObject {
 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    auto* menu = qobject_cast<QMenu*>(obj);
    if (menu == nullptr || e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->text() != "&")
      return false;
    WND* w = wnd_get(pmwin_hwnd(menu));
    for (LONG pos = 0; w != nullptr && menu_item_at(w, pos) != nullptr; ++pos) {
      if (menu_item_at(w, pos)->text.find("~&") == std::string::npos) continue;
      QAction* a = action_at(menu, pos);
      if (a == nullptr || !a->isEnabled()) return false;
      menu->setActiveAction(a);
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(menu, &enter);
      return true;
    }
    return false;
  }
};

}  // namespace

QWidget* make_menu(WND* w, QWidget* parent) {
  if (w->kind == WK_ACTIONBAR) {
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    bar->setAccessibleName("Menu bar");
    return bar;
  }
  if (w->kind == WK_SYSMENU) {
    auto* b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setArrowType(Qt::DownArrow);
    b->setAccessibleName("System menu");
    b->setToolTip("System menu (Alt+Space)");
    b->setFocusPolicy(Qt::NoFocus);
    b->hide();
    return b;
  }
  auto* menu = new QMenu(parent);
  static AmpersandMnemonic* ampersand = new AmpersandMnemonic;
  menu->installEventFilter(ampersand);
  return menu;
}

void menu_attach_sysmenu(WND* frame) {
  if (frame == nullptr) return;
  auto* bar = qobject_cast<QMenuBar*>(view_of(wnd_get(WinWindowFromID(frame->hwnd, FID_MENU))));
  auto* btn = qobject_cast<QToolButton*>(view_of(wnd_get(WinWindowFromID(frame->hwnd, FID_SYSMENU))));
  if (bar == nullptr || btn == nullptr) return;
  bar->setCornerWidget(btn, Qt::TopLeftCorner);
  btn->show();
}

void tk_menu_item_inserted(WND* w, LONG pos) {
  QWidget* v = view_of(w);
  const MENUITEMDATA* it = menu_item_at(w, pos);
  if (v == nullptr || it == nullptr) return;
  if (auto* btn = qobject_cast<QToolButton*>(v)) {  // the system menu's one item: its pull-down
    if (auto* sub = qobject_cast<QMenu*>(view_of(wnd_get(it->mi.hwndSubMenu)))) btn->setMenu(sub);
    return;
  }
  QAction* a = make_action(w, v, it);
  apply_item(a, it);
  v->insertAction(action_at(v, pos), a);
}

void tk_menu_item_changed(WND* w, LONG pos) {
  QWidget* v = view_of(w);
  const MENUITEMDATA* it = menu_item_at(w, pos);
  if (v == nullptr || it == nullptr || qobject_cast<QToolButton*>(v)) return;
  if (QAction* a = action_at(v, pos)) apply_item(a, it);
}

void tk_menu_item_removed(WND* w, LONG pos) {
  QWidget* v = view_of(w);
  if (v == nullptr || qobject_cast<QToolButton*>(v)) return;
  if (QAction* a = action_at(v, pos)) {
    v->removeAction(a);
    if (a->parent() == v) delete a;
  }
}

void tk_menu_popup(WND* sysmenu) {
  auto* btn = qobject_cast<QToolButton*>(view_of(sysmenu));
  if (btn == nullptr || btn->menu() == nullptr) return;
  QWidget* anchor = btn->isVisible() ? btn : btn->window();
  QPoint at =
      btn->isVisible() ? btn->mapToGlobal(QPoint(0, btn->height())) : anchor->mapToGlobal(QPoint(0, 0));
  btn->menu()->popup(at);
}

// The widgets of windows: creation by kind, the plain painted window and the frame (PmWindow),
// and the synchronisation of position, size, visibility, text and state from the model.
#include "pmwin/pmwin_view_qt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Window flags of a top-level frame from its frame creation flags.
Qt::WindowFlags frame_flags(const WND* w) {
  // An owned frame becomes a dialog and an ownerless one a plain window; the flags added below
  // keep that type.
  Qt::WindowFlags f = w->owner ? Qt::Dialog : Qt::Window;
  if (!(w->fcf & FCF_TITLEBAR)) return f | Qt::FramelessWindowHint;
  // CustomizeWindowHint turns off Qt's default title bar hints, so that just the buttons named by
  // the creation flags appear.
  f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (w->fcf & FCF_SYSMENU) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (w->fcf & FCF_MINBUTTON) f |= Qt::WindowMinimizeButtonHint;
  if (w->fcf & FCF_MAXBUTTON) f |= Qt::WindowMaximizeButtonHint;
  return f;
}

// Either flag is enough. When neither is set, tk_sync_geometry pins the size of the window.
bool resizable(const WND* w) { return (w->fcf & FCF_SIZEBORDER) || (w->style & FS_SIZEBORDER); }

// The widget a top-level frame hangs from: its owner's top-level widget, so that it stays over it.
QWidget* owner_widget(const WND* w) {
  // Without an owner both lookups give null, and the frame gets no parent widget.
  WND* o = wnd_toplevel(wnd_get(w->owner));
  return o ? view_of(o) : nullptr;
}

QWidget* make_frame(WND* w) {
  PmWindow* v = new PmWindow(w, owner_widget(w), frame_flags(w));
  // paintEvent draws this border itself, because the window system gives a frameless window none.
  // With a title bar the system's own decoration serves.
  v->framed = !(w->fcf & FCF_TITLEBAR) && (w->fcf & (FCF_DLGBORDER | FCF_BORDER) || w->style & FS_DLGBORDER);
  // Replaces the StrongFocus set by the constructor: a click or Tab must not give the focus to the
  // frame itself.
  v->setFocusPolicy(Qt::NoFocus);
  if (w->fcf & FCF_SYSMENU) {
    // The shortcut keeps the handle and not the WND pointer, which may be freed before the widget
    // is gone.
    HWND hwnd = w->hwnd;
    auto* sc = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), v);
    QObject::connect(sc, &QShortcut::activated, [hwnd] {
      WinPostMsg(hwnd, WM_SYSCOMMAND, MPFROMSHORT(SC_SYSMENU), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    });
  }
  return v;
}

}  // namespace

// ---- PmWindow ---------------------------------------------------------------------------------

PmWindow::PmWindow(WND* w, QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), m_hwnd(w->hwnd) {
  setAutoFillBackground(true);
  // Without tracking Qt reports moves only while a button is held, and WM_MOUSEMOVE would be
  // missing otherwise.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

// The image is made on first demand, at the widget's current size and fully transparent. The
// answer is null when there is none and fCreate is false, or when the widget has no area yet.
QImage* PmWindow::backing(bool fCreate) {
  if (m_backing.isNull() && fCreate && width() > 0 && height() > 0) {
    m_backing = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_backing.fill(Qt::transparent);
  }
  return m_backing.isNull() ? nullptr : &m_backing;
}

void PmWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  WND* w = wnd_get(m_hwnd);
  // tk_destroy clears w->view while the widget still waits for deletion; a paint arriving then
  // must not run the window's drawing.
  if (w != nullptr && w->view == this) {
    // The painter is lent out through pmwin_paint_painter just for the duration of wnd_paint. It
    // lives on this stack frame, so the pointer is cleared straight afterwards.
    m_painter = &p;
    pointer_paint_began();
    wnd_paint(w);
    pointer_paint_ended();
    m_painter = nullptr;
  }
  // Lies over what wnd_paint drew; transparent pixels let that show through. The border comes
  // last, on top of both.
  if (!m_backing.isNull()) p.drawImage(0, 0, m_backing);
  if (framed) {
    QStyleOptionFrame opt;
    opt.initFrom(this);
    opt.rect = rect();
    opt.lineWidth = 2;
    opt.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_Frame, &opt, &p, this);
  }
}

// Qt counts y downwards from the top, the model upwards from the bottom. In a window 100 high,
// Qt's y 0 becomes 99 and y 99 becomes 0.
void PmWindow::mouse(ULONG msg, QMouseEvent* e) {
  if (WND* w = wnd_get(m_hwnd))
    input_mouse(w, msg, (LONG)e->position().x(), (LONG)(height() - 1 - e->position().y()));
}

// Any button but the right one counts as button 1, the middle one included; release and double
// click do the same.
void PmWindow::mousePressEvent(QMouseEvent* e) {
  mouse(e->button() == Qt::RightButton ? WM_BUTTON2DOWN : WM_BUTTON1DOWN, e);
}
void PmWindow::mouseReleaseEvent(QMouseEvent* e) {
  mouse(e->button() == Qt::RightButton ? WM_BUTTON2UP : WM_BUTTON1UP, e);
}
void PmWindow::mouseDoubleClickEvent(QMouseEvent* e) {
  mouse(e->button() == Qt::RightButton ? WM_BUTTON2DBLCLK : WM_BUTTON1DBLCLK, e);
}
void PmWindow::mouseMoveEvent(QMouseEvent* e) { mouse(WM_MOUSEMOVE, e); }

// Passes on the changes that did not come from the model. Ignored are those made by
// tk_sync_geometry (syncing), those of child widgets, and those of a minimized window, whose
// stored position must survive for the restore.
void PmWindow::report_geometry() {
  WND* w = wnd_get(m_hwnd);
  if (syncing || w == nullptr || !isWindow() || w->minimized) return;
  SIZEL s = tk_screen_size();
  QRect g = geometry();
  // The model wants the lower edge measured from the bottom of the screen: on a screen 1080 high,
  // a window at top 100 with height 300 gets y 680.
  wnd_moved_by_user(w, g.x(), s.cy - g.y() - g.height(), g.width(), g.height());
}

void PmWindow::moveEvent(QMoveEvent*) { report_geometry(); }

void PmWindow::resizeEvent(QResizeEvent*) {
  if (!m_backing.isNull() && m_backing.size() != size()) {  // keep the drawing at the lower left
    // Growing from 100 to 150 high puts the old image at y 50; shrinking to 60 puts it at -40,
    // which cuts off its top 40 rows.
    QImage img(size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.drawImage(0, height() - m_backing.height(), m_backing);
    m_backing = img;
  }
  // Dragging the bottom edge leaves Qt's position alone but changes the model's y, so a resize has
  // to report the whole rectangle.
  report_geometry();
}

void PmWindow::closeEvent(QCloseEvent* e) {
  e->ignore();  // the program decides: WM_SYSCOMMAND SC_CLOSE, then WM_CLOSE
  if (WND* w = wnd_get(m_hwnd)) wnd_close_requested(w);
}

bool PmWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::WindowDeactivate) {
    WND* w = wnd_get(m_hwnd);
    if (w != nullptr && isWindow()) wnd_activated(w, e->type() == QEvent::WindowActivate);
  }
  // The base class must still see the event, since it dispatches to the paint, mouse and resize
  // handlers above.
  return QWidget::event(e);
}

// ---- binding and geometry ---------------------------------------------------------------------

void view_bind(WND* w, QWidget* widget) {
  HWND hwnd = w->hwnd;
  w->view = widget;
  // The way back from widget to window, read by pmwin_hwnd.
  widget->setProperty(PMWIN_HWND_PROPERTY, QVariant::fromValue((qulonglong)hwnd));
  // Qt deletes child widgets along with their parent, without tk_destroy. The link is then cleared
  // here, but only if the window still exists and still points to this widget.
  QObject::connect(widget, &QObject::destroyed, [hwnd, widget] {
    if (WND* x = wnd_get(hwnd); x != nullptr && x->view == widget) x->view = nullptr;
  });
}

QWidget* view_of(const WND* w) { return w ? static_cast<QWidget*>(w->view) : nullptr; }

QRect view_rect(const WND* w) {
  const WND* p = wnd_get(w->parent);
  // The flip needs the parent's height: in a parent 200 high, a child with y 10 and height 30 gets
  // top 160. Top-level windows use the screen height.
  LONG ph = p ? p->cy : tk_screen_size().cy;
  QRect r((int)w->x, (int)(ph - w->y - w->cy), (int)w->cx, (int)w->cy);
  if (w->kind == WK_ENTRYFIELD && (w->style & ES_MARGIN)) r.adjust(-3, -3, 3, 3);  // border outside
  return r;
}

QWidget* pmwin_widget(HWND hwnd) { return view_of(wnd_get(hwnd)); }

// Climbs from any inner widget of a control to the nearest one bound to a window. The search ends
// at a top-level widget, so that a dialog's parts are never taken for its owner's.
HWND pmwin_hwnd(const QObject* obj) {
  for (const QObject* o = obj; o != nullptr; o = o->parent()) {
    QVariant v = o->property(PMWIN_HWND_PROPERTY);
    if (v.isValid()) return (HWND)v.toULongLong();
    if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow()) break;
  }
  return NULLHANDLE;
}

QPainter* pmwin_paint_painter(HWND hwnd) {
  // Only PmWindow can lend a painter; other widgets, and handles without a widget, give null. So
  // does a PmWindow outside its paintEvent.
  auto* v = dynamic_cast<PmWindow*>(pmwin_widget(hwnd));
  return v ? v->painter() : nullptr;
}

QImage* pmwin_backing_image(HWND hwnd) {
  auto* v = dynamic_cast<PmWindow*>(pmwin_widget(hwnd));
  return v ? v->backing(true) : nullptr;
}

void pmwin_backing_changed(HWND hwnd) {
  WND* w = wnd_get(hwnd);
  // During painting no update is needed, as paintEvent draws the backing image after wnd_paint;
  // asking for one there would only schedule another paint.
  if (w != nullptr && !w->painting && view_of(w)) view_of(w)->update();
}

// ---- toolkit calls ----------------------------------------------------------------------------

void tk_create(WND* w) {
  WND* parent = wnd_get(w->parent);
  // A child of the desktop gets no parent widget, which makes it a top-level window in Qt.
  QWidget* pv = parent && parent->hwnd != HWND_DESKTOP ? view_of(parent) : nullptr;
  QWidget* v = nullptr;
  switch (w->kind) {
    case WK_NONE: return;
    case WK_FRAME: v = pv ? new PmWindow(w, pv, Qt::Widget) : make_frame(w); break;
    case WK_WINDOW: v = new PmWindow(w, pv, pv ? Qt::Widget : Qt::Window); break;
    case WK_ACTIONBAR:
    case WK_POPUPMENU:
    case WK_SYSMENU: v = make_menu(w, pv); break;
    default: v = make_control(w, pv); break;
  }
  if (v == nullptr) return;
  // Must come before the tk_sync calls, which find the widget through w->view. Visibility is
  // synchronised last, so that the window appears with its text, size and state in place.
  view_bind(w, v);
  if (!w->font.empty()) v->setFont(pmwin_font(w->font));
  tk_sync_text(w);
  tk_sync_geometry(w);
  tk_sync_enabled(w);
  tk_sync_visible(w);
  // Runs for whichever of the two is created, and does nothing until both exist; their order of
  // creation is therefore free.
  if (w->kind == WK_ACTIONBAR || w->kind == WK_SYSMENU) menu_attach_sysmenu(wnd_get(w->parent));
}

void tk_destroy(WND* w) {
  QWidget* v = view_of(w);
  if (v == nullptr) return;
  // Cut first, so that events raised by hiding, and paints before the deletion, find no view.
  w->view = nullptr;
  v->hide();
  v->setProperty(PMWIN_HWND_PROPERTY, QVariant());
  // Deferred, because the call may come from within one of this widget's own event handlers.
  v->deleteLater();
}

void tk_sync_geometry(WND* w) {
  QWidget* v = view_of(w);
  // A pull-down is placed when it pops up, and the system menu button by the menu bar whose corner
  // it occupies.
  if (v == nullptr || w->kind == WK_POPUPMENU || w->kind == WK_SYSMENU) return;
  auto* pw = dynamic_cast<PmWindow*>(v);
  // Keeps report_geometry from taking the events raised by the calls below for a move by the user.
  if (pw) pw->syncing = true;
  QRect r = view_rect(w);
  // Goes before setGeometry: the limits of an earlier fixed size would otherwise clamp the new
  // one.
  if (v->isWindow() && !resizable(w)) v->setFixedSize(r.size());
  v->setGeometry(r);
  if (pw) pw->syncing = false;
}

void tk_sync_visible(WND* w) {
  QWidget* v = view_of(w);
  if (v == nullptr || w->kind == WK_POPUPMENU || w->kind == WK_SYSMENU) return;
  // A minimized top-level window stays hidden here even with WS_VISIBLE set.
  bool show = (w->style & WS_VISIBLE) && !(v->isWindow() && w->minimized);
  if (show && v->isWindow()) tk_sync_geometry(w);
  v->setVisible(show);
}

void tk_sync_enabled(WND* w) {
  if (QWidget* v = view_of(w)) v->setEnabled(!(w->style & WS_DISABLED));
}

void tk_sync_minimized(WND* w) {
  QWidget* v = view_of(w);
  if (v == nullptr || !v->isWindow()) return;
  // A dialog is hidden rather than iconified: window managers iconify a dialog's owner with it.
  if (w->minimized && w->owner == NULLHANDLE && (w->style & WS_VISIBLE))
    v->showMinimized();
  else if (w->minimized)
    v->hide();
  else if (w->style & WS_VISIBLE)
    v->showNormal();
}

void tk_raise(WND* w) {
  if (QWidget* v = view_of(w)) v->raise();
}

void tk_activate(WND* w) {
  QWidget* v = view_of(w);
  if (v != nullptr && v->isWindow() && v->isVisible()) v->activateWindow();
}

// For a frame or plain window the next tk_sync_text replaces this name with the one made from its
// text.
void tk_set_accessible_name(WND* w, const std::string& name) {
  if (QWidget* v = view_of(w)) v->setAccessibleName(pmwin_qstring(name));
}

void tk_set_focus(WND* w, bool fByTab) {
  if (QWidget* v = view_of(w)) v->setFocus(fByTab ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void tk_set_modal(WND* w, bool fModal) {
  QWidget* v = view_of(w);
  if (v == nullptr || !v->isWindow()) return;
  Qt::WindowModality m = fModal ? Qt::ApplicationModal : Qt::NonModal;
  // Qt applies a new modality only when the window is next shown, hence the hiding and showing
  // below; an unchanged one is left alone to spare that.
  if (v->windowModality() == m) return;
  bool shown = v->isVisible();
  if (shown) v->hide();
  v->setWindowModality(m);
  if (shown) v->show();
}

void tk_invalidate(WND* w, bool fChildren) {
  QWidget* v = view_of(w);
  if (v == nullptr) return;
  v->update();
  // findChildren searches the whole subtree, not just the direct children.
  if (fChildren)
    for (QWidget* c : v->findChildren<QWidget*>()) c->update();
}

void tk_update(WND* w) {
  QWidget* v = view_of(w);
  // repaint draws before it returns, whereas update in tk_invalidate merely schedules a paint.
  if (v != nullptr && v->isVisible()) v->repaint();
}

namespace {

// The title that a frame without a title bar goes by: that of the nearest owner with a title bar,
// else that of a titled top-level window of the program, else the program's name.
QString owner_title(const WND* w) {
  // Follows owners, not parents, and ends when an owner handle is 0 or no longer valid.
  for (const WND* o = wnd_get(w->owner); o != nullptr; o = wnd_get(o->owner))
    if (o->kind == WK_FRAME && (o->fcf & FCF_TITLEBAR)) return pmwin_plain_text(o->text);
  for (HWND h : wnd_desktop()->children)
    if (const WND* t = wnd_get(h); t && t != w && t->kind == WK_FRAME && (t->fcf & FCF_TITLEBAR))
      return pmwin_plain_text(t->text);
  return QGuiApplication::applicationDisplayName();
}

}  // namespace

void tk_sync_text(WND* w) {
  QWidget* v = view_of(w);
  if (v == nullptr) return;
  if (w->kind == WK_FRAME || w->kind == WK_WINDOW) {
    QString name = pmwin_plain_text(w->text);
    // A window without a title bar and without a text of its own (a box) still needs a name for
    // the window system, the task list and screen readers: the title of the window it belongs to,
    // or the program's name.
    if (v->isWindow() && w->kind == WK_FRAME && !(w->fcf & FCF_TITLEBAR) && name.isEmpty())
      name = owner_title(w);
    if (v->isWindow()) v->setWindowTitle(name);
    v->setAccessibleName(name);
    return;
  }
  control_sync_text(w, v);
}

LONG tk_actionbar_height(WND* w) {
  // The size hint is known before the bar has been laid out. A frame without an action bar gets 0.
  auto* bar = qobject_cast<QMenuBar*>(view_of(w));
  return bar ? bar->sizeHint().height() : 0;
}

// Private to the qt_*.cpp files: the widget classes of windows and the helpers they share.
#pragma once

#include "pmwin/pmwin_qt.h"
#include "pmwin/pmwin_toolkit.h"

#include <QImage>
#include <QWidget>

// The property that ties a widget to its window handle.
#define PMWIN_HWND_PROPERTY "pmwin_hwnd"

// A painted window (WK_WINDOW) or a frame (WK_FRAME): WM_PAINT, mouse input, the backing image,
// and for top-level frames activation, closing and moves by the user.
class PmWindow : public QWidget {
 public:
  PmWindow(WND* w, QWidget* parent, Qt::WindowFlags flags);
  HWND hwnd() const { return m_hwnd; }
  QPainter* painter() const { return m_painter; }
  QImage* backing(bool fCreate);
  bool syncing = false;  // geometry being set from the model
  bool framed = false;   // draws its own dialog border (frames without a title bar)

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void mouse(ULONG msg, QMouseEvent* e);
  void report_geometry();
  HWND m_hwnd;
  QPainter* m_painter = nullptr;
  QImage m_backing;
};

// Binds widget and window both ways (the property, and w->view, cleared when Qt deletes it).
void view_bind(WND* w, QWidget* widget);
QWidget* view_of(const WND* w);
// Where a window's widget goes in its parent widget, in Qt coordinates.
QRect view_rect(const WND* w);

// Factories of the control widgets (qt_controls.cpp) and menus (qt_menu.cpp).
QWidget* make_control(WND* w, QWidget* parent);
QWidget* make_menu(WND* w, QWidget* parent);
// Shows a control's text (and accessible name) from the model.
void control_sync_text(WND* w, QWidget* v);
// Attaches the system-menu button to the frame's action bar when both exist.
void menu_attach_sysmenu(WND* frame);

// The standard icon of a system pointer handle, or a loaded icon; null when unknown.
QPixmap icon_pixmap(HPOINTER hptr);

// (qt_app.cpp) A window's paint from the toolkit begins or ends. A wait pointer asked for during
// the paint is held until it ends: the window system could not show it before.
void pointer_paint_began();
void pointer_paint_ended();

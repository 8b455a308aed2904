// The Qt side of a window, for the layer's other areas that draw or build widgets (graphics,
// the control library, help). Programs never include this header.
//
// Coordinates here are Qt's: origin at the top left, y growing downwards. A window's OS/2 point
// (x, y) is Qt pixel (x, height - 1 - y).
#pragma once

#include "os2def.h"

#include <QFont>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

// The widget that shows the window, or nullptr.
QWidget* pmwin_widget(HWND hwnd);
// The window a widget (or one of its inner widgets) shows, or 0.
HWND pmwin_hwnd(const QObject* obj);

// While the layer sends WM_PAINT for hwnd from the toolkit's paint, the painter of that paint
// (already clipped to the window); nullptr at any other time.
QPainter* pmwin_paint_painter(HWND hwnd);

// The window's backing image: what is drawn outside WM_PAINT (after WinGetPS) goes here. It is
// made on first use, window-sized, transparent, Format_ARGB32_Premultiplied, and is shown over
// what WM_PAINT draws and under the window's children. Its size follows the window (contents are
// kept from the lower-left corner). nullptr for a window without a painted widget.
QImage* pmwin_backing_image(HWND hwnd);
// Shows what was drawn into the backing image (a repaint of the window, later).
void pmwin_backing_changed(HWND hwnd);

// A picture or icon resource (RT_BITMAP or RT_POINTER) decoded; a null image when missing.
QImage pmwin_load_image(HMODULE hmod, ULONG type, ULONG id);
// The font of a presentation parameter ("8.Helv", "5.System VIO"); the dialog font for "".
QFont pmwin_font(const std::string& pres);

// Code-page text to Qt and back.
QString pmwin_qstring(std::string_view cp);
std::string pmwin_cpstring(const QString& s);
// A window text with "~" before its mnemonic letter as Qt shows it ("&", a plain "&" doubled).
QString pmwin_mnemonic_text(const std::string& cp);
// The same text for reading aloud: the mnemonic mark removed.
QString pmwin_plain_text(const std::string& cp);

// The view of a list box, its lines brought up to date first (tests read and click it); null
// when hwnd is no list box.
QListView* pmwin_list_view(HWND hwnd);

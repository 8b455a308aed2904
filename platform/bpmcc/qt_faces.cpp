// Where the toolkit begins for the control library: the glyphs on BorBtn faces and the frame
// that makes a BorShade's widget an etched line or a sunken panel.
#include "bpmcc/bpmcc_internal.h"
#include "pmwin/pmwin_qt.h"

#include <QFrame>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// Thinner shades are lines, thicker ones panels.
const LONG kLineMax = 8;

}  // namespace

void face_button_glyph(HWND hwnd, USHORT id) {
  auto* b = qobject_cast<QPushButton*>(pmwin_widget(hwnd));
  if (b == nullptr || (id != DID_OK && id != DID_CANCEL)) return;
  QStyle::StandardPixmap sp = id == DID_OK ? QStyle::SP_DialogOkButton : QStyle::SP_DialogCancelButton;
  b->setIcon(b->style()->standardIcon(sp, nullptr, b));
}

void face_shade(HWND hwnd, LONG cx, LONG cy) {
  auto* f = qobject_cast<QFrame*>(pmwin_widget(hwnd));
  if (f == nullptr) return;
  if (std::min(cx, cy) <= kLineMax)
    f->setFrameShape(cx >= cy ? QFrame::HLine : QFrame::VLine);
  else
    f->setFrameShape(QFrame::Panel);
  f->setFrameShadow(QFrame::Sunken);
  f->setLineWidth(1);
  f->setFocusPolicy(Qt::NoFocus);
}

// Pictures and icons from the resource tables, decoded by Qt (BMP, PNG, ICO...), and the standard
// icons of the system pointers that message boxes show.
#include "pmwin/pmwin_view_qt.h"
#include "pmwin_ext.h"

#include <QApplication>
#include <QPixmap>
#include <QStyle>

#include <vector>

namespace {

const HPOINTER kSysPointerBase = 0xFFFF0000u;
const HPOINTER kIconBase = 0x00A00000u;  // loaded icons: base + index in g_icons
std::vector<QPixmap> g_icons;

}  // namespace

QImage pmwin_load_image(HMODULE hmod, ULONG type, ULONG id) {
  const RESOURCE* r = TvxFindResource(hmod, type, id);
  if (r == nullptr || r->data == nullptr) return QImage();
  const RESBLOB* b = (const RESBLOB*)r->data;
  return QImage::fromData(b->pb, (int)b->cb);
}

HPOINTER tk_icon_load(HMODULE hmod, ULONG id) {
  QImage img = pmwin_load_image(hmod, RT_POINTER, id);
  if (img.isNull()) return NULLHANDLE;
  g_icons.push_back(QPixmap::fromImage(img));
  return kIconBase + (HPOINTER)(g_icons.size() - 1);
}

void tk_frame_set_icon(WND* frame, HPOINTER hptr) {
  QWidget* v = view_of(frame);
  QPixmap pixmap = icon_pixmap(hptr);
  if (v != nullptr && !pixmap.isNull()) v->setWindowIcon(QIcon(pixmap));
}

QPixmap icon_pixmap(HPOINTER hptr) {
  if (hptr >= kIconBase && hptr < kIconBase + g_icons.size()) return g_icons[hptr - kIconBase];
  QStyle::StandardPixmap sp;
  switch (hptr - kSysPointerBase) {
    case SPTR_ICONINFORMATION: sp = QStyle::SP_MessageBoxInformation; break;
    case SPTR_ICONQUESTION: sp = QStyle::SP_MessageBoxQuestion; break;
    case SPTR_ICONWARNING: sp = QStyle::SP_MessageBoxWarning; break;
    case SPTR_ICONERROR: sp = QStyle::SP_MessageBoxCritical; break;
    default: return QPixmap();
  }
  return QApplication::style()->standardIcon(sp).pixmap(32, 32);
}

// Pictures and icons from the resource tables, decoded by Qt (BMP, PNG, ICO...), and the standard
// icons of the system pointers that message boxes show.
#include "pmwin/pmwin_view_qt.h"
#include "pmwin_ext.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>

#include <cstring>
#include <vector>

namespace {

const HPOINTER kSysPointerBase = 0xFFFF0000u;
const HPOINTER kIconBase = 0x00A00000u;  // loaded icons: base + index in g_icons
std::vector<QPixmap> g_icons;

// The format of a picture, from its first bytes; NULL when they are of none the resources hold.
const char* image_format(const BYTE* pb, ULONG cb) {
  static const struct {
    const char* magic;
    ULONG size;
    const char* format;
  } kFormats[] = {{"BM", 2, "BMP"},
                  {"\x89PNG\r\n\x1a\n", 8, "PNG"},
                  {"\0\0\1\0", 4, "ICO"},
                  {"GIF8", 4, "GIF"},
                  {"\xff\xd8\xff", 3, "JPEG"}};
  for (const auto& f : kFormats)
    if (cb >= f.size && std::memcmp(pb, f.magic, f.size) == 0) return f.format;
  return nullptr;
}

}  // namespace

QImage pmwin_load_image(HMODULE hmod, ULONG type, ULONG id) {
  const RESOURCE* r = TvxFindResource(hmod, type, id);
  if (r == nullptr || r->data == nullptr) return QImage();
  const RESBLOB* b = (const RESBLOB*)r->data;
  QByteArray bytes = QByteArray::fromRawData((const char*)b->pb, (int)b->cb);
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, image_format(b->pb, b->cb));
  // A named format is read by the toolkit's own reader of it; autodetection would first load every
  // image plugin to ask each whether it reads the format too. Bytes of no known format are
  // still left to it.
  reader.setAutoDetectImageFormat(reader.format().isEmpty());
  return reader.read();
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

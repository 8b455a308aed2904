// Where the toolkit begins for drawing: the surface of a presentation space (the window's current
// paint or its backing image), lines, markers, text and pictures drawn with a QPainter, the
// decoding of picture resources, and the system colours of the theme. OS/2 points (origin lower
// left, y up) become Qt pixels here and only here.
#include "pmgpi/pmgpi_internal.h"
#include "pmwin/pmwin_qt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>

#include <algorithm>

// A decoded picture: mono pictures keep their bits (index 1 a set bit, index 0 a clear one).
struct GPIIMAGE {
  QImage img;
  bool mono = false;
};

namespace {

// Far-away points are brought in to a range Qt draws reliably; such lines are outside anyway.
const long long kFar = 1 << 20;

QColor qcolor(RGBCOLOR rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The Qt pixel of an OS/2 point on a surface h pixels high.
QPoint qpoint(POINTL p, int h) {
  long long x = std::clamp<long long>(p.x, -kFar, kFar);
  long long y = (long long)h - 1 - std::clamp<long long>(p.y, -kFar, kFar);
  return QPoint((int)x, (int)y);
}

// Runs draw(painter, surface height, fBacking) on ps's surface: the paint of its window while a
// paint's space draws inside WM_PAINT, else the backing image (fBacking), which is then shown.
// False when the window has neither.
template <typename F>
bool with_surface(const PSDATA* ps, F draw) {
  QWidget* v = pmwin_widget(ps->hwnd);
  if (v == nullptr) return false;
  if (QPainter* p = ps->fPaint ? pmwin_paint_painter(ps->hwnd) : nullptr) {
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    draw(*p, v->height(), false);
    p->restore();
    return true;
  }
  // A paint's space outside a real paint (a WM_PAINT the program posted itself) has nothing to
  // update: as on the original system its drawing is clipped away, and the window is repainted
  // for real instead, so the backing image never keeps a stale copy of the painted picture.
  if (ps->fPaint) return WinInvalidateRegion(ps->hwnd, NULLHANDLE, FALSE), true;
  QImage* img = pmwin_backing_image(ps->hwnd);
  if (img == nullptr) return false;
  QPainter p(img);
  draw(p, img->height(), true);
  p.end();
  pmwin_backing_changed(ps->hwnd);
  return true;
}

// A one-pixel pen of the colour (cosmetic: one pixel whatever the transformation).
QPen thin_pen(RGBCOLOR rgb) { return QPen(qcolor(rgb), 0); }

// Larger stretches are refused rather than let a bad size eat the memory.
const LONG kMaxSide = 16384;

QRgb opaque(RGBCOLOR rgb) { return 0xFF000000u | rgb; }

// The part of img that src names (picture pixels, lower-left origin, right and top edges
// excluded), in Qt pixels and clipped to the picture; the whole picture for nullptr.
QRect source_rect(const QImage& img, const RECTL* src) {
  if (src == nullptr) return img.rect();
  auto c = [](LONG v) { return (int)std::clamp<long long>(v, -kFar, kFar); };
  QRect r(c(src->xLeft), img.height() - c(src->yTop), c(src->xRight) - c(src->xLeft),
          c(src->yTop) - c(src->yBottom));
  return r.intersected(img.rect());
}

}  // namespace

RGBCOLOR sys_window_rgb() { return QApplication::palette().color(QPalette::Window).rgb() & 0xFFFFFF; }

RGBCOLOR sys_text_rgb() { return QApplication::palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; }

bool surface_line(const PSDATA* ps, POINTL from, POINTL to, RGBCOLOR rgb) {
  return with_surface(ps, [&](QPainter& p, int h, bool) {
    p.setPen(thin_pen(rgb));
    p.drawLine(qpoint(from, h), qpoint(to, h));
  });
}

bool surface_marker(const PSDATA* ps, POINTL at, LONG symbol, RGBCOLOR rgb) {
  return with_surface(ps, [&](QPainter& p, int h, bool) {
    QPoint c = qpoint(at, h);
    p.setPen(thin_pen(rgb));
    p.setBrush(Qt::NoBrush);
    if (symbol == MARKSYM_SMALLCIRCLE) {
      p.drawEllipse(c, 3, 3);  // rows and columns c - 3 .. c + 3
    } else {                   // the cross
      p.drawLine(c + QPoint(-3, -3), c + QPoint(3, 3));
      p.drawLine(c + QPoint(-3, 3), c + QPoint(3, -3));
    }
  });
}

bool surface_text(const PSDATA* ps, POINTL at, const std::string& text, RGBCOLOR fg, RGBCOLOR bg,
                  bool fOverpaint, LONG* pcxAdvance) {
  *pcxAdvance = 0;
  return with_surface(ps, [&](QPainter& p, int h, bool fBacking) {
    QFont font = pmwin_font("");
    // The backing image keeps what is drawn, and programs draw the same text there again and
    // again (the graph at every mouse move): smoothed edges would pile up into a blur.
    if (fBacking) font.setStyleStrategy(QFont::NoAntialias);
    QFontMetrics fm(font, p.device());
    QString s = pmwin_qstring(text);
    // Qt's baseline lies under the glyphs; one row below the point's row, so that the
    // characters stand on that row as the programs expect.
    QPoint base = qpoint(at, h) + QPoint(0, 1);
    *pcxAdvance = fm.horizontalAdvance(s);
    if (fOverpaint)
      p.fillRect(QRect(base.x(), base.y() - fm.ascent(), *pcxAdvance, fm.ascent() + fm.descent()),
                 qcolor(bg));
    p.setFont(font);
    p.setPen(qcolor(fg));
    p.drawText(base, s);
  });
}

// ---- pictures ----------------------------------------------------------------------------------

GPIIMAGE* image_load(HMODULE hmod, ULONG id, LONG cx, LONG cy) {
  if (cx > kMaxSide || cy > kMaxSide) return nullptr;
  QImage img = pmwin_load_image(hmod, RT_BITMAP, id);
  if (img.isNull()) return nullptr;
  auto* g = new GPIIMAGE;
  g->mono = img.depth() == 1;
  g->img = img.convertToFormat(g->mono ? QImage::Format_Mono : QImage::Format_ARGB32_Premultiplied);
  int w = cx > 0 ? (int)cx : g->img.width(), h = cy > 0 ? (int)cy : g->img.height();
  if (w != g->img.width() || h != g->img.height())  // a stretched mono picture keeps its bits
    g->img = g->img.scaled(w, h, Qt::IgnoreAspectRatio,
                           g->mono ? Qt::FastTransformation : Qt::SmoothTransformation);
  return g;
}

void image_free(GPIIMAGE* img) { delete img; }

bool image_draw(const PSDATA* ps, GPIIMAGE* img, const RECTL* src, POINTL dst, RGBCOLOR fg, RGBCOLOR bg) {
  QRect part = source_rect(img->img, src);
  if (part.isEmpty()) return true;  // nothing to draw is not a failure
  // A monochrome picture takes this draw's colours in its own colour table: its bits are not
  // copied for each draw.
  if (img->mono) img->img.setColorTable({opaque(bg), opaque(fg)});
  // The part's lower-left corner goes to dst; Qt places its top-left corner.
  return with_surface(ps, [&](QPainter& p, int h, bool) {
    p.drawImage(qpoint(dst, h) - QPoint(0, part.height() - 1), img->img, part);
  });
}

// The fonts of the presentation parameters ("8.Helv", "5.System VIO"), and the character-cell
// font behind "System VIO" and "Courier": one in which every character a list line can show has
// the same advance, so that the columns of a list of fixed-width fields line up whatever fonts the
// machine has. A font's fixed-pitch property is not enough: fontconfig's "monospace" may resolve
// to a font that carries none (Noto Sans Mono) yet is fixed, or draw a character the font lacks
// from a proportional fallback.
#include "pmwin/pmwin_qt.h"
#include "doscalls/doscalls_codepage.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// Every character a list line can show: the printable ASCII and the upper half of the code page.
const QString& cell_characters() {
  static const QString chars = [] {
    std::string bytes;
    for (int b = 0x20; b <= 0xFF; ++b)
      if (b != 0x7F) bytes += (char)b;
    return QString::fromStdString(CpToUtf8(bytes));
  }();
  return chars;
}

// True when every character of cell_characters() has the same advance in `font`, as the list
// lays it out (a character the font lacks comes from a fallback font).
bool cells_line_up(const QFont& font) {
  QFontMetrics m(font);
  const QString& chars = cell_characters();
  const int advance = m.horizontalAdvance(chars.left(1));
  return std::all_of(chars.begin(), chars.end(),
                     [&](QChar c) { return m.horizontalAdvance(QString(c)) == advance; });
}

// Another font at `pixels` whose characters line up, when the desktop's fixed font is not one:
// the family a fixed-pitch style hint resolves to, else the first family that says it is fixed
// and is. Nothing when there is none.
std::optional<QFont> other_cell_font(int pixels) {
  QFont f(QStringLiteral("monospace"));
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(pixels);
  if (cells_line_up(f)) return f;
  for (const QString& family : QFontDatabase::families()) {
    if (!QFontDatabase::isFixedPitch(family)) continue;
    f.setFamily(family);
    if (cells_line_up(f)) return f;
  }
  return std::nullopt;
}

// The character-cell font at `pixels`, chosen once per size: the desktop's fixed font when its
// characters line up (so a user's choice of font is kept), else other_cell_font, else the
// desktop's all the same.
QFont cell_font(int pixels) {
  static auto* chosen = new std::map<int, QFont>;  // never freed: no font outlives the application
  auto it = chosen->find(pixels);
  if (it != chosen->end()) return it->second;
  QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  f.setPixelSize(pixels);
  if (!cells_line_up(f)) f = other_cell_font(pixels).value_or(f);
  return chosen->emplace(pixels, f).first->second;
}

}  // namespace

QFont pmwin_font(const std::string& pres) {
  QFont f = QApplication::font();
  size_t dot = pres.find('.');
  if (pres.empty() || dot == std::string::npos) return f;
  int size = std::atoi(pres.substr(0, dot).c_str());
  std::string face = pres.substr(dot + 1);
  if (face.find("VIO") != std::string::npos || face == "Courier") {
    // Character-cell fonts: the size names a cell, so the smallest sizes stay readable and a
    // 126-character list line fits a list of 400 dialog units at size 5.
    return cell_font(std::max(8, size + 5));
  }
  if (size > 0) {
    if (face == "Tms Rmn") f.setStyleHint(QFont::Serif);
    f.setPointSize(std::max(6, size + 1));
  }
  return f;
}

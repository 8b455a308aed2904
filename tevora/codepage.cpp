// The code page table (from the layer's code page, doscalls_ext.h) and the text and raw forms of
// fields (see codepage.h).
#include "tevora/codepage.h"

#include <cstring>

#include "doscalls_ext.h"
#include "golf/data/number_text.h"

namespace tevora {

namespace {

// Printable: no control character of the code page (0x00 to 0x1F and 0x7F map to them).
inline bool printable(unsigned char b) { return b >= 0x20 && b != 0x7F; }

// A whole number as the score keeper writes one: an optional sign, then digits.
bool whole_number(const char* text, std::size_t length) { return is_whole_number_text(text, (ULONG)length); }

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

CodePage::CodePage(const std::string& name) : name_(name) {
  static_assert(sizeof forms_[0] == TVX_CP_FORM_MAX, "a byte's form must fit");
  for (int b = 0; b < 256; b++) lengths_[b] = (unsigned char)TvxQueryCpByteForm((UCHAR)b, forms_[b]);
}

const CodePage& CodePage::current() {
  static const CodePage page(TvxQueryCpName());
  return page;
}

bool CodePage::to_bytes(std::string_view text, std::string* out) const {
  // One byte per character: the text's length is room enough.
  std::size_t start = out->size();
  out->resize(start + text.size());
  ULONG written = 0;
  APIRET rc =
      TvxCpFromUtf8(text.data(), (ULONG)text.size(), out->data() + start, (ULONG)text.size(), &written);
  out->resize(start + (rc == NO_ERROR ? written : 0));
  return rc == NO_ERROR;
}

std::string field_problem_text(FieldProblem problem, std::size_t size) {
  switch (problem) {
    case FieldProblem::kNone: return "";
    case FieldProblem::kTooLong:
      return "too long for its field (at most " + std::to_string(size - 1) + " characters)";
    case FieldProblem::kNotCodePage:
      return "a text that code page " + CodePage::current().name() + " cannot hold (or that is not UTF-8)";
    case FieldProblem::kControl: return "a control character";
    case FieldProblem::kBadRaw:
      return "a raw field that is not " + std::to_string(2 * size) + " hexadecimal digits after the mark";
    case FieldProblem::kNotNumber: return "not a whole number";
  }
  return "";
}

bool field_is_text(const char* field, std::size_t size, bool number) {
  const CodePage& page = CodePage::current();
  std::size_t length = 0;
  while (length < size && field[length] != 0) {
    unsigned char b = (unsigned char)field[length];
    // A byte the code page gives no character would be lost on the way out and back.
    if (!printable(b) || (b >= 0x80 && page.utf8(b).empty())) return false;
    length++;
  }
  if (length == size) return false;  // no terminator
  for (std::size_t i = length + 1; i < size; i++)
    if (field[i] != 0) return false;  // bytes behind the terminator
  if (number && length > 0 && !whole_number(field, length)) return false;
  // A text that starts with the mark would read as a raw form.
  if (length > 0 && page.utf8((unsigned char)field[0]) == kRawMark) return false;
  return true;
}

void append_field(const char* field, std::size_t size, bool number, std::string* out) {
  if (field_is_text(field, size, number)) {
    const CodePage& page = CodePage::current();
    for (std::size_t i = 0; i < size && field[i] != 0; i++) {
      unsigned char b = (unsigned char)field[i];
      if (b < 0x80)
        out->push_back((char)b);
      else
        out->append(page.utf8(b));
    }
    return;
  }
  static const char digits[] = "0123456789ABCDEF";
  out->append(kRawMark);
  for (std::size_t i = 0; i < size; i++) {
    out->push_back(digits[(unsigned char)field[i] >> 4]);
    out->push_back(digits[(unsigned char)field[i] & 15]);
  }
}

std::string field_text(const char* field, std::size_t size, bool number) {
  std::string text;
  append_field(field, size, number, &text);
  return text;
}

FieldProblem field_from_other_text(std::string_view text, char* field, std::size_t size, bool number) {
  std::memset(field, 0, size);
  if (text.substr(0, kRawMark.size()) == kRawMark) {
    std::string_view hex = text.substr(kRawMark.size());
    if (hex.size() != 2 * size) return FieldProblem::kBadRaw;
    for (std::size_t i = 0; i < size; i++) {
      int high = hex_digit(hex[2 * i]), low = hex_digit(hex[2 * i + 1]);
      if (high < 0 || low < 0) return FieldProblem::kBadRaw;
      field[i] = (char)(high * 16 + low);
    }
    return FieldProblem::kNone;
  }
  // Plain ASCII is the same bytes in every code page: most fields are copied as they stand.
  bool ascii = true;
  for (char c : text) ascii = ascii && printable((unsigned char)c) && (unsigned char)c < 0x80;
  if (ascii) {
    if (text.size() >= size) return FieldProblem::kTooLong;
    if (number && !text.empty() && !whole_number(text.data(), text.size())) return FieldProblem::kNotNumber;
    std::memcpy(field, text.data(), text.size());
    return FieldProblem::kNone;
  }
  std::string bytes;
  bytes.reserve(text.size());
  if (!CodePage::current().to_bytes(text, &bytes)) return FieldProblem::kNotCodePage;
  if (bytes.size() >= size) return FieldProblem::kTooLong;
  for (char c : bytes)
    if (!printable((unsigned char)c)) return FieldProblem::kControl;
  if (number && !bytes.empty() && !whole_number(bytes.data(), bytes.size())) return FieldProblem::kNotNumber;
  std::memcpy(field, bytes.data(), bytes.size());
  return FieldProblem::kNone;
}

}  // namespace tevora

// Texts of the data files and texts of the world: the data files hold bytes of a single-byte code
// page (437 unless OS2_CODEPAGE names another, as for the score keeper); what tevora reads and
// writes is UTF-8.
//
// A field is written as text when it holds text of the code page: printable characters (no
// control bytes, no byte that the code page gives no character), then a terminator and zero bytes
// to its end; a number field (a score, a par, a
// rating) also only when its text is empty or a whole number. Every other field is written in
// its raw form, so that nothing is lost: the currency sign "¤" (U+00A4, which code page 437
// does not hold) and then every byte of the field, the zero bytes too, in hexadecimal. A text
// that would itself start with "¤" is written raw as well, so a raw form never reads as text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tevora {

// The mark that starts the raw form of a field, in UTF-8.
inline constexpr std::string_view kRawMark = "\xC2\xA4";

// The code page of the data files: each byte's UTF-8 form, and back.
class CodePage {
 public:
  // The code page that OS2_CODEPAGE names, 437 when unset or unknown; made once.
  static const CodePage& current();
  // The UTF-8 form of byte b (empty for a byte the code page does not map).
  std::string_view utf8(unsigned char b) const { return {forms_[b], lengths_[b]}; }
  // Appends the code page bytes of the UTF-8 `text` to *out. False when the text is not UTF-8
  // or holds a character that the code page cannot hold; *out is then unspecified.
  bool to_bytes(std::string_view text, std::string* out) const;
  const std::string& name() const { return name_; }

 private:
  explicit CodePage(const std::string& name);
  std::string name_;
  char forms_[256][4] = {};
  unsigned char lengths_[256] = {};
};

// How a field's text came back from an outside text.
enum class FieldProblem { kNone, kTooLong, kNotCodePage, kControl, kBadRaw, kNotNumber };

// The reason, in words, for a message.
std::string field_problem_text(FieldProblem problem, std::size_t size);

// True when `size` bytes at `field` are written as text (see above); `number` for number fields.
bool field_is_text(const char* field, std::size_t size, bool number);

// Appends the outside form of the field (text or raw form, unquoted) to *out.
void append_field(const char* field, std::size_t size, bool number, std::string* out);

// The outside form of the field, as export writes it (append_field).
std::string field_text(const char* field, std::size_t size, bool number = false);

// field_from_text (below) for a text that is not plain ASCII shorter than its field: the field
// cleared, then filled from the raw form or the code page.
FieldProblem field_from_other_text(std::string_view text, char* field, std::size_t size, bool number);

// Fills the `size` bytes at `field`, which hold zero bytes when called, from an outside text: the
// raw form (exactly 2 x size hexadecimal digits after the mark), or a text of at most size - 1
// characters of the code page with no control characters (for a number field: empty or a whole
// number), followed by the zero bytes. Returns kNone, or the problem (the field is then
// unspecified). The commonest field, a text shorter than its field of printable ASCII (of digits
// alone, for a number field), needs no look at the code page: it is copied here, inline, byte by
// byte as each is checked. Most fields of an import are a hole's one digit, and a call for each,
// or a clear of each field rather than of the whole record by the caller, cost more than the copy.
inline FieldProblem field_from_text(std::string_view text, char* field, std::size_t size, bool number) {
  const std::size_t length = text.size();
  if (length >= size) return field_from_other_text(text, field, size, number);
  for (std::size_t i = 0; i < length; i++) {
    unsigned char b = (unsigned char)text[i];
    if (number ? b < '0' || b > '9' : b < 0x20 || b >= 0x7F)
      return field_from_other_text(text, field, size, number);
    field[i] = (char)b;
  }
  return FieldProblem::kNone;
}

}  // namespace tevora

// tevora export (see export_command.h). The CSV is built in a buffer that is written out a
// megabyte at a time.
#include "tevora/export_command.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "golf/data/datafiles.h"
#include "golf/data/vector_paths.h"
#include "tevora/codepage.h"
#include "tevora/data_folder.h"
#include "tevora/full_card.h"
#include "tevora/progress.h"
#include "doscalls.h"

namespace tevora {

namespace {

constexpr std::size_t kFlushAt = 1 << 20;
// Room a row may need beyond kFlushAt: a round whose every field is in raw form, its texts
// quoted, is well under 2 KB.
constexpr std::size_t kRowRoom = 16 << 10;

// Appends `text` as one CSV field: quoted, with its quotes doubled, when it needs it.
void append_csv_field(std::string_view text, std::string* out) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out->append(text);
    return;
  }
  out->push_back('"');
  for (char c : text) {
    if (c == '"') out->push_back('"');
    out->push_back(c);
  }
  out->push_back('"');
}

void append_header(const Kind& kind, std::string* out) {
  bool first = true;
  for (const Column& c : kind.stored) {
    if (!first) out->push_back(',');
    out->append(c.name);
    first = false;
  }
  for (const std::string& name : kind.derived) out->append(",").append(name);
  out->append("\r\n");
}

// The bytes a plain field may hold as they stand: printable ASCII but the comma and the quote,
// which CSV would quote; for a number field, digits. A table: one look per byte, the commonest
// work of an export.
struct PlainBytes {
  bool text[256] = {}, digit[256] = {};
  constexpr PlainBytes() {
    for (int b = 0x20; b < 0x7F; b++) text[b] = b != ',' && b != '"';
    for (int b = '0'; b <= '9'; b++) digit[b] = true;
  }
};
constexpr PlainBytes kPlainBytes;
constexpr const bool* kPlainText = kPlainBytes.text;
constexpr const bool* kPlainDigit = kPlainBytes.digit;

// The CSV rows, written straight into a buffer. Most fields are short texts of plain ASCII (a
// name, a date, a one-digit score): those are copied as they stand; every other field takes the
// general way of codepage.h. A row's derived round values are made from the same fields.
class CsvRows {
 public:
  explicit CsvRows(std::size_t reserve) { buffer_.resize(reserve + kRowRoom); }
  std::size_t size() const { return at_; }
  const char* data() const { return buffer_.data(); }
  void clear() { at_ = 0; }
  void put(std::string_view text) {
    std::memcpy(buffer_.data() + at_, text.data(), text.size());
    at_ += text.size();
  }

  void row(const Kind& kind, const char* record) {
    if (&kind == &rounds_kind() && plain_round((const roundstype*)record)) return;
    const std::size_t begin = at_;
    char* p = buffer_.data() + at_;
    for (std::size_t i = 0; i < kind.stored.size(); i++) {
      const Column& c = kind.stored[i];
      if (i > 0) *p++ = ',';
      if (!plain_field(record + c.offset, c.size, c.number, &p)) p = general_field(record + c.offset, c, p);
    }
    at_ = (std::size_t)(p - buffer_.data());
    if (&kind == &rounds_kind())
      round_values(record);
    else
      derived_values(kind, record);
    // A row of one empty field (a golfer of no name) is written quoted: as an empty line, a
    // reader takes it for no row at all, and the record would be lost on the way back.
    if (at_ == begin) put("\"\"");
    put("\r\n");
  }

 private:
  // TRUE when the `size` bytes at `at` are all zero; eight at a time.
  static bool all_zero(const char* at, std::size_t size) {
    std::uint64_t any = 0, word;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::memcpy(&word, at + i, 8);
      any |= word;
    }
    for (; i < size; i++) any |= (unsigned char)at[i];
    return any == 0;
  }

  // Writes the 18 score or putt fields from `first` on (back to back: full_card.h checks it) at p
  // as CSV fields, each "," and its one digit or nothing, and adds the digits of holes 1-9 and
  // 10-18 to sums[0] and sums[1]. Returns the end, or nullptr when a field is not plain (more
  // than one digit, or not a digit). The fields are checked without a branch per hole.
  static char* hole_texts(const char* first, char* p, long sums[2]) {
    long out = 0, in = 0;
    unsigned bad = 0;
    for (int hole = 0; hole < HOLE_COUNT; hole++) {
      const char* f = first + hole * HOLE_FIELD_SIZE;
      bool empty = f[0] == 0;
      unsigned char digit = (unsigned char)(f[0] - '0');
      bad |= (unsigned char)(f[1] | f[2]) | (unsigned)(!empty && digit > 9);
      *p++ = ',';
      *p = f[0];
      p += !empty;
      long value = empty ? 0 : digit;
      if (hole < 9)
        out += value;
      else
        in += value;
    }
    if (bad != 0) return nullptr;
    sums[0] += out;
    sums[1] += in;
    return p;
  }

  // Writes a round's 18 score or putt fields from `first` on as hole_texts does, when their stored
  // total behind them is zero bytes; else returns nullptr.
  static char* card_texts(const char* first, char* p, long sums[2]) {
    if (use_vector_paths && full_card(first, p, sums)) return p + 2 * HOLE_COUNT;
    p = hole_texts(first, p, sums);
    return p != nullptr && all_zero(first + HOLE_COUNT * HOLE_FIELD_SIZE, 4) ? p : nullptr;
  }

  // The row of a round whose fields are all plain (ASCII names and date, one-digit or empty
  // hole fields, empty totals), the common case; false (nothing written) for any other round.
  // The derived values of plain hole fields are their texts: they are copied from the stored
  // columns.
  bool plain_round(const roundstype* r) {
    char* start = buffer_.data() + at_;
    char* p = start;
    if (!plain_field(r->name, sizeof r->name, false, &p)) return false;
    *p++ = ',';
    if (!plain_field(r->coursename, sizeof r->coursename, false, &p)) return false;
    *p++ = ',';
    if (!plain_field(r->dateentered, sizeof r->dateentered, false, &p)) return false;
    long sums[2] = {0, 0}, putt_sums[2] = {0, 0};
    const char* scores = p;
    p = card_texts(r->scoreholeone, p, sums);
    if (p == nullptr) return false;
    std::size_t scores_length = (std::size_t)(p - scores);
    *p++ = ',';  // the empty stored total
    const char* putts = p;
    p = card_texts(r->putts_holeone, p, putt_sums);
    if (p == nullptr) return false;
    std::size_t putts_length = (std::size_t)(p - putts);
    *p++ = ',';
    *p++ = ',';
    p += write_iso_date(r->dateentered, sizeof r->dateentered, p);
    // At most 2 x 18 bytes each, more than that before p: a copy of a fixed length is inlined.
    std::memmove(p, scores, 2 * HOLE_COUNT);
    p += scores_length;
    std::memmove(p, putts, 2 * HOLE_COUNT);
    p += putts_length;
    for (long value : {sums[0], sums[1], sums[0] + sums[1]}) {
      *p++ = ',';
      p = write_number(p, value, 0);
    }
    *p++ = '\r';
    *p++ = '\n';
    at_ += (std::size_t)(p - start);
    return true;
  }

  // Copies the field's text to *p when it is plain ASCII text that needs no quoting (for a
  // number field: empty or digits); false when the general way must write it. The bytes are
  // copied as they are checked: *p has room for the whole field.
  static bool plain_field(const char* field, std::size_t size, bool number, char** p) {
    const bool* plain = number ? kPlainDigit : kPlainText;
    std::size_t length = 0;
    char* to = *p;
    for (; length < size && field[length] != 0; length++) {
      unsigned char b = (unsigned char)field[length];
      if (!plain[b]) return false;
      to[length] = (char)b;
    }
    if (length == size || !all_zero(field + length, size - length)) return false;
    *p += length;
    return true;
  }

  char* general_field(const char* field, const Column& c, char* p) {
    text_.clear();
    quoted_.clear();
    append_field(field, c.size, c.number, &text_);
    append_csv_field(text_, &quoted_);
    std::memcpy(p, quoted_.data(), quoted_.size());
    return p + quoted_.size();
  }

  void number(long value) {
    at_ = (std::size_t)(write_number(buffer_.data() + at_, value, 0) - buffer_.data());
  }

  // The value of a hole field: one digit as it stands, else as the general way reads it.
  void hole_value(const char* field) {
    if (field[0] >= '0' && field[0] <= '9' && field[1] == 0 && field[2] == 0)
      buffer_[at_++] = field[0];
    else if (field[0] != 0 && field_is_text(field, HOLE_FIELD_SIZE, true))
      number(number_from_field(field, HOLE_FIELD_SIZE));
  }

  void round_values(const char* record) {
    const roundstype* r = (const roundstype*)record;
    buffer_[at_++] = ',';
    at_ += write_iso_date(r->dateentered, sizeof r->dateentered, buffer_.data() + at_);
    long nine[2] = {0, 0};
    for (int hole = 0; hole < HOLE_COUNT; hole++) {
      buffer_[at_++] = ',';
      hole_value(round_score(r, hole));
      nine[hole / 9] += number_from_field(round_score(r, hole), HOLE_FIELD_SIZE);
    }
    for (int hole = 0; hole < HOLE_COUNT; hole++) {
      buffer_[at_++] = ',';
      hole_value(round_putts(r, hole));
    }
    for (long value : {nine[0], nine[1], nine[0] + nine[1]}) {
      buffer_[at_++] = ',';
      number(value);
    }
  }

  void derived_values(const Kind& kind, const char* record) {
    derive_values(kind, record, &derived_);
    for (const Derived& d : derived_) {
      buffer_[at_++] = ',';
      if (d.type == Derived::kNumber) number(d.number);
      if (d.type == Derived::kText) put(d.text);
    }
  }

  std::vector<char> buffer_;
  std::size_t at_ = 0;
  std::string text_, quoted_;
  std::vector<Derived> derived_;
};

nlohmann::ordered_json json_row(const Kind& kind, const char* record, std::vector<Derived>* derived) {
  nlohmann::ordered_json row;
  std::string field;
  for (const Column& c : kind.stored) {
    field.clear();
    append_field(record + c.offset, c.size, c.number, &field);
    row[c.name] = field;
  }
  derive_values(kind, record, derived);
  for (std::size_t i = 0; i < derived->size(); i++) {
    const Derived& d = (*derived)[i];
    if (d.type == Derived::kNumber)
      row[kind.derived[i]] = d.number;
    else if (d.type == Derived::kText)
      row[kind.derived[i]] = d.text;
    else
      row[kind.derived[i]] = nullptr;
  }
  return row;
}

bool write_out(const char* data, std::size_t size, std::FILE* file) {
  return std::fwrite(data, 1, size, file) == size;
}

// The export of one file, fed its records a block at a time, so that a large file is never held
// whole in memory.
class Exporter {
 public:
  Exporter(const Kind& kind, Format format, std::FILE* out, std::size_t total)
      : kind_(kind),
        format_(format),
        out_(out),
        progress_("export " + std::string(kind.file), total),
        rows_(format == Format::kCsv ? kFlushAt : 0) {
    if (format_ == Format::kCsv) {
      std::string header;
      append_header(kind, &header);
      rows_.put(header);
    } else {
      json_ = "[";
    }
  }

  // Exports `count` whole records at `records`.
  void add(const char* records, std::size_t count) {
    for (std::size_t i = 0; i < count && ok_; i++, done_++) {
      const char* record = records + i * kind_.record_size;
      if (format_ == Format::kCsv) {
        rows_.row(kind_, record);
        if (rows_.size() >= kFlushAt) flush_rows();
      } else {
        json_.append(done_ == 0 ? "\n  " : ",\n  ").append(json_row(kind_, record, &derived_).dump());
        if (json_.size() >= kFlushAt) flush_json();
      }
      progress_.update(done_);
    }
  }

  bool finish() {
    if (format_ == Format::kCsv) {
      flush_rows();
    } else {
      json_.append(done_ == 0 ? "]\n" : "\n]\n");
      flush_json();
    }
    return ok_ && std::fflush(out_) == 0;
  }

 private:
  void flush_rows() {
    ok_ = ok_ && write_out(rows_.data(), rows_.size(), out_);
    rows_.clear();
  }
  void flush_json() {
    ok_ = ok_ && write_out(json_.data(), json_.size(), out_);
    json_.clear();
  }

  const Kind& kind_;
  Format format_;
  std::FILE* out_;
  Progress progress_;
  CsvRows rows_;
  std::string json_;
  std::vector<Derived> derived_;
  std::size_t done_ = 0;
  bool ok_ = true;
};

// Exports the data file of `kind` a block of records at a time. Returns false when a write failed.
bool export_file(const Kind& kind, Format format, std::FILE* out) {
  DataFileScan file(kind.file, kind.record_size);
  Exporter exporter(kind, format, out, file.missing() ? 0 : file.file_bytes() / kind.record_size + 1);
  file.scan([&](const char* records, std::size_t count) { exporter.add(records, count); });
  return exporter.finish();
}

}  // namespace

bool export_records(const Kind& kind, const std::string& records, Format format, std::FILE* out) {
  std::size_t count = records.size() / kind.record_size;
  Exporter exporter(kind, format, out, count + 1);
  exporter.add(records.data(), count);
  return exporter.finish();
}

int run_export(const Kind& kind, Format format, const std::string& output) {
  bool to_stdout = output.empty() || output == "-";
  std::FILE* out = to_stdout ? stdout : std::fopen(output.c_str(), "wb");
  if (!out) throw Failure(2, output + ": cannot be written: " + std::strerror(errno));
  bool ok;
  try {
    ok = export_file(kind, format, out);
  } catch (const Failure&) {
    if (!to_stdout) {
      std::fclose(out);
      std::remove(output.c_str());
    }
    throw;
  }
  if (!to_stdout && std::fclose(out) != 0) ok = false;
  if (!ok) {
    if (!to_stdout) std::remove(output.c_str());  // no half-written export is left behind
    throw Failure(2, (to_stdout ? std::string("standard output") : output) + ": writing failed");
  }
  return 0;
}

}  // namespace tevora

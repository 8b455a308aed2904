// tevora export (see export_command.h). The CSV is built in a buffer that is written out a
// megabyte at a time.
#include "tevora/export_command.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "golf/data/datafiles.h"
#include "golf/data/fast_paths.h"
#include "tevora/codepage.h"
#include "tevora/course_details_rows.h"
#include "tevora/data_folder.h"
#include "tevora/output_file.h"
#include "tevora/plain_round_row.h"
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

// The CSV rows, written straight into a buffer. A plain round's row is written the fast way of
// plain_round_row.h. Other rows field by field: most fields are short texts of plain ASCII (a
// name, a date, a one-digit score), copied as they stand; every other field takes the general
// way of codepage.h; a round's derived values come from their one definition in record_kinds.h.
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
    if (&kind == &rounds_kind() && use_fast_paths) {
      char* end = plain_round_row((const roundstype*)record, buffer_.data() + at_);
      if (end != nullptr) {
        at_ = (std::size_t)(end - buffer_.data());
        return;
      }
    }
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

  void field_number(FieldNumber n) {
    if (n.present) number(n.value);
  }

  // A round's derived values, from their one definition.
  void round_values(const char* record) {
    derive_round_values((const roundstype*)record, &round_);
    buffer_[at_++] = ',';
    put(std::string_view(round_.iso_date, round_.iso_length));
    for (const FieldNumber& n : round_.score) {
      buffer_[at_++] = ',';
      field_number(n);
    }
    for (const FieldNumber& n : round_.putts) {
      buffer_[at_++] = ',';
      field_number(n);
    }
    for (long value : {round_.out, round_.in, round_.total, round_.holes}) {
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
  RoundValues round_;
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

// Exports the course details of the side file, one row per course that has any, in its order.
bool export_course_details(Format format, std::FILE* out) {
  const Kind& kind = course_details_kind();
  std::string text;
  if (format == Format::kCsv) append_header(kind, &text);
  bool first = true;
  for (const auto& [name, details] : all_course_details()) {
    const CourseDetails& d = details;
    if (!d.rating_tenths && !d.slope && !d.stroke_index && !d.front && !d.back) continue;
    if (format == Format::kJson) {
      text.append(first ? "[\n  " : ",\n  ").append(details_object(name, d).dump());
    } else {
      const std::vector<std::string> cells = details_cells(name, d);
      for (std::size_t i = 0; i < cells.size(); i++) {
        if (i > 0) text.push_back(',');
        append_csv_field(cells[i], &text);
      }
      text.append("\r\n");
    }
    first = false;
  }
  if (format == Format::kJson) text.append(first ? "[]\n" : "\n]\n");
  return write_out(text.data(), text.size(), out) && std::fflush(out) == 0;
}

}  // namespace

bool export_records(const Kind& kind, const std::string& records, Format format, std::FILE* out) {
  std::size_t count = records.size() / kind.record_size;
  Exporter exporter(kind, format, out, count + 1);
  exporter.add(records.data(), count);
  return exporter.finish();
}

int run_export(const Kind& kind, Format format, const std::string& output) {
  OutputFile out(output);  // a failure thrown on the way leaves no scratch file behind
  bool ok = &kind == &course_details_kind() ? export_course_details(format, out.stream())
                                            : export_file(kind, format, out.stream());
  if (!ok || !out.commit()) throw Failure(2, out.name() + ": writing failed");
  return 0;
}

}  // namespace tevora

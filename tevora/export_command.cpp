// tevora export (see export_command.h). The CSV is built in a buffer that is written out a
// megabyte at a time.
#include "tevora/export_command.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <vector>

#include "tevora/codepage.h"
#include "tevora/data_folder.h"
#include "tevora/progress.h"

namespace tevora {

namespace {

constexpr std::size_t kFlushAt = 1 << 20;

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

void append_csv_row(const Kind& kind, const char* record, std::vector<Derived>* derived, std::string* field,
                    std::string* out) {
  bool first = true;
  for (const Column& c : kind.stored) {
    if (!first) out->push_back(',');
    first = false;
    field->clear();
    append_field(record + c.offset, c.size, c.number, field);
    append_csv_field(*field, out);
  }
  derive_values(kind, record, derived);
  for (const Derived& d : *derived) {
    out->push_back(',');
    if (d.type == Derived::kNumber)
      out->append(std::to_string(d.number));
    else if (d.type == Derived::kText)
      append_csv_field(d.text, out);
  }
  out->append("\r\n");
}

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

bool flush(std::string* out, std::FILE* file) {
  bool ok = std::fwrite(out->data(), 1, out->size(), file) == out->size();
  out->clear();
  return ok;
}

}  // namespace

bool export_records(const Kind& kind, const std::string& bytes, Format format, std::FILE* out) {
  std::size_t count = (bytes.size() + kind.record_size - 1) / kind.record_size;
  Progress progress("export " + std::string(kind.file), count);
  std::string buffer, field;
  buffer.reserve(kFlushAt + 4096);
  std::vector<Derived> derived;
  std::vector<char> record(kind.record_size);
  bool ok = true;
  if (format == Format::kCsv) append_header(kind, &buffer);
  if (format == Format::kJson) buffer.append("[");
  for (std::size_t i = 0; i < count && ok; i++) {
    const char* at = bytes.data() + i * kind.record_size;
    if ((i + 1) * kind.record_size > bytes.size()) {  // a short last record, zero-padded
      std::fill(record.begin(), record.end(), 0);
      std::memcpy(record.data(), at, bytes.size() - i * kind.record_size);
      at = record.data();
    }
    if (format == Format::kCsv)
      append_csv_row(kind, at, &derived, &field, &buffer);
    else
      buffer.append(i == 0 ? "\n  " : ",\n  ").append(json_row(kind, at, &derived).dump());
    if (buffer.size() >= kFlushAt) ok = flush(&buffer, out);
    progress.update(i);
  }
  if (format == Format::kJson) buffer.append(count == 0 ? "]\n" : "\n]\n");
  return ok && flush(&buffer, out) && std::fflush(out) == 0;
}

int run_export(const Kind& kind, Format format, const std::string& output) {
  std::string bytes = read_data_file(kind.file);
  bool to_stdout = output.empty() || output == "-";
  std::FILE* out = to_stdout ? stdout : std::fopen(output.c_str(), "wb");
  if (!out) throw Failure(2, output + ": cannot be written: " + std::strerror(errno));
  bool ok = export_records(kind, bytes, format, out);
  if (!to_stdout && std::fclose(out) != 0) ok = false;
  if (!ok) {
    if (!to_stdout) std::remove(output.c_str());  // no half-written export is left behind
    throw Failure(2, (to_stdout ? std::string("standard output") : output) + ": writing failed");
  }
  return 0;
}

}  // namespace tevora

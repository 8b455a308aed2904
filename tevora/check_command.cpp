// tevora check (see check_command.h).
#include "tevora/check_command.h"

#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "golf/data/datafiles.h"
#include "tevora/codepage.h"
#include "tevora/data_folder.h"
#include "tevora/progress.h"
#include "tevora/record_kinds.h"

namespace tevora {

namespace {

// A field's text as a message shows it: quoted, or in its raw form.
std::string shown(const char* field, std::size_t size) {
  std::string text;
  append_field(field, size, false, &text);
  return field_is_text(field, size, false) ? "\"" + text + "\"" : text;
}

std::string name_of(const char* field, std::size_t size) {
  return std::string(field, field_length(field, (ULONG)size));
}

bool is_number_text(const char* field, std::size_t size) {
  std::size_t length = field_length(field, (ULONG)size);
  if (length == 0) return true;
  std::size_t i = (field[0] == '-' || field[0] == '+') ? 1 : 0;
  if (i == length) return false;
  for (; i < length; i++)
    if (field[i] < '0' || field[i] > '9') return false;
  return true;
}

struct FileCheck {
  const Kind& kind;
  const std::string& bytes;
  std::vector<std::string>* findings;

  std::size_t count() const { return (bytes.size() + kind.record_size - 1) / kind.record_size; }
  // Record i (from 0), a short last one zero-padded into *pad.
  const char* record(std::size_t i, std::string* pad) const {
    if ((i + 1) * kind.record_size <= bytes.size()) return bytes.data() + i * kind.record_size;
    *pad = bytes.substr(i * kind.record_size);
    pad->resize(kind.record_size, '\0');
    return pad->data();
  }
  void say(std::size_t i, const std::string& what) const {
    findings->push_back(std::string(kind.file) + " record " + std::to_string(i + 1) + ": " + what);
  }
  void size_check() const {
    if (bytes.size() % kind.record_size != 0)
      findings->push_back(std::string(kind.file) + ": " + std::to_string(bytes.size()) +
                          " bytes are not a whole number of " + std::to_string(kind.record_size) +
                          "-byte records: the last record has only " +
                          std::to_string(bytes.size() % kind.record_size) + " bytes");
  }
  // Names without terminators and number fields that hold no number, column by column.
  void field_checks(std::size_t i, const char* r) const {
    for (const Column& c : kind.stored) {
      const char* field = r + c.offset;
      if (c.name == "golfer" || c.name == "course") {
        if (std::memchr(field, 0, c.size) == nullptr)
          say(i, c.name + " name " + shown(field, c.size) + " has no terminator");
      } else if (c.number && c.name.rfind("stored_", 0) != 0 && !is_number_text(field, c.size)) {
        say(i, c.name + " holds " + shown(field, c.size) + ", not a number");
      }
    }
  }
};

// Duplicate names of a roster file; fills *names with the names it holds.
void roster_check(const FileCheck& f, std::unordered_set<std::string>* names) {
  std::unordered_map<std::string, std::size_t> first;
  std::string pad;
  f.size_check();
  Progress progress(std::string("check ") + f.kind.file, f.count());
  for (std::size_t i = 0; i < f.count(); i++) {
    const char* r = f.record(i, &pad);
    f.field_checks(i, r);
    std::string name = name_of(r, f.kind.stored[0].size);
    names->insert(name);
    auto [at, added] = first.emplace(name, i);
    if (!added)
      f.say(i, "the name " + shown(r, f.kind.stored[0].size) + " is record " +
                   std::to_string(at->second + 1) + "'s too");
    progress.update(i);
  }
}

void rounds_check(const FileCheck& f, const std::unordered_set<std::string>& golfers,
                  const std::unordered_set<std::string>& courses) {
  std::string pad;
  f.size_check();
  Progress progress(std::string("check ") + f.kind.file, f.count());
  for (std::size_t i = 0; i < f.count(); i++) {
    const roundstype* r = (const roundstype*)f.record(i, &pad);
    f.field_checks(i, (const char*)r);
    if (!golfers.count(name_of(r->name, sizeof r->name)))
      f.say(i, "golfer " + shown(r->name, sizeof r->name) + " is not in " + golfers_kind().file);
    if (!courses.count(name_of(r->coursename, sizeof r->coursename)))
      f.say(i, "course " + shown(r->coursename, sizeof r->coursename) + " is not in " + courses_kind().file);
    progress.update(i);
  }
}

// Copy steps of the repair: every byte as it is, so that the repair changes nothing but the
// short last record (the score keeper's own copy of golfers and courses drops bytes behind a
// terminator).
void copy_golfer_bytes(void* target, const void* source) { std::memcpy(target, source, sizeof(golfertype)); }
void copy_course_bytes(void* target, const void* source) { std::memcpy(target, source, sizeof(coursetype)); }
BOOL keep_every_record(const void*, void*) { return TRUE; }

void repair_short_record(const Kind& kind) {
  static const record_copy_proc copies[] = {copy_golfer_bytes, copy_course_bytes, copy_round_record};
  record_copy_proc copy = &kind == &golfers_kind()   ? copies[0]
                          : &kind == &courses_kind() ? copies[1]
                                                     : copies[2];
  char buffer[MAX_RECORD_SIZE];
  APIRET rc =
      rewrite_file(kind.file, kind.backup, buffer, (ULONG)kind.record_size, keep_every_record, copy, nullptr);
  if (rc != NO_ERROR) fail_on_file(kind.file, "not repaired, the file is as it was", rc, false);
  std::printf("%s: the short last record is completed with zero bytes; the old file is %s\n", kind.file,
              kind.backup);
}

}  // namespace

std::vector<std::string> check_contents(const std::string& golfers, const std::string& courses,
                                        const std::string& rounds) {
  std::vector<std::string> findings;
  std::unordered_set<std::string> golfer_names, course_names;
  roster_check({golfers_kind(), golfers, &findings}, &golfer_names);
  roster_check({courses_kind(), courses, &findings}, &course_names);
  rounds_check({rounds_kind(), rounds, &findings}, golfer_names, course_names);
  return findings;
}

int run_check(bool repair) {
  std::string golfers = read_data_file(golfers_kind().file), courses = read_data_file(courses_kind().file),
              rounds = read_data_file(rounds_kind().file);
  std::vector<std::string> findings = check_contents(golfers, courses, rounds);
  for (const std::string& line : findings) std::printf("%s\n", line.c_str());
  if (repair) {
    const std::pair<const Kind*, const std::string*> files[] = {
        {&golfers_kind(), &golfers}, {&courses_kind(), &courses}, {&rounds_kind(), &rounds}};
    for (auto [kind, bytes] : files)
      if (bytes->size() % kind->record_size != 0) repair_short_record(*kind);
  }
  return findings.empty() ? 0 : 1;
}

}  // namespace tevora

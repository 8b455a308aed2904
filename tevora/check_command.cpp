// tevora check (see check_command.h).
#include "tevora/check_command.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "golf/data/datafiles.h"
#include "tevora/codepage.h"
#include "tevora/course_details.h"
#include "tevora/data_folder.h"
#include "tevora/progress.h"
#include "tevora/record_kinds.h"
#include "tevora/record_set.h"

namespace tevora {

namespace {

// A field's text as a message shows it: quoted, or in its raw form.
std::string shown(const char* field, std::size_t size) {
  std::string text = field_text(field, size);
  return field_is_text(field, size, false) ? "\"" + text + "\"" : text;
}

std::string name_of(const char* field, std::size_t size) {
  return std::string(field, field_length(field, (ULONG)size));
}

// An empty number field is no damage: nine-hole cards and holes not played are stored so.
bool is_number_text(const char* field, std::size_t size) {
  ULONG length = field_length(field, (ULONG)size);
  return length == 0 || is_whole_number_text(field, length);
}

// The check of one data file, record by record as the block scan presents them.
struct FileCheck {
  const Kind& kind;
  std::vector<std::string>* findings;

  void say(std::size_t i, const std::string& what) const {
    findings->push_back(std::string(kind.file) + " record " + std::to_string(i + 1) + ": " + what);
  }
  // Names without terminators and number fields that hold no number, column by column; then the
  // values the score keeper never writes.
  void field_checks(std::size_t i, const char* r) const {
    field_damage(i, r);
    struct Said {
      const FileCheck& check;
      std::size_t i;
    } said{*this, i};
    odd_values(
        kind, r,
        [](void* context, const std::string& column, const std::string& what) {
          Said* s = (Said*)context;
          s->check.say(s->i, column.empty() ? what : column + ": " + what);
        },
        &said);
  }
  void field_damage(std::size_t i, const char* r) const {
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

  // Gives every record of the file (a short last one zero-padded) with its index to `check`, and
  // says first, ahead of what the records show, when the file's size is not a whole number of
  // records. Returns true when it is not (the file a repair completes).
  bool each_record(const std::function<void(std::size_t i, const char* record)>& check) const {
    const std::size_t size = kind.record_size, first_finding = findings->size();
    DataFileScan file(kind.file, size, false);  // said here, as a finding
    Progress progress(std::string("check ") + kind.file, (file.file_bytes() + size - 1) / size);
    std::size_t i = 0;
    file.scan([&](const char* records, std::size_t count) {
      for (std::size_t k = 0; k < count; k++, i++) {
        check(i, records + k * size);
        progress.update(i);
      }
    });
    std::size_t rest = file.short_bytes();
    if (rest == 0) return false;
    std::size_t bytes = (i - 1) * size + rest;
    findings->insert(findings->begin() + (std::ptrdiff_t)first_finding,
                     std::string(kind.file) + ": " + std::to_string(bytes) +
                         " bytes are not a whole number of " + std::to_string(size) +
                         "-byte records: the last record has only " + std::to_string(rest) + " bytes");
    return true;
  }
};

// Duplicate names of a roster file; fills *names with the names it holds. Returns whether the
// file ends in a short record.
bool roster_check(const FileCheck& f, std::unordered_set<std::string>* names) {
  std::unordered_map<std::string, std::size_t> first;
  const std::size_t name_size = f.kind.stored[0].size;
  return f.each_record([&](std::size_t i, const char* r) {
    f.field_checks(i, r);
    std::string name = name_of(r, name_size);
    names->insert(name);
    auto [at, added] = first.emplace(name, i);
    if (!added)
      f.say(i, "the name " + shown(r, name_size) + " is record " + std::to_string(at->second + 1) + "'s too");
  });
}

bool rounds_check(const FileCheck& f, const std::unordered_set<std::string>& golfers,
                  const std::unordered_set<std::string>& courses) {
  RecordSet seen(sizeof(roundstype));
  return f.each_record([&](std::size_t i, const char* record) {
    const roundstype* r = (const roundstype*)record;
    f.field_checks(i, record);
    std::size_t same = seen.insert(record);
    if (same != RecordSet::kNone) f.say(i, "the same in every byte as record " + std::to_string(same + 1));
    if (!golfers.count(name_of(r->name, sizeof r->name)))
      f.say(i, "golfer " + shown(r->name, sizeof r->name) + " is not in " + golfers_kind().file);
    if (!courses.count(name_of(r->coursename, sizeof r->coursename)))
      f.say(i, "course " + shown(r->coursename, sizeof r->coursename) + " is not in " + courses_kind().file);
  });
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

// The course details (course_details.h) of a name COURSE.DAT does not hold, and of a name given
// twice. `course_names` are the names of COURSE.DAT as their bytes.
void details_check(const std::unordered_set<std::string>& course_names, std::vector<std::string>* findings) {
  std::unordered_set<std::string> texts;  // the names as the side file gives them
  for (const std::string& bytes : course_names) {
    char field[sizeof(coursetype::coursename)] = {};
    std::memcpy(field, bytes.data(), std::min(bytes.size(), sizeof field));
    texts.insert(field_text(field, sizeof field));
  }
  std::vector<std::string> twice;
  for (const std::string& name : course_details_names(&twice))
    if (!texts.count(name))
      findings->push_back(std::string(COURSE_DETAILS_FILE) + ": details of \"" + name +
                          "\", which is not in " + courses_kind().file);
  for (const std::string& name : twice)
    findings->push_back(std::string(COURSE_DETAILS_FILE) + ": details of \"" + name +
                        "\" are given twice (the last counts)");
}

std::vector<std::string> check_data_files(std::vector<const Kind*>* short_files) {
  std::vector<std::string> findings;
  std::unordered_set<std::string> golfer_names, course_names;
  bool golfers_short = roster_check({golfers_kind(), &findings}, &golfer_names);
  bool courses_short = roster_check({courses_kind(), &findings}, &course_names);
  bool rounds_short = rounds_check({rounds_kind(), &findings}, golfer_names, course_names);
  details_check(course_names, &findings);
  if (short_files) {
    const std::pair<const Kind*, bool> files[] = {
        {&golfers_kind(), golfers_short}, {&courses_kind(), courses_short}, {&rounds_kind(), rounds_short}};
    for (auto [kind, is_short] : files)
      if (is_short) short_files->push_back(kind);
  }
  return findings;
}

int run_check(bool repair) {
  std::vector<const Kind*> short_files;
  std::vector<std::string> findings = check_data_files(&short_files);
  for (const std::string& line : findings) std::printf("%s\n", line.c_str());
  if (!repair) {
    for (const Kind* kind : short_files)
      std::fprintf(stderr, "tevora: %s: 'tevora check --repair' completes its short last record\n",
                   kind->file);
    return findings.empty() ? 0 : 1;
  }
  for (const Kind* kind : short_files) repair_short_record(*kind);
  // A short record is the only finding a repair mends, one for each file it completed.
  return findings.size() == short_files.size() ? 0 : 1;
}

}  // namespace tevora

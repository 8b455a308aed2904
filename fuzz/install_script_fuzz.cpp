// libFuzzer target for the install script reader: any bytes are normalised (whole and in two
// pieces, which must agree), loaded, and every look-up is made on every line: sections, keys of
// the lines' own names, dotted names, fields 0 to 6. Nothing may read outside the text, and the
// text must end with NUL, NUL, 0x1A.
#include <cstddef>
#include <cstdint>
#include <string>

#include "vantrel/script/install_script.h"

#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 70000) return 0;
  std::string whole = script_normalise(data, (ULONG)size);
  check(whole.size() >= 3 && whole.compare(whole.size() - 3, 3, std::string("\0\0\x1A", 3)) == 0);
  script_normaliser state;
  std::string pieces;
  script_normalise_bytes(&state, data, (ULONG)(size / 2), &pieces);
  script_normalise_bytes(&state, data + size / 2, (ULONG)(size - size / 2), &pieces);
  script_normalise_end(&pieces);
  check(pieces == whole);
  script_set(whole);
  std::string text, value;
  for (const char* p = script_buffer().data(); p < script_buffer().data() + script_buffer().size();
       p += std::char_traits<char>::length(p) + 1) {
    if (*p == '[') {
      std::string name(p + 1);
      name = name.substr(0, name.find(']'));
      const char* first = script_find_section(name.c_str());
      check(script_count_lines(first) < whole.size());
      for (const char* line = first; line; line = script_next_line(line)) {
        script_field(line, 0, &text);
        script_lookup(name.c_str(), text.c_str(), &value);
        script_lookup_dotted((name + "." + text).c_str(), &value);
      }
    }
    for (ULONG n = 0; n <= 6; n++) script_field(p, n, &text);
  }
  return 0;
}

// Locating and loading install.inf beside the installer.
#include "vantrel/script/install_script.h"

namespace {

std::string script_text;

// Opens the script for reading, untranslated, others may read but not write.
APIRET script_open(const std::string& path, HFILE* hf) {
  ULONG action = 0;
  return DosOpen(path.c_str(), hf, &action, 0, FILE_NORMAL,
                 OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS,
                 OPEN_ACCESS_READONLY | OPEN_SHARE_DENYWRITE, nullptr);
}

// The script's size as the format takes it: the end position as a 16-bit number.
ULONG script_size(HFILE hf) {
  ULONG end = 0, start = 0;
  if (DosSetFilePtr(hf, 0, FILE_END, &end) != NO_ERROR) return 0;
  DosSetFilePtr(hf, 0, FILE_BEGIN, &start);
  return end & 0xFFFF;
}

// Reads `size` bytes in blocks of 1,024, normalising them; stops early (the file shrank) rather
// than wait for bytes that never come.
void script_read(HFILE hf, ULONG size, std::string* out) {
  script_normaliser state;
  BYTE block[1024];
  for (ULONG done = 0; done < size;) {
    ULONG want = size - done < sizeof block ? size - done : (ULONG)sizeof block, got = 0;
    if (DosRead(hf, block, want, &got) != NO_ERROR || got == 0) break;
    script_normalise_bytes(&state, block, got, out);
    done += got;
  }
  script_normalise_end(out);
}

}  // namespace

std::string script_path_for(PCSZ program_path) {
  std::string path = program_path ? program_path : "";
  size_t cut = path.find_last_of("\\/:");  // a host path names its folder with '/'
  path = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
  return path + SCRIPT_NAME;
}

ULONG script_load(PCSZ program_path) {
  std::string path = script_path_for(program_path);
  HFILE hf = 0;
  if (script_open(path, &hf) != NO_ERROR) return IDS_NO_SCRIPT;
  ULONG size = script_size(hf);
  if (size == 0) {  // no buffer of size 0 is allocated: reported as too little memory
    DosClose(hf);
    return IDS_NO_MEMORY;
  }
  std::string text;
  text.reserve(2 * (size_t)size + 3);  // at most one extra NUL per byte, and the closing bytes
  script_read(hf, size, &text);
  DosClose(hf);
  script_text.swap(text);
  return 0;
}

void script_set(const std::string& normalised) { script_text = normalised; }

const std::string& script_buffer() { return script_text; }

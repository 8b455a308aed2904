// The install script reader: finds install.inf beside the installer, reads and normalises it
// once, and answers the look-ups every other part of the installer makes (sections, lines, keys,
// dotted names, fields).
//
// The normalised script is a sequence of NUL-terminated lines: carriage returns, unquoted blanks
// and tabs (except on a section header after a line break) and comments are gone, empty lines
// vanish, every section ends with an empty marker line, and the text ends with NUL, NUL, 0x1A.
// All look-ups stay inside that text and never change it.
#pragma once

#include "os2.h"

#include <string>

// Message ids of the reader's failures.
#define IDS_NO_SCRIPT 372  // install.inf cannot be opened where it is expected
#define IDS_NO_MEMORY 393  // it cannot be read, or it is empty

// The name of the script beside the installer.
#define SCRIPT_NAME "install.inf"

// Normalises `size` bytes of script text into `out` (replacing what it held), closing bytes
// included. Normalising a file in pieces gives the same text as normalising it whole.
struct script_normaliser {
  bool quoted = false;     // inside double quotes
  bool comment = false;    // after a ';' up to the line end
  bool header = false;     // on a section header line after a line break: blanks stay
  bool skipping = false;   // after a line feed: blanks, tabs and line ends are skipped
  bool line_empty = true;  // nothing of the current line is in the text yet
};
void script_normalise_bytes(script_normaliser* state, const BYTE* data, ULONG size, std::string* out);
void script_normalise_end(std::string* out);
// The whole normalisation of one text (used by the tests and the fuzz target).
std::string script_normalise(const BYTE* data, ULONG size);

// Locates the script beside the program path (the first command-line argument: cut after its
// last '\' or ':', then "install.inf") and loads it. Result 0, or the id of the message to show:
// IDS_NO_SCRIPT when it cannot be opened, IDS_NO_MEMORY when it cannot be read or is empty.
// The file's size is taken as a 16-bit number, as the script format has it: a file of 65,536
// bytes or more is read only as far as its size modulo 65,536.
ULONG script_load(PCSZ program_path);
// The script path for a program path, as script_load forms it.
std::string script_path_for(PCSZ program_path);
// Makes `text` (normalised) the loaded script; the tests use it to load a script from memory.
void script_set(const std::string& normalised);
// The loaded, normalised script.
const std::string& script_buffer();

// The first line of section `name` (letter case ignored as the script does), or nullptr when it
// is missing or has no lines. The first of two sections with the same name wins.
const char* script_find_section(PCSZ name);
// The next line of the same section, or nullptr after its last line.
const char* script_next_line(const char* line);
// The number of lines from `line` to the end of its section (0 for nullptr).
ULONG script_count_lines(const char* line);

// The value of key `key` in section `section`: found or not; *value empty when not found. A value
// holding a ',' or '=' outside double quotes comes as it is stored, quotes included, so that its
// fields can be taken with script_field; any other value without its enclosing blanks and quotes.
BOOL script_lookup(PCSZ section, PCSZ key, std::string* value);
// The same for a dotted name "section.key" (split at its last '.'); not found without a '.'.
BOOL script_lookup_dotted(PCSZ dotted, std::string* value);
// Field n (1 and up; 0 for the key) of a line or of a looked-up value: found or not; the text
// without blanks at its ends and without its double quotes. A found field may be empty.
BOOL script_field(const char* line, ULONG n, std::string* text);

// Letter case as the script ignores it: both characters with bit 0x20 set.
inline bool script_same_char(char a, char b) { return (a | 0x20) == (b | 0x20); }

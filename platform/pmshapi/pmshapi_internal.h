// Internals of the profile services: the text form of names and values, the line model of an INI
// file and the safe store. Only pmshapi and its tests use them.
#pragma once

#include <string>
#include <vector>

// ---- text form (prf_text.cpp) -------------------------------------------------------------------
// Code-page bytes as they appear in the file: UTF-8, or the escaped form @Bytes(...) when an INI
// line cannot carry the text (see pmshapi.h).
std::string prf_encode_app(const std::string& name);
std::string prf_encode_key(const std::string& key);
std::string prf_encode_value(const std::string& value);
// The code-page bytes that a name or value of the file stands for; false when it stands for none
// (text that is not UTF-8, a character outside the code page, a broken escape).
bool prf_decode(const std::string& text, std::string* bytes);

// ---- line model (prf_inifile.cpp) ---------------------------------------------------------------
enum prf_kind { PRF_OTHER, PRF_SECTION, PRF_ENTRY };

// One line of the file as read (raw, without its line end) with what it means.
struct prf_line {
  std::string raw;
  std::string end;  // its own line end ("\n", "\r\n", or "" for a last line without one)
  prf_kind kind = PRF_OTHER;
  bool known = false;  // name decoded: the line can match an application or key
  std::string name;    // application name (section) or key (entry), code-page bytes
};

struct prf_ini {
  std::vector<prf_line> lines;
  std::string eol = "\n";  // line end for new lines: the one of the file's first line
};

// Reads the file text into the model; false when the text is not a text profile (NUL bytes).
bool prf_parse(const std::string& text, prf_ini* ini);
// The file text of the model.
std::string prf_render(const prf_ini& ini);
// Sets, deletes a key, deletes an application; the rest of the file stays as it is.
void prf_set(prf_ini* ini, const std::string& app, const std::string& key, const std::string& value);
void prf_delete_key(prf_ini* ini, const std::string& app, const std::string& key);
void prf_delete_app(prf_ini* ini, const std::string& app);

// ---- store (prf_store.cpp) ----------------------------------------------------------------------
// Reads the whole file; a missing file reads as empty. False when it cannot be read.
bool prf_load(const std::string& host, std::string* text);
// Replaces the file with text through a temporary file in the same directory renamed over it;
// the old file stays whole when anything fails (false).
bool prf_save(const std::string& host, const std::string& text);

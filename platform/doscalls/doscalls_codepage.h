// The single-byte code page of the programs' texts, and conversion between it and UTF-8.
//
// Data files and window texts hold bytes of one single-byte code page: 437 unless the environment
// variable OS2_CODEPAGE names another ("850", "1252", or any name iconv knows, e.g. "ISO-8859-1").
// An unknown setting falls back to 437. The conversion is done with iconv; the layer converts at
// the boundary to the screen, so a name typed as "Müller" is kept as the code-page byte 0x81.
#pragma once

#include <string>
#include <string_view>

// The iconv name of the code page in use ("CP437" by default); read once per process.
const char* CpName();

// The bytes as UTF-8. Every byte of a single-byte code page has a character, so nothing is lost;
// a byte iconv cannot convert becomes U+FFFD.
std::string CpToUtf8(std::string_view bytes);

// The UTF-8 text as code-page bytes. A character the code page lacks becomes '?', and *pfLossless
// (when given) is set to false; otherwise it is set to true.
std::string CpFromUtf8(std::string_view utf8, bool* pfLossless = nullptr);

// True when the code page holds the character (a Unicode scalar value).
bool CpHasChar(char32_t ch);

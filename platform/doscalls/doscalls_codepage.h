// The single-byte code page of the programs' texts, and conversion between it and UTF-8, for the
// layer's own boundaries (windows, profiles, desktop objects). Programs reach the same conversions
// through the Tvx calls of doscalls_ext.h, which say more about the code page in use.
//
// Data files and window texts hold bytes of one single-byte code page: 437 unless the environment
// variable OS2_CODEPAGE names another ("850", "1252", or any name iconv knows, e.g. "ISO-8859-1").
// An unknown setting falls back to 437. The layer converts at the boundary to the screen, so a
// name typed as "Müller" is kept as the code-page byte 0x81.
#pragma once

#include <string>
#include <string_view>

// The iconv name of the code page in use ("CP437" by default); read once per process.
const char* CpName();

// The bytes as UTF-8. ASCII stays as it is; a byte that the code page does not map becomes
// U+FFFD.
std::string CpToUtf8(std::string_view bytes);

// The UTF-8 text as code-page bytes. ASCII stays as it is; a character the code page lacks, and
// a sequence that is not well-formed UTF-8, becomes '?', and *pfLossless (when given) is set to
// false; otherwise it is set to true.
std::string CpFromUtf8(std::string_view utf8, bool* pfLossless = nullptr);

// True when the code page holds the character (a Unicode scalar value).
bool CpHasChar(char32_t ch);

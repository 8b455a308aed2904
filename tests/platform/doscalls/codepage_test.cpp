// The code page of texts: its name, each byte's UTF-8 form, UTF-8 text turned into code-page
// bytes, and the layer's own conversions agreeing with them, for several settings of OS2_CODEPAGE.
// A process reads the setting once, so each setting is checked in a child process of its own.
#include <cctype>
#include <string>
#include <vector>

#include "doscalls/doscalls_codepage.h"
#include "doscalls_ext.h"
#include "doscalls_test_support.h"

namespace {

struct FormCase {
  UCHAR b;
  std::string utf8;  // empty: the byte has no form
};

struct TextCase {
  std::string utf8;
  APIRET rc;
  std::string bytes;  // when rc is NO_ERROR
  ULONG room = 64;
};

struct PageCase {
  const char* setting;  // nullptr: OS2_CODEPAGE unset
  const char* name;
  std::vector<FormCase> forms;
  std::vector<TextCase> texts;
};

const APIRET kBadUtf8 = ERROR_INVALID_DATA, kForeign = TVX_ERROR_NOT_IN_CODE_PAGE;

const PageCase kPages[] = {
    {nullptr,
     "CP437",
     {{0x00, ""}, {'A', "A"}, {0x81, "ü"}, {0x9B, "¢"}, {0xE1, "ß"}, {0xFF, "\u00A0"}},
     {{"Müller", NO_ERROR, "M\x81ller"},
      {"", NO_ERROR, ""},
      {"¤", kForeign, ""},
      {"5 €", kForeign, ""},
      {std::string("a\0b", 3), kForeign, ""},  // byte 0 ends a text
      {"\xC3", kBadUtf8, ""},                  // cut short
      {"\xC3(", kBadUtf8, ""},                 // no continuation byte
      {"\x80", kBadUtf8, ""},                  // a stray continuation byte
      {"\xC1\x81", kBadUtf8, ""},              // an overlong 'A'
      {"\xED\xA0\x80", kBadUtf8, ""},          // a surrogate
      {"\xF8\x88\x80\x80\x80", kBadUtf8, ""},
      {"Müller", ERROR_BUFFER_OVERFLOW, "", 5}}},
    {"850",
     "CP850",
     {{0x81, "ü"}, {0x9B, "ø"}, {0xCF, "¤"}},
     {{"¤ Müller", NO_ERROR, "\xCF M\x81ller"}, {"€", kForeign, ""}}},
    {"1252", "CP1252", {{0x80, "€"}, {0x81, ""}}, {{"5 €", NO_ERROR, "5 \x80"}}},
    {"1046",
     "CP1046",
     {{0x80, "\uFE88"}, {0xA3, "\uFE88"}},
     {{"\uFE88", NO_ERROR, "\x80"}}},  // the lower byte
    {"no-such-page", "CP437", {{0x81, "ü"}}, {{"ü", NO_ERROR, "\x81"}}},
};

// The form of byte b as a string.
std::string form_of(UCHAR b) {
  char buf[TVX_CP_FORM_MAX];
  ULONG n = TvxQueryCpByteForm(b, buf);
  return std::string(buf, n);
}

// Checks one page's cases in this process; the result is 1 when a check failed.
int check_page(void* arg) {
  const PageCase& page = *(const PageCase*)arg;
  EXPECT_STREQ(TvxQueryCpName(), page.name);
  EXPECT_STREQ(CpName(), page.name);
  for (const FormCase& c : page.forms) EXPECT_EQ(form_of(c.b), c.utf8) << page.name << " byte " << (int)c.b;
  for (const TextCase& c : page.texts) {
    char buf[64];
    ULONG n = 99;
    EXPECT_EQ(TvxCpFromUtf8(c.utf8.data(), (ULONG)c.utf8.size(), buf, c.room, &n), c.rc)
        << page.name << " " << c.utf8;
    if (c.rc == NO_ERROR) {
      EXPECT_EQ(std::string(buf, n), c.bytes) << page.name << " " << c.utf8;
    }
  }
  // The layer's own conversions go by the same table.
  for (int b = 0x80; b < 256; ++b) {
    std::string form = form_of((UCHAR)b), one(1, (char)b);
    EXPECT_EQ(CpToUtf8(one), form.empty() ? "\uFFFD" : form) << page.name << " byte " << b;
    if (form.empty()) continue;
    char lowest = 0;
    ULONG n = 0;
    bool lossless = false;
    EXPECT_EQ(TvxCpFromUtf8(form.data(), (ULONG)form.size(), &lowest, 1, &n), (APIRET)NO_ERROR) << b;
    EXPECT_EQ(CpFromUtf8(form, &lossless), std::string(1, lowest)) << page.name << " byte " << b;
    EXPECT_TRUE(lossless) << page.name << " byte " << b;
  }
  fflush(nullptr);  // the child ends with _exit
  return ::testing::Test::HasFailure() ? 1 : 0;
}

class CodePageTest : public DosTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(CodePageTest, NameFormsAndText) {
  const PageCase& page = GetParam();
  if (page.setting)
    set_env("OS2_CODEPAGE", page.setting);
  else
    unset_env("OS2_CODEPAGE");
  EXPECT_EQ(in_child(check_page, (void*)&page), 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, CodePageTest, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                           std::string name = info.param.setting ? info.param.setting : "unset";
                           for (char& c : name)
                             if (!isalnum((unsigned char)c)) c = '_';
                           return name;
                         });

}  // namespace

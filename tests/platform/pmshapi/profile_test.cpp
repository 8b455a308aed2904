// Profile files: strings written with PrfWriteProfileString read back identically by an ordinary
// INI reader (Python's configparser), text an INI line cannot carry kept exactly in its escaped
// form, other lines of the file left alone, deletes, handles, and safe rewriting.
#include "pmshapi.h"
#include "pmshapi/pmshapi_internal.h"

#include <gtest/gtest.h>

#include "support/host_text.h"
#include "support/temp_folder.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Gives two lowercase digits per byte, the form Python's bytes.hex() prints, so the C++ and the
// Python side can be compared as text. The loop variable must be unsigned: the byte c3 gives
// indexes 12 and 3, while a signed char would make the first index negative.
std::string hex(const std::string& s) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : s) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// One entry as a reader sees it, each part hex-encoded UTF-8.
std::string entry_line(const std::string& app, const std::string& key, const std::string& value) {
  // Has the same shape as a line printed by the script in configparser(): three fields with single
  // blanks between them. Hex keeps blanks and line ends inside a name or value from splitting the
  // line. An empty value leaves the blank before the line end, as Python's join does.
  return hex(app) + " " + hex(key) + " " + hex(value) + "\n";
}

}  // namespace

class ProfileTest : public ::testing::Test {
 protected:
  std::string dir;

  void SetUp() override {
    ASSERT_TRUE(folder.make("tevora-prf"));
    dir = folder.path();
    // Must exist before a test opens C:\OS2\...: opening a profile creates the file but not a
    // missing directory.
    std::filesystem::create_directories(dir + "/c/OS2");
    folder.set_env("OS2_DRIVE_C", dir + "/c");
    ASSERT_TRUE(folder.enter());
  }

  void TearDown() override { folder.remove(); }

  // Every entry of the file as configparser reads it (interpolation off, keys as written,
  // strict: a duplicate section or key is an error), one entry_line each; "error" when it fails.
  std::string configparser(const std::string& path) {
    // The script stays in dir after the call, so a test that counts the files there has to leave
    // it out.
    std::string script = dir + "/read.py";
    put_file(script,
             "import configparser, sys\n"
             "cp = configparser.ConfigParser(interpolation=None, strict=True)\n"
             "cp.optionxform = str\n"
             "cp.read(sys.argv[1], encoding='utf-8')\n"
             "for s in cp.sections():\n"
             "    for k, v in cp.items(s, raw=True):\n"
             "        print(' '.join(x.encode('utf-8').hex() for x in (s, k, v)))\n");
    std::string out = dir + "/read.out";
    // Error output goes into the same file, so a Python traceback becomes part of the returned
    // text and shows up in the failed comparison.
    std::string cmd = "python3 '" + script + "' '" + path + "' > '" + out + "' 2>&1";
    // A parse error, such as a duplicate key under strict, ends Python with a non-zero status. A
    // file that cannot be opened does not: ConfigParser.read skips it, and the result is an empty
    // string.
    if (std::system(cmd.c_str()) != 0) return "error: " + file_text(out);
    return file_text(out);
  }

  // The value of app/key as the layer reads the file back; "<none>" when there is no such entry.
  static std::string layer_value(const std::string& path, const std::string& app, const std::string& key) {
    prf_ini ini;
    // EXPECT is needed here because gtest's ASSERT returns without a value and cannot stand in a
    // function that returns a string.
    EXPECT_TRUE(prf_parse(file_text(path), &ini));
    bool inApp = false;
    for (const prf_line& l : ini.lines) {
      // Each section line decides anew, so an application that appears twice in the file is
      // searched in both places. The first matching entry wins.
      if (l.kind == PRF_SECTION) inApp = l.known && l.name == app;
      if (!inApp || l.kind != PRF_ENTRY || !l.known || l.name != key) continue;
      // The first = or : ends the key, so later ones belong to the value: "Command=a=b; c:d" gives
      // "a=b; c:d". With neither in the line, npos + 1 wraps to 0 and the whole line is taken.
      std::string raw = l.raw.substr(l.raw.find_first_of("=:") + 1), value;
      raw.erase(0, raw.find_first_not_of(" \t"));
      // The carriage return is trimmed too, so files with CRLF and LF line ends give the same
      // value. For an empty value npos + 1 is 0, and nothing is erased.
      raw.erase(raw.find_last_not_of(" \t\r") + 1);
      EXPECT_TRUE(prf_decode(raw, &value)) << raw;
      return value;
    }
    return "<none>";
  }

  // Opens, writes one string, closes.
  static void write_one(PCSZ file, PCSZ app, PCSZ key, PCSZ value) {
    HINI h = PrfOpenProfile(0, file);
    // A failure here leaves only this helper; the calling test goes on to its own checks.
    ASSERT_NE(h, NULLHANDLE) << file;
    EXPECT_TRUE(PrfWriteProfileString(h, app, key, value));
    EXPECT_TRUE(PrfCloseProfile(h));
  }

 private:
  TempFolder folder;
};

struct PlainCase {
  const char* app;
  const char* key;
  // Code page bytes as the program passes them, while readAs is UTF-8: the ü of Müller is the one
  // byte 81 here and the two bytes c3 bc there.
  const char* value;
  const char* readAs;  // UTF-8 text a reader sees; nullptr: the value itself
};

TEST_F(ProfileTest, PlainStringsReadBackIdenticallyByConfigparser) {
  // Cases of one application stand together because the expected text is built in this order,
  // while the reader lists entries section by section. An application that came back later in the
  // table would break the comparison.
  const PlainCase cases[] = {
      {"Settings", "Path", "\"C:\\GOLF\"", nullptr},
      {"Settings", "Title", "Tevora Golf v8.3", nullptr},
      {"Settings", "Command", "a=b; c:d # not a comment", nullptr},
      {"Settings", "Quoted", "'it''s' \"x\" y", nullptr},
      {"Settings", "Empty", "", nullptr},
      {"Settings", "Percent", "100% %PATH% %%", nullptr},
      {"Settings", "Backslash", "\\\\server\\share\\", nullptr},
      {"My App", "Key With Blanks", "inner  blanks", nullptr},
      {"My App", "Name", "M\x81ller", "M\xc3\xbcller"},
  };
  std::string expected;
  for (const PlainCase& c : cases) {
    write_one("C:\\OS2\\GOLF.INI", c.app, c.key, c.value);
    expected += entry_line(c.app, c.key, c.readAs ? c.readAs : c.value);
  }
  std::string path = dir + "/c/OS2/GOLF.INI";
  // configparser lists a section's keys in file order, sections in order of appearance.
  EXPECT_EQ(configparser(path), expected);
  // The second reader goes through the layer's own parser and must give back the original code
  // page bytes, not the UTF-8 text.
  for (const PlainCase& c : cases) EXPECT_EQ(layer_value(path, c.app, c.key), c.value) << c.key;
}

struct EscapeCase {
  const char* label;
  std::string app, key, value;
  const char* readAs;  // what configparser sees for this entry's value, nullptr: not checked
};

// A value that already looks like an escape has to be escaped itself: "@Bytes(x)" stored as it is
// would be read back as plain "x". Names go through the same test, since a key with = in it would
// otherwise be cut there, and one starting with # or [ would be taken for a comment or a section.
TEST_F(ProfileTest, TextAnIniLineCannotCarryIsKeptExactlyInEscapedForm) {
  const EscapeCase cases[] = {
      {"line ends in value", "A", "k1", "line1\r\nline2", "@Bytes(line1%0D%0Aline2)"},
      {"leading and trailing blanks", "A", "k2", "  padded  ", "@Bytes(%20%20padded%20%20)"},
      {"tab", "A", "k3", "a\tb", nullptr},
      {"value like an escape", "A", "k4", "@Bytes(x)", "@Bytes(%40Bytes%28x%29)"},
      {"= and : in key", "A", "x=y:z", "v", "v"},
      {"comment-like key", "A", "#k", "v", nullptr},
      {"section-like key", "A", "[k]", "v", nullptr},
      {"empty key", "A", "", "v", nullptr},
      {"bracket in app", "A]B[C", "k", "v", "v"},
      {"empty app", "", "k", "v", nullptr},
      {"blank-ended app and key", " A ", " k ", "v", nullptr},
      {"no-break space at end", "A", "k5", "x\xff", nullptr},
  };
  // c_str() of an empty string is a pointer to a NUL, not a null pointer, so the empty key and the
  // empty application are written as names and do not ask for a delete.
  for (const EscapeCase& c : cases)
    write_one("C:\\OS2\\ESC.INI", c.app.c_str(), c.key.c_str(), c.value.c_str());
  std::string path = dir + "/c/OS2/ESC.INI";
  std::string read = configparser(path);
  // The normal output holds only hex digits, blanks and line ends, so the word "error" cannot come
  // from an entry.
  EXPECT_EQ(read.find("error"), std::string::npos) << read;
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(layer_value(path, c.app, c.key), c.value);
    if (c.readAs) {
      // The blank in front and the line end behind tie the match to a whole value field; "v" is
      // 76, which could otherwise turn up inside a longer field.
      EXPECT_NE(read.find(" " + hex(c.readAs) + "\n"), std::string::npos) << read;
    }
  }
}

// The replaced value stays on its line, a new key goes behind the last non-blank line of its
// section, and a new section goes to the end after a blank line. Added lines take the file's CRLF.
// "Back=blue" has no line end at first, so one must be added before "Fore=red" can follow.
TEST_F(ProfileTest, WritingAgainReplacesTheValueAndKeepsOtherLinesByteForByte) {
  std::string original =
      "; settings of the golf program\r\n"
      "[Settings]\r\n"
      "Path=old\r\n"
      "# keep me\r\n"
      "Other = untouched  \r\n"
      "\r\n"
      "[Colours]\r\n"
      "Back=blue";
  put_file(dir + "/golf.ini", original);
  HINI h = PrfOpenProfile(0, "GOLF.INI");  // found whatever its case
  ASSERT_NE(h, NULLHANDLE);
  EXPECT_TRUE(PrfWriteProfileString(h, "Settings", "Path", "new"));
  EXPECT_TRUE(PrfWriteProfileString(h, "Settings", "Added", "1"));
  EXPECT_TRUE(PrfWriteProfileString(h, "Colours", "Fore", "red"));
  EXPECT_TRUE(PrfWriteProfileString(h, "Fresh", "Key", "v"));
  EXPECT_TRUE(PrfCloseProfile(h));
  EXPECT_EQ(file_text(dir + "/golf.ini"),
            "; settings of the golf program\r\n"
            "[Settings]\r\n"
            "Path=new\r\n"
            "# keep me\r\n"
            "Other = untouched  \r\n"
            "Added=1\r\n"
            "\r\n"
            "[Colours]\r\n"
            "Back=blue\r\n"
            "Fore=red\r\n"
            "\r\n"
            "[Fresh]\r\n"
            "Key=v\r\n");
}

TEST_F(ProfileTest, NamesAreExactAndCaseSensitive) {
  write_one("X.INI", "App", "Key", "1");
  write_one("X.INI", "App", "key", "2");
  write_one("X.INI", "app", "Key", "3");
  // The fourth write hits only the first entry, whose name matches in both parts, and replaces it
  // in place; that is why value 4 is expected first.
  write_one("X.INI", "App", "Key", "4");
  EXPECT_EQ(configparser(dir + "/X.INI"),
            entry_line("App", "Key", "4") + entry_line("App", "key", "2") + entry_line("app", "Key", "3"));
}

// The new value takes the place of the first k, and the other two go, including the one in the
// repeated [A] section. The header of that section stays although nothing is left under it.
TEST_F(ProfileTest, DuplicateKeysOfAHandEditedFileBecomeOne) {
  put_file(dir + "/d.ini", "[A]\nk=1\nk=2\n[B]\nx=y\n[A]\nk=3\n");
  write_one("d.ini", "A", "k", "new");
  EXPECT_EQ(file_text(dir + "/d.ini"), "[A]\nk=new\n[B]\nx=y\n[A]\n");
}

TEST_F(ProfileTest, NullDataDeletesTheKeyAndNullKeyTheApplication) {
  put_file(dir + "/del.ini", "[A]\nk=1\nj=2\n\n[B]\nk=1\n[A]\nk=3\n");
  HINI h = PrfOpenProfile(0, "del.ini");
  ASSERT_NE(h, NULLHANDLE);
  // The key goes from both [A] sections. The file is read while the handle is still open, so the
  // change must be on disk when the call returns.
  EXPECT_TRUE(PrfWriteProfileString(h, "A", "k", nullptr));
  EXPECT_EQ(file_text(dir + "/del.ini"), "[A]\nj=2\n\n[B]\nk=1\n[A]\n");
  // A null key removes both [A] sections with their remaining lines and the blank line between
  // them; the data argument plays no part.
  EXPECT_TRUE(PrfWriteProfileString(h, "A", nullptr, "ignored"));
  EXPECT_EQ(file_text(dir + "/del.ini"), "[B]\nk=1\n");
  EXPECT_TRUE(PrfWriteProfileString(h, "None", "k", nullptr));  // nothing to delete
  EXPECT_EQ(file_text(dir + "/del.ini"), "[B]\nk=1\n");
  EXPECT_TRUE(PrfCloseProfile(h));
}

// Handle b is opened before a writes, yet its own write must keep a=1. A write therefore has to
// start from what the file holds now, not from what it held when the handle was opened.
TEST_F(ProfileTest, TwoHandlesOnOneFileLoseNothing) {
  HINI a = PrfOpenProfile(0, "two.ini");
  HINI b = PrfOpenProfile(0, "TWO.INI");
  ASSERT_NE(a, NULLHANDLE);
  ASSERT_NE(b, NULLHANDLE);
  EXPECT_NE(a, b);
  EXPECT_TRUE(PrfWriteProfileString(a, "S", "a", "1"));
  EXPECT_TRUE(PrfWriteProfileString(b, "S", "b", "2"));
  EXPECT_TRUE(PrfCloseProfile(a));
  EXPECT_TRUE(PrfCloseProfile(b));
  EXPECT_EQ(file_text(dir + "/two.ini"), "[S]\na=1\nb=2\n");
}

TEST_F(ProfileTest, OpenCreatesAnEmptyProfile) {
  HINI h = PrfOpenProfile(0, "C:\\OS2\\NEW.INI");
  ASSERT_NE(h, NULLHANDLE);
  EXPECT_TRUE(std::filesystem::exists(dir + "/c/OS2/NEW.INI"));
  EXPECT_EQ(file_text(dir + "/c/OS2/NEW.INI"), "");
  EXPECT_TRUE(PrfCloseProfile(h));
}

struct BadOpenCase {
  const char* label;
  const char* name;
};

TEST_F(ProfileTest, OpenFailsWithoutChangingAnything) {
  // The length is given because the text contains NUL bytes: 8 characters plus 4 bytes make 12,
  // while the plain constructor would stop after "OS/2 INI".
  std::string binary("OS/2 INI\0\0\x01\x02", 12);
  put_file(dir + "/OS2.INI", binary);
  std::filesystem::create_directories(dir + "/adir");
  const BadOpenCase cases[] = {
      {"no name", nullptr},          {"empty name", ""},      {"missing directory", "NODIR\\X.INI"},
      {"binary profile", "OS2.INI"}, {"a directory", "adir"}, {"unmapped drive", "Q:\\X.INI"},
  };
  for (const BadOpenCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(PrfOpenProfile(0, c.name), NULLHANDLE);
  }
  EXPECT_EQ(file_text(dir + "/OS2.INI"), binary);
  EXPECT_FALSE(std::filesystem::exists(dir + "/NODIR"));
}

TEST_F(ProfileTest, BadHandlesAndArgumentsAreRefused) {
  HINI h = PrfOpenProfile(0, "h.ini");
  ASSERT_NE(h, NULLHANDLE);
  // The application name has no null form, unlike the key and the value, where null asks for a
  // delete.
  EXPECT_FALSE(PrfWriteProfileString(h, nullptr, "k", "v"));
  EXPECT_FALSE(PrfWriteProfileString(NULLHANDLE, "A", "k", "v"));
  EXPECT_FALSE(PrfWriteProfileString(h + 1, "A", "k", "v"));
  EXPECT_FALSE(PrfCloseProfile(h + 1));
  EXPECT_TRUE(PrfCloseProfile(h));
  EXPECT_FALSE(PrfCloseProfile(h));
  EXPECT_FALSE(PrfWriteProfileString(h, "A", "k", "v"));
  // Opening created the file empty, so any refused write that still got through would show here.
  EXPECT_EQ(file_text(dir + "/h.ini"), "");
}

TEST_F(ProfileTest, AFailedWriteLeavesTheOldProfileWholeAndNoTemporaryFile) {
  // The old file is 107 bytes long. Adding "more=" with 100 characters and a line end makes 213,
  // so the limit of 150 lets the old content fit but stops the new file before its end.
  std::string old = "[A]\nk=" + std::string(100, 'x') + "\n";
  put_file(dir + "/full.ini", old);
  HINI h = PrfOpenProfile(0, "full.ini");
  ASSERT_NE(h, NULLHANDLE);
  // A file size limit makes the write of the new file fail part-way, as a full disk does.
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that the
  // code under test has to handle.
  signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. An unprivileged process could not raise a lowered hard limit
  // again.
  struct rlimit small = {150, saved.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  BOOL ok = PrfWriteProfileString(h, "A", "more", std::string(100, 'y').c_str());
  // Restored before the checks, so that anything they write to a file is not cut off by the limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(ok);
  EXPECT_EQ(file_text(dir + "/full.ini"), old);
  int files = 0;
  // Counts the entries directly in dir; a temporary file left behind would make it 3.
  for (auto& e : std::filesystem::directory_iterator(dir)) files += e.path().filename() != "read.py";
  EXPECT_EQ(files, 2);  // full.ini and the c drive
  EXPECT_TRUE(PrfCloseProfile(h));
}

TEST_F(ProfileTest, ALinkedProfileIsWrittenThroughTheLinkWithItsMode) {
  std::filesystem::create_directories(dir + "/real");
  put_file(dir + "/real/x.ini", "[A]\nk=1\n");
  // A mode set on purpose, so that a rewrite which gave the file default permissions would be
  // noticed.
  std::filesystem::permissions(dir + "/real/x.ini", std::filesystem::perms(0640));
  std::filesystem::create_symlink(dir + "/real/x.ini", dir + "/link.ini");
  write_one("link.ini", "A", "k", "2");
  // Replacing the link itself with a new file would leave real/x.ini with its old value; both this
  // check and the next would fail.
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "/link.ini"));
  EXPECT_EQ(file_text(dir + "/real/x.ini"), "[A]\nk=2\n");
  EXPECT_EQ(std::filesystem::status(dir + "/real/x.ini").permissions(), std::filesystem::perms(0640));
}

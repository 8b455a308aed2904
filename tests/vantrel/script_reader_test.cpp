// The install script reader: normalisation, sections, keys, dotted names, fields, and loading the
// file beside the installer.
#include "vantrel_test_support.h"

#include "vantrel/script/install_script.h"

namespace {

// The result is compared as a std::string with its full length, because the normalised text holds
// NULs between its lines.
std::string normalised(const std::string& text) {
  return script_normalise((const BYTE*)text.data(), (ULONG)text.size());
}

// A literal with its NULs.
template <size_t N>
std::string nul(const char (&s)[N]) {
  // N counts the NUL that the compiler adds, so one is taken off; building the string from the
  // pointer alone would stop at the first NUL inside.
  return std::string(s, N - 1);
}

struct NormCase {
  const char* name;
  std::string text, expected;
};

TEST(ScriptNormalise, Table) {
  // Each kept line ends in one NUL, and the end of the text adds two NULs and 0x1A. That is why
  // "b=2" with a line end is followed by three NULs and without one by two. A header after a line
  // break gets an extra NUL in front, which marks the start of a section.
  const NormCase cases[] = {
      {"blanks go", "caption = Golf Setup\n", nul("caption=GolfSetup\0\0\0\x1A")},
      {"quoted blanks stay", "caption = \"Golf Setup\"\n", nul("caption=\"Golf Setup\"\0\0\0\x1A")},
      {"comment and blank before it go", "defdir = C:\\GOLF ; target\n", nul("defdir=C:\\GOLF\0\0\0\x1A")},
      {"semicolon in quotes starts a comment", "a=\"x;y\"\n", nul("a=\"x\0\0\0\x1A")},
      {"CR LF lines", "a=1\r\nb=2\r\n", nul("a=1\0b=2\0\0\0\x1A")},
      {"last line without line end", "a=1\nb=2", nul("a=1\0b=2\0\0\x1A")},
      {"empty and comment lines vanish", "a=1\n\n   \n; note\n  b=2\n", nul("a=1\0b=2\0\0\0\x1A")},
      {"header after a break keeps blanks, with a marker before it", "a=1\n[my app]\nb=2\n",
       nul("a=1\0\0[my app]\0b=2\0\0\0\x1A")},
      {"header on the first line loses its blanks", "[my app]\nb=2\n", nul("[myapp]\0b=2\0\0\0\x1A")},
      {"quoting ends at the line end", "a=\"x y\nb = c\n", nul("a=\"x y\0b=c\0\0\0\x1A")},
      {"empty file", "", nul("\0\0\x1A")},
  };
  for (const NormCase& c : cases) EXPECT_EQ(normalised(c.text), c.expected) << c.name;
}

TEST(ScriptNormalise, PiecesGiveTheWholeText) {
  std::string text = "[data]\n defdir = \"C:\\A B\" ; x\r\n\n[buttons]\n1,10,\"Base part\"\n";
  // The cut runs from 0 to the full size, so either piece may be empty, and the break falls once
  // inside the quotes, inside the comment and between CR and LF. What the normaliser knows at that
  // point has to pass through the state.
  for (size_t cut = 0; cut <= text.size(); cut++) {
    script_normaliser state;
    std::string out;
    script_normalise_bytes(&state, (const BYTE*)text.data(), (ULONG)cut, &out);
    script_normalise_bytes(&state, (const BYTE*)text.data() + cut, (ULONG)(text.size() - cut), &out);
    // Called once, after the last piece, as it adds the closing bytes.
    script_normalise_end(&out);
    EXPECT_EQ(out, normalised(text)) << "cut at " << cut;
  }
}

// The order matters: key 10 stands before key 1, [empty] is followed at once by another header,
// and [twice] comes two times with the same key. [lines] is last, so walking its lines also meets
// the end of the text.
const char kScript[] =
    "; Sample script\n"
    "[dialog]\n"
    "caption = Golf Setup\n"
    "line1 = \"Welcome to Golf\"\n"
    "[data]\n"
    "defdir = C:\\GOLF ; target\n"
    "[DISKS]\n"
    "10 = \"B:\\TEN\", \"Disk 10\"\n"
    "1 = \".\\\", \"Disk 1\"\n"
    "[empty]\n"
    "[twice]\n"
    "k = first\n"
    "[twice]\n"
    "k = second\n"
    "[lines]\n"
    "a,b=c\n"
    "x=a,b\n"
    "y = \" padded \"\n";

struct LookupCase {
  const char *section, *key;
  BOOL found;
  const char* value;
};

TEST(ScriptLookup, Keys) {
  load_script(kScript);
  // A value that is a single field comes back without its quotes and without blanks at either end,
  // so " padded " gives padded. With a separator in it the value stays as written, quotes
  // included, for script_field to take apart. Of two sections with the same name the first one
  // answers.
  const LookupCase cases[] = {
      {"dialog", "caption", TRUE, "GolfSetup"},
      {"dialog", "line1", TRUE, "Welcome to Golf"},
      {"data", "defdir", TRUE, "C:\\GOLF"},
      {"disks", "1", TRUE, "\".\\\",\"Disk 1\""},  // raw: it holds a separator
      {"disks", "10", TRUE, "\"B:\\TEN\",\"Disk 10\""},
      {"disks", "2", FALSE, ""},
      {"DIALOG", "CAPTION", TRUE, "GolfSetup"},
      {"empty", "k", FALSE, ""},
      {"twice", "k", TRUE, "first"},
      {"missing", "k", FALSE, ""},
      {"lines", "y", TRUE, "padded"},
  };
  for (const LookupCase& c : cases) {
    // A failed look-up must empty the string, so it starts with text that would otherwise remain.
    std::string value = "junk";
    EXPECT_EQ(script_lookup(c.section, c.key, &value), c.found) << c.section << "." << c.key;
    EXPECT_EQ(value, c.value) << c.section << "." << c.key;
  }
}

TEST(ScriptLookup, DottedNames) {
  load_script(kScript);
  std::string value;
  EXPECT_TRUE(script_lookup_dotted("dialog.caption", &value));
  EXPECT_EQ(value, "GolfSetup");
  // Without a point there is no section to look in; the value left by the look-up before is
  // cleared all the same.
  EXPECT_FALSE(script_lookup_dotted("caption", &value));
  EXPECT_EQ(value, "");
  EXPECT_FALSE(script_lookup_dotted("dialog.nothing", &value));
  EXPECT_FALSE(script_lookup_dotted("Copy to:", &value));  // a dialog text that is no name
}

TEST(ScriptLookup, SectionsAndLines) {
  load_script(kScript);
  // A section without lines gives null just like a missing one, and "emp" shows that the beginning
  // of a name is not enough.
  EXPECT_EQ(script_find_section("empty"), nullptr);
  EXPECT_EQ(script_find_section("emp"), nullptr);
  const char* lines = script_find_section("lines");
  ASSERT_NE(lines, nullptr);
  EXPECT_STREQ(lines, "a,b=c");
  // The count includes the line passed in: three from the first line, two from the second, and 0
  // for null.
  EXPECT_EQ(script_count_lines(lines), 3u);
  EXPECT_EQ(script_count_lines(script_next_line(lines)), 2u);
  EXPECT_EQ(script_count_lines(nullptr), 0u);
  EXPECT_EQ(script_next_line(script_next_line(script_next_line(lines))), nullptr);
  EXPECT_STREQ(script_find_section("disks"), "10=\"B:\\TEN\",\"Disk 10\"");
}

struct FieldCase {
  const char* line;
  ULONG n;
  BOOL found;
  const char* text;
};

TEST(ScriptField, Table) {
  // Field 0 is the key and exists only when an '=' outside quotes comes before the first comma. In
  // "x=a,b" that makes x field 0 and a field 1; "a,b=c" has no key, so a is still field 1, and the
  // later '=' only separates b from c. A quoted separator belongs to the field, and an unclosed
  // quote runs to the end of the line.
  const FieldCase cases[] = {
      {"a,b=c", 0, FALSE, ""},
      {"a,b=c", 1, TRUE, "a"},
      {"a,b=c", 2, TRUE, "b"},
      {"a,b=c", 3, TRUE, "c"},
      {"a,b=c", 4, FALSE, ""},
      {"x=a,b", 0, TRUE, "x"},
      {"x=a,b", 1, TRUE, "a"},
      {"x=a,b", 2, TRUE, "b"},
      {"\".\\\",\"Disk 1\"", 1, TRUE, ".\\"},
      {"\".\\\",\"Disk 1\"", 2, TRUE, "Disk 1"},
      {"k=\"a,b\",c", 1, TRUE, "a,b"},
      {"k=\"a,b\",c", 2, TRUE, "c"},
      {"\"a=b\",c", 0, FALSE, ""},
      {"\"a=b\",c", 1, TRUE, "a=b"},
      {"k=,x", 1, TRUE, ""},
      {"#app1,0:", 2, TRUE, "0:"},
      {"\"unbalanced,x", 1, TRUE, "unbalanced,x"},
      // Leading blanks skipped, quotes removed, then trailing blanks removed: a quoted blank
      // survives at the start of a field, not at its end.
      {"k=\" a \",c", 1, TRUE, " a"},
      {"\"  \"", 1, TRUE, ""},
      {"k= \" Disk 1 \"", 1, TRUE, " Disk 1"},
      // A line that begins with a separator: the key's '=' is looked for from the second
      // character on, so the first character belongs to the key or to field 1.
      {"=a,b", 0, FALSE, ""},
      {"=a,b", 1, TRUE, ""},
      {"=a,b", 2, TRUE, "a"},
      {"=a,b", 3, TRUE, "b"},
      {",a=b", 0, TRUE, ",a"},
      {",a=b", 1, TRUE, "b"},
      {"==b", 0, TRUE, "="},
      {"==b", 1, TRUE, "b"},
      {",,x", 1, TRUE, ""},
      {",,x", 2, TRUE, ""},
      {",,x", 3, TRUE, "x"},
      {"\" key \"=v", 0, TRUE, " key"},
  };
  for (const FieldCase& c : cases) {
    // Set anew for each case, so a field that is not found must clear it.
    std::string text = "junk";
    EXPECT_EQ(script_field(c.line, c.n, &text), c.found) << c.line << " field " << c.n;
    EXPECT_EQ(text, c.text) << c.line << " field " << c.n;
  }
}

// Letter case is ignored as the script does it: bit 0x20 set on both sides, so besides the letters
// @ and `, [ and {, \ and |, ] and }, ^ and ~ are the same character in section and key names.
TEST(ScriptLookup, CaseRulePairsInSectionAndKeyNames) {
  // The section name holds a ']' of its own, so the header cannot be taken to end at the first
  // one.
  load_script("[s@[\\]^]\nk@[\\]^=pairs\nkA=letter\n[@]\nx=at\n");
  struct {
    const char *section, *key;
    BOOL found;
    const char* value;
  } const cases[] = {
      {"s@[\\]^", "k@[\\]^", TRUE, "pairs"},
      {"S`{|}~", "K`{|}~", TRUE, "pairs"},
      {"s`[|]~", "k@{\\}^", TRUE, "pairs"},
      {"s@[\\]^", "Ka", TRUE, "letter"},
      {"`", "X", TRUE, "at"},
      {"A", "x", FALSE, ""},             // @ is no A
      {"s@[\\]^", "k@[\\]", FALSE, ""},  // a key that only begins the line's key
  };
  for (const auto& c : cases) {
    std::string value;
    EXPECT_EQ(script_lookup(c.section, c.key, &value), c.found) << c.section << "." << c.key;
    EXPECT_EQ(value, c.value) << c.section << "." << c.key;
  }
}

// A dotted name is split at its last point: the section's name may hold points, the key's not.
TEST(ScriptLookup, DottedNameSplitAtTheLastPoint) {
  // app.tree.x could mean key tree.x in [app] or key x in [app.tree]. Both exist with different
  // values, so the result tells which split was used.
  load_script("[app]\ntree.x=first\n[app.tree]\nx=last\n[a.b.c]\nd=three\n");
  const std::pair<const char*, const char*> cases[] = {
      {"app.tree.x", "last"}, {"APP.TREE.X", "last"}, {"a.b.c.d", "three"}, {"app.tree.", ""}};
  for (const auto& [dotted, value] : cases) {
    std::string got;
    // The return value is left out, since the empty value already shows the failure for
    // "app.tree.", whose key is empty.
    script_lookup_dotted(dotted, &got);
    EXPECT_EQ(got, value) << dotted;
  }
}

TEST(ScriptLookup, KeyOneDoesNotMatchKeyTen) {
  // Key 10 comes first on purpose: a comparison that stops after the length of "1" would return
  // B:\TEN.
  load_script("[disks]\n10 = \"B:\\TEN\"\n1 = A\n");
  std::string value;
  EXPECT_TRUE(script_lookup("disks", "1", &value));
  EXPECT_EQ(value, "A");
}

TEST(ScriptLookup, HeaderFollowedByHeaderIsMissing) {
  load_script("[a]\n[b]\nx=1\n");
  EXPECT_EQ(script_find_section("a"), nullptr);
  EXPECT_NE(script_find_section("b"), nullptr);
}

// Bytes of every value, unbalanced quotes, sections without end and long keys: every look-up
// ends inside the text.
TEST(ScriptLookup, BadInputStaysInside) {
  // The second line opens a quote that is never closed, and the header [t has no closing bracket.
  std::string text = "[s]\n\"open=1\n[t\n";
  // The run includes NUL, line ends and 0x1A, the bytes that the normalised form itself uses to
  // mark its structure.
  for (int i = 0; i < 256; i++) text += (char)i;
  text += "\n[u]\n" + std::string(5000, 'k') + "=v\n\x1A[v]\nk=1";
  load_script(text);
  std::string value;
  script_lookup("s", "\"open", &value);
  script_lookup("u", std::string(5000, 'k').c_str(), &value);
  // The one value checked: the 5000-character key must still be found behind the run of byte
  // values. The other look-ups only have to come to an end.
  EXPECT_EQ(value, "v");
  script_lookup("v", "k", &value);
  for (const char* line = script_find_section("t"); line; line = script_next_line(line))
    for (ULONG n = 0; n < 5; n++) script_field(line, n, &value);
}

// These tests read a real install.inf from the current directory, so they need the fixture's fresh
// folder.
class ScriptLoad : public VantrelTest {};

TEST_F(ScriptLoad, FileBesideTheProgram) {
  // Only the part after the last separator or the drive colon is replaced, so A:VANTREL.EXE keeps
  // its drive-relative form.
  EXPECT_EQ(script_path_for("A:\\DISK\\VANTREL.EXE"), "A:\\DISK\\install.inf");
  EXPECT_EQ(script_path_for("A:VANTREL.EXE"), "A:install.inf");
  EXPECT_EQ(script_path_for("/media/disk/vantrel"), "/media/disk/install.inf");
  EXPECT_EQ(script_path_for("vantrel"), "install.inf");
  put_file(dir + "/install.inf", "[dialog]\r\ncaption = \"Golf Setup\"");  // no line end at the end
  // "./vantrel" need not exist; only its folder part is used to find the script. A result of 0
  // means loaded, otherwise it is a message id.
  ASSERT_EQ(script_load("./vantrel"), 0u);
  std::string value;
  EXPECT_TRUE(script_lookup_dotted("dialog.caption", &value));
  EXPECT_EQ(value, "Golf Setup");
}

TEST_F(ScriptLoad, Failures) {
  // The folder is new for each test, so there is no script in it yet.
  EXPECT_EQ(script_load("./vantrel"), (ULONG)IDS_NO_SCRIPT);
  put_file(dir + "/install.inf", "");
  EXPECT_EQ(script_load("./vantrel"), (ULONG)IDS_NO_MEMORY);
  // 65536 leaves 0 in 16 bits, so this file ends like the empty one above.
  put_file(dir + "/install.inf", std::string(65536, 'x'));  // its 16-bit size is 0
  EXPECT_EQ(script_load("./vantrel"), (ULONG)IDS_NO_MEMORY);
}

TEST_F(ScriptLoad, SizeTakenIn16Bits) {
  // The first two lines are 8 bytes long, so the whole file has 65544 bytes and its 16-bit size is
  // 8, just enough for the section and its key.
  put_file(dir + "/install.inf", "[a]\nk=1\n" + std::string(65536, ';'));
  ASSERT_EQ(script_load("./vantrel"), 0u);
  std::string value;
  EXPECT_TRUE(script_lookup("a", "k", &value));
  EXPECT_EQ(value, "1");
}

}  // namespace

// The help library reader: the tag subset read into panels, blocks and runs, what it does with
// malformed text, reading files, finding a library whatever its case, and the panels as HTML.
#include "fixture.h"
#include "helpmgr/helpmgr_helplib.h"
#include "helpmgr/helpmgr_render.h"

#include <cctype>
#include <filesystem>
#include <unistd.h>

namespace {

// A library as one line per panel: "id/level Title|K:runs|..." where K is P (paragraph), B
// (bullet), N (numbered), T (term), D (description), preceded by "+" when a new list starts;
// bold runs are *x*, links [x->N].
std::string dump(const HelpLibrary& lib) {
  // The block's kind is used as an index into this string, so the letters must stay in the order
  // of the kind values.
  static const char kinds[] = "PBNTD";
  std::string out;
  for (const HelpPanel& p : lib.panels) {
    out += std::to_string(p.id) + "/" + std::to_string(p.level) + " " + p.title;
    for (const HelpBlock& b : p.blocks) {
      out += std::string("|") + (b.listStart ? "+" : "") + kinds[b.kind] + ":";
      for (const HelpRun& r : b.runs) {
        // Bold is marked before the link is wrapped around it, so a bold link comes out as
        // [*c*->7].
        std::string t = r.bold ? "*" + r.text + "*" : r.text;
        // A link of 0 means that the run is no link.
        out += r.link ? "[" + t + "->" + std::to_string(r.link) + "]" : t;
      }
    }
    // One line end per panel, even for one without blocks, so an empty library gives an empty
    // string.
    out += "\n";
  }
  return out;
}

std::string parse(const std::string& text) {
  HelpLibrary lib;
  helplib_parse(text, &lib);
  return dump(lib);
}

// The label is only printed on failure; text is parsed and its dump compared with want, so a
// single string checks panels, blocks, runs and list starts together.
struct ParseCase {
  const char* what;
  const char* text;
  const char* want;
};

// Some rows fix rules that are easy to break. "two" and "  three" end up with two blanks between
// them, the line's own, and no third one for the join. "&lt." is not among the entities read, so
// it stays as text. An id of 70000 does not fit in 16 bits and becomes 0, like one that is no
// number. Text before the first heading or after :euserdoc. is dropped, while an unknown or
// unfinished tag is kept as text.
const ParseCase kParseCases[] = {
    {"lines joined with one blank", ":h1 res=5.Head\n:p.one\ntwo\n  three\n", "5/1 Head|P:one two  three\n"},
    {"entities", ":h1 res=5.A &amp. B\n:p.x &amp. y&colon. z &lt.\n", "5/1 A & B|P:x & y: z &lt.\n"},
    {"bold and links", ":h1 res=5.H\n:p.a :hp2.b:ehp2. :link reftype=hd res=7.c:elink..\n",
     "5/1 H|P:a *b* [c->7].\n"},
    {"the blank joining lines stays out of a link", ":h1 res=5.H\n:p.See\n:link reftype=hd res=7.c:elink.\n",
     "5/1 H|P:See [c->7]\n"},
    {"bold link", ":h1 res=5.H\n:p.:hp2.:link reftype=hd res=7.c:elink.:ehp2.\n", "5/1 H|P:[*c*->7]\n"},
    {"three kinds of lists",
     ":h1 res=5.H\n:ul.\n:li.a\n:li.b\n:eul.\n:ol.\n:li.c\n:eol.\n:dl.\n:dt.t\n:dd.d\n:edl.\n",
     "5/1 H|+B:a|B:b|+N:c|+T:t|D:d\n"},
    {"two lists in a row are two lists", ":h1 res=5.H\n:ul.\n:li.a\n:eul.\n:ul.\n:li.b\n:eul.\n",
     "5/1 H|+B:a|+B:b\n"},
    {"text after a list is a paragraph", ":h1 res=5.H\n:ul.\n:li.a\n:eul.\nafter\n", "5/1 H|+B:a|P:after\n"},
    {":p. inside a list ends it", ":h1 res=5.H\n:ul.\n:li.a\n:p.b\n:li.c\n", "5/1 H|+B:a|P:b|+B:c\n"},
    {":li. outside a list starts one", ":h1 res=5.H\n:li.a\n", "5/1 H|+B:a\n"},
    {"comments and control lines", ":h1 res=5.H\n.* note\n.br\n:p.x\n", "5/1 H|P:x\n"},
    {"text outside panels", "before\n:h1 res=5.H\n:p.x\n:euserdoc.\n:h1 res=6.After\n:p.y\n", "5/1 H|P:x\n"},
    {"a colon that starts no tag", ":h1 res=5.H\n:p.ratio 3:1 and :x. too\n",
     "5/1 H|P:ratio 3:1 and :x. too\n"},
    {"a tag without its period", ":h1 res=5.H\n:p.end:hp2\n", "5/1 H|P:end:hp2\n"},
    {"tags in any case", ":H1 RES=5.H\n:P.x :HP2.y:EHP2.\n", "5/1 H|P:x *y*\n"},
    {"quoted res", ":h1 res='12'.H\n", "12/1 H\n"},
    {"h2 panels", ":h1 res=5.A\n:h2 res=6.B\n:p.x\n", "5/1 A\n6/2 B|P:x\n"},
    {"bad ids are 0", ":h1.No id\n:h1 res=70000.Big\n:h1 res=x1.Text\n:h1 res=.Empty\n",
     "0/1 No id\n0/1 Big\n0/1 Text\n0/1 Empty\n"},
    {"a link of another kind is text", ":h1 res=5.H\n:p.:link reftype=fn res=7.c:elink.\n", "5/1 H|P:c\n"},
    {"CR LF line ends", ":h1 res=5.H\r\n:p.one\r\ntwo\r\n", "5/1 H|P:one two\n"},
    {"control characters are blanks",
     ":h1 res=5.H\n:p.a\tb\x01"
     "c\n",
     "5/1 H|P:a b c\n"},
    {"an unclosed bold ends with its panel", ":h1 res=5.A\n:p.:hp2.x\n:h1 res=6.B\n:p.y\n",
     "5/1 A|P:*x*\n6/1 B|P:y\n"},
    {"no panels", "just text\n:p.x\n", ""},
    {"empty", "", ""},
};

TEST(HelpLibraryParse, TagSubsetAndMalformedText) {
  for (const ParseCase& c : kParseCases) EXPECT_EQ(parse(c.text), c.want) << c.what;
}

TEST(HelpLibraryParse, NulBytesAndLongTagsAreText) {
  std::string text = ":h1 res=5.H\n:p.a";
  // Added as a character, since a zero byte within a literal would end the text when it is turned
  // into a string. It comes out as a blank, as other control characters do.
  text += '\0';
  // A colon followed by 300 letters and a period has the shape of a tag but must be kept whole,
  // neither dropped nor cut short.
  text += "b :" + std::string(300, 'x') + ". c\n";
  EXPECT_EQ(parse(text), "5/1 H|P:a b :" + std::string(300, 'x') + ". c\n");
}

TEST(HelpLibraryParse, TitleAndFirstPanelOfAnId) {
  HelpLibrary lib;
  helplib_parse(":title.My &amp. Help\n:h1 res=5.First\n:h1 res=5.Second\n", &lib);
  EXPECT_EQ(lib.title, "My & Help");
  ASSERT_NE(helplib_find(lib, 5), nullptr);
  // Both panels have the id 5, and a lookup gives the one that comes first in the text.
  EXPECT_EQ(helplib_find(lib, 5)->title, "First");
  EXPECT_EQ(helplib_find(lib, 6), nullptr);
  // 0 is the id given to panels without a usable one, so it must never find a panel.
  EXPECT_EQ(helplib_find(lib, 0), nullptr);
}

TEST(HelpLibraryParse, ReadsTheScoreKeepersLibrary) {
  HelpLibrary lib;
  // The path starts at the source directory, so the test does not depend on the current directory.
  // A result of 0 means success.
  ASSERT_EQ(helplib_load(TEVORA_SOURCE_DIR "/golf/resources/help/GOLF.HLP", &lib), 0u);
  EXPECT_EQ(lib.title, "Tevora Help");
  // These ids must stay in the shipped library; the message names the one that is missing.
  for (USHORT id : {1, 2100, 2920, 2930, 2940, 2941, 2950, 2960, 2980, 2981, 2982, 2983, 2990})
    EXPECT_NE(helplib_find(lib, id), nullptr) << id;
  // The level follows the heading tag, so this panel has to be an :h2.
  EXPECT_EQ(helplib_find(lib, 2941)->level, 2);
  EXPECT_EQ(helplib_find(lib, 2100)->title, "The main window and the selection line");
}

class HelpLibraryFiles : public TempDirTest {};

TEST_F(HelpLibraryFiles, LoadResults) {
  struct Case {
    const char* what;
    const char* name;
    // A std::string and not a pointer, because the binary row has zero bytes in the middle and
    // needs its length given. Its 11 bytes include the zero that ends the literal.
    std::string text;
    ULONG want;
  } cases[] = {
      {"a library", "a.hlp", ":h1 res=1.A\n", 0},
      {"no such file", "missing.hlp", "", HMERR_OPEN_LIB_FILE},
      {"an empty file", "empty.hlp", "", HMERR_INVALID_LIB_FILE},
      {"no panel with an id", "noid.hlp", ":h1.A\n:p.x\n", HMERR_INVALID_LIB_FILE},
      {"binary bytes", "bin.hlp",
       std::string("\x7f"
                   "ELF\0\0\x01:::",
                   11),
       HMERR_INVALID_LIB_FILE},
  };
  for (const Case& c : cases) {
    // The file that is to be missing must not be written; the empty one is, with no bytes.
    if (std::string(c.name) != "missing.hlp") {
      ASSERT_TRUE(put_file(c.name, c.text));
    }
    HelpLibrary lib;
    EXPECT_EQ(helplib_load(c.name, &lib), c.want) << c.what;
  }
  HelpLibrary lib;
  // The directory exists, yet it gives the same error as a file that cannot be opened.
  EXPECT_EQ(helplib_load(".", &lib), HMERR_OPEN_LIB_FILE) << "a directory";
  EXPECT_EQ(helplib_load("", &lib), HMERR_OPEN_LIB_FILE) << "no name";
}

TEST_F(HelpLibraryFiles, LoadRefusesAFileTooLarge) {
  ASSERT_TRUE(put_file("big.hlp", ":h1 res=1.A\n"));
  // The file grows to one byte over the limit but still starts with a valid panel, so only its
  // size can be the reason for the refusal.
  std::filesystem::resize_file("big.hlp", HELPLIB_MAX_BYTES + 1);
  HelpLibrary lib;
  EXPECT_EQ(helplib_load("big.hlp", &lib), HMERR_OPEN_LIB_FILE);
  // Nothing may have been read into the library before the size was found to be too large.
  EXPECT_TRUE(lib.panels.empty());
}

TEST_F(HelpLibraryFiles, FoundWhateverTheCaseOfItsName) {
  ASSERT_TRUE(put_file("golf.hlp", "x"));
  std::filesystem::create_directory("sub");
  ASSERT_TRUE(put_file("sub/Other.Hlp", "y"));
  // Its name matches "dir.hlp" apart from case, so the search has to check what kind of entry it
  // found.
  std::filesystem::create_directory("DIR.HLP");
  struct Case {
    const char* name;
    // The result carries the name as it is on disk, with "./" in front when the name gave no
    // directory and backslashes turned into slashes. An empty string means not found.
    const char* want;
  } cases[] = {
      {"GOLF.HLP", "./golf.hlp"},
      {"golf.hlp", "./golf.hlp"},
      {"Golf.Hlp", "./golf.hlp"},
      {"sub\\OTHER.HLP", "sub/Other.Hlp"},
      {"sub/other.hlp", "sub/Other.Hlp"},
      {"OTHER.HLP", ""},  // only in the directory the name gives
      {"dir.hlp", ""},    // a directory is no library
      {"", ""},
      {"sub/", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(helplib_locate(c.name), c.want) << c.name;
  EXPECT_EQ(helplib_locate(nullptr), "");
}

TEST_F(HelpLibraryFiles, ExactNameFirstThenTheProgramsDirectoryFirst) {
  ASSERT_TRUE(put_file("Case.hlp", "a"));
  // Differs from the first file only in case, so the host file system has to tell the two apart.
  // Both match the name asked for, and the exact one must win.
  ASSERT_TRUE(put_file("CASE.HLP", "b"));
  EXPECT_EQ(helplib_locate("CASE.HLP"), "./CASE.HLP");
  // A library beside the test program wins over one in the current directory.
  std::string exeDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  // The program's directory is shared by every run, unlike the temporary one, so the process id
  // keeps tests running side by side from finding each other's file.
  std::string name = "HELPTEST" + std::to_string(getpid()) + ".HLP";
  ASSERT_TRUE(put_file(exeDir + "/" + name, "c"));
  ASSERT_TRUE(put_file(name, "d"));
  std::string lower = name;
  // In small letters the name matches neither file exactly, so the order of the directories is
  // tested together with the search that ignores case.
  for (char& ch : lower) ch = (char)std::tolower((unsigned char)ch);
  EXPECT_EQ(helplib_locate(lower.c_str()), exeDir + "/" + name);
  // With the first file gone the same lookup has to fall back to the current directory. It also
  // has to be removed here because it lies outside the temporary folder.
  std::filesystem::remove(exeDir + "/" + name);
  EXPECT_EQ(helplib_locate(lower.c_str()), "./" + name);
}

TEST(HelpRender, PanelAsHtml) {
  HelpLibrary lib;
  helplib_parse(
      ":h1 res=5.Head <&amp.>\n:p.a :hp2.b:ehp2. :link reftype=hd res=7.c:elink.\n"
      ":ul.\n:li.one\n:eul.\n:ol.\n:li.two\n:eol.\n:dl.\n:dt.t\n:dd.<script>\n:edl.\n",
      &lib);
  // at() throws when there is no panel, so a failed parse ends the test instead of reading past
  // the end.
  std::string html = helprender_panel(lib.panels.at(0));
  for (const char* want : {"<h1>Head &lt;&amp;&gt;</h1>", "<p>a <b>b</b> <a href=\"panel:7\">c</a></p>",
                           "<ul>\n<li>one</li>\n</ul>", "<ol>\n<li>two</li>\n</ol>",
                           "<dl>\n<dt><b>t</b></dt>\n<dd>&lt;script&gt;</dd>\n</dl>"})
    EXPECT_NE(html.find(want), std::string::npos) << want << "\n" << html;
  // The escaped form was found above; this makes sure that the raw tag does not appear as well.
  EXPECT_EQ(html.find("<script>"), std::string::npos);
}

TEST(HelpRender, SubPanelHeadingAndContents) {
  HelpLibrary lib;
  // The third panel has no id, so no link could lead to it, and it must be missing from the
  // contents.
  helplib_parse(":title.Lib\n:h1 res=5.A\n:h2 res=6.B\n:h1.No id\n:h1 res=7.C\n", &lib);
  EXPECT_NE(helprender_panel(lib.panels.at(1)).find("<h2>B</h2>"), std::string::npos);
  std::string html = helprender_contents(lib);
  // An :h2 opens an inner list after its :h1 entry, and the next :h1 closes it: 6 is nested below
  // 5, while 7 is back on the outer level.
  std::string want =
      "<h1>Lib</h1>\n<ul>\n<li><a href=\"panel:5\">A</a></li>\n<ul>\n"
      "<li><a href=\"panel:6\">B</a></li>\n</ul>\n<li><a href=\"panel:7\">C</a></li>\n</ul>";
  EXPECT_NE(html.find(want), std::string::npos) << html;
  EXPECT_EQ(html.find("No id"), std::string::npos);
}

}  // namespace

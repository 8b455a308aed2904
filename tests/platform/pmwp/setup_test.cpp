// The pieces of desktop objects that stand alone: setup strings, comma lists, Desktop Entry
// escapes and Exec quoting, MIME type names, titles as file names.
#include "wp_fixture.h"

// Feeds fixed strings to the helpers behind object creation and compares what they return, without
// creating objects or touching the environment. Tables hold the longer lists of cases, and no case
// depends on another. The escapes in the tables are those of C++, so a doubled backslash is one
// character of the data.
struct SetupCase {
  const char* setup;
  bool ok;
  std::map<std::string, std::string> pairs;
};

TEST(WpSetup, KeyValuePairsAreSplitAtSemicolons) {
  // In "exename=C:\A=B.EXE;" the first equals sign ends the key, the key is raised to upper case,
  // and the last semicolon adds no pair. "A=1;a=2" leaves A with 2, as the later value wins.
  const SetupCase cases[] = {
      {"OPEN=ICON;ICONVIEW=NONGRID;OBJECTID=<Tevora>",
       true,
       {{"OPEN", "ICON"}, {"ICONVIEW", "NONGRID"}, {"OBJECTID", "<Tevora>"}}},
      {"exename=C:\\A=B.EXE;", true, {{"EXENAME", "C:\\A=B.EXE"}}},
      {"ASSOCFILTER=*.CRS,*.RND", true, {{"ASSOCFILTER", "*.CRS,*.RND"}}},
      {";;STARTUPDIR=C:\\My Dir ;", true, {{"STARTUPDIR", "C:\\My Dir "}}},
      {"A=1;a=2", true, {{"A", "2"}}},
      {"A=", true, {{"A", ""}}},
      {"", true, {}},
      {"NONGRID", false, {}},
      {"=x", false, {}},
  };
  for (const SetupCase& c : cases) {
    SCOPED_TRACE(c.setup);
    std::map<std::string, std::string> pairs;
    EXPECT_EQ(wp_parse_setup(c.setup, &pairs), c.ok);
    // For a refused string only the return value is checked; what the map then holds is left open.
    if (c.ok) {
      EXPECT_EQ(pairs, c.pairs);
    }
  }
  std::map<std::string, std::string> pairs;
  EXPECT_TRUE(wp_parse_setup(nullptr, &pairs));
  EXPECT_TRUE(pairs.empty());
}

TEST(WpSetup, CommaListsDropBlanksAndEmptyItems) {
  EXPECT_EQ(wp_split_list("*.CRS,*.RND"), (std::vector<std::string>{"*.CRS", "*.RND"}));
  EXPECT_EQ(wp_split_list(" *.A , ,*.B ,"), (std::vector<std::string>{"*.A", "*.B"}));
  EXPECT_EQ(wp_split_list(""), (std::vector<std::string>{}));
}

struct QuoteCase {
  const char* path;
  const char* exec;  // as it stands in the file
};

TEST(WpEntry, ExecQuotingFollowsTheDesktopEntryRules) {
  // Two layers apply. Quoting turns /a$b into "/a\$b", and escaping then doubles the backslash. A
  // backslash in the path is doubled by both, so it ends up as four.
  const QuoteCase cases[] = {
      {"/opt/golf/GOLF.EXE", "\"/opt/golf/GOLF.EXE\""},
      {"/a b/c", "\"/a b/c\""},
      {"/a\"b", "\"/a\\\\\"b\""},
      {"/a$b", "\"/a\\\\$b\""},
      {"/a`b`", "\"/a\\\\`b\\\\`\""},
      {"/a\\b", "\"/a\\\\\\\\b\""},
      {"/100%f", "\"/100%%f\""},
      {"/x;y&z|'w'", "\"/x;y&z|'w'\""},
  };
  for (const QuoteCase& c : cases) EXPECT_EQ(wp_entry_escape(wp_exec_quote(c.path)), c.exec) << c.path;
}

TEST(WpEntry, StringsAreEscaped) {
  EXPECT_EQ(wp_entry_escape("plain text"), "plain text");
  // Only the leading blank becomes \s; the one inside "plain text" stays.
  EXPECT_EQ(wp_entry_escape(" lead"), "\\slead");
  EXPECT_EQ(wp_entry_escape("a\\b\nc\td\re"), "a\\\\b\\nc\\td\\re");
}

TEST(WpMime, TypeNamesComeFromTheProgramFile) {
  EXPECT_EQ(wp_mime_type("/c/GOLF/GOLF.EXE"), "application/x-tevora-golf");
  EXPECT_EQ(wp_mime_type("/c/My Prog_2.exe"), "application/x-tevora-my-prog-2");
  EXPECT_EQ(wp_mime_type("/c/.exe"), "application/x-tevora-exe");
  // With no ASCII letter or digit left in the name, the type falls back to "program".
  EXPECT_EQ(wp_mime_type("/c/\xc3\xbc.exe"), "application/x-tevora-program");
}

TEST(WpFiles, TitlesBecomeFileNames) {
  EXPECT_EQ(wp_title_to_name("Tevora Golf"), "Tevora Golf");
  EXPECT_EQ(wp_title_to_name("OS/2 Golf"), "OS-2 Golf");
  EXPECT_EQ(wp_title_to_name("Two^Lines"), "Two Lines");
  EXPECT_EQ(wp_title_to_name(" \tpadded\n "), "padded");
  EXPECT_EQ(wp_title_to_name("M\x81ller"), "M\xc3\xbcller");
  EXPECT_EQ(wp_title_to_name(".."), "");
  EXPECT_EQ(wp_title_to_name("^"), "");
  EXPECT_EQ(wp_title_to_name(std::string(201, 'x')), "");
}

TEST(WpFiles, Utf8IsCheckedStrictly) {
  EXPECT_TRUE(wp_is_utf8("plain"));
  EXPECT_TRUE(wp_is_utf8("M\xc3\xbcller \xe2\x82\xac \xf0\x9f\x8f\x8c"));
  // 0xFC is the Latin-1 letter and cannot occur in UTF-8.
  EXPECT_FALSE(wp_is_utf8("M\xfcller"));
  EXPECT_FALSE(wp_is_utf8("\xc3"));
  EXPECT_FALSE(wp_is_utf8("\xc0\xaf"));      // overlong
  EXPECT_FALSE(wp_is_utf8("\xed\xa0\x80"));  // surrogate
}

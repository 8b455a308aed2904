// The help library GOLF.HLP: it is well formed in the tag subset the help manager reads, holds
// every panel the program opens by id, and every link leads to a panel that exists.

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "asset_files.h"

namespace {

// The help source becomes a flat list of tags in file order plus a list of text problems, and each
// test builds its own Library from the file on disk. scan_line does the splitting one text line at
// a time, so a tag has to end on the line where it starts. One test then keeps a stack of open
// elements to check nesting; the others collect panel ids from the res= values of headings and
// compare them with those of the links.
struct Tag {
  std::string name;   // "h1", "link", ...
  std::string attrs;  // "res=2100", "reftype=hd res=1", ...
  int line;
};

struct Library {
  std::vector<Tag> tags;
  std::vector<std::string> problems;
};

// Pulls the numeric value of res= out of a tag's attributes; -1 when there is none.
int res_of(const std::string& attrs) {
  // The first match counts and atoi stops at the first non-digit; a res= with no number after it
  // gives 0, not -1.
  auto at = attrs.find("res=");
  if (at == std::string::npos) return -1;
  return std::atoi(attrs.c_str() + at + 4);
}

// Reads every tag of one text line; reports colons and ampersands that start no tag or entity.
void scan_line(const std::string& text, int line, Library& lib) {
  static const std::set<std::string> known = {"userdoc", "euserdoc", "title", "h1",   "h2",   "p",  "ul",
                                              "eul",     "ol",       "eol",   "li",   "dl",   "dt", "dd",
                                              "edl",     "hp2",      "ehp2",  "link", "elink"};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      if (text.compare(i, 5, "&amp.") != 0 && text.compare(i, 7, "&colon.") != 0)
        lib.problems.push_back("line " + std::to_string(line) + ": bare '&'");
    } else if (text[i] == ':') {
      // A tag runs from the colon to the next period: ":link reftype=hd res=1." gives the name
      // "link" and the attributes "reftype=hd res=1".
      std::size_t end = text.find('.', i);
      std::string body = text.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      std::string name = body.substr(0, body.find(' '));
      if (end == std::string::npos || !known.count(name)) {
        lib.problems.push_back("line " + std::to_string(line) +
                               ": ':' starts no known tag: " + body.substr(0, 20));
        continue;
      }
      // A tag without attributes has a body equal to its name; substr at name.size() + 1 would
      // then start past the end and throw.
      lib.tags.push_back({name, body.size() > name.size() ? body.substr(name.size() + 1) : "", line});
      if (name == "title" || name == "h1" || name == "h2") break;  // the rest of the line is the heading
      i = end;
    } else if (static_cast<unsigned char>(text[i]) > 126 || (text[i] < 32 && text[i] != '\t')) {
      lib.problems.push_back("line " + std::to_string(line) + ": not plain ASCII");
    }
  }
}

Library read_library() {
  Library lib;
  std::istringstream in(file_text(assets::source("golf/resources/help/GOLF.HLP")));
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    // Skipped lines still count, so the reported numbers match the file.
    if (text.rfind(".*", 0) == 0) continue;
    if (!text.empty() && text[0] == '.')
      lib.problems.push_back("line " + std::to_string(line) + ": starts with '.'");
    scan_line(text, line, lib);
  }
  return lib;
}

TEST(HelpLibrary, IsWellFormed) {
  Library lib = read_library();
  ASSERT_FALSE(lib.tags.empty()) << "GOLF.HLP is missing or empty";
  for (const auto& p : lib.problems) ADD_FAILURE() << p;
  EXPECT_EQ(lib.tags.front().name, "userdoc");
  EXPECT_EQ(lib.tags.back().name, "euserdoc");
  std::map<std::string, std::string> closer = {
      {"ul", "eul"}, {"ol", "eol"}, {"dl", "edl"}, {"hp2", "ehp2"}, {"link", "elink"}};
  std::vector<Tag> open;
  // Searches the whole stack, not just its top, so the list is found even while a :link. or :hp2.
  // is open inside an item.
  auto in_list = [&]() -> std::string {
    for (const auto& o : open)
      if (o.name == "ul" || o.name == "ol" || o.name == "dl") return o.name;
    return "";
  };
  for (const auto& t : lib.tags) {
    // Taken before the tag itself is pushed, so a :ul. does not count as nested in itself.
    std::string list = in_list();
    if (t.name == "ul" || t.name == "ol" || t.name == "dl" || t.name == "p") {
      EXPECT_EQ(list, "") << "line " << t.line << ": :" << t.name << ". inside a list (lists do not nest)";
    }
    if (t.name == "li") {
      EXPECT_TRUE(list == "ul" || list == "ol") << "line " << t.line << ": :li. outside :ul./:ol.";
    }
    if (t.name == "dt" || t.name == "dd") {
      EXPECT_EQ(list, "dl") << "line " << t.line << ": :" << t.name << ". outside :dl.";
    }
    if (closer.count(t.name)) {
      open.push_back(t);
    } else if (t.name[0] == 'e' && t.name != "euserdoc") {
      // The known names that begin with 'e' are end tags; euserdoc is left out because userdoc is
      // never pushed. The test must stop here on an empty stack, since back() needs an element.
      ASSERT_FALSE(open.empty()) << "line " << t.line << ": :" << t.name << ". closes nothing";
      EXPECT_EQ(closer[open.back().name], t.name) << "line " << t.line << " closes line " << open.back().line;
      open.pop_back();
    } else if (t.name == "h1" || t.name == "h2") {
      EXPECT_TRUE(open.empty()) << "line " << t.line << ": panel starts inside an open :" << open.back().name
                                << ".";
    }
  }
  EXPECT_TRUE(open.empty()) << "unclosed :" << (open.empty() ? "" : open.back().name) << ".";
}

TEST(HelpLibrary, HoldsEveryPanelTheProgramOpensAndEveryLinkTarget) {
  Library lib = read_library();
  std::set<int> panels;
  for (const auto& t : lib.tags) {
    if (t.name == "h1" || t.name == "h2") {
      // A heading without res= counts as id -1, so a second one is reported as a duplicate.
      EXPECT_TRUE(panels.insert(res_of(t.attrs)).second) << "duplicate panel, line " << t.line;
    }
  }
  for (int id : {1, 2100, 2920, 2930, 2940, 2950, 2960, 2980, 2981, 2982, 2983})
    EXPECT_TRUE(panels.count(id)) << "panel " << id << " is missing";
  // A second pass, after all panels are known, lets a link point forward in the file.
  for (const auto& t : lib.tags) {
    if (t.name != "link") continue;
    EXPECT_NE(t.attrs.find("reftype=hd"), std::string::npos) << "line " << t.line;
    EXPECT_TRUE(panels.count(res_of(t.attrs))) << "line " << t.line << " links to a missing panel";
  }
}

TEST(HelpLibrary, ContentsLinkToEveryOtherPanel) {
  Library lib = read_library();
  std::set<int> panels, linked;
  int current = -1;
  for (const auto& t : lib.tags) {
    if (t.name == "h1" || t.name == "h2") panels.insert(current = res_of(t.attrs));
    if (t.name == "link" && current == 1) linked.insert(res_of(t.attrs));
  }
  // The contents need not link to themselves. Comparing whole sets also catches a link there to a
  // panel that does not exist.
  panels.erase(1);
  EXPECT_EQ(linked, panels);
}

}  // namespace

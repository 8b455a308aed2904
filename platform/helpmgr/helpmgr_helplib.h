// The help library reader: a help library is a text file of tagged panels (a small subset of
// IPF), read into panels of blocks of text runs. The reader never fails on bad input: what it
// does not understand stays text, and what cannot belong to a panel is dropped.
//
// The subset: ".*" comment lines (other lines starting with "." are control lines, skipped);
// :userdoc. :euserdoc. :title. :h1 res=N. :h2 res=N. :p. :ul. :ol. :li. :eul. :eol. :dl. :dt.
// :dd. :edl. :hp2. :ehp2. :link reftype=hd res=N. :elink. and the entities &amp. and &colon..
// A tag starts with a colon and ends with the first period after it; a colon that starts no known
// tag is text. :title., :h1. and :h2. take the rest of their line. Text lines are joined with one
// blank into the block they belong to. A panel runs to the next heading or :euserdoc..
// Texts are kept as the file's bytes (the code page's); control characters become blanks.
#pragma once

#include "os2def.h"

#include <string>
#include <vector>

// A run of text with one look: plain, bold, a link, or both.
struct HelpRun {
  std::string text;
  bool bold = false;
  USHORT link = 0;  // the panel a link leads to; 0 when the run is no link
};

enum HelpBlockKind { HB_PARAGRAPH, HB_BULLET, HB_NUMBER, HB_TERM, HB_DESCRIPTION };

// A paragraph, a list item, a term or a description. Items of one list follow each other; a new
// list starts at the block whose listStart is set.
struct HelpBlock {
  HelpBlockKind kind = HB_PARAGRAPH;
  bool listStart = false;
  std::vector<HelpRun> runs;
};

struct HelpPanel {
  USHORT id = 0;  // the res= id; 0 when the heading had none (the panel cannot be shown)
  int level = 1;  // 1 for :h1., 2 for :h2.
  std::string title;
  std::vector<HelpBlock> blocks;
};

struct HelpLibrary {
  std::string title;
  std::vector<HelpPanel> panels;  // in the order of the file
};

// The largest library file the reader takes, in bytes.
#define HELPLIB_MAX_BYTES (16UL * 1024 * 1024)

// Reads the library text into *lib (replacing what it held). Never fails; a text without
// headings gives a library without panels.
void helplib_parse(const std::string& text, HelpLibrary* lib);

// Reads the library file at the host path. Returns 0, HMERR_OPEN_LIB_FILE when it cannot be read
// (or is larger than HELPLIB_MAX_BYTES), HMERR_INVALID_LIB_FILE when it holds no panel with an id.
ULONG helplib_load(const std::string& hostPath, HelpLibrary* lib);

// The first panel with that id, or nullptr (always for id 0).
const HelpPanel* helplib_find(const HelpLibrary& lib, USHORT id);

// The host path of the library named pszName (see helpmgr.h for where it is looked for), or ""
// when there is none.
std::string helplib_locate(PCSZ pszName);

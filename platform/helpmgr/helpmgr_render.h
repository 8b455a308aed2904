// Help panels as HTML for the help window: the heading, paragraphs, the three kinds of lists,
// bold text and links. A link's address is "panel:N" (N the panel's id). The HTML keeps the
// library's code-page bytes; the window converts the whole text at once.
#pragma once

#include "helpmgr/helpmgr_helplib.h"

#include <string>

// The scheme of link addresses.
#define HELP_LINK_SCHEME "panel"

// The HTML of one panel.
std::string helprender_panel(const HelpPanel& panel);

// The HTML of the library's contents: its title, then a link to every panel that has an id, the
// :h2. panels under the :h1. panel before them.
std::string helprender_contents(const HelpLibrary& lib);

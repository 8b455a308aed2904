// Help panels as HTML (helpmgr_render.h). Every text is escaped, so nothing in a library can add markup
// of its own; lists are opened and closed around runs of items of one list.
#include "helpmgr/helpmgr_render.h"

namespace {

std::string escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string link_open(USHORT id) { return "<a href=\"" HELP_LINK_SCHEME ":" + std::to_string(id) + "\">"; }

std::string runs_html(const std::vector<HelpRun>& runs) {
  std::string out;
  for (const HelpRun& r : runs) {
    std::string t = escape(r.text);
    if (r.bold) t = "<b>" + t + "</b>";
    if (r.link != 0) t = link_open(r.link) + t + "</a>";
    out += t;
  }
  return out;
}

// The list element a block belongs to ("" for a paragraph).
const char* list_tag(HelpBlockKind k) {
  switch (k) {
    case HB_BULLET: return "ul";
    case HB_NUMBER: return "ol";
    case HB_TERM:
    case HB_DESCRIPTION: return "dl";
    default: return "";
  }
}

const char* item_tag(HelpBlockKind k) {
  switch (k) {
    case HB_BULLET:
    case HB_NUMBER: return "li";
    case HB_TERM: return "dt";
    case HB_DESCRIPTION: return "dd";
    default: return "p";
  }
}

}  // namespace

std::string helprender_panel(const HelpPanel& panel) {
  const char* h = panel.level == 2 ? "h2" : "h1";
  std::string out = std::string("<html><body><") + h + ">" + escape(panel.title) + "</" + h + ">\n";
  std::string open;  // the list element now open, "" when none
  for (const HelpBlock& b : panel.blocks) {
    std::string want = list_tag(b.kind);
    if (!open.empty() && (want != open || b.listStart)) {
      out += "</" + open + ">\n";
      open.clear();
    }
    if (open.empty() && !want.empty()) out += "<" + (open = want) + ">\n";
    const char* it = item_tag(b.kind);
    std::string body = runs_html(b.runs);
    if (b.kind == HB_TERM) body = "<b>" + body + "</b>";
    out += std::string("<") + it + ">" + body + "</" + it + ">\n";
  }
  if (!open.empty()) out += "</" + open + ">\n";
  return out + "</body></html>";
}

std::string helprender_contents(const HelpLibrary& lib) {
  std::string title = lib.title.empty() ? std::string("Contents") : lib.title;
  std::string out = "<html><body><h1>" + escape(title) + "</h1>\n<ul>\n";
  bool sub = false;  // a nested list of :h2. panels is open
  for (const HelpPanel& p : lib.panels) {
    if (p.id == 0) continue;
    if ((p.level == 2) != sub) {
      out += sub ? "</ul>\n" : "<ul>\n";
      sub = !sub;
    }
    std::string text = p.title.empty() ? std::to_string(p.id) : p.title;
    out += "<li>" + link_open(p.id) + escape(text) + "</a></li>\n";
  }
  if (sub) out += "</ul>\n";
  return out + "</ul>\n</body></html>";
}

// Desktop Entry text of program objects.
//
// Exec holds the program path as one quoted argument: inside the quotes '"', '`', '$' and '\'
// get a backslash and '%' is doubled, then the whole value is escaped as a Desktop Entry string
// (a backslash doubled again). So a path with blanks, quotes, '$(...)', ';' or '%f' stays one
// path and can never become another command or argument. (GLib's launcher looks for the program
// before it turns "%%" back into '%', so a program whose path holds '%' does not start from GLib
// desktops; the entry is right all the same, and such paths are rare.)
#include "pmwp/pmwp_internal.h"

// A value escaped as a Desktop Entry string.
std::string wp_entry_escape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); i++) {
    char c = s[i];
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (c == ' ' && i == 0)
      out += "\\s";  // a leading blank would be dropped
    else
      out += c;
  }
  return out;
}

// The path as one quoted Exec argument, before the string escape.
std::string wp_exec_quote(const std::string& path) {
  std::string out = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
    if (c == '%') out += '%';
    out += c;
  }
  return out + "\"";
}

// The whole .desktop file of a program object. A program with a file type gets its file as the
// argument (%f), as a double click on such a file hands it over.
std::string wp_entry_text(const wp_program& p) {
  std::string text = "[Desktop Entry]\n";
  text += "Type=Application\n";
  text += "Version=1.0\n";
  text += "Name=" + wp_entry_escape(p.name) + "\n";
  text += "Exec=" + wp_entry_escape(wp_exec_quote(p.exec)) + (p.mime.empty() ? "" : " %f") + "\n";
  if (!p.dir.empty()) text += "Path=" + wp_entry_escape(p.dir) + "\n";
  if (!p.icon.empty()) text += "Icon=" + wp_entry_escape(p.icon) + "\n";
  text += std::string("Terminal=") + (p.terminal ? "true" : "false") + "\n";
  if (!p.mime.empty()) text += "MimeType=" + p.mime + ";\n";
  return text;
}

// The command line's manners (see command_line.h).
#include "tevora/command_line.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "tevora/nearest_word.h"

namespace tevora {

namespace {

// The words that name `app`: "tevora", "tevora course show".
std::string command_path(const CLI::App* app) {
  std::string path = app->get_name();
  for (const CLI::App* up = app->get_parent(); up != nullptr; up = up->get_parent())
    path = up->get_name() + " " + path;
  return path;
}

std::vector<const CLI::App*> named_subcommands(const CLI::App* app) {
  return app->get_subcommands([](const CLI::App* sub) { return !sub->get_name().empty(); });
}

std::vector<std::string> subcommand_names(const CLI::App* app) {
  std::vector<std::string> names;
  for (const CLI::App* sub : named_subcommands(app)) names.push_back(sub->get_name());
  return names;
}

// The subcommand the command line reached: the deepest one given.
const CLI::App* reached(const CLI::App& app) {
  const CLI::App* at = &app;
  while (!at->get_subcommands().empty()) at = at->get_subcommands().front();
  return at;
}

// Tells the error `what` of the command line of `at` on standard error, with the hint. Returns 2.
int tell(const CLI::App* at, std::string what) {
  // The parser's sentences start with a capital; after "tevora: " a word of the sentence does not
  // (an abbreviation in capitals keeps them).
  if (what.size() > 1 && std::isupper((unsigned char)what[0]) && !std::isupper((unsigned char)what[1]))
    what[0] = (char)std::tolower((unsigned char)what[0]);
  std::fprintf(stderr, "tevora: %s\nTry '%s --help' for more information.\n", what.c_str(),
               command_path(at).c_str());
  return 2;
}

std::string not_a_command(const CLI::App* at, const std::string& word) {
  std::string what = "'" + word + "' is not a " + command_path(at) + " command";
  std::string near = nearest_word(word, subcommand_names(at));
  return near.empty() ? what : what + "; did you mean '" + near + "'?";
}

// Tells a parse error. A word left over is the story when there is one: the parser's own sentence
// for it may be only that a subcommand is required.
int argument_error(const CLI::App& app, const CLI::ParseError& e) {
  const CLI::App* at = reached(app);
  std::vector<std::string> left = at->remaining();
  if (left.empty()) return tell(at, e.what());
  if (left[0].size() > 1 && left[0][0] == '-')
    return tell(at, "'" + left[0] + "' is not an option of " + command_path(at));
  if (!named_subcommands(at).empty() && at->get_subcommands().empty())
    return tell(at, not_a_command(at, left[0]));
  return tell(at, "'" + left[0] + "' was not expected");
}

// tevora help [SUBCOMMAND...]: the help of the subcommand the words name, or of tevora.
int show_help(const CLI::App& app, const std::vector<std::string>& words) {
  const CLI::App* at = &app;
  for (const std::string& word : words) {
    const CLI::App* next = nullptr;
    for (const CLI::App* sub : named_subcommands(at))
      if (sub->get_name() == word) next = sub;
    if (next == nullptr && named_subcommands(at).empty())
      return tell(at, "'" + word + "': " + command_path(at) + " has no subcommands");
    if (next == nullptr) return tell(at, not_a_command(at, word));
    at = next;
  }
  // Through the formatter: the app's own help() would show the help of the subcommand given, help.
  std::fputs(at->get_formatter()->make_help(at, command_path(at), CLI::AppFormatMode::Normal).c_str(),
             stdout);
  return 0;
}

}  // namespace

// Breaks the footers of every subcommand to 80 columns (see wrapped).
static void wrap_footers(CLI::App& app) {
  for (CLI::App* sub : app.get_subcommands({})) {
    sub->footer(wrapped(sub->get_footer()));
    wrap_footers(*sub);
  }
}

void add_command_line_manners(CLI::App& app, const std::string& version) {
  app.set_version_flag("--version", "tevora " + version, "Say the version of tevora");
  auto* help = app.add_subcommand("help", "Say what tevora or a SUBCOMMAND does");
  help->add_option("subcommand", CLI::callback_t{}, "The subcommand, and its own one: help course show")
      ->expected(1, -1)  // one word or more
      ->allow_extra_args()
      ->option_text("SUBCOMMAND...");
  app.footer(
      "'tevora help SUBCOMMAND' says more, and 'man tevora' everything.\n"
      "Exit codes: 0 done; 1 a name not found, or something found; 2 bad input,\n"
      "or a file that cannot be read.");
  wrap_footers(app);
}

int tell_failure(const CLI::App& app, const Failure& f) {
  if (f.of_arguments) {
    tell(reached(app), f.what());
  } else {
    std::fprintf(stderr, "tevora: %s\n", f.what());
  }
  return f.exit_code;
}

int parse_command_line(CLI::App& app, int argc, char** argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return argument_error(app, e);
  }
  const CLI::App* help = app.get_subcommand("help");
  if (help->parsed()) return show_help(app, help->get_option("subcommand")->results());
  return -1;
}

std::string wrapped(const std::string& text, std::size_t width) {
  // The paragraphs: a break before an item ("- "), before or after an empty line, is kept; the
  // others were only where the source broke its lines.
  std::vector<std::string> paragraphs{""};
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line = text.substr(start, end - start);
    std::string& last = paragraphs.back();
    if (start == 0)
      last = line;
    else if (line.empty() || last.empty() || line.rfind("- ", 0) == 0)
      paragraphs.push_back(line);
    else
      last += " " + line;
    start = end + 1;
  }
  std::string out;
  for (std::string& line : paragraphs) {
    std::string indent = line.rfind("- ", 0) == 0 ? "  " : "";
    while (line.size() > width) {
      std::size_t cut = line.rfind(' ', width);
      if (cut == std::string::npos || cut <= indent.size()) break;  // a word longer than the width
      out += line.substr(0, cut) + "\n";
      line = indent + line.substr(cut + 1);
    }
    out += line + "\n";
  }
  out.pop_back();
  return out;
}

}  // namespace tevora

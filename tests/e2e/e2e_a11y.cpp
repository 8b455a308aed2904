// The accessibility bus of the end-to-end tests (see e2e_a11y.h).
#include "e2e_a11y.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <signal.h>
#include <unistd.h>

#include "support/host_text.h"

namespace {

// `command -v` ends with 0 exactly when the shell finds the tool, so its exit status is the answer
// and its output is dropped.
bool on_path(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// The first quoted text of a gdbus answer: "('text',)" or "(<'text'>,)"; a text that holds a
// single quote is in double quotes: "(<\"Par 4's\">,)".
std::string quoted_text(const std::string& answer) {
  std::smatch m;
  // The leftmost quote decides the kind, so the apostrophe in "Par 4's" cannot start a match of
  // its own. Escaped characters are stepped over and stay in the text as gdbus printed them.
  if (!std::regex_search(answer, m, std::regex("'((?:[^'\\\\]|\\\\.)*)'|\"((?:[^\"\\\\]|\\\\.)*)\"")))
    return "";
  return m[1].matched ? m[1].str() : m[2].str();
}

// Bus name and object path belong together: a path alone does not tell which program on the bus
// owns the object.
struct node {
  std::string dest, path;
};

std::vector<node> children_in(const std::string& answer) {
  std::vector<node> out;
  // gdbus names the type only on the first path of an array: "([(':1.5', objectpath '/a/1'),
  // (':1.5', '/a/2')],)" gives two nodes, so the keyword has to be optional.
  std::regex child("\\('([^']*)', (?:objectpath )?'([^']*)'\\)");
  for (auto it = std::sregex_iterator(answer.begin(), answer.end(), child); it != std::sregex_iterator();
       ++it)
    out.push_back({(*it)[1].str(), (*it)[2].str()});
  return out;
}

}  // namespace

bool a11y_tools_present() {
  return on_path("dbus-daemon") && on_path("gdbus") &&
         std::filesystem::exists("/usr/libexec/at-spi-bus-launcher");
}

A11yBus::A11yBus() {
  // On this early return and the one below, address_ stays empty, which makes ok() false, and pid_
  // stays empty, so the destructor signals nothing.
  if (!runtime_.make("tevora-a11y")) return;
  // The activated bus launcher takes the daemon's environment: its socket goes in our folder.
  std::string lines = command_output("XDG_RUNTIME_DIR='" + runtime_.path() +
                                     "' dbus-daemon --session --fork --print-address=1 --print-pid=1");
  // The daemon prints its address on the first line and its process id on the second.
  size_t end = lines.find('\n');
  if (end == std::string::npos) return;
  pid_ = lines.substr(end + 1);
  while (!pid_.empty() && (pid_.back() == '\n' || pid_.back() == ' ')) pid_.pop_back();
  address_ = lines.substr(0, end);
  // Set in this process's environment, so only programs started after this object is made inherit
  // it.
  runtime_.set_env("DBUS_SESSION_BUS_ADDRESS", address_);
  runtime_.set_env("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

A11yBus::~A11yBus() {
  // With --fork the daemon is not our child, so it is sent a signal but cannot be waited for.
  if (!pid_.empty()) kill(std::atoi(pid_.c_str()), SIGTERM);
}

std::string A11yBus::a11y_address() const {
  // Asked for on first use and then kept; an empty answer is not kept, so the next call asks
  // again.
  if (a11y_.empty()) {
    std::string answer = command_output(
        "gdbus call --address '" + address_ +
        "' --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress 2>/dev/null");
    const_cast<A11yBus*>(this)->a11y_ = quoted_text(answer);
  }
  return a11y_;
}

std::string A11yBus::call(const std::string& dest, const std::string& path, const std::string& method,
                          const std::string& args) const {
  // args goes to the shell unquoted, so "0 1000" arrives as two arguments. Error text is dropped:
  // a failed call reads as no children or as an empty text.
  return command_output("gdbus call --address '" + a11y_address() + "' --dest '" + dest +
                        "' --object-path '" + path + "' --method " + method + " " + args + " 2>/dev/null");
}

void A11yBus::each_window(
    const std::function<bool(const std::string&, const std::string&, const std::string&)>& take) const {
  // The registry root's children are the programs on the bus, and the children of those are their
  // windows, hence two levels of GetChildren.
  std::string apps = call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                          "org.a11y.atspi.Accessible.GetChildren");
  for (const node& app : children_in(apps))
    for (const node& window :
         children_in(call(app.dest, app.path, "org.a11y.atspi.Accessible.GetChildren"))) {
      std::string name = quoted_text(call(window.dest, window.path, "org.freedesktop.DBus.Properties.Get",
                                          "org.a11y.atspi.Accessible Name"));
      if (take(name, window.dest, window.path)) return;
    }
}

bool A11yBus::find_window(const std::string& title, std::string* dest, std::string* path) const {
  bool found = false;
  // Leaves *dest and *path as they were when no window has the title; with several, the first one
  // wins.
  each_window([&](const std::string& name, const std::string& d, const std::string& p) {
    if (name != title) return false;
    *dest = d;
    *path = p;
    // The assignment is also the result: true ends the walk over the windows.
    return found = true;
  });
  return found;
}

std::vector<std::string> A11yBus::window_names() const {
  std::vector<std::string> names;
  each_window([&](const std::string& name, const std::string&, const std::string&) {
    names.push_back(name);
    return false;
  });
  return names;
}

std::vector<std::string> A11yBus::list_lines(const std::string& title) const {
  std::string dest, path;
  std::vector<std::string> lines;
  if (!find_window(title, &dest, &path)) return lines;
  // A std::function, because the lambda has to call itself. It goes depth first, so the lines of
  // several lists come in tree order.
  std::function<void(const node&)> walk = [&](const node& n) {
    std::string role = quoted_text(call(n.dest, n.path, "org.a11y.atspi.Accessible.GetRoleName"));
    std::vector<node> kids = children_in(call(n.dest, n.path, "org.a11y.atspi.Accessible.GetChildren"));
    if (role == "list" || role == "list box") {
      for (const node& item : kids)
        lines.push_back(quoted_text(call(item.dest, item.path, "org.freedesktop.DBus.Properties.Get",
                                         "org.a11y.atspi.Accessible Name")));
      return;
    }
    for (const node& k : kids) walk(k);
  };
  walk({dest, path});
  return lines;
}

std::string A11yBus::field_text(const std::string& title, const std::string& label) const {
  // Each call walks the windows afresh; of several fields with the same label the first counts. To
  // read many fields, one call of fields() is cheaper.
  for (const auto& [name, text] : fields(title))
    if (name == label) return text;
  return "";
}

std::vector<std::pair<std::string, std::string>> A11yBus::fields(const std::string& title) const {
  std::vector<std::pair<std::string, std::string>> found;
  std::function<void(const node&)> walk = [&](const node& n) {
    std::string role = quoted_text(call(n.dest, n.path, "org.a11y.atspi.Accessible.GetRoleName"));
    if (role == "text" || role == "entry") {
      std::string name = quoted_text(
          call(n.dest, n.path, "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible Name"));
      // A field without a label is passed over. GetText is given the range 0 to 1000, so a longer
      // text is cut there.
      if (!name.empty())
        found.push_back({name, quoted_text(call(n.dest, n.path, "org.a11y.atspi.Text.GetText", "0 1000"))});
      return;
    }
    if (role == "list" || role == "list box") return;  // no field among its lines, however many
    for (const node& k : children_in(call(n.dest, n.path, "org.a11y.atspi.Accessible.GetChildren"))) walk(k);
  };
  each_window([&](const std::string& name, const std::string& dest, const std::string& path) {
    if (name == title) walk({dest, path});
    // Going on after a match is what takes in every window of the title, where list_lines stops at
    // the first.
    return false;
  });
  return found;
}

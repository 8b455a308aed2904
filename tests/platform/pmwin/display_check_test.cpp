// The check WinInitialize makes before the toolkit connects: whether an X server answers on the
// display named by DISPLAY. A server the kernel lists as listening is found without a connection
// to it: a connection opened and closed without a word holds up the server's next client.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "pmwin/pmwin_toolkit.h"

namespace {

// A socket listening where an X server of display `number` listens (the abstract name), taking
// no connection unless one is made.
struct fake_server {
  int fd = -1;
  explicit fake_server(int number) {
    std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path + 1, path.data(), path.size());
    socklen_t len = (socklen_t)(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 && (bind(fd, (sockaddr*)&addr, len) != 0 || listen(fd, 4) != 0)) {
      close(fd);
      fd = -1;
    }
  }
  ~fake_server() {
    if (fd >= 0) close(fd);
  }
  // Whether a client connected since the socket was made.
  bool was_connected() const {
    int client = accept(fd, nullptr, nullptr);
    if (client >= 0) close(client);
    return client >= 0;
  }
};

TEST(DisplayCheckTest, AListeningServerIsFoundWithoutConnectingToIt) {
  const int number = 5000 + getpid() % 1000;
  fake_server server(number);
  ASSERT_GE(server.fd, 0) << std::strerror(errno);
  const std::string n = std::to_string(number);
  for (const std::string& display : {":" + n, ":" + n + ".0", "unix:" + n}) {
    EXPECT_TRUE(tk_x_display_answers(display)) << display;
    EXPECT_FALSE(server.was_connected()) << display;
  }
}

TEST(DisplayCheckTest, NoServerNoDisplay) {
  const int number = 6000 + getpid() % 1000;  // nothing listens there
  for (const std::string& display : {":" + std::to_string(number), std::string(), std::string("garbage")})
    EXPECT_FALSE(tk_x_display_answers(display)) << display;
  EXPECT_TRUE(tk_x_display_answers("otherhost:0"));  // another host's display is taken on trust
}

}  // namespace

// Addresses the game hands to the desktop's opener: only web pages and mail, never anything
// that could become a command or a local file.
#include "platform/system/device.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/core/debug.h"
#include "support/scratch_dir.h"

namespace fc {
namespace {

TEST(Device, OnlyWebAndMailAddressesAreOpened) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"mailto:support@example.org?subject=Hello", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"HTTPS://example.org", false},
      {"https://example.org/\nrm -rf /", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isAllowedUrl(c.url), c.allowed) << c.url;

  Debug debug;
  debug.setEcho(false);
  debug.setCapture(true);
  DesktopDevice device(debug);
  EXPECT_FALSE(device.openURL("file:///etc/passwd"));
  EXPECT_TRUE(debug.contains(
      "Refused to open address 'file:///etc/passwd': only http, https and mailto are opened"));
}

// The state letter of a process in /proc ('Z': ended, not reaped), or 0 when it is gone.
char processState(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  auto close = stat.rfind(')');
  return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

TEST(Device, TheOpenerGetsTheAddressAsOneArgumentAndIsReaped) {
  // An opener on PATH that writes down its process id and arguments.
  test::ScratchDir dir;
  dir.write(
      "xdg-open",
      "#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$$\" \"$#\" \"$1\" > \"$d/seen.tmp\" && "
      "mv \"$d/seen.tmp\" \"$d/seen\"\n");
  ASSERT_EQ(chmod((dir / "xdg-open").c_str(), 0755), 0);
  const std::string path = std::getenv("PATH");
  setenv("PATH", (dir.path().string() + ":" + path).c_str(), 1);

  Debug debug;
  debug.setEcho(false);
  DesktopDevice device(debug);
  const std::string url = "https://example.org/?q=a b;c&d=$(ls)'";
  const bool opened = device.openURL(url);
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(opened);
  for (int i = 0; i < 500 && !std::filesystem::exists(dir / "seen"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::istringstream seen(dir.read("seen"));
  std::string pid, count, arg;
  std::getline(seen, pid);
  std::getline(seen, count);
  std::getline(seen, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, url);

  // Once it ends it is reaped: no zombie stays, and SIGCHLD is left as it was.
  char state = 'R';
  for (int i = 0; i < 500 && (state = processState(pid)) != 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(state, 0) << "opener " << pid << " still in state " << state;
  struct sigaction now {};
  sigaction(SIGCHLD, nullptr, &now);
  EXPECT_NE(now.sa_handler, SIG_IGN);
}

}  // namespace
}  // namespace fc

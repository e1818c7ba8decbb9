// Addresses the game hands to the desktop's opener: only web pages and mail, never anything
// that could become a command or a local file.
#include "platform/system/device.h"

#include <gtest/gtest.h>

#include "platform/core/debug.h"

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

}  // namespace
}  // namespace fc

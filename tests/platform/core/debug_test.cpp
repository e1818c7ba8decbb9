// The debug log: a long run keeps only its newest lines, and a wait for a line looks at each
// line once, whichever thread logs it.
#include "platform/core/debug.h"

#include <gtest/gtest.h>

#include <thread>

namespace fc {
namespace {

using namespace std::chrono_literals;

class DebugTest : public testing::Test {
 protected:
  DebugTest() {
    debug.setEcho(false);
    debug.setCapture(true);
  }
  Debug debug;
};

TEST_F(DebugTest, ALimitedCaptureKeepsTheNewestLines) {
  debug.setCaptureLimit(3);
  for (int i = 0; i < 100000; ++i) debug.Log("line " + std::to_string(i));
  EXPECT_EQ(debug.lines(), (std::vector<std::string>{"line 99997", "line 99998", "line 99999"}));
  EXPECT_FALSE(debug.contains("line 0"));
}

TEST_F(DebugTest, AWaitFindsALineLoggedBeforeOrLaterOnAnotherThread) {
  debug.Log("Fetching data...");
  EXPECT_TRUE(debug.waitForLine("Fetching", std::chrono::steady_clock::now()));

  std::thread worker([&] {
    std::this_thread::sleep_for(50ms);
    for (int i = 0; i < 1000; ++i) debug.Log("noise");
    debug.Log("RemoteConfig::Fetch completed successfully!");
  });
  EXPECT_TRUE(debug.waitForLine("Fetch completed", std::chrono::steady_clock::now() + 30s));
  worker.join();
  EXPECT_FALSE(debug.waitForLine("never logged", std::chrono::steady_clock::now() + 20ms));
}

}  // namespace
}  // namespace fc

#include "platform/outside/event_log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/outside/local_analytics_service.h"
#include "platform/outside/local_social_sdk.h"
#include "support/scratch_dir.h"

namespace fc {
namespace {

using nlohmann::json;

class EventLogTest : public testing::Test {
 protected:
  EventLogTest() {
    debug.setEcho(false);
    debug.setCapture(true);
  }

  std::vector<json> events() const {
    std::vector<json> out;
    std::istringstream lines(dir.read("events.jsonl"));
    for (std::string line; std::getline(lines, line);) out.push_back(json::parse(line));
    return out;
  }

  test::ScratchDir dir;
  SettableClock clock;
  Debug debug;
};

TEST_F(EventLogTest, EveryTextSurvivesAsOneLineOfJson) {
  EventLog log(dir.path(), clock, debug);
  const std::string typed = "Kate \"K\"\nO'Neil \\ Ünïcødé 名前 ☺";
  log.append("analytics", "PlayerNameSet_" + typed, std::nullopt, {});
  log.append("social", "chapter_started", 1.0, {{"ChapterNo", typed}, {"Chapter", "Chapter"}});

  auto all = events();
  ASSERT_EQ(all.size(), 2u);  // the typed newline did not split a line
  EXPECT_EQ(all[0]["service"], "analytics");
  EXPECT_EQ(all[0]["name"], "PlayerNameSet_" + typed);
  EXPECT_EQ(all[0]["time"], "2027-01-01T00:00:00.000Z");
  EXPECT_TRUE(all[0]["value"].is_null());
  EXPECT_EQ(all[0]["parameters"], json::object());
  EXPECT_EQ(all[1]["value"], 1.0);
  EXPECT_EQ(all[1]["parameters"]["ChapterNo"], typed);
  EXPECT_TRUE(debug.lines().empty());
}

TEST_F(EventLogTest, BytesThatAreNotUtf8AreReplacedNotFatal) {
  EventLog log(dir.path(), clock, debug);
  EXPECT_NO_THROW(log.append("analytics", std::string("bad\xff\xfe") + "name", std::nullopt, {}));
  auto all = events();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]["name"], "bad\xEF\xBF\xBD\xEF\xBF\xBDname");
}

TEST_F(EventLogTest, AppendsToTheEventsOfAnEarlierRun) {
  { EventLog(dir.path(), clock, debug).append("analytics", "first", std::nullopt, {}); }
  { EventLog(dir.path(), clock, debug).append("analytics", "second", std::nullopt, {}); }
  auto all = events();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]["name"], "second");
}

TEST_F(EventLogTest, AnUnwritableFileCostsOneLogLineAndNeverThrows) {
  std::filesystem::create_directory(dir / "events.jsonl");  // even root cannot open it as a file
  EventLog log(dir.path(), clock, debug);
  EXPECT_NO_THROW(log.append("analytics", "Home", std::nullopt, {}));
  EXPECT_NO_THROW(log.append("analytics", "Synopsis", std::nullopt, {}));
  auto lines = debug.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("EventLog:", 0), 0u);
}

TEST_F(EventLogTest, LocalServicesWriteTheirEvents) {
  EventLog log(dir.path(), clock, debug);
  std::vector<std::function<void()>> nextFrame;
  LocalAnalyticsService analytics(log);
  LocalSocialSdk social(log, [&](std::function<void()> call) { nextFrame.push_back(call); });

  analytics.logEvent("Home");
  bool initDone = false;
  social.init([&] {
    initDone = true;
    social.activateApp();
  });
  // Initialisation completes a frame later, never inside init.
  EXPECT_FALSE(social.isInitialized());
  EXPECT_THROW(social.logAppEvent("early", 1.0f, {}), std::logic_error);
  ASSERT_EQ(nextFrame.size(), 1u);
  nextFrame[0]();
  EXPECT_TRUE(initDone);
  EXPECT_TRUE(social.isInitialized());
  social.logAppEvent("chapter_completed", 0.1f, {{"ChapterNo", "3"}});

  auto all = events();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]["service"], "analytics");
  EXPECT_EQ(all[0]["name"], "Home");
  EXPECT_EQ(all[1]["service"], "social");
  EXPECT_EQ(all[1]["name"], "activate_app");
  EXPECT_EQ(all[2]["value"], 0.1);  // the float's own decimal, not 0.10000000149...
  EXPECT_EQ(all[2]["parameters"]["ChapterNo"], "3");
}

TEST_F(EventLogTest, AnInitCompletionQueuedPastTheSdkDoesNothing) {
  EventLog log(dir.path(), clock, debug);
  std::vector<std::function<void()>> nextFrame;
  bool called = false;
  {
    LocalSocialSdk social(log, [&](std::function<void()> call) { nextFrame.push_back(call); });
    social.init([&] { called = true; });
  }
  ASSERT_EQ(nextFrame.size(), 1u);
  nextFrame[0]();
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace fc

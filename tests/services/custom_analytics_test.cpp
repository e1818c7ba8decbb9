/*
 * Checks that each CustomAnalytics operation reaches both the analytics service and the social
 * SDK, and that a failure of either never reaches the caller. One table pairs each operation with
 * what the two services should record, and three parameterised tests run it with both working,
 * with analytics throwing and with the SDK throwing. A last test uses the local SDK before its
 * initialisation has completed.
 */
#include "services/custom_analytics.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/outside/event_log.h"
#include "platform/outside/local_social_sdk.h"
#include "support/case_name.h"
#include "support/fake_services.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

using AppEvent = RecordingSocialSdk::AppEvent;

// PrintTo makes the test framework show a case by its name instead of dumping its bytes.
struct Call {
  const char* name;
  std::function<void(CustomAnalytics&)> send;
  std::string analyticsEvent;
  AppEvent appEvent;
  friend void PrintTo(const Call& c, std::ostream* os) { *os << c.name; }
};

// The chapter number travels differently to each service: logLevelStarted("7") puts it in the
// analytics name, "chapter_started_7", but sends the SDK "chapter_started" with ChapterNo "7" as a
// parameter. A design event keeps one name for both.
const Call kCalls[] = {
    {"LevelStarted",
     [](CustomAnalytics& a) { a.logLevelStarted("7"); },
     "chapter_started_7",
     {"chapter_started", 1.0f, {{"Chapter", "Chapter"}, {"ChapterNo", "7"}}}},
    {"LevelCompleted",
     [](CustomAnalytics& a) { a.logLevelCompleted("15"); },
     "chapter_completed_15",
     {"chapter_completed", 1.0f, {{"Chapter", "Chapter"}, {"ChapterNo", "15"}}}},
    {"DesignEvent",
     [](CustomAnalytics& a) { a.logDesignEvent("Chapter_3_Pause"); },
     "Chapter_3_Pause",
     {"Chapter_3_Pause", 1.0f, {}}},
};

class CustomAnalyticsTest : public testing::TestWithParam<Call>, protected FakeServices {
 protected:
  CustomAnalyticsTest() {
    debug.setEcho(false);
    debug.setCapture(true);
  }

  CustomAnalytics custom{services};
};

TEST_P(CustomAnalyticsTest, SendsTheEventToBothServices) {
  GetParam().send(custom);
  // Comparing the whole record also rules out an event sent twice.
  EXPECT_EQ(analytics.events, std::vector<std::string>{GetParam().analyticsEvent});
  EXPECT_EQ(social.appEvents, std::vector<AppEvent>{GetParam().appEvent});
  EXPECT_TRUE(debug.lines().empty());
}

TEST_P(CustomAnalyticsTest, AFailingAnalyticsServiceIsIgnoredAndTheAppEventStillGoes) {
  analytics.setThrowing(true);
  EXPECT_NO_THROW(GetParam().send(custom));
  EXPECT_EQ(social.appEvents, std::vector<AppEvent>{GetParam().appEvent});
  // A failure of analytics is silent, unlike one of the SDK, which is logged.
  EXPECT_TRUE(debug.lines().empty());
}

TEST_P(CustomAnalyticsTest, AFailingSocialSdkCostsOneLogLineAndNothingElse) {
  social.setThrowing(true);
  EXPECT_NO_THROW(GetParam().send(custom));
  EXPECT_EQ(analytics.events, std::vector<std::string>{GetParam().analyticsEvent});
  auto lines = debug.lines();
  ASSERT_EQ(lines.size(), 1u);
  // The line has to name the event that was lost.
  EXPECT_NE(lines[0].find(GetParam().appEvent.name), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Operations, CustomAnalyticsTest, testing::ValuesIn(kCalls),
                         test::CaseName());

// The real local SDK refuses events before its initialisation has completed; the caller goes on.
TEST(CustomAnalyticsLocal, AnSdkNotYetInitialisedDoesNotStopTheCaller) {
  test::ScratchDir dir;
  SettableClock clock;
  Debug debug;
  debug.setEcho(false);
  debug.setCapture(true);
  EventLog events(dir.path(), clock, debug);
  FakeRemoteConfig config;
  RecordingAnalytics analytics;
  // The posting function drops every call, so an initialisation could never complete here.
  LocalSocialSdk social(events, [](std::function<void()>) {});
  ServiceContext services{debug, clock, config, analytics, social};

  EXPECT_NO_THROW(CustomAnalytics(services).logLevelStarted("1"));
  EXPECT_EQ(analytics.events, std::vector<std::string>{"chapter_started_1"});
  EXPECT_EQ(debug.lines().size(), 1u);
}

}  // namespace
}  // namespace fc::test

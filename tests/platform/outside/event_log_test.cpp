/*
 * Checks the append-only event file, events.jsonl, by writing through EventLog or the two local
 * services and parsing the file back line by line. The fixture shares one folder, clock and
 * captured Debug, so a test can compare both the recorded events and what was logged about them.
 * Tests that need an earlier run's file, or one that cannot be opened, prepare the folder before
 * making the log. The later ones cut a line short, through a prepared file or a full disk, and
 * check that the events around it stay whole.
 */
#include "platform/outside/event_log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/outside/local_analytics_service.h"
#include "platform/outside/local_social_sdk.h"
#include "support/case_name.h"
#include "support/full_disk.h"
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

  // Reads the file afresh and parses it line by line, so a line holding part of an event, or two
  // events run together, throws and fails the test.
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
  // The quotes, backslash and newline need escaping in JSON, and the other letters take several
  // bytes in UTF-8. The same text goes into a name and into a parameter's value.
  const std::string typed = "Kate \"K\"\nO'Neil \\ Ünïcødé 名前 ☺";
  log.append("analytics", "PlayerNameSet_" + typed, std::nullopt, {});
  log.append("social", "chapter_started", 1.0, {{"ChapterNo", typed}, {"Chapter", "Chapter"}});

  auto all = events();
  ASSERT_EQ(all.size(), 2u);  // the typed newline did not split a line
  EXPECT_EQ(all[0]["service"], "analytics");
  EXPECT_EQ(all[0]["name"], "PlayerNameSet_" + typed);
  EXPECT_EQ(all[0]["time"], "2027-01-01T00:00:00.000Z");
  // Keys stay in the line when there is nothing to record: no value is written as null, no
  // parameters as an empty object.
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
  // Each of the two bad bytes becomes one U+FFFD, which is EF BF BD in UTF-8.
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
  // Both appends failed, but only one line was logged, so a lasting fault does not flood the log.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("EventLog:", 0), 0u);
}

TEST_F(EventLogTest, LocalServicesWriteTheirEvents) {
  EventLog log(dir.path(), clock, debug);
  // Holds the calls meant for the next frame; the test runs them by hand and so decides when that
  // frame comes.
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
  // Throws without recording anything, which the count of three events further down confirms.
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
  // Destroying the SDK leaves its queued call behind, so the call itself has to notice that the
  // SDK is gone before it touches it or runs the callback.
  ASSERT_EQ(nextFrame.size(), 1u);
  nextFrame[0]();
  EXPECT_FALSE(called);
}

// How the file of an earlier run may end; the next run's first event starts a line of its own.
struct Ending {
  const char* name;
  std::string before;              // the file as the earlier run left it
  std::vector<std::string> names;  // the events afterwards, by name
  std::string logged;              // the line about the cut, if any
  friend void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }
};

// Ends with a newline, which is what marks a line as complete; text after the last newline counts
// as cut.
const std::string kFirst =
    R"({"service":"analytics","name":"first","time":"x","value":null,"parameters":{}})"
    "\n";

class EventLogEnding : public EventLogTest, public testing::WithParamInterface<Ending> {};

TEST_P(EventLogEnding, NeverLetsALineStartInsideAnother) {
  dir.write("events.jsonl", GetParam().before);
  EventLog log(dir.path(), clock, debug);
  log.append("analytics", "next", std::nullopt, {});
  std::vector<std::string> names;
  for (const auto& e : events()) names.push_back(e["name"]);
  EXPECT_EQ(names, GetParam().names);
  std::string logged = GetParam().logged;
  if (auto at = logged.find("{file}"); at != std::string::npos)
    logged.replace(at, 6, (dir / "events.jsonl").string());
  EXPECT_EQ(debug.lines(),
            logged.empty() ? std::vector<std::string>{} : std::vector<std::string>{logged});
}

// The byte counts cover just the text after the last newline: {"service":"analy is 17 characters
// and {"service" is 10. The last case has 10,000 bytes to go back over before the newline is
// found.
INSTANTIATE_TEST_SUITE_P(
    Endings, EventLogEnding,
    testing::Values(Ending{"Empty", "", {"next"}, ""},
                    Ending{"CompleteLines", kFirst, {"first", "next"}, ""},
                    Ending{"CutAfterACompleteLine",
                           kFirst + R"({"service":"analy)",
                           {"first", "next"},
                           "EventLog: {file} ended in a cut line; removed its 17 bytes"},
                    Ending{"OnlyACutLine",
                           R"({"service")",
                           {"next"},
                           "EventLog: {file} ended in a cut line; removed its 10 bytes"},
                    Ending{"CutLineLongerThanTheReadBack",
                           kFirst + std::string(10000, 'x'),
                           {"first", "next"},
                           "EventLog: {file} ended in a cut line; removed its 10000 bytes"}),
    test::CaseName());

// The disk fills in the middle of an event: the part written is taken back, the next event
// (with room again) is written whole, and the log says when recording stopped and started.
TEST_F(EventLogTest, AnEventCutByAFullDiskIsTakenBackAndTheNextOneIsWritten) {
  EventLog log(dir.path(), clock, debug);
  log.append("analytics", "first", std::nullopt, {});
  const auto size = std::filesystem::file_size(dir / "events.jsonl");
  {
    test::FullDisk full(size + 10);  // room for 10 bytes of the next line
    log.append("analytics", "lost", std::nullopt, {});
    // Fails like the one before it but adds no log line; a single message covers both.
    log.append("analytics", "lost too", std::nullopt, {});
  }
  EXPECT_EQ(std::filesystem::file_size(dir / "events.jsonl"), size);
  log.append("analytics", "third", std::nullopt, {});
  auto all = events();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]["name"], "third");
  const std::string file = (dir / "events.jsonl").string();
  // File too large is the system's text for a write past the permitted file size.
  EXPECT_EQ(debug.lines(),
            (std::vector<std::string>{"EventLog: events not recorded: " + file + ": File too large",
                                      "EventLog: events recorded again in " + file}));
}

}  // namespace
}  // namespace fc

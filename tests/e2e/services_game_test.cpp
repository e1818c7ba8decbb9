// The outside services inside a running game: the fetch at start-up, fetched values, a slow
// source and the events file.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/driver.h"
#include "platform/core/debug.h"
#include "platform/outside/config_value.h"
#include "services/ads_manager.h"
#include "services/custom_analytics.h"
#include "services/remote_values.h"
#include "support/fake_services.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

// A game on a data folder whose remote values come from a file (slowly, if asked).
Driver::Options withRemoteSource(const ScratchDir& dir, const std::string& json,
                                 std::chrono::milliseconds delay = {}) {
  dir.write("remote.json", json);
  Driver::Options o;
  o.dataDir = dir.path();
  o.remoteConfig = dir / "remote.json";
  o.remoteConfigDelay = delay;
  return o;
}

// Steps frames until a log line holding `text` appears (the fetch ends on its own thread, in
// real time); the number of frames it took, or -1 after 10 s.
int framesUntilLog(Driver& d, const std::string& text) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int frames = 0; std::chrono::steady_clock::now() < until; ++frames) {
    for (const auto& l : d.log().lines())
      if (l.find(text) != std::string::npos) return frames;
    d.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return -1;
}

TEST(ServicesInTheGame, FetchedValuesAnswerAfterStartUp) {
  ScratchDir dir;
  Driver d(withRemoteSource(dir, R"({"AdDelay": 0})"));
  ASSERT_GE(framesUntilLog(d, "RemoteConfig::Remote data loaded and ready"), 0);
  EXPECT_EQ(RemoteValues::Instance(d.rt()).getRemoteValue("AdDelay").asDouble(), 0.0);
  EXPECT_TRUE(d.log().contains("Getting Remote Value for Key: AdDelay Value:0"));
}

TEST(ServicesInTheGame, OneAdManagerPerRunStartsTheRemoteValuesOnce) {
  FakeClients fakes;
  Driver::Options o;
  o.outside = fakes.clients();
  Driver d(o);
  d.advance(0.5);
  EXPECT_EQ(d.log().count("RemoteConfig::Fetching data..."), 1u);
  EXPECT_EQ(fakes.social.activations, 1);
  d.rt().loadScene(0);  // the startup scene again, with its own ad manager
  d.advance(0.5);
  EXPECT_EQ(d.log().count("RemoteConfig::Fetching data..."), 1u);
  EXPECT_EQ(fakes.social.activations, 1);
  d.pause();
  d.advance(0.1);
  EXPECT_EQ(fakes.social.activations, 1);
  d.resume();
  d.advance(0.1);
  EXPECT_EQ(fakes.social.activations, 2);
}

TEST(ServicesInTheGame, ASlowSourceDoesNotHoldTheFrames) {
  ScratchDir dir;
  Driver d(withRemoteSource(dir, R"({"AdDelay": 30})", std::chrono::milliseconds(2000)));
  // Frames go on while the fetch sleeps on its worker: the game reaches its first screen
  // and counts many frames before the fetch ends.
  int frames = framesUntilLog(d, "RemoteConfig::Fetch completed successfully!");
  EXPECT_GT(frames, 30);
  EXPECT_EQ(d.dump()["currentState"], "LoadingPanel");
}

}  // namespace
}  // namespace fc::test

namespace fc::test {
namespace {

// Until the screens send their events, a stand-in caller does what each of them will:
// ask for consent, then send.
std::string eventsAfterARun(int consentWithdrawn) {
  ScratchDir dir;
  {
    Driver::Options o;
    o.dataDir = dir.path();
    Driver d(o);
    d.game().settings().setInt("IsConsentWithDraw", consentWithdrawn);
    d.advance(0.5);
    if (CustomAnalytics::ConsentGiven(d.rt())) {
      CustomAnalytics::Instance(d.rt()).logDesignEvent("Home");
      CustomAnalytics::Instance(d.rt()).logLevelStarted("3");
    }
  }
  return dir.read("events.jsonl");
}

TEST(ServicesInTheGame, EventsReachTheEventsFileOnlyWithConsent) {
  std::string given = eventsAfterARun(0);
  for (const char* part :
       {R"("service":"analytics","name":"Home")", R"("service":"social","name":"Home")",
        R"("name":"chapter_started_3")", R"("ChapterNo":"3")"})
    EXPECT_NE(given.find(part), std::string::npos) << part << "\n" << given;
  std::string withdrawn = eventsAfterARun(1);
  EXPECT_EQ(withdrawn.find(R"("service":"analytics")"), std::string::npos) << withdrawn;
  EXPECT_EQ(withdrawn.find("Home"), std::string::npos) << withdrawn;
}

}  // namespace
}  // namespace fc::test

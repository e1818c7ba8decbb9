// The outside services inside a running game: the fetch at start-up, fetched values, a slow
// source and the events file.
#include <gtest/gtest.h>

#include "game/driver.h"
#include "platform/config_value.h"
#include "platform/debug.h"
#include "platform/fake_services.h"
#include "services/ads_manager.h"
#include "services/custom_analytics.h"
#include "services/remote_values.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

TEST(ServicesInTheGame, FetchedValuesAnswerAfterStartUp) {
  ScratchDir dir;
  dir.write("remote.json", R"({"AdDelay": 0})");
  Driver::Options o;
  o.dataDir = dir.path();
  o.remoteConfig = dir / "remote.json";
  Driver d(o);
  for (int i = 0; i < 600 && !d.log().contains("RemoteConfig::Fetch completed successfully!"); ++i)
    d.frame();
  for (int i = 0; i < 600 && d.log().count("RemoteConfig::Fetch completed successfully!") &&
                  RemoteValues::Instance(d.rt()).getRemoteValue("AdDelay").asDouble() != 0;
       ++i)
    d.frame();
  EXPECT_EQ(RemoteValues::Instance(d.rt()).getRemoteValue("AdDelay").asDouble(), 0.0);
  EXPECT_TRUE(d.log().contains("Getting Remote Value for Key: AdDelay Value:0"));
}

TEST(ServicesInTheGame, OneAdManagerPerRunStartsTheRemoteValuesOnce) {
  Driver d({});
  d.advance(0.5);
  EXPECT_EQ(d.log().count("RemoteConfig::Fetching data..."), 1u);
  EXPECT_EQ(d.game().recordingSocial()->activations, 1);
  d.rt().loadScene(0);  // the startup scene again, with its own ad manager
  d.advance(0.5);
  EXPECT_EQ(d.log().count("RemoteConfig::Fetching data..."), 1u);
  EXPECT_EQ(d.game().recordingSocial()->activations, 1);
  d.pause();
  d.advance(0.1);
  EXPECT_EQ(d.game().recordingSocial()->activations, 1);
  d.resume();
  d.advance(0.1);
  EXPECT_EQ(d.game().recordingSocial()->activations, 2);
}

TEST(ServicesInTheGame, ASlowSourceDoesNotHoldTheFrames) {
  ScratchDir dir;
  dir.write("remote.json", R"({"AdDelay": 30})");
  Driver::Options o;
  o.dataDir = dir.path();
  o.remoteConfig = dir / "remote.json";
  o.remoteConfigDelay = std::chrono::milliseconds(2000);
  Driver d(o);
  // Frames go on while the fetch sleeps on its worker: the game reaches its first screen
  // and counts many frames before the fetch ends.
  int frames = 0;
  while (!d.log().contains("RemoteConfig::Fetch completed successfully!") && frames < 100000) {
    d.frame();
    ++frames;
  }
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
  for (const char* part : {R"("service":"analytics","name":"Home")", R"("service":"social","name":"Home")",
                           R"("name":"chapter_started_3")", R"("ChapterNo":"3")"})
    EXPECT_NE(given.find(part), std::string::npos) << part << "\n" << given;
  std::string withdrawn = eventsAfterARun(1);
  EXPECT_EQ(withdrawn.find(R"("service":"analytics")"), std::string::npos) << withdrawn;
  EXPECT_EQ(withdrawn.find("Home"), std::string::npos) << withdrawn;
}

}  // namespace
}  // namespace fc::test

/*
 * Runs AdsManager inside a Runtime whose two scenes each create one, and checks that a single
 * manager per run starts the social SDK and the remote values. The fakes record what they are
 * asked, while the manager's registration and the remote values are looked up by Runtime. Time
 * moves only by step(): a manager registers when its scene is built, does its start duties in the
 * next frame, and a scene change takes effect at the end of a frame. The number of steps before a
 * check therefore matters. The last test puts the local SDK in place of the fake and reads the
 * event log it writes.
 */
#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/outside/event_log.h"
#include "platform/outside/local_social_sdk.h"
#include "services/remote_values.h"
#include "support/fake_services.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

// Both scenes carry an ad manager, as a scene of the layout would; only the first of the run
// may live.
class AdsManagerTest : public testing::Test, protected FakeServices {
 protected:
  // Clock, services, class and scenes must all be in place before a scene starts, because the
  // scene builds the manager. Holding the fetches keeps them from completing during a test.
  AdsManagerTest() : rt(debug) {
    debug.setEcho(false);
    debug.setCapture(true);
    config.holdFetches(true);
    rt.platform().clock = &clock;
    rt.platform().services = &services;
    rt.registerClass<AdsManager>("AdsManager");
    auto withManager = [](Runtime& r) { r.createObject("AdsManager")->addComponent<AdsManager>(); };
    rt.registerScene(0, "Startup", withManager);
    rt.registerScene(1, "Main", withManager);
  }

  AdsManager* registered() { return AdsManager::classWide(rt)._instance.get(); }
  // An object marked for destruction may still be among the roots, so it is left out of the count.
  int managersAlive() const {
    int n = 0;
    for (Object* root : rt.roots())
      if (root->getComponent<AdsManager>() && !root->destroyPending()) ++n;
    return n;
  }

  // Declared here and not in the base, so it is destroyed before FakeServices, whose debug, clock
  // and services it refers to.
  Runtime rt;
};

TEST_F(AdsManagerTest, TheFirstManagerRegistersAndStartsTheServicesOnce) {
  rt.startWithScene(0);
  ASSERT_NE(registered(), nullptr);
  // Without this the manager would go with its scene at the next load.
  EXPECT_TRUE(registered()->object().keptAcrossLoads());
  EXPECT_EQ(social.activations, 0);  // start duties wait for the first frame

  rt.step(0.1);
  EXPECT_EQ(social.activations, 1);
  // The fake SDK begins initialised, so the manager activates it without asking for an init.
  EXPECT_EQ(social.initCalls, 0);
  EXPECT_TRUE(RemoteValues::Instance(rt).is_initialized);
  EXPECT_EQ(RemoteValues::Instance(rt).Time1ForAds, clock.nowUtc());
  EXPECT_EQ(config.fetchExpirations.size(), 1u);
  EXPECT_EQ(rt.errorCount(), 0u);
}

TEST_F(AdsManagerTest, AnUninitialisedSdkIsInitialisedAndActivatesWhenReady) {
  // Has to come before the first step, in which the manager looks at the SDK.
  social.setInitialized(false);
  rt.startWithScene(0);
  rt.step(0.1);
  EXPECT_EQ(social.initCalls, 1);
  EXPECT_EQ(social.activations, 0);
  EXPECT_TRUE(RemoteValues::Instance(rt).is_initialized);  // does not wait for the SDK
  social.completeInit();
  EXPECT_EQ(social.activations, 1);
}

TEST_F(AdsManagerTest, ALaterCopyIsDestroyedAtOnceAndDoesNothing) {
  rt.startWithScene(0);
  rt.step(0.1);
  AdsManager* first = registered();
  UtcTime clockStarted = RemoteValues::Instance(rt).Time1ForAds;

  // Makes a second start visible: it would stamp Time1ForAds 30 s later than clockStarted.
  clock.advance(std::chrono::seconds(30));
  // Scene 1 brings a copy from another scene, and scene 0 then one from the scene the first
  // manager came from.
  for (int scene : {1, 0}) {
    rt.loadScene(scene);
    rt.step(0.1);  // the switch at the end of this frame brings the copy
    EXPECT_EQ(managersAlive(), 1);
    rt.step(0.1);  // the copy would have started here
    rt.step(0.1);
    EXPECT_EQ(registered(), first);
    EXPECT_EQ(managersAlive(), 1);
  }
  EXPECT_EQ(social.activations, 1);
  EXPECT_EQ(config.setDefaultsCalls, 1);
  EXPECT_EQ(RemoteValues::Instance(rt).Time1ForAds, clockStarted);
}

TEST_F(AdsManagerTest, ResumingActivatesAndPausingDoesNot) {
  rt.startWithScene(0);
  rt.step(0.1);
  // Queued only; the manager hears of it in the next step.
  rt.queuePause(true);
  rt.step(0.1);
  EXPECT_EQ(social.activations, 1);
  rt.queuePause(false);
  rt.step(0.1);
  EXPECT_EQ(social.activations, 2);

  // Not initialised at resume: the activation follows the initialisation.
  social.setInitialized(false);
  // Both changes fall in one frame, and the resume must still be acted on.
  rt.queuePause(true);
  rt.queuePause(false);
  rt.step(0.1);
  EXPECT_EQ(social.initCalls, 1);
  EXPECT_EQ(social.activations, 2);
  social.completeInit();
  EXPECT_EQ(social.activations, 3);
}

TEST_F(AdsManagerTest, AFailingSdkDoesNotKeepTheRemoteValuesFromStarting) {
  social.setThrowing(true);
  rt.startWithScene(0);
  rt.step(0.1);
  EXPECT_TRUE(RemoteValues::Instance(rt).is_initialized);
  // The manager deals with the SDK's exception itself: it leaves one log line and no runtime
  // error.
  EXPECT_EQ(rt.errorCount(), 0u);
  EXPECT_EQ(debug.count("AdsManager: app activation not reported: social SDK failed in "
                        "activateApp"),
            1u);
}

TEST_F(AdsManagerTest, ClassWideStateBelongsToOneRun) {
  rt.startWithScene(0);
  rt.step(0.1);
  // Any value but 0 would do; it tells this run's state from the fresh state of the other.
  AdsManager::classWide(rt).count = 2;

  Debug otherDebug;
  otherDebug.setEcho(false);
  Runtime otherRun(otherDebug);
  EXPECT_EQ(AdsManager::classWide(otherRun).count, 0);
  EXPECT_FALSE(AdsManager::classWide(otherRun)._instance);
  EXPECT_EQ(AdsManager::classWide(rt).count, 2);
}

TEST_F(AdsManagerTest, ARemovedManagerLeavesRoomForTheNextOne) {
  rt.startWithScene(0);
  rt.step(0.1);
  rt.destroy(&registered()->object());
  // The destruction is carried out in this step; after it the registration reads as null, so the
  // manager of scene 1 can take the place.
  rt.step(0.1);
  EXPECT_EQ(registered(), nullptr);
  rt.loadScene(1);
  rt.step(0.1);
  EXPECT_NE(registered(), nullptr);
  EXPECT_EQ(managersAlive(), 1);
}

// With the local SDK, initialisation completes through the runtime's posted calls.
TEST(AdsManagerLocal, TheLocalSdkActivatesOneFrameAfterItsInit) {
  test::ScratchDir dir;
  SettableClock clock;
  Debug debug;
  debug.setEcho(false);
  EventLog events(dir.path(), clock, debug);
  // The SDK needs a way to post before the Runtime exists, so it gets a reference to this pointer.
  // It must be filled in before the first step, where the init posts its completion.
  Runtime* poster = nullptr;
  LocalSocialSdk social(events,
                        [&poster](std::function<void()> call) { poster->post(std::move(call)); });
  FakeRemoteConfig config;
  config.holdFetches(true);
  RecordingAnalytics analytics;
  ServiceContext services{debug, clock, config, analytics, social};
  Runtime rt(debug);  // last: it goes first, with the RemoteValues that refer to the services
  poster = &rt;
  rt.platform().clock = &clock;
  rt.platform().services = &services;
  rt.registerClass<AdsManager>("AdsManager");
  rt.registerScene(0, "Startup",
                   [](Runtime& r) { r.createObject("AdsManager")->addComponent<AdsManager>(); });

  rt.startWithScene(0);
  rt.step(0.1);  // start: init asked
  EXPECT_FALSE(social.isInitialized());
  EXPECT_EQ(dir.read("events.jsonl"), "");
  rt.step(0.1);  // posted completion
  EXPECT_TRUE(social.isInitialized());
  // parse() accepts exactly one JSON value, so a second logged event would fail here too.
  auto event = nlohmann::json::parse(dir.read("events.jsonl"));
  EXPECT_EQ(event["service"], "social");
  EXPECT_EQ(event["name"], "activate_app");
  EXPECT_EQ(rt.errorCount(), 0u);
}

}  // namespace
}  // namespace fc::test

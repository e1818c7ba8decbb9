// The frame order, component life, delayed calls, routines, handles and scene loads of the
// runtime.
#include "platform/core/runtime.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/class_builder.h"
#include "platform/core/debug.h"

namespace fc {
namespace {

// Reached through a global because addComponent builds the probe with no arguments, so the test
// cannot hand it a trace.
std::vector<std::string>* gTrace = nullptr;  // set per test; the probe writes its calls here

// Writes the life callbacks and operations it receives as tag.event, so a test compares one list
// to check both what ran and in which order.
class Probe : public Component {
 public:
  std::string tag = "p";
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  // Silent by default, so a trace over many frames holds the events and not one update a frame.
  void update() override {
    if (traceUpdates) note("update");
  }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onApplicationPause(bool p) override { note(p ? "pause" : "resume"); }
  void Ping() { note("ping@" + std::to_string(runtime().time()).substr(0, 4)); }
  void Say(const std::string& s) { note("say:" + s); }
  void Count(int n) { note("count:" + std::to_string(n)); }
  // Stops at each co_await and goes on in a later frame: r0 at once, r1 when 0.5 s of game time is
  // over, r2 one frame after that, since wait(0) still gives up the frame.
  Routine Steps() {
    note("r0");
    co_await wait(0.5);
    note("r1");
    co_await wait(0);
    note("r2");
  }
  bool traceUpdates = false;
  static void describe(ClassBuilder<Probe>& c) {
    c.op("Ping", &Probe::Ping).op("Say", &Probe::Say).op("Count", &Probe::Count);
  }

 private:
  void note(const std::string& s) {
    if (gTrace) gTrace->push_back(tag + "." + s);
  }
};

class RuntimeTest : public ::testing::Test {
 protected:
  RuntimeTest() : rt(debug) {
    debug.setEcho(false);
    debug.setCapture(true);
    gTrace = &trace;
    rt.registerClass<Probe>("Probe");
  }
  // Cleared before the members go: rt is destroyed after this body, and a probe that reported
  // during that teardown would find no trace to write to.
  ~RuntimeTest() override { gTrace = nullptr; }
  // The default step of 0.1 s lets frame counts be read as time: 5 frames are 0.5 s.
  void frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) rt.step(dt);
  }
  Debug debug;
  std::vector<std::string> trace;
  Runtime rt;
};

TEST_F(RuntimeTest, LifeOrderAwakeEnableThenStartNextFrame) {
  Object* o = rt.createObject("A");
  o->addComponent<Probe>();
  EXPECT_EQ(trace, (std::vector<std::string>{"p.awake", "p.enable"}));
  frames(1);
  EXPECT_EQ(trace.back(), "p.start");
  // Hiding and showing runs disable and enable again, but not a second start.
  o->setActive(false);
  o->setActive(true);
  rt.destroy(o);
  EXPECT_TRUE(o->ref());  // alive until the end of the frame
  // Taken before the frame that ends the object: afterwards o must not be used, and only the
  // handle may be asked.
  Ref<Object> ref = o->ref();
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.awake", "p.enable", "p.start", "p.disable",
                                             "p.enable", "p.disable", "p.destroy"}));
}

TEST_F(RuntimeTest, StartWaitsForFirstActiveFrame) {
  Object* o = rt.createObject("A");
  o->setActive(false);
  // Awake does not wait for the object to be shown; enable and start do.
  o->addComponent<Probe>();
  frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.awake"}));
  o->setActive(true);
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.awake", "p.enable", "p.start"}));
}

TEST_F(RuntimeTest, TheNextWakeIsAPendingStartOrTheNextDueCallNotAHiddenObject) {
  Object* shown = rt.createObject("Shown");
  auto* p = shown->addComponent<Probe>();
  Object* hidden = rt.createObject("Hidden");
  hidden->setActive(false);
  hidden->addComponent<Probe>();
  EXPECT_EQ(rt.nextWakeTime(), rt.time());  // the shown probe starts in the next frame
  frames(1);
  // Infinity means nothing is due: the hidden probe still has its start ahead, but that does not
  // count until it is shown.
  EXPECT_EQ(rt.nextWakeTime(), std::numeric_limits<double>::infinity());
  p->invoke("Ping", 2);
  EXPECT_NEAR(rt.nextWakeTime(), rt.time() + 2, 1e-9);
  hidden->setActive(true);
  EXPECT_EQ(rt.nextWakeTime(), rt.time());
}

TEST_F(RuntimeTest, DelayedCallsRunOnGameTimeAndWhileHidden) {
  Object* o = rt.createObject("A");
  auto* p = o->addComponent<Probe>();
  // A call is made in the first frame that reaches its due time: with 0.1 s steps, 0.25 is reached
  // at 0.3, and 0.1 in the first frame.
  p->invoke("Ping", 0.25);
  p->invoke("Say", 0.1, "hi");
  p->invokeRepeating("Count", 0.3, 1.0);  // no argument: parse of "" fails -> logged
  o->setActive(false);
  trace.clear();
  frames(3);  // t = 0.3
  EXPECT_EQ(trace, (std::vector<std::string>{"p.say:hi", "p.ping@0.30"}));
  EXPECT_TRUE(debug.contains("Probe.Count: bad argument ''"));
  rt.setTimeScale(0);
  frames(50);
  EXPECT_EQ(trace.size(), 2u);  // game time stands still
  // The failed call did not end the repetition; the next one is still pending, a second after the
  // first.
  EXPECT_TRUE(p->isInvoking("Count"));
  p->cancelInvoke("Count");
  EXPECT_FALSE(p->isInvoking("Count"));
  rt.setTimeScale(1);
  // An unknown name is reported by invoke itself: no frame runs before the check.
  p->invoke("Nope", 0);
  EXPECT_TRUE(debug.contains("Trying to invoke Probe.Nope which has no such operation"));
}

TEST_F(RuntimeTest, DelayedCallsEndWithTheirObject) {
  Object* o = rt.createObject("A");
  auto* p = o->addComponent<Probe>();
  p->invoke("Ping", 0.5);
  rt.destroy(o);
  trace.clear();
  // One second of frames goes past the 0.5 s at which the ping was due.
  frames(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.disable", "p.destroy"}));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "p.ping@0.50"), 0);
}

TEST_F(RuntimeTest, RepeatingCallKeepsItsPace) {
  Object* o = rt.createObject("A");
  auto* p = o->addComponent<Probe>();
  frames(1);
  trace.clear();
  // One frame has passed, so the first call is due at 0.1 + 0.4 = 0.5 and the rest every 0.5 from
  // there; 25 more frames reach 2.6 s, which takes in five calls.
  p->invokeRepeating("Ping", 0.4, 0.5);
  frames(25);  // 2.5 s
  EXPECT_EQ(trace, (std::vector<std::string>{"p.ping@0.50", "p.ping@1.00", "p.ping@1.50",
                                             "p.ping@2.00", "p.ping@2.50"}));
}

TEST_F(RuntimeTest, RoutinesWaitOnGameTimeAndStopWhenHidden) {
  Object* o = rt.createObject("A");
  auto* p = o->addComponent<Probe>();
  frames(1);
  trace.clear();
  p->startRoutine("Steps", p->Steps());
  EXPECT_EQ(trace, (std::vector<std::string>{"p.r0"}));  // runs at once to its first wait
  frames(4);
  EXPECT_EQ(trace.size(), 1u);
  frames(1);  // 0.5 s later
  EXPECT_EQ(trace.back(), "p.r1");
  frames(1);
  EXPECT_EQ(trace.back(), "p.r2");
  EXPECT_FALSE(p->isRoutineRunning("Steps"));

  trace.clear();
  p->startRoutine("Steps", p->Steps());
  // Hiding ends a routine for good, unlike a delayed call: after the object is shown again, a
  // whole second brings no r1.
  o->setActive(false);
  o->setActive(true);
  frames(10);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.r0", "p.disable", "p.enable"}));
}

TEST_F(RuntimeTest, RefsToDestroyedObjectsAndComponentsReadEmpty) {
  Object* a = rt.createObject("A");
  Object* child = rt.createObject("B", a);
  Ref<Probe> probe = child->addComponent<Probe>()->ref<Probe>();
  Ref<Object> childRef = child->ref();
  // Only the parent is destroyed here; the child and its component go with it.
  rt.destroy(a);
  frames(1);
  EXPECT_FALSE(probe);
  EXPECT_FALSE(childRef);
  // The slot is reused by a new object; the old handle still reads empty.
  Object* c = rt.createObject("C");
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(c->ref());
}

TEST_F(RuntimeTest, FindingByClassTagNameAndPath) {
  Object* root = rt.createObject("Root");
  Object* panel = rt.createObject("Panel", root);
  Object* label = rt.createObject("Label", panel);
  label->setTag("Canvas");
  label->addComponent<Probe>();
  EXPECT_EQ(rt.find("Root/Panel/Label"), label);
  EXPECT_EQ(rt.find("Label"), label);
  EXPECT_EQ(rt.findWithTag("Canvas"), label);
  EXPECT_EQ(rt.countWithTag("Canvas"), 1);
  EXPECT_NE(rt.findObjectOfType<Probe>(), nullptr);
  // Asked for while the label is shown, which fills the cache the last check reads.
  EXPECT_EQ(rt.instance<Probe>(), label->getComponent<Probe>());
  panel->setActive(false);
  // A hidden parent is enough to take the label out of both searches.
  EXPECT_EQ(rt.find("Label"), nullptr);
  EXPECT_EQ(rt.findObjectOfType<Probe>(), nullptr);
  // The cached Instance survives hiding, as long as the object lives.
  EXPECT_EQ(rt.instance<Probe>(), label->getComponent<Probe>());
}

TEST_F(RuntimeTest, SceneLoadsDestroyAllButKeptObjectsAtEndOfFrame) {
  rt.registerScene(0, "Start", [](Runtime& r) { r.createObject("StartThing"); });
  rt.registerScene(1, "Main", [](Runtime& r) { r.createObject("MainThing"); });
  rt.startWithScene(0);
  Object* keeper = rt.createObject("Keeper");
  rt.keepAcrossLoads(keeper);
  // The call only accepts the load; the swap waits for the end of the frame, so StartThing can
  // still be found after it.
  EXPECT_TRUE(rt.loadScene("Main"));
  EXPECT_NE(rt.find("StartThing"), nullptr);
  frames(1);
  EXPECT_EQ(rt.find("StartThing"), nullptr);
  EXPECT_NE(rt.find("MainThing"), nullptr);
  EXPECT_NE(rt.find("Keeper"), nullptr);
  EXPECT_EQ(rt.activeSceneName(), "Main");
  EXPECT_FALSE(rt.loadScene("LevelSelection"));
  EXPECT_TRUE(debug.contains("Scene 'LevelSelection' cannot be loaded: no such scene"));

  // This load takes more than one frame, and the returned handle shows how far it is; MainThing
  // goes only when the swap is made.
  auto load = rt.loadSceneAsync(0);
  frames(1);
  EXPECT_EQ(load->state, SceneLoad::State::Loading);
  EXPECT_NE(rt.find("MainThing"), nullptr);  // the old scene runs on
  frames(2);
  EXPECT_EQ(load->state, SceneLoad::State::Done);
  EXPECT_NE(rt.find("StartThing"), nullptr);
  EXPECT_EQ(rt.find("MainThing"), nullptr);
}

TEST_F(RuntimeTest, ATemplateBuilderThatThrowsStillLetsEverythingWake) {
  // A builder whose nested template is missing: the AssetError leaves it half-way.
  rt.registerTemplate("Broken", [](Runtime& r, Object* parent) -> Object* {
    r.createObject("Half", parent)->addComponent<Probe>();
    return r.instantiate("Missing", parent);
  });
  EXPECT_THROW(rt.instantiate("Broken"), AssetError);
  // What the builder made wakes when the build ends, as it would have without the throw.
  EXPECT_EQ(trace, (std::vector<std::string>{"p.awake", "p.enable"}));
  // And components created afterwards wake at once and start in the next frame.
  rt.createObject("Later")->addComponent<Probe>();
  // Two entries come from Half and two from Later; if the throw left the runtime in a building
  // state, Later's would be held back.
  EXPECT_EQ(trace.size(), 4u);
  frames(1);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "p.start"), 2);
}

TEST_F(RuntimeTest, PauseIsReportedInStepOne) {
  Object* o = rt.createObject("A");
  o->addComponent<Probe>();
  frames(1);
  trace.clear();
  // A pause and a resume queued in one frame are both reported, in order, and do not cancel out.
  rt.queuePause(true);
  rt.queuePause(false);
  EXPECT_TRUE(trace.empty());
  frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.pause", "p.resume"}));
}

TEST_F(RuntimeTest, PointerMovesComeInAFrameOfTheirOwnBeforeThePressOrReleaseAfterThem) {
  struct Seen {
    bool pressed, released, held;
    Vec2 at;
    float wheel;
    bool operator==(const Seen&) const = default;
  };
  // Steps one frame and copies the input, since the next step changes it.
  auto sample = [&] {
    rt.step(0.1);
    const InputState& in = rt.input();
    return Seen{in.pointerPressed, in.pointerReleased, in.pointerHeld, in.pointer, in.wheel};
  };
  rt.queuePointerDown({10, 10});
  rt.queuePointerMove({10, 40});
  rt.queuePointerMove({10, 90});  // moves in a row: only the last place counts
  rt.queuePointerUp({10, 95});
  // Wheel turns are summed and do not wait behind the pointer events: 1 + 0.5 arrives as 1.5 in
  // the first frame.
  rt.queueWheel(1);
  rt.queueWheel(0.5f);
  EXPECT_EQ(sample(), (Seen{true, false, true, {10, 10}, 1.5f}));
  EXPECT_EQ(sample(), (Seen{false, false, true, {10, 90}, 0}));  // the drag, still held
  EXPECT_EQ(sample(), (Seen{false, true, false, {10, 95}, 0}));
  rt.queuePointerMove({300, 300});  // a mouse moving with no button down
  EXPECT_EQ(sample(), (Seen{false, false, false, {300, 300}, 0}));
  // With no event left, the pointer keeps its last place.
  EXPECT_EQ(sample(), (Seen{false, false, false, {300, 300}, 0}));
}

TEST_F(RuntimeTest, ExceptionsInCallbacksAreLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void start() override { throw std::runtime_error("boom"); }
  };
  rt.registerClass<Thrower>("Thrower");
  Object* o = rt.createObject("A");
  o->addComponent<Thrower>();
  // Added after the thrower, to show that its start still runs on the same object.
  o->addComponent<Probe>();
  frames(1);
  EXPECT_TRUE(debug.contains("Error in Thrower.start: boom"));
  EXPECT_EQ(rt.errorCount(), 1u);
  EXPECT_EQ(trace.back(), "p.start");
}

// A tap every frame brings two events a frame and the frame takes one: the wait must stay
// short (and the time a frame takes flat) however long the taps go on.
TEST_F(RuntimeTest, TapsQueuedFasterThanFramesTakeThemKeepTheWaitShort) {
  // Each round queues two events and takes at most one, so 2000 rounds would leave some 2000
  // waiting if none were dropped.
  for (int i = 0; i < 2000; ++i) {
    rt.queuePointerDown({1, 1});
    rt.step(0.01);
    rt.queuePointerUp({1, 1});
  }
  int lastFrameWithInput = 0;
  for (int i = 1; i <= 2000; ++i) {
    rt.step(0.01);
    if (rt.input().pointerPressed || rt.input().pointerReleased) lastFrameWithInput = i;
  }
  EXPECT_LE(lastFrameWithInput, 64);
  EXPECT_FALSE(rt.input().pointerHeld);  // presses and releases stayed paired
  // The warning comes once, not for each dropped tap.
  EXPECT_EQ(
      debug.count("Runtime: pointer presses come faster than one event a frame; dropping some"),
      1u);
}

}  // namespace
}  // namespace fc

/*
 * Drives the game one frame at a time and feeds it input by queueing pointer, back and pause
 * events on the runtime. Time passes in frame(double), which moves the settable clock, steps the
 * runtime and then queues any release a tap still owes; the other timed methods are loops around
 * it. Queued input needs a frame after it to show an effect. Methods that take a path share
 * resolve(), and dump() reads the live object tree into JSON without running a frame.
 */
#include "game/driver.h"

#include <algorithm>
#include <cmath>

#include "frame/base_menu.h"
#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"
#include "screens/tutorial_panel.h"
#include "story/dialogue_manager.h"
#include "story/ui_text_type_writer.h"

namespace fc {

namespace {
// The clock, device and log capture are fixed here whatever the caller asks, while `fps` and
// `start` stay behind because the Driver itself uses them.
GameOptions gameOptions(const Driver::Options& o) {
  GameOptions g;
  g.dataDir = o.dataDir;
  g.assetsRoot = o.assetsRoot;
  g.remoteConfig = o.remoteConfig;
  g.remoteConfigDelay = o.remoteConfigDelay;
  g.settableClock = true;
  g.recordingDevice = true;
  g.echoLog = o.echoLog;
  g.captureLog = true;
  g.outside = o.outside;
  return g;
}
}  // namespace

// `options_` is declared before `game_`, so it is already filled when gameOptions() reads it. With
// `start` false the caller can still change settings and must then call game().start().
Driver::Driver(Options options) : options_(std::move(options)), game_(gameOptions(options_)) {
  if (options_.start) game_.start();
}

void Driver::frame() {
  frame(1.0 / options_.fps);
}

void Driver::frame(double dt) {
  // The clock moves before the step, so code run in this frame sees the new time. It is rounded to
  // whole microseconds: 1/60 s becomes 16667, and 60 frames move the clock by 1.00002 s.
  if (SettableClock* c = game_.settableClock())
    c->advance(std::chrono::microseconds(static_cast<std::int64_t>(std::llround(dt * 1e6))));
  rt().step(dt);
  // Queued after the step, so the press falls in this frame and the release in the next. A tap
  // therefore needs two frames to complete.
  if (releasePending_) {
    releasePending_ = false;
    rt().queuePointerUp(releaseAt_);
  }
}

void Driver::advance(double seconds) {
  // Rounds to the nearest frame: at 60 fps, 0.35 s gives 21 frames. 0.001 s rounds to 0 and is
  // raised to 1, while zero or a negative time runs nothing.
  long frames = std::lround(seconds * options_.fps);
  if (frames < 1 && seconds > 0) frames = 1;
  for (long i = 0; i < frames; ++i) frame();
}

void Driver::tap() {
  tap({kCanvasWidth / 2, kCanvasHeight / 2});
}

// There is room for one pending release, so run a frame between two taps.
void Driver::tap(Vec2 p) {
  rt().queuePointerDown(p);
  releasePending_ = true;
  releaseAt_ = p;
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
  rt().queuePointerDown(from);
  frame();
  // At least one move is made even for a zero time, which also keeps the division below valid. At
  // 60 fps, 0.5 s gives 30 moves and 32 frames in all, counting those of the press and the
  // release.
  const long steps = std::max(1L, std::lround(seconds * options_.fps));
  for (long i = 1; i <= steps; ++i) {
    // `k` runs from 1/steps to exactly 1, so the last move lands on `to` before the release there.
    const float k = static_cast<float>(i) / static_cast<float>(steps);
    rt().queuePointerMove(from + (to - from) * k);
    frame();
  }
  rt().queuePointerUp(to);
  frame();
}

void Driver::wheel(Vec2 at, float notches) {
  rt().queuePointerMove(at);
  rt().queueWheel(notches);
}

// Aims at the object itself and not at a point on the canvas. True means the path was found and
// the click queued, not that something reacted to it.
bool Driver::click(std::string_view path) {
  Object* o = resolve(path);
  if (!o) return false;
  PointerInput::of(rt()).queueClick(o);
  return true;
}

void Driver::back() {
  rt().queueBack();
}

// Replaces the whole text at once, without waiting for a frame. The InputField must sit on the
// resolved object itself, not on a child.
bool Driver::type(std::string_view path, const std::string& text) {
  Object* o = resolve(path);
  InputField* f = o ? o->getComponent<InputField>() : nullptr;
  if (!f) return false;
  f->setText(text);
  return true;
}

void Driver::pause() {
  rt().queuePause(true);
}
void Driver::resume() {
  rt().queuePause(false);
}

Object* Driver::resolve(std::string_view path) const {
  // An object path wins over a class name of the same spelling.
  if (Object* o = game_.runtime().find(path)) return o;
  // A class name: the active object carrying a component of that class (or a subclass).
  Object* found = nullptr;
  // The visit cannot be broken off, so once something is found the remaining objects are skipped.
  // With several carriers of the class, the first one visited is the answer.
  game_.runtime().forEachObject([&](Object& o) {
    if (found || !o.activeInHierarchy() || o.destroyPending()) return;
    for (auto& c : o.components())
      for (const ClassInfo* i = &c->classInfo(); i; i = i->base)
        if (i->name == path) found = &o;
  });
  return found;
}

bool Driver::call(std::string_view path, std::string_view opAndArg) {
  Object* o = resolve(path);
  if (!o) return false;
  // Splits at the first colon: "Op:a:b" gives "Op" and "a:b". Without a colon the whole text is
  // the operation and the argument is empty.
  auto colon = opAndArg.find(':');
  std::string_view op = opAndArg.substr(0, colon);
  std::string_view arg =
      colon == std::string_view::npos ? std::string_view{} : opAndArg.substr(colon + 1);
  // The first component whose class has the operation takes the call, and its own result is
  // returned; later components are not tried.
  for (auto& c : o->components())
    if (c->classInfo().findOp(op)) return c->call(op, arg);
  return false;
}

nlohmann::json Driver::dump() const {
  using nlohmann::json;
  Runtime& r = const_cast<Driver*>(this)->rt();
  json j;
  GameManager* gm = GameManager::Instance(r);
  j["currentState"] = gm ? toString(gm->currentState) : "";
  j["previousState"] = gm ? toString(gm->previousState) : "";
  j["currentLevelID"] = gm ? gm->currentLevelID : 0;
  json stack = json::array();
  if (MenuManager* mm = MenuManager::Instance(r))
    for (GameState g : mm->navigationStack) stack.push_back(toString(g));
  j["navigationStack"] = stack;
  json screens = json::array(), texts = json::array(), images = json::array();
  std::function<void(Object*)> walk = [&](Object* o) {
    // An inactive object ends the walk for its whole subtree, so the lists hold what is active on
    // the current screens.
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    if (o->getComponent<BaseMenu>()) screens.push_back(o->name());
    if (auto* t = o->getComponent<Text>())
      texts.push_back({{"path", o->path()}, {"text", t->text()}});
    if (auto* im = o->getComponent<Image>(); im && !im->sprite().empty())
      images.push_back({{"path", o->path()}, {"sprite", im->sprite()}});
    for (Object* c : o->children()) walk(c);
  };
  for (Object* root : r.roots()) walk(root);
  j["screens"] = screens;
  j["texts"] = texts;
  j["images"] = images;
  j["scene"] = r.activeSceneName();
  j["time"] = r.time();
  j["timeScale"] = r.timeScale();
  // The four keys are set to null first, so they exist in this state even while there is no
  // DialogueManager.
  if (gm && gm->currentState == GameState::GameplayScreen) {
    // The playback state.
    for (const char* f : {"lineNum", "playerTalking", "isTyping", "isAnimationPlaying"})
      j[f] = nullptr;
    if (DialogueManager* dm = r.instance<DialogueManager>()) {
      j["lineNum"] = dm->lineNum;
      j["playerTalking"] = dm->playerTalking;
      j["isTyping"] = dm->isTyping;
      j["isAnimationPlaying"] = dm->isAnimationPlaying;
    }
  }
  if (gm && gm->currentState == GameState::TutorialPanels) {
    // The tutorial's step and its tap gate.
    if (auto* t = dynamic_cast<TutorialPanel*>(
            MenuManager::Instance(r)
                ? MenuManager::Instance(r)->screenFor(GameState::TutorialPanels)
                : nullptr)) {
      j["tutorialStep"] = t->count;
      j["isOptionCome"] = t->isOptionCome;
      j["isTyping"] = UITextTypeWriterTutorial::tutorialIsTyping(r);
    }
  }
  // Hooks run last, so they can add to or replace the fields above.
  for (const auto& hook : dumpHooks) hook(*this, j);
  return j;
}

}  // namespace fc

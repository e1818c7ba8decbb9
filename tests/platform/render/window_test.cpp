#include "platform/render/window.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/core/debug.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/render/renderer.h"
#include "platform/system/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"

namespace fc {
namespace {

// Records the calls the runtime makes, in order.
class Recorder : public Component {
 public:
  std::vector<std::string>* calls = nullptr;
  void update() override { calls->push_back("update"); }
  void onApplicationPause(bool paused) override { calls->push_back(paused ? "pause" : "resume"); }
};

// SDL's dummy video driver when there is no display: a window with a framebuffer, and
// events pushed into its queue as the desktop would send them.
class WindowTest : public ::testing::Test {
 protected:
  WindowTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    debug.setEcho(false);
    debug.setCapture(true);
    rt.platform().assets = &assets;
  }

  static void push(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }

  // False when the window did not open: a failure on a machine set up by tools/deps.sh (Xvfb
  // is one of its packages, and SDL then always has a video driver), a skip elsewhere.
  bool opened(const Window& window) {
    if (window.isOpen()) return true;
    if (access("/usr/bin/Xvfb", X_OK) == 0) {
      ADD_FAILURE() << "no window: " << debug.lines().at(0);
    } else {
      [] { GTEST_SKIP() << "no video driver"; }();
    }
    return false;
  }

  Debug debug;
  Assets assets{std::filesystem::path(FC_SOURCE_DIR) / "assets"};
  Runtime rt{debug};
};

TEST_F(WindowTest, AClickInTheWindowClicksTheButtonUnderItAndAFrameIsDrawn) {
  Object* o = rt.createObject("Ok");
  o->setPosition({540, 1440});  // the lower right quarter of the canvas
  o->setSize({540, 480});
  o->addComponent<Image>()->setColor({200, 80, 120, 255});
  Button* ok = o->addComponent<Button>();

  Window window(rt, assets, debug, {"test", 270, 480});  // a quarter of the canvas
  if (!opened(window)) return;
  int turns = 0;
  // Outside the button, then on it (window points: the canvas point divided by 4).
  push(SDL_MOUSEBUTTONDOWN, 40, 40);
  push(SDL_MOUSEBUTTONUP, 40, 40);
  window.run([&] {
    if (++turns == 3) {
      push(SDL_MOUSEBUTTONDOWN, 200, 420);
      push(SDL_MOUSEBUTTONUP, 200, 420);
    }
    return turns > 6;
  });
  EXPECT_EQ(ok->clicks(), 1u);
  EXPECT_GE(window.renderer()->framesDrawn(), 1u);
}

TEST_F(WindowTest, ClosingItReportsThePauseAndRunsOneMoreFrame) {
  std::vector<std::string> calls;
  rt.createObject("Listener")->addComponent<Recorder>()->calls = &calls;
  Window window(rt, assets, debug, {"test", 270, 480});
  if (!opened(window)) return;
  int turns = 0;
  int result = window.run([&] {
    if (++turns == 3) {
      SDL_Event e{};
      e.type = SDL_QUIT;  // what closing the window, SIGTERM and SIGINT send
      SDL_PushEvent(&e);
    }
    return turns > 20;  // not reached: the quit event ends it
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(turns, 3);
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "pause"), 1);
  // The pause comes in the last frame's step 1, before its updates.
  EXPECT_EQ(calls[calls.size() - 2], "pause");
  EXPECT_EQ(calls.back(), "update");
}

TEST_F(WindowTest, MinimizedBeforeClosingThePauseIsNotReportedTwice) {
  std::vector<std::string> calls;
  rt.createObject("Listener")->addComponent<Recorder>()->calls = &calls;
  Window window(rt, assets, debug, {"test", 270, 480});
  if (!opened(window)) return;
  int turns = 0;
  window.run([&] {
    SDL_Event e{};
    if (++turns == 2) {
      e.type = SDL_WINDOWEVENT;
      e.window.event = SDL_WINDOWEVENT_MINIMIZED;
      SDL_PushEvent(&e);
    } else if (turns == 4) {
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
    }
    return turns > 20;
  });
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "pause"), 1);
  EXPECT_EQ(calls.back(), "update");
}

}  // namespace
}  // namespace fc

namespace fc {
namespace {

void pushKey(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}
void pushText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
  SDL_PushEvent(&e);
}

TEST_F(WindowTest, SpaceTypesIntoAFocusedFieldAndTapsOtherwise) {
  Object* f = rt.createObject("Field");
  f->setSize({1080, 200});
  Text* shown = rt.createObject("Text", f)->addComponent<Text>();
  auto* field = f->addComponent<InputField>();
  field->textComponent = shown->ref<Text>();
  Object* middle = rt.createObject("Middle");
  middle->setPosition({0, 800});
  middle->setSize({1080, 320});
  Button* tapped = middle->addComponent<Button>();

  Window window(rt, assets, debug, {"test", 270, 480});
  if (!opened(window)) return;
  field->ActivateInputField();
  int turns = 0;
  window.run([&] {
    ++turns;
    if (turns == 2) {  // as a keyboard sends a space: the key, then its text
      pushText("Mary");
      pushKey(SDLK_SPACE);
      pushText(" ");
      pushText("Ann");
    }
    if (turns == 6) {
      PointerInput::of(rt).focus(nullptr);
      pushKey(SDLK_SPACE);
      pushText(" ");
    }
    return turns > 10;
  });
  EXPECT_EQ(field->text(), "Mary Ann");
  EXPECT_EQ(tapped->clicks(), 1u);  // the second space only
}

}  // namespace
}  // namespace fc

namespace fc {
namespace {

// Counts the frames in which the pointer went down, as the story's tap reads them.
class PressCounter : public Component {
 public:
  int presses = 0;
  void update() override { presses += runtime().input().pointerPressed ? 1 : 0; }
};

SDL_Event mouseButton(Uint32 type, Uint32 which) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = 135;  // the window's middle
  e.button.y = 240;
  return e;
}
SDL_Event finger(Uint32 type, SDL_TouchID touch) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = 0;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.5f;
  return e;
}

// One tap as SDL delivers it: on its own, or with the copy SDL makes of it (a touch's mouse
// events; a click's touch events, SDL_HINT_MOUSE_TOUCH_EVENTS, on by default on phones), in the
// order SDL sends them.
struct OneTap {
  const char* name;
  std::vector<SDL_Event> events;
};

TEST_F(WindowTest, ATapIsOnePressAndOneClickHoweverSdlCopiesIt) {
  constexpr SDL_TouchID kScreen = 7;  // a touch screen
  const std::vector<OneTap> taps = {
      {"a click", {mouseButton(SDL_MOUSEBUTTONDOWN, 0), mouseButton(SDL_MOUSEBUTTONUP, 0)}},
      {"a touch", {finger(SDL_FINGERDOWN, kScreen), finger(SDL_FINGERUP, kScreen)}},
      {"a touch with its mouse copy",
       {mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID), finger(SDL_FINGERDOWN, kScreen),
        mouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, kScreen)}},
      {"a click with its touch copy",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 0), finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID),
        mouseButton(SDL_MOUSEBUTTONUP, 0), finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID)}},
  };
  Object* o = rt.createObject("Stage");
  o->setSize({kCanvasWidth, kCanvasHeight});
  Button* stage = o->addComponent<Button>();
  PressCounter* counter = o->addComponent<PressCounter>();
  Window window(rt, assets, debug, {"test", 270, 480});
  if (!opened(window)) return;
  for (const OneTap& tap : taps) {
    SCOPED_TRACE(tap.name);
    const std::size_t clicksBefore = stage->clicks();
    counter->presses = 0;
    int turns = 0;
    window.run([&] {
      if (++turns == 2)
        for (SDL_Event e : tap.events) SDL_PushEvent(&e);
      // Once the window has handed them over and the frames have taken them (one a frame).
      return turns > 2 && rt.pendingPointerEvents() == 0;
    });
    EXPECT_EQ(counter->presses, 1);
    EXPECT_EQ(stage->clicks() - clicksBefore, 1u);
  }
}

}  // namespace
}  // namespace fc

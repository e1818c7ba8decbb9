#include "platform/render/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/debug.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/render/renderer.h"
#include "platform/system/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace fc {
namespace {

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
  if (!window.isOpen()) GTEST_SKIP() << "no video driver: " << debug.lines().at(0);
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

}  // namespace
}  // namespace fc

// What the player sees, on rendered frames of the gameplay screen: the break overlay leaves the
// text box in view, an Arabic line starts at the right, a long line stays inside its box.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/renderer.h"
#include "support/story_fixture.h"

namespace fc::test {
namespace {

class Rendered : public StoryFixture {
 protected:
  // A frame at half the canvas size; colours at canvas positions.
  void draw() {
    if (!renderer)
      renderer = std::make_unique<Renderer>(d.rt(), d.game().assets(), d.log(), 540, 960);
    renderer->draw();
  }
  SDL_Color at(int x, int y) const {
    const SDL_Surface* s = renderer->headlessFrame();
    const auto* px = static_cast<const Uint32*>(s->pixels);
    const Uint32 p = px[(y / 2) * (s->pitch / 4) + x / 2];
    return {static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), 255};
  }
  // Pixels of the dark text colour (#3b2a26) in a canvas rectangle.
  int inkIn(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
      for (int x = x0; x < x1; x += 2) {
        const SDL_Color c = at(x, y);
        if (c.r < 110 && c.g < 90 && c.b < 90) ++n;
      }
    return n;
  }
  std::unique_ptr<Renderer> renderer;
};

bool same(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_F(Rendered, TheBreakOverlayLeavesTheTextBoxInView) {
  std::string s;
  for (int i = 0; i < 40; ++i) s += "Emma;Line " + std::to_string(i) + ";0;R;Dialogue\n";
  ASSERT_TRUE(play(s));
  readTo(28);
  draw();
  const SDL_Color box = at(900, 1780), stage = at(540, 240);
  read();  // line 29: the break
  ASSERT_TRUE(showing(panel().AdPopup));
  d.advance(0.5);  // the overlay has faded in
  draw();
  EXPECT_TRUE(same(at(900, 1780), box));     // the text box as it was
  EXPECT_FALSE(same(at(540, 240), stage));   // the stage under the overlay
  EXPECT_GT(inkIn(86, 1528, 400, 1600), 0);  // and the line's text on it
}

TEST_F(Rendered, AnArabicLineStartsAtTheRightOfItsBox) {
  pd().CurrentLanguage("Arabic");
  script(1, "Emma;مرحبا يا صديقتي;0;R;Dialogue\n", "Arabic");
  ASSERT_TRUE(start(1));
  draw();
  const int right = inkIn(640, 1528, 974, 1600), left = inkIn(106, 1528, 440, 1600);
  EXPECT_GT(right, 50);
  EXPECT_EQ(left, 0);
}

TEST_F(Rendered, ALongLineShrinksToStayInsideItsBox) {
  std::string longLine;
  // Five lines at the text's own size, more than the box holds: it is drawn smaller.
  for (int i = 0; i < 3; ++i)
    longLine += "The lanterns drift over the water and nobody says a word. ";
  ASSERT_TRUE(play("Emma;" + longLine + ";0;R;Dialogue\n"));
  finishTyping();
  draw();
  EXPECT_GT(inkIn(106, 1528, 974, 1810), 0);
  EXPECT_EQ(inkIn(106, 1812, 974, 1850), 0);  // nothing below the text's area
}

}  // namespace
}  // namespace fc::test

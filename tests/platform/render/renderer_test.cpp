#include "platform/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/debug.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layouts.h"
#include "platform/system/assets.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "support/scratch_dir.h"

namespace fc {
namespace {

constexpr Color kRed{220, 30, 40, 255};
constexpr Color kBlue{20, 40, 200, 255};

class RendererTest : public ::testing::Test {
 protected:
  RendererTest() {
    debug.setEcho(false);
    debug.setCapture(true);
    rt.platform().assets = &assets;
    rt.registerClass<Image>("Image");
    rt.registerClass<Text>("Text");
  }

  // Output at a quarter of the canvas: 270 x 480, one output pixel per 4 canvas units.
  Renderer& quarter() {
    if (!renderer) renderer = std::make_unique<Renderer>(rt, assets, debug, 270, 480);
    return *renderer;
  }

  Object* box(const char* name, Rect r, Color c, Object* parent = nullptr) {
    Object* o = rt.createObject(name, parent);
    o->setPosition({r.x, r.y});
    o->setSize({r.w, r.h});
    o->addComponent<Image>()->setColor(c);
    return o;
  }

  // The colour at a canvas point of the last frame, as 0xRRGGBB.
  Uint32 at(float cx, float cy) const {
    const SDL_Surface* s = renderer->headlessFrame();
    const Renderer::Viewport v = renderer->viewport();
    const int x = static_cast<int>(v.x + cx * v.scale);
    const int y = static_cast<int>(v.y + cy * v.scale);
    const Uint32 p =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
    return p & 0xFFFFFF;
  }
  static Uint32 rgb(Color c) { return (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b; }

  Debug debug;
  Assets assets{std::filesystem::path(FC_SOURCE_DIR) / "assets"};
  Runtime rt{debug};
  std::unique_ptr<Renderer> renderer;
};

TEST_F(RendererTest, DrawsInHierarchyOrderAndSkipsWhatIsHidden) {
  Object* back = box("Back", {0, 0, 1080, 1920}, kBlue);
  Object* panel = box("Panel", {100, 100, 400, 400}, kRed, back);
  Object* inner = box("Inner", {100, 100, 100, 100}, Color{250, 250, 250, 255}, panel);
  Object* later = box("Later", {0, 1000, 1080, 400}, Color{10, 200, 10, 255});
  Renderer& r = quarter();

  struct Step {
    const char* what;
    std::function<void()> change;
    Uint32 panelColour, innerColour;
  };
  const Step steps[] = {
      {"all shown", [] {}, rgb(kRed), 0xFAFAFA},
      {"parent hidden hides the child", [&] { panel->setActive(false); }, rgb(kBlue), rgb(kBlue)},
      {"shown again", [&] { panel->setActive(true); }, rgb(kRed), 0xFAFAFA},
      {"alpha 0 hides the child too", [&] { panel->setAlpha(0); }, rgb(kBlue), rgb(kBlue)},
  };
  for (const Step& s : steps) {
    s.change();
    r.draw();
    EXPECT_EQ(at(150, 150), s.panelColour) << s.what;
    EXPECT_EQ(at(250, 250), s.innerColour) << s.what;  // inside Inner (world 200..300)
    EXPECT_EQ(at(540, 1200), 0x0AC80Au) << s.what;     // the later root is on top of Back
  }
  (void)inner;
  (void)later;
}

TEST_F(RendererTest, AMaskCutsItsChildrenToItsRectangleAndMasksNest) {
  constexpr Color kGreen{10, 200, 10, 255};
  box("Back", {0, 0, 1080, 1920}, kBlue);
  Object* view = rt.createObject("View");
  view->setPosition({0, 400});
  view->setSize({1080, 800});
  view->addComponent<RectMask>();
  // Taller than the view on both sides, and a masked view inside it reaching further left.
  box("Tall", {100, -200, 400, 1200}, kRed, view);
  Object* inner = box("Inner", {600, 0, 400, 400}, kGreen, view);
  inner->addComponent<RectMask>();
  box("Wide", {-600, 100, 1200, 100}, Color{250, 250, 250, 255}, inner);
  Object* after = box("After", {0, 1700, 1080, 100}, kGreen);  // drawn as usual after a mask
  Renderer& r = quarter();
  r.draw();
  EXPECT_EQ(at(300, 300), rgb(kBlue));   // above the view: cut off
  EXPECT_EQ(at(300, 500), rgb(kRed));    // inside
  EXPECT_EQ(at(300, 1300), rgb(kBlue));  // below: cut off
  EXPECT_EQ(at(800, 550), 0xFAFAFAu);    // the inner mask's own child, inside both
  EXPECT_EQ(at(300, 550), rgb(kRed));    // cut by the inner mask though inside the outer one
  EXPECT_EQ(at(800, 450), rgb(kGreen));
  EXPECT_EQ(at(540, 1750), rgb(kGreen));
  (void)after;
}

TEST_F(RendererTest, LetterboxesTheCanvasAndMapsPointsBack) {
  box("Back", {0, 0, 1080, 1920}, kRed);
  Renderer r(rt, assets, debug, 1000, 1000);
  r.draw();
  const Renderer::Viewport v = r.viewport();
  EXPECT_EQ(v.h, 1000);
  EXPECT_EQ(v.w, 563);
  EXPECT_EQ(v.x, (1000 - 563) / 2);
  const SDL_Surface* s = r.headlessFrame();
  auto px = [&](int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] &
           0xFFFFFF;
  };
  EXPECT_EQ(px(v.x - 2, 500), 0u);  // bar
  EXPECT_EQ(px(v.x + v.w + 1, 500), 0u);
  EXPECT_EQ(px(500, 500), rgb(kRed));
  const Vec2 c = r.toCanvas({500, 500});
  EXPECT_NEAR(c.x, 540, 2);
  EXPECT_NEAR(c.y, 960, 2);
}

TEST_F(RendererTest, DrawsAFrameOnlyWhenSomethingVisibleChanged) {
  Object* o = box("Box", {0, 0, 200, 200}, kRed);
  Renderer& r = quarter();
  EXPECT_TRUE(r.drawIfChanged());
  EXPECT_FALSE(r.drawIfChanged());
  rt.step(1.0 / 60);  // a frame in which nothing moved
  EXPECT_FALSE(r.drawIfChanged());
  o->setPosition({10, 0});
  EXPECT_TRUE(r.drawIfChanged());
  EXPECT_FALSE(r.drawIfChanged());
  EXPECT_EQ(r.framesDrawn(), 2u);
}

TEST_F(RendererTest, SpritesAreRasterizedAtTheirDrawnSizeAndShared) {
  for (const char* name : {"KateA", "KateB"}) {
    Object* o = rt.createObject(name);
    o->setSize({400, 1040});
    o->addComponent<Image>()->setSprite("Dresses/Kate/4");  // the red party dress
  }
  Renderer& r = quarter();
  r.draw();
  EXPECT_EQ(r.images().cachedCount(), 1u);  // one texture for both
  const Uint32 dress = at(200, 600);        // the middle of the red dress
  EXPECT_GT((dress >> 16) & 0xFF, 150u);
  EXPECT_LT((dress >> 8) & 0xFF, 120u);

  Object* missing = rt.createObject("Nobody");
  missing->addComponent<Image>()->setSprite("Dresses/Nobody/1");
  debug.clear();
  r.draw();
  r.draw();
  EXPECT_EQ(debug.lines().size(), 1u);  // one line however often it is drawn
}

TEST_F(RendererTest, PreparedSpritesAreReadyForTheirFirstFrame) {
  Renderer r(rt, assets, debug, 540, 960);  // half scale: odd canvas positions round
  r.prepareSprites({{"Dresses/Kate/1", {401, 1041}}, {"Backgrounds/4", {2160, 1920}}});
  r.images().waitPrepared();
  const std::size_t prepared = r.images().rasterCount();
  EXPECT_EQ(prepared, 2u);
  Object* kate = rt.createObject("Kate");
  kate->setPosition({61, 333});
  kate->setSize({401, 1041});
  kate->addComponent<Image>()->setSprite("Dresses/Kate/1");
  r.draw();
  kate->setPosition({62, 334});  // moving does not change its pixel size
  r.draw();
  EXPECT_EQ(r.images().rasterCount(), prepared);
}

// A new screen's pictures are handed to the workers before the frame draws: each must be asked
// for at the size and fit the drawing then uses, or it is made twice; what the frame does not
// show is not made at all.
TEST_F(RendererTest, ANewScreensPicturesAndTextsAreEachMadeOnce) {
  const nlohmann::json doc = {
      {"name", "Screen"},
      {"size", {1080, 1920}},
      {"components", {{{"type", "Image"}, {"sprite", "Ui/StartupBackground"}}}},
      {"children",
       {{{"name", "Logo"},
         {"pos", {90, 200}},
         {"size", {900, 300}},  // not the picture's own shape: fitted inside
         {"components", {{{"type", "Image"}, {"sprite", "Ui/Logo"}, {"preserveAspect", true}}}}},
        {{"name", "Hidden"},
         {"active", false},
         {"size", {400, 400}},
         {"components", {{{"type", "Image"}, {"sprite", "Ui/Popup"}}}}},
        {{"name", "Faded"},
         {"size", {400, 400}},
         {"components", {{{"type", "Image"}, {"sprite", "Ui/Popup"}, {"color", "#ffffff00"}}}}},
        {{"name", "List"},
         {"pos", {0, 1400}},
         {"size", {1080, 300}},
         {"components", {{{"type", "RectMask"}}}},
         {"children",
          {{{"name", "Below"},
            {"pos", {0, 400}},
            {"size", {1080, 300}},
            {"components", {{{"type", "Image"}, {"sprite", "Ui/Chapter2"}}}}}}}},
        {{"name", "Title"},
         {"pos", {90, 600}},
         {"size", {900, 200}},
         {"components", {{{"type", "Text"}, {"text", "Loading"}, {"fontSize", 60}}}}}}}};
  rt.registerClass<RectMask>("RectMask");
  Layouts::of(rt).buildFrom(doc, "test.json", nullptr);
  Renderer& r = quarter();
  r.draw();
  EXPECT_EQ(r.images().rasterCount(), 2u);  // the background and the logo
  EXPECT_EQ(r.text().renderCount(), 1u);
  r.draw();
  EXPECT_EQ(r.images().rasterCount(), 2u);
  EXPECT_EQ(r.text().renderCount(), 1u);
  EXPECT_TRUE(debug.lines().empty());
}

TEST_F(RendererTest, TextIsDrawnInsideItsObject) {
  Object* o = rt.createObject("Title");
  o->setPosition({100, 800});
  o->setSize({880, 200});
  Text* t = o->addComponent<Text>();
  t->setText("Hello");
  t->setFontSize(120);
  t->setColor(Color{255, 255, 255, 255});
  Renderer& r = quarter();
  r.draw();
  const SDL_Surface* s = r.headlessFrame();
  int insideInk = 0, outsideInk = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
      if ((p & 0xFFFFFF) == 0) continue;
      const bool inside = x >= 25 && x < 245 && y >= 200 && y < 250;  // the object, in pixels
      (inside ? insideInk : outsideInk)++;
    }
  }
  EXPECT_GT(insideInk, 100);
  EXPECT_EQ(outsideInk, 0);
}

TEST_F(RendererTest, AScalingObjectIsStretchedUntilItHoldsStill) {
  Object* o = rt.createObject("Pop");
  o->setSize({400, 1040});
  o->addComponent<Image>()->setSprite("Dresses/Kate/2");
  Renderer& r = quarter();
  r.draw();
  const std::size_t first = r.images().rasterCount();
  for (int i = 1; i <= 10; ++i) {
    o->setScale({0.5f + i * 0.05f, 0.5f + i * 0.05f});
    EXPECT_TRUE(r.drawIfChanged());
  }
  EXPECT_EQ(r.images().rasterCount(), first);  // the unscaled one, stretched, each frame
  o->setScale({0.8f, 0.8f});
  EXPECT_TRUE(r.drawIfChanged());
  EXPECT_TRUE(r.drawIfChanged());  // held still: one more frame, at the exact size
  EXPECT_EQ(r.images().rasterCount(), first + 1);
  EXPECT_FALSE(r.drawIfChanged());
}

TEST_F(RendererTest, RoundedAndPlainRectanglesFromLayouts) {
  const nlohmann::json doc = {
      {"name", "Card"},
      {"pos", {200, 200}},
      {"size", {680, 400}},
      {"components", {{{"type", "Image"}, {"color", "#fff4e8"}, {"cornerRadius", 80}}}}};
  Layouts::of(rt).buildFrom(doc, "test.json", nullptr);
  Renderer& r = quarter();
  r.draw();
  EXPECT_EQ(at(540, 400), 0xFFF4E8u);  // the middle
  EXPECT_EQ(at(204, 204), 0u);         // the rounded-off corner
  EXPECT_EQ(at(204, 400), 0xFFF4E8u);  // the straight edge
}

TEST_F(RendererTest, ScreenshotWritesThePicture) {
  box("Back", {0, 0, 1080, 1920}, kBlue);
  test::ScratchDir dir;
  const std::string file = (dir / "shot.png").string();
  ASSERT_TRUE(quarter().screenshot(file));
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 270);
  EXPECT_EQ(png->h, 480);
  SDL_FreeSurface(png);
  EXPECT_FALSE(quarter().screenshot((dir / "no/such/dir/shot.png").string()));
}

// A full disk: /dev/full takes the open and refuses every byte.
TEST_F(RendererTest, AScreenshotOnAFullDiskFailsAndLeavesNoEmptyFile) {
  box("Back", {0, 0, 1080, 1920}, kBlue);
  test::ScratchDir dir;
  const auto file = dir / "full.png";
  std::filesystem::create_symlink("/dev/full", file);
  EXPECT_FALSE(quarter().screenshot(file.string()));
  EXPECT_TRUE(
      debug.contains("Renderer: cannot write " + file.string() + ": No space left on device"))
      << ::testing::PrintToString(debug.lines());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
}

}  // namespace
}  // namespace fc

namespace fc {
namespace {

// The leftmost and rightmost columns of ink (anything not black) and the rows it spans there.
struct Ink {
  int left = -1, right = -1, rowsAtRight = 0;
};
Ink inkOf(const SDL_Surface* s) {
  Ink ink;
  auto px = [&](int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] &
           0xFFFFFF;
  };
  for (int x = 0; x < s->w; ++x)
    for (int y = 0; y < s->h; ++y)
      if (px(x, y) != 0) {
        if (ink.left < 0) ink.left = x;
        ink.right = x;
      }
  if (ink.right >= 0)
    for (int y = 0; y < s->h; ++y) ink.rowsAtRight += px(ink.right, y) != 0;
  return ink;
}

TEST_F(RendererTest, ACaretStandsAfterTheTextOrWhereItsFirstLetterWouldBe) {
  Object* o = rt.createObject("Field");
  o->setPosition({100, 800});
  o->setSize({880, 200});  // 25 to 245 by 200 to 250 in the quarter-size output
  Text* t = o->addComponent<Text>();
  t->setFontSize(120);
  t->setColor(Color{255, 255, 255, 255});
  Renderer& r = quarter();
  struct Case {
    const char* text;
    HAlign align;
    bool atStart;
    int left, right;  // where the ink must lie, in output pixels (inclusive)
  } cases[] = {
      {"", HAlign::Left, false, 22, 28},      // at the box's left edge
      {"", HAlign::Center, false, 131, 139},  // in its middle
      {"", HAlign::Right, false, 241, 247},
  };
  for (const Case& c : cases) {
    t->setText(c.text);
    t->setAlign(c.align, VAlign::Middle);
    t->setCaret(false);
    r.draw();
    EXPECT_EQ(inkOf(r.headlessFrame()).right, -1);  // nothing without the caret
    t->setCaret(true);
    r.draw();
    const Ink ink = inkOf(r.headlessFrame());
    EXPECT_GE(ink.left, c.left) << static_cast<int>(c.align);
    EXPECT_LE(ink.right, c.right) << static_cast<int>(c.align);
    EXPECT_GE(ink.rowsAtRight, 20);  // about a line high (30 px at this size)
  }
  // After a text: past its last letter; at its start: before its first.
  t->setText("Hi");
  t->setAlign(HAlign::Center, VAlign::Middle);
  t->setCaret(false);
  r.draw();
  const Ink text = inkOf(r.headlessFrame());
  t->setCaret(true);
  r.draw();
  const Ink after = inkOf(r.headlessFrame());
  EXPECT_GT(after.right, text.right);
  EXPECT_EQ(after.left, text.left);
  EXPECT_GE(after.rowsAtRight, 20);
  t->setCaretAtStart(true);
  r.draw();
  const Ink before = inkOf(r.headlessFrame());
  EXPECT_LT(before.left, text.left);
  EXPECT_EQ(before.right, text.right);
}

}  // namespace
}  // namespace fc

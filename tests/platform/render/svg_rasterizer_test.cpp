/*
 * Renders small SVG and PNG files written for the tests, and a few of the game's own pictures, and
 * checks the pixels, the log and the counters that come out. A file goes either straight to a
 * surface through rasterize, or through texture, which keeps one texture per path and size.
 * Pictures can also be made ahead: prepare queues them for the workers, waitPrepared lets these
 * finish, and uploadPrepared then turns the results into textures of the renderer. rasterCount
 * tells how often a picture was really made, which is how the tests show that no work is done
 * twice.
 */
#include "platform/render/svg_rasterizer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/debug.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

// The pitch counts bytes and can be more than four times the width, so the row is found on a byte
// pointer before the cast to 32-bit pixels. Needs a 32-bit surface and a point inside it.
Uint32 pixel(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

class SvgRasterizerTest : public ::testing::Test {
 protected:
  SvgRasterizerTest() {
    debug.setEcho(false);
    debug.setCapture(true);
    // The test's own name is part of the path, so two tests that write a file of the same name do
    // not meet.
    dir = fs::path(::testing::TempDir()) /
          ("svg_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir);
    target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(target);
  }
  ~SvgRasterizerTest() override {
    // The cached textures must go first: SDL_DestroyRenderer frees the textures of its renderer,
    // and images outlives this body, so it would be left with dead pointers. The target goes last
    // because the renderer draws into it.
    images.clear();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    fs::remove_all(dir);
  }

  std::string write(const std::string& name, const std::string& content) {
    const fs::path p = dir / name;
    // The stream is a temporary, closed at the end of this statement, so the content is on disk
    // before the path is returned. Binary mode keeps the bytes as given.
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }

  Debug debug;
  SvgRasterizer images{debug};
  fs::path dir;
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// The rectangle fills the whole view box, so no pixel is left transparent, and #c86432 reads back
// as 0xFFC86432 in ARGB.
constexpr const char* kOpaque = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                                R"(<rect width="10" height="10" fill="#c86432"/></svg>)";

TEST_F(SvgRasterizerTest, DrawsAtTheAskedSizeAndKnowsOpaqueFromTransparent) {
  const Raster full = images.rasterize(write("full.svg", kOpaque), 40, 40);
  ASSERT_TRUE(full.surface);
  EXPECT_EQ(full.surface->w, 40);
  EXPECT_EQ(full.surface->h, 40);
  EXPECT_TRUE(full.opaque);
  EXPECT_EQ(pixel(full.surface.get(), 20, 20), 0xFFC86432u);

  // A half-transparent fill comes out in its own colour (not darkened by cairo's
  // premultiplied alpha); a picture wider than its box is centred in it when it must keep its
  // aspect ratio, and fills the box when stretched.
  const std::string wide = write(
      "half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">)"
                  R"(<rect width="20" height="10" fill="#c86432" fill-opacity="0.5"/></svg>)");
  const Raster stretched = images.rasterize(wide, 40, 40);
  ASSERT_TRUE(stretched.surface);
  // Half of 255 is 127.5, hence 128 with a little room for rounding. Row 2 is covered here because
  // stretching fills the full height.
  EXPECT_NEAR(static_cast<int>(pixel(stretched.surface.get(), 20, 2) >> 24), 128, 2);
  // Contain scales 20 x 10 by min(40/20, 40/10) = 2 to 40 x 20, which leaves rows 10 to 29 for the
  // picture: row 2 is empty, row 20 is inside.
  const Raster half = images.rasterize(wide, 40, 40, ImageFit::Contain);
  ASSERT_TRUE(half.surface);
  EXPECT_FALSE(half.opaque);
  EXPECT_EQ(pixel(half.surface.get(), 20, 2) >> 24, 0u);  // above the picture
  const Uint32 mid = pixel(half.surface.get(), 20, 20);
  EXPECT_NEAR(static_cast<int>(mid >> 24), 128, 2);
  // Premultiplied red would read about 100 (0x64) here instead of 200 (0xC8).
  EXPECT_NEAR(static_cast<int>((mid >> 16) & 0xFF), 0xC8, 2);
  EXPECT_NEAR(static_cast<int>((mid >> 8) & 0xFF), 0x64, 2);
  EXPECT_NEAR(static_cast<int>(mid & 0xFF), 0x32, 2);
}

TEST_F(SvgRasterizerTest, UnusableFilesLogOnceAndGiveAnEmptyImage) {
  struct Case {
    const char* name;
    const char* content;  // nullptr: no such file
  };
  const Case cases[] = {
      {"missing.svg", nullptr},
      {"empty.svg", ""},
      {"broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect"},
      {"notpng.png", "this is not a picture"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the single line expected below belongs to this file alone.
    debug.clear();
    const std::string path = c.content ? write(c.name, c.content) : (dir / c.name).string();
    // Three requests stand for three frames: the failure has to be remembered, or each frame would
    // log it again.
    for (int frame = 0; frame < 3; ++frame) {
      const auto& img = images.texture(renderer, path, 32, 32);
      EXPECT_FALSE(img.texture) << c.name;
    }
    ASSERT_EQ(debug.lines().size(), 1u) << c.name;
    EXPECT_NE(debug.lines()[0].find(path), std::string::npos) << debug.lines()[0];
  }
}

TEST_F(SvgRasterizerTest, TexturesAreSharedPerPathAndSize) {
  const std::string path = write("pic.svg", kOpaque);
  const SDL_Texture* first = images.texture(renderer, path, 30, 30).texture.get();
  const SDL_Texture* again = images.texture(renderer, path, 30, 30).texture.get();
  EXPECT_EQ(first, again);
  EXPECT_EQ(images.rasterCount(), 1u);
  const auto& bigger = images.texture(renderer, path, 60, 60);
  int w = 0, h = 0;
  SDL_QueryTexture(bigger.texture.get(), nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 60);
  EXPECT_EQ(h, 60);
  EXPECT_EQ(images.rasterCount(), 2u);
  // Starts as a mode other than the expected one, so the check passes only if the query really
  // wrote its answer.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(bigger.texture.get(), &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_NONE);  // opaque: drawn as a plain copy
}

TEST_F(SvgRasterizerTest, PreparedImagesAreNotRasterizedAgainWhenDrawn) {
  std::vector<ImageRequest> wanted;
  for (int i = 0; i < 4; ++i) {
    // Four different files at widths 50 to 53, so each request has a key of its own.
    wanted.push_back({write(std::string("p") + std::to_string(i) + ".svg", kOpaque), 50 + i, 80});
  }
  images.prepare(wanted);
  images.prepare(wanted);  // asked twice: still done once
  images.waitPrepared();
  EXPECT_FALSE(images.preparing());
  EXPECT_EQ(images.rasterCount(), 4u);
  images.uploadPrepared(renderer);
  EXPECT_EQ(images.cachedCount(), 4u);
  for (const ImageRequest& r : wanted) {
    EXPECT_TRUE(images.texture(renderer, r.path, r.width, r.height).texture);
  }
  EXPECT_EQ(images.rasterCount(), 4u);

  // Drawn before the worker got to it: the frame waits for that one instead of doing it twice.
  const std::string late = write("late.svg", kOpaque);
  // The count goes from 4 to 5 whichever side makes the picture, so the check does not depend on
  // timing.
  images.prepare({{late, 1080, 1920}});
  EXPECT_TRUE(images.texture(renderer, late, 1080, 1920).texture);
  EXPECT_EQ(images.rasterCount(), 5u);
}

// A frame's pictures queued together and drawn in order: whether a worker, the frame waiting
// on another or the frame itself makes each, it is made once and none is lost; a picture for
// later is left to the workers.
TEST_F(SvgRasterizerTest, AFramesQueuedPicturesAreEachMadeOnceWhoeverMakesThem) {
  std::vector<ImageRequest> frame;
  for (int i = 0; i < 8; ++i) {
    const std::string path = write("f" + std::to_string(i) + ".svg", kOpaque);
    frame.push_back({path, 400 + 40 * i, 700, ImageFit::Stretch, true});
  }
  const std::string later = write("later.svg", kOpaque);
  std::vector<ImageRequest> all = frame;
  all.push_back({later, 1080, 1920});
  EXPECT_EQ(images.prepare(all), all.size());
  EXPECT_EQ(images.prepare(all), 0u);  // already queued or made
  // There is no wait before this loop on purpose of the check: a picture may be queued, in the
  // making or finished when it is asked for.
  for (const ImageRequest& r : frame) {
    const auto& img = images.texture(renderer, r.path, r.width, r.height);
    EXPECT_EQ(img.width, r.width) << r.path;
  }
  // The ninth picture was never drawn, so it must be finished and uploaded here before both
  // counters can read 9.
  images.waitPrepared();
  images.uploadPrepared(renderer);
  EXPECT_EQ(images.rasterCount(), all.size());
  EXPECT_EQ(images.cachedCount(), all.size());
}

TEST_F(SvgRasterizerTest, PngIsScaledToTheDrawnSize) {
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  // One flat colour, so scaling 8 x 4 up by 4 cannot blend in another value and the pixel can be
  // compared exactly.
  SDL_FillRect(src, nullptr, 0xFF2080C0u);
  const std::string path = (dir / "tile.png").string();
  ASSERT_EQ(IMG_SavePNG(src, path.c_str()), 0);
  SDL_FreeSurface(src);

  const Raster r = images.rasterize(path, 32, 16);
  ASSERT_TRUE(r.surface);
  EXPECT_EQ(r.surface->w, 32);
  EXPECT_EQ(r.surface->h, 16);
  EXPECT_TRUE(r.opaque);
  EXPECT_EQ(pixel(r.surface.get(), 16, 8), 0xFF2080C0u);
  // The size stored in the file, 8 wide, not the 32 it was just scaled to.
  const auto size = images.intrinsicSize(path);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->first, 8);
}

TEST_F(SvgRasterizerTest, DrawsTheGameArt) {
  const std::string res = std::string(FC_SOURCE_DIR) + "/assets/Data/Resources/";
  // A background covers its whole rectangle (drawn as a plain copy); figures and the text box
  // have transparent surroundings.
  struct Case {
    const char* art;
    bool opaque;
  };
  for (const Case& c : {Case{"Backgrounds/4.svg", true}, Case{"Dresses/Kate/1.svg", false},
                        Case{"Dresses/Kate/2.svg", false}, Case{"Ui/SpeechBox.svg", false}}) {
    const auto size = images.intrinsicSize(res + c.art);
    ASSERT_TRUE(size) << c.art;
    // A quarter of the intrinsic size, with fractions cut off by the cast.
    const Raster r = images.rasterize(res + c.art, static_cast<int>(size->first / 4),
                                      static_cast<int>(size->second / 4));
    ASSERT_TRUE(r.surface) << c.art;
    EXPECT_EQ(r.opaque, c.opaque) << c.art;
  }
  EXPECT_TRUE(debug.lines().empty());
}

}  // namespace
}  // namespace fc

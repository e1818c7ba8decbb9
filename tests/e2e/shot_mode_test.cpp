// `chapters shot` with no display: a PNG of every screen, of every state of the first-run
// screens in the languages asked, and the test card.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <unordered_map>

#include "support/process.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

// Width and height from a PNG's header; {0, 0} when the file is no PNG.
std::pair<int, int> pngSize(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), 24) || h[1] != 'P' || h[2] != 'N' || h[3] != 'G')
    return {0, 0};
  auto be = [&](int i) { return (h[i] << 24) | (h[i + 1] << 16) | (h[i + 2] << 8) | h[i + 3]; };
  return {be(16), be(20)};
}

// The share of the picture's pixels that are not of its most common colour: 0 for a flat
// picture (or one that cannot be read).
double shareOffTheMainColour(const std::filesystem::path& p) {
  SDL_Surface* loaded = IMG_Load(p.c_str());
  if (!loaded) return 0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return 0;
  std::unordered_map<std::uint32_t, long> counts;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint32_t*>(rgba->pixels) + y * rgba->pitch / 4;
    for (int x = 0; x < rgba->w; ++x) ++counts[row[x]];
  }
  const double total = static_cast<double>(rgba->w) * rgba->h;
  SDL_FreeSurface(rgba);
  long most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  return total > 0 ? 1 - most / total : 0;
}

TEST(ShotMode, WritesEveryScreenAndTheTestCardWithoutADisplay) {
  ScratchDir dir;
  // Where the player's saves would be: the shots leave them alone.
  const std::string home = "HOME=" + (dir / "home").string();
  const std::string data = "XDG_DATA_HOME=" + (dir / "data").string();
  ProcessResult r =
      runProgram("/usr/bin/env",
                 {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", home, data, FC_CHAPTERS_BIN, "shot",
                  "--out", (dir / "shots").string(), "--languages", "English,Arabic"},
                 "");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "home"));
  EXPECT_FALSE(std::filesystem::exists(dir / "data"));
  for (const char* name :
       {"LoadingPanel", "LanguagesPanel", "SynopsisPanel", "TutorialPanel", "LevelSelectionPanel",
        "SetNamePanel", "GamePlayPanel", "LevelCompletePanel", "EndPanel", "GDRPPopupCallbacks",
        "OptOutPopup", "TestCard"}) {
    auto size = pngSize(dir / "shots" / (std::string(name) + ".png"));
    EXPECT_EQ(size, std::make_pair(1080, 1920)) << name;
    // Something is drawn over the background: a screen's title at least (some 2,000 pixels).
    EXPECT_GT(shareOffTheMainColour(dir / "shots" / (std::string(name) + ".png")), 0.001) << name;
  }
  // Every state of the start, the first-run screens and the tutorial, in each language asked.
  const std::vector<std::string> states = {"01-consent", "02-consent-accepted",
                                           "03-startup-loading", "04-loading-screen",
                                           "05-languages"};
  for (const char* language : {"English", "Arabic"}) {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir / "shots" / language))
      files.push_back(e.path().stem().string());
    std::sort(files.begin(), files.end());
    EXPECT_GE(files.size(), 25u) << language;
    for (std::size_t i = 0; i < states.size(); ++i) {
      ASSERT_LT(i, files.size());
      EXPECT_EQ(files[i], states[i]) << language;
    }
    for (const char* last : {"tutorial-closing-question", "set-name-typed", "opt-out-confirmed"})
      EXPECT_NE(std::find_if(files.begin(), files.end(),
                             [&](const std::string& f) { return f.find(last) != f.npos; }),
                files.end())
          << language << " " << last;
    for (const auto& f : files) {
      const auto p = dir / "shots" / language / (f + ".png");
      EXPECT_EQ(pngSize(p), std::make_pair(1080, 1920)) << p;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "French"));
  EXPECT_EQ(runProgram(FC_CHAPTERS_BIN, {"shot"}, "").exitCode, 2);  // --out is needed
}

}  // namespace
}  // namespace fc::test

// `chapters shot` with no display: a PNG of every screen, of every state of the first-run
// screens in the languages asked, and the test card.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <unordered_map>

#include "support/case_name.h"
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
  // One of the eleven language folders, the right-to-left one (the whole set takes about a
  // minute).
  ProcessResult r =
      runProgram("/usr/bin/env",
                 {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", home, data, FC_CHAPTERS_BIN, "shot",
                  "--out", (dir / "shots").string(), "--languages", "Arabic"},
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
  // Every state of the hub and the story's screens, in each language asked for.
  for (const char* language : {"Arabic"}) {
    for (const char* state :
         {"Hub-WhatsNew", "Hub", "Hub-Middle", "Hub-End", "Hub-InProgress", "Hub-Restart",
          "Hub-RateUs", "Hub-Exit", "Hub-Language", "Gameplay", "Gameplay-Pause", "Gameplay-Clock",
          "Gameplay-Break", "Gameplay-CrossPromo", "LevelComplete", "LevelComplete-Last", "End"}) {
      const auto file = dir / "shots" / language / (std::string(state) + ".png");
      EXPECT_EQ(pngSize(file), std::make_pair(1080, 1920)) << language << "/" << state;
      EXPECT_GT(shareOffTheMainColour(file), 0.01) << language << "/" << state;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "Polish"));
  // Every state of the start, the first-run screens and the tutorial, in each language asked.
  const std::vector<std::string> states = {"01-consent", "02-consent-accepted",
                                           "03-startup-loading", "04-loading-screen",
                                           "05-languages"};
  for (const char* language : {"Arabic"}) {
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
  EXPECT_EQ(runProgram(FC_CHAPTERS_BIN, {"shot"}, "").exitCode, 2);  // --out is needed
  ProcessResult bad = runProgram(
      FC_CHAPTERS_BIN, {"shot", "--out", (dir / "x").string(), "--languages", "Polish,Elvish"}, "");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.err.find("'Elvish'"), std::string::npos) << bad.err;
}

// A shot run that could not do all of its work fails, naming what it could not do; the other
// screens are still written.
struct ShotFault {
  const char* name;
  std::function<void(const std::filesystem::path& assets, const std::filesystem::path& out)> make;
  std::string line;  // {out} is the shots folder
  friend void PrintTo(const ShotFault& f, std::ostream* os) { *os << f.name; }
};

class ShotRunWithAFault : public testing::TestWithParam<ShotFault> {};

TEST_P(ShotRunWithAFault, NamesItAndExitsWithOne) {
  ScratchDir dir;
  const auto assets = dir / "assets", out = dir / "shots";
  std::filesystem::create_directories(assets);
  std::filesystem::create_directories(out);
  const std::filesystem::path real = std::filesystem::path(FC_SOURCE_DIR) / "assets";
  std::filesystem::create_directory_symlink(real / "Data", assets / "Data");
  std::filesystem::copy(real / "layouts", assets / "layouts",
                        std::filesystem::copy_options::recursive);
  GetParam().make(assets, out);
  ProcessResult r =
      runProgram(FC_CHAPTERS_BIN,
                 {"shot", "--out", out.string(), "--assets", assets.string(), "--languages",
                  "English"},  // the fault, not the languages: one is enough
                 "");
  EXPECT_EQ(r.exitCode, 1) << r.err;
  std::string line = GetParam().line;
  if (auto at = line.find("{out}"); at != std::string::npos) line.replace(at, 5, out.string());
  EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
  EXPECT_EQ(pngSize(out / "TestCard.png"), std::make_pair(1080, 1920));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ShotRunWithAFault,
    testing::Values(
        ShotFault{"AScreenThatCannotBeBuilt",
                  // Read at the scene's start, refused when the screen is built.
                  [](const std::filesystem::path& assets, const std::filesystem::path&) {
                    const auto file = assets / "layouts/Screens/EndPanel.json";
                    std::ifstream in(file);
                    std::string text(std::istreambuf_iterator<char>(in), {});
                    text.insert(text.find('{') + 1, R"("unknownKey": 1, )");
                    std::ofstream(file, std::ios::trunc) << text;
                  },
                  "chapters shot: the screen EndPanel could not be built (see the lines above)"},
        ShotFault{"APictureThatCannotBeWritten",
                  [](const std::filesystem::path&, const std::filesystem::path& out) {
                    std::filesystem::create_symlink("/dev/full", out / "LoadingPanel.png");
                  },
                  "chapters shot: could not write \"{out}/LoadingPanel.png\""}),
    CaseName());

}  // namespace
}  // namespace fc::test

// `chapters shot` with no display: a PNG of every screen and the test card.
#include <gtest/gtest.h>

#include <fstream>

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

TEST(ShotMode, WritesEveryScreenAndTheTestCardWithoutADisplay) {
  ScratchDir dir;
  ProcessResult r = runProgram("/usr/bin/env",
                               {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", FC_CHAPTERS_BIN, "shot",
                                "--out", (dir / "shots").string()},
                               "");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  for (const char* name :
       {"LoadingPanel", "LanguagesPanel", "SynopsisPanel", "TutorialPanel", "LevelSelectionPanel",
        "SetNamePanel", "GamePlayPanel", "LevelCompletePanel", "EndPanel", "GDRPPopupCallbacks",
        "OptOutPopup", "TestCard"}) {
    auto size = pngSize(dir / "shots" / (std::string(name) + ".png"));
    EXPECT_EQ(size, std::make_pair(1080, 1920)) << name;
  }
  EXPECT_EQ(runProgram(FC_CHAPTERS_BIN, {"shot"}, "").exitCode, 2);  // --out is needed
}

}  // namespace
}  // namespace fc::test

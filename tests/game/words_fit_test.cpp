// Every screen in every language, drawn headless as the player sees it: each of the states the
// shot mode pictures (the start, consent, first-run screens and tutorial played through, the
// chapter hub and its popups, the story's screens) is drawn at the reference size, and no text
// of it may be cut between letters, pass its box or be drawn too small to read on a phone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/first_run_shots.h"
#include "game/shot_mode.h"
#include "story/languages.h"

namespace fc::test {
namespace {

class WordsFit : public testing::TestWithParam<std::string> {};

std::string listed(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "\n  " + l;
  return s;
}

TEST_P(WordsFit, EveryStateOfEveryScreen) {
  ShotRun run;
  run.pictures = false;
  shootHubAndStory(run, {GetParam()});
  shootFirstRunScreens(run, GetParam());
  EXPECT_EQ(run.failures, 0);
  EXPECT_TRUE(run.textFaults.empty()) << listed(run.textFaults);
}

INSTANTIATE_TEST_SUITE_P(Languages, WordsFit,
                         testing::ValuesIn(std::vector<std::string>(kLanguages.begin(),
                                                                    kLanguages.end())),
                         [](const auto& p) { return p.param; });

}  // namespace
}  // namespace fc::test

// The player's name in story text and the Arabic display form.
#include "story/player_name_text.h"

#include <gtest/gtest.h>

#include "platform/text/arabic_shaper.h"

namespace fc::test {
namespace {

TEST(PlayerName, StageOneReplacesEveryKateEvenInsideWords) {
  EXPECT_EQ(replaceKate("Hello Kate.", "Anna"), "Hello Anna.");
  EXPECT_EQ(replaceKate("Kate's Katelyn KateKate", "Jo"), "Jo's Jolyn JoJo");
  EXPECT_EQ(replaceKate("Katie stays", "Jo"), "Katie stays");
  // A name holding "Kate" is put in once.
  EXPECT_EQ(replaceKate("Hi Kate", "Katelyn"), "Hi Katelyn");
}

TEST(PlayerName, StageTwoKeepsTheMarkOnEveryRow) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"Anna", "Hello Anna.", "Hello Anna."},  // nothing to replace: unchanged
      {"Kate", "Hello Kate.", "Hello Kate."},
      {"Kate", "It is Kate's cafe", "It is Kate's cafe"},
      {"Anna", "Katie, come here", "Anna, come here"},
      {"Anna", "Katie... really?", "Anna... really?"},
      {"Anna", "Katie's bag, Katie! Katie? Katie.", "Anna's bag, Anna! Anna? Anna."},
      {"Anna", "Charlie? Is that you?", "Anna? Is that you?"},
      {"Anna", "Charlene, Charlie. Charlene! Charlie", "Anna, Anna. Anna! Anna"},
      {"Anna", "Katie came", "Katie came"},            // a bare Katie stays
      {"Anna", "Charlie's boat", "Charlie's boat"},    // a word outside the table stays
      {"Anna", "No  name  here ", "No  name  here "},  // unchanged, double spaces too
      {"Anna", "Charlie  waits  ", "Anna  waits  "},   // the join keeps the empty words
      {"Mary Jane", "Katie!", "Mary Jane!"},
  };
  for (const Case& c : cases) EXPECT_EQ(substitutePlayerName(c.text, c.name), c.expected) << c.text;
}

TEST(ArabicDisplayForm, PiecesReversedEachFollowedByASpace) {
  const std::string logical = "صباح الخير يا كيت";
  const std::string shaped = ArabicShaper().shape(logical);
  std::vector<std::string> pieces;
  for (std::size_t p = 0;;) {
    std::size_t sp = shaped.find(' ', p);
    pieces.push_back(shaped.substr(p, sp == std::string::npos ? sp : sp - p));
    if (sp == std::string::npos) break;
    p = sp + 1;
  }
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(arabicDisplayForm(logical),
            pieces[3] + " " + pieces[2] + " " + pieces[1] + " " + pieces[0] + " ");
  // Joined presentation forms, not the logical letters.
  EXPECT_EQ(arabicDisplayForm(logical).find("ص"), std::string::npos);
}

}  // namespace
}  // namespace fc::test

// The shipped story in every language: the outing answered in chapter 4 opens chapter 5 at
// its own opening, and the heart answered in chapter 14 opens chapter 15 at its own ending,
// because each language's answers carry the texts the game recognises.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/autoplay.h"
#include "platform/system/assets.h"

namespace fc::test {
namespace {

// The answer taken at the chapter's remembered choice: the one whose target is the first line
// of that outing or ending (chapter 4: school 74 or funfair 133; chapter 14: 186 or 200).
int rememberedAnswer(const ChapterPlay& c, int schoolOrMark, int funfairOrMichael) {
  for (const ChapterPlay::Answer& a : c.answers) {
    if (a.target == "line," + std::to_string(schoolOrMark)) return 1;
    if (a.target == "line," + std::to_string(funfairOrMichael)) return 2;
  }
  return 0;
}

TEST(ShippedStory, TheRememberedAnswersOpenTheirChaptersInEveryLanguage) {
  for (const auto& [first, choiceLine, opening, a, b] :
       {std::tuple{4, 73, 43, 74, 133}, std::tuple{14, 185, 301, 186, 200}}) {
    SCOPED_TRACE("chapter " + std::to_string(first));
    std::map<std::string, std::set<int>> answered;  // language -> answers seen
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      AutoplayOptions o;
      o.assetsRoot = Assets::defaultRoot();
      o.firstChapter = first;
      o.lastChapter = first + 1;
      o.seed = seed;
      const AutoplayResult r = autoplay(o);
      ASSERT_TRUE(r.ok());
      ASSERT_EQ(r.languages.size(), 11u);
      ASSERT_EQ(r.chapters.size(), 22u);
      for (std::size_t i = 0; i + 1 < r.chapters.size(); i += 2) {
        const ChapterPlay& choice = r.chapters[i];
        const ChapterPlay& next = r.chapters[i + 1];
        ASSERT_EQ(choice.language, next.language);
        const int remembered = rememberedAnswer(choice, a, b);
        ASSERT_NE(remembered, 0) << choice.file << ": no answer of line " << choiceLine + 1;
        answered[choice.language].insert(remembered);
        EXPECT_EQ(next.reached[static_cast<std::size_t>(opening)], remembered == 2)
            << next.file << " after answer " << remembered << " (seed " << seed << ")";
        EXPECT_EQ(next.reached[0], remembered == 1) << next.file;
      }
    }
    for (const auto& [language, seen] : answered)
      EXPECT_EQ(seen, (std::set<int>{1, 2})) << language << ": the seeds took one answer only";
  }
}

}  // namespace
}  // namespace fc::test

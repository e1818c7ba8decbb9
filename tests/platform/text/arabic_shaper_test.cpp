#include "platform/text/arabic_shaper.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/utf8.h"
#include "support/case_name.h"

namespace fc {
namespace {

struct ShapeCase {
  const char* name;
  const char* logical;
  std::u32string visual;  // worked out by hand from the joining rules
  ArabicShaper::Options options{};
};

class ArabicShapeTable : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ArabicShapeTable, GivesJoinedFormsInVisualOrder) {
  const ShapeCase& c = GetParam();
  EXPECT_EQ(decodeUtf8(ArabicShaper{}.shape(c.logical, c.options)), c.visual);
}

INSTANTIATE_TEST_SUITE_P(
    Words, ArabicShapeTable,
    ::testing::Values(
        // seen initial, lam-alef final ligature (no filler left behind), meem isolated
        ShapeCase{"LamAlefLigature", "سلام", U"\uFEE1\uFEFC\uFEB3"},
        // qaf initial, lam medial, beh final, drawn from the left: beh first
        ShapeCase{"ThreeLetters", "قلب", U"\uFE90\uFEE0\uFED7"},
        // reh does not join to the left, so the yeh after it stands isolated
        ShapeCase{"NonJoiningReh", "عمري", U"\uFEF1\uFEAE\uFEE4\uFECB"},
        // the number keeps its order and sits between the reversed words
        ShapeCase{"Number", "عمري 15 سنة", U"\uFE94\uFEE8\uFEB3 15 \uFEF1\uFEAE\uFEE4\uFECB"},
        // a Latin word keeps reading left to right, at the end of the line: the left
        ShapeCase{"LatinWord", "أحب Paris", U"Paris \uFE90\uFEA3\uFE83"},
        // damma and shadda dropped by default
        ShapeCase{"DiacriticsDropped", "حُبّ", U"\uFE90\uFEA3"},
        // kept when asked for, after the letter they sit on
        ShapeCase{"DiacriticsKept", "حُبّ", U"\uFE90\u0651\uFEA3\u064F", {true, false}},
        ShapeCase{"IndicDigits",
                  "عمري 15 سنة",
                  U"\uFE94\uFEE8\uFEB3 \u0661\u0665 \uFEF1\uFEAE\uFEE4\uFECB",
                  {false, true}},
        // each line is its own paragraph and the lines keep their order
        ShapeCase{"TwoLines", "حب\nقلب", U"\uFE90\uFEA3\n\uFE90\uFEE0\uFED7"},
        ShapeCase{"Empty", "", U""}),
    test::CaseName());

TEST(ArabicShaper, ALabelIsShapedOnlyWhenItHoldsArabicLetters) {
  const ArabicShaper shaper;
  for (const char* latin : {"Anna", "Zoë", "小雨", "Настя", ""}) {
    EXPECT_FALSE(ArabicShaper::hasArabicLetters(latin)) << latin;
    EXPECT_EQ(shaper.label(latin), latin);
  }
  const std::string name = "ليلى";
  EXPECT_TRUE(ArabicShaper::hasArabicLetters(name));
  EXPECT_TRUE(ArabicShaper::hasArabicLetters(shaper.shape(name)));  // presentation forms too
  EXPECT_EQ(shaper.label(name), shaper.shape(name));
}

TEST(ArabicShaper, DisplayFormReversesPiecesPerLine) {
  struct Case {
    const char* shaped;
    const char* display;
  };
  const Case cases[] = {
      {"c b a", "a b c "},    {"one", "one "},   {"", ""},
      {"x\nz y", "x \ny z "}, {"b  a", "a  b "},  // an empty piece keeps the double space
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ArabicShaper::toDisplayForm(c.shaped), c.display) << c.shaped;
  }
}

}  // namespace
}  // namespace fc

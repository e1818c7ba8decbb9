/*
 * Checks that a configuration value keeps its text as given and reads it as a double or a long
 * only when the whole text is such a number. A table of texts drives both reads, with an empty
 * optional for a read that throws. Two single tests cover the default-constructed value and
 * defaults made from typed values.
 */
#include "platform/outside/config_value.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/case_name.h"

namespace fc {
namespace {

struct ReadCase {
  const char* name;
  const char* text;
  std::optional<double> asDouble;  // nullopt: throws
  // Kept apart from asDouble because the two reads can differ: 61.25 is a double but throws as a
  // long, and 2^53 + 1 is exact only as a long.
  std::optional<std::int64_t> asLong;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ConfigValueReads : public testing::TestWithParam<ReadCase> {};

TEST_P(ConfigValueReads, ParsesTheWholeTextOrThrows) {
  const auto& c = GetParam();
  ConfigValue v(c.text, ConfigValue::Source::Remote);
  EXPECT_EQ(v.asString(), c.text);
  if (c.asDouble) {
    EXPECT_DOUBLE_EQ(v.asDouble(), *c.asDouble);
  } else {
    EXPECT_THROW(v.asDouble(), ConfigValueError);
  }
  if (c.asLong) {
    EXPECT_EQ(v.asLong(), *c.asLong);
  } else {
    EXPECT_THROW(v.asLong(), ConfigValueError);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConfigValueReads,
    testing::Values(ReadCase{"Integer", "60", 60.0, 60}, ReadCase{"Zero", "0", 0.0, 0},
                    ReadCase{"Negative", "-5", -5.0, -5}, ReadCase{"Plus", "+7", 7.0, 7},
                    ReadCase{"Fraction", "61.25", 61.25, std::nullopt},
                    // A long beyond the double's exact range must not pass through a double.
                    ReadCase{"Huge", "9007199254740993", 9007199254740992.0, 9007199254740993},
                    ReadCase{"Word", "abc", std::nullopt, std::nullopt},
                    ReadCase{"TrailingUnit", "12px", std::nullopt, std::nullopt},
                    ReadCase{"LeadingSpace", " 5", std::nullopt, std::nullopt},
                    ReadCase{"TwoSigns", "+-5", std::nullopt, std::nullopt},
                    ReadCase{"Empty", "", std::nullopt, std::nullopt}),
    test::CaseName());

// getValue answers with an equal value for a key that has neither a fetched value nor a default,
// so reading such a key does not throw.
TEST(ConfigValue, StaticValueIsEmptyAndReadsAsZero) {
  ConfigValue none;
  EXPECT_EQ(none.source(), ConfigValue::Source::Static);
  EXPECT_EQ(none.asString(), "");
  EXPECT_EQ(none.asDouble(), 0.0);
  EXPECT_EQ(none.asLong(), 0);
}

TEST(ConfigValue, DefaultsKeepTheirTypeAsText) {
  EXPECT_EQ(ConfigValue::fromLong(60).asString(), "60");
  EXPECT_EQ(ConfigValue::fromDouble(61.25).asString(), "61.25");
  // Exact equality: the text must carry enough digits to give back the same double.
  EXPECT_EQ(ConfigValue::fromDouble(0.1).asDouble(), 0.1);
  EXPECT_EQ(ConfigValue::fromBool(true).asString(), "true");
  EXPECT_EQ(ConfigValue::fromLong(60).source(), ConfigValue::Source::Default);
}

}  // namespace
}  // namespace fc

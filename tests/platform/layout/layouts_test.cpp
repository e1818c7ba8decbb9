// Layout files building object trees: field values by type, and the error that names the
// file and the place of what does not fit.
#include "platform/layout/layouts.h"

#include <gtest/gtest.h>

#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/layout/layout_value.h"
#include "support/case_name.h"

namespace fc {
namespace {

enum class Weather { Sun, Rain };

}  // namespace

template <>
struct EnumNames<Weather> {
  static constexpr const char* what = "weather";
  static constexpr std::pair<Weather, std::string_view> names[] = {{Weather::Sun, "sun"},
                                                                   {Weather::Rain, "rain"}};
};

namespace {

class Sample : public Component {
 public:
  Weather weather = Weather::Sun;
  Color tint;
  Vec2 at;
  std::vector<int> counts;
  Ref<Object> partner;
  static void describe(ClassBuilder<Sample>& c) {
    c.field("weather", &Sample::weather)
        .field("tint", &Sample::tint)
        .field("at", &Sample::at)
        .field("counts", &Sample::counts)
        .field("partner", &Sample::partner);
  }
};

class LayoutsTest : public ::testing::Test {
 protected:
  LayoutsTest() : rt(debug) {
    debug.setEcho(false);
    rt.registerClass<Sample>("Sample");
  }
  // {"name": "Root", "children": [{"name": "Other"}], "components": [{"type": "Sample", ...}]}
  Object* build(const std::string& fields) {
    auto doc = nlohmann::json::parse(R"({"name": "Root", "children": [{"name": "Other"}],
        "components": [{"type": "Sample")" +
                                     fields + "}]}");
    return Layouts::of(rt).buildFrom(doc, "sample.json", nullptr);
  }
  Debug debug;
  Runtime rt;
};

TEST_F(LayoutsTest, EveryKindOfFieldIsRead) {
  Object* root = build(R"(, "weather": "rain", "tint": "#ff800040", "at": [3, 4],
      "counts": [1, 2], "partner": "Other")");
  auto* s = root->getComponent<Sample>();
  EXPECT_EQ(s->weather, Weather::Rain);
  EXPECT_EQ(s->tint, (Color{255, 128, 0, 64}));
  EXPECT_EQ(s->at, (Vec2{3, 4}));
  EXPECT_EQ(s->counts, (std::vector<int>{1, 2}));
  EXPECT_EQ(s->partner.get(), root->findChild("Other"));
}

struct BadField {
  const char* name;
  const char* fields;
  const char* error;
};

class LayoutErrors : public LayoutsTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(LayoutErrors, NameTheFileThePlaceAndWhatWouldFit) {
  try {
    build(GetParam().fields);
    ADD_FAILURE() << "built";
  } catch (const LayoutError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().error);
  }
  rt.step(0.1);  // a failed build leaves nothing behind
  EXPECT_EQ(rt.objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutErrors,
    ::testing::Values(
        BadField{"UnnamedEnumValue", R"(, "weather": "snow")",
                 "sample.json: at /components/0/weather: weather is \"sun\" or \"rain\", not "
                 "\"snow\""},
        // An enumeration is never set by its number.
        BadField{"EnumByNumber", R"(, "weather": 1)",
                 "sample.json: at /components/0/weather: weather is \"sun\" or \"rain\", not 1"},
        BadField{"ShortColour", R"(, "tint": "#ff80")",
                 "sample.json: at /components/0/tint: bad colour '#ff80'"},
        BadField{"HalfAPoint", R"(, "at": [1])",
                 "sample.json: at /components/0/at: a point is [x, y]"},
        BadField{"ReferenceToNoObject", R"(, "partner": "Nobody")",
                 "sample.json: at /components/0/partner: no object at path 'Nobody'"},
        BadField{"UnknownField", R"(, "colour": "#ffffff")",
                 "sample.json: at /components/0/colour: class Sample has no layout field "
                 "'colour'"}),
    test::CaseName());

}  // namespace
}  // namespace fc

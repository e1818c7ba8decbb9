// Layout files building object trees: field values by type, and the error that names the
// file and the place of what does not fit.
#include "platform/layout/layouts.h"

#include <gtest/gtest.h>

#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/layout/layout_value.h"
#include "support/case_name.h"
#include "support/scratch_dir.h"

namespace fc {
namespace {

enum class Weather { Sun, Rain };

}  // namespace

// A full specialization has to stand in a namespace that encloses the primary template, so the
// unnamed namespace is closed before it and opened again after. The message for a refused value
// starts with what and lists names in this order: weather is "sun" or "rain".
template <>
struct EnumNames<Weather> {
  static constexpr const char* what = "weather";
  static constexpr std::pair<Weather, std::string_view> names[] = {{Weather::Sun, "sun"},
                                                                   {Weather::Rain, "rain"}};
};

namespace {

// Component with a field for each kind of value under test: a name from a table, colour text, a
// number pair, a list and an object path. describe ties the JSON keys to the members; a key it
// does not list is refused.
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
    // fields is spliced straight after "Sample", so it starts with its own comma: , "at": [3, 4]
    // gives {"type": "Sample", "at": [3, 4]}. The child Other is there for partner to refer to.
    auto doc = nlohmann::json::parse(R"({"name": "Root", "children": [{"name": "Other"}],
        "components": [{"type": "Sample")" +
                                     fields + "}]}");
    // No file is read; sample.json is only the name that error messages begin with.
    return Layouts::of(rt).buildFrom(doc, "sample.json", nullptr);
  }
  // Stands before rt because rt is constructed from it; members are initialized in this order and
  // destroyed in reverse.
  Debug debug;
  Runtime rt;
};

TEST_F(LayoutsTest, EveryKindOfFieldIsRead) {
  Object* root = build(R"(, "weather": "rain", "tint": "#ff800040", "at": [3, 4],
      "counts": [1, 2], "partner": "Other")");
  auto* s = root->getComponent<Sample>();
  EXPECT_EQ(s->weather, Weather::Rain);
  // Two hex digits a channel: ff is 255, 80 is 128, 00 is 0 and 40 is 64.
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

// Only LayoutError is caught, so another exception type fails the test just as a build that
// succeeds does. The message is compared whole, including the JSON path to the value that does not
// fit.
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

// Layout files that would make the builder recurse as deep as they say.
struct DeepFiles {
  const char* name;
  // The first file is the one instantiated; the others are reached through its includes.
  std::vector<std::pair<std::string, std::string>> files;  // template path, text
  std::string error;  // the whole message; {dir} is the folder of the files
  friend void PrintTo(const DeepFiles& c, std::ostream* os) { *os << c.name; }
};

// "/children/0/children/0..." n times.
std::string childrenPath(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "/children/0";
  return s;
}

// Wraps a leaf in the given number of objects, so the tree is levels + 1 deep: 64 puts the leaf
// one past the limit of 64, and 63 puts it exactly on the limit.
std::string nestedChildren(int levels) {
  std::string s;
  for (int i = 0; i < levels; ++i) s += R"({"name": "N", "children": [)";
  s += R"({"name": "Leaf"})";
  for (int i = 0; i < levels; ++i) s += "]}";
  return s;
}

// T0 includes T1, which includes T2 ... up to T<n>, a plain object.
std::vector<std::pair<std::string, std::string>> templateChain(int n) {
  auto t = [](int i) { return std::string("T").append(std::to_string(i)); };
  std::vector<std::pair<std::string, std::string>> files;
  // n including files and the plain last one make n + 1 in all; with n = 64 the refused one is
  // T64, the 65th level.
  for (int i = 0; i < n; ++i)
    files.emplace_back(t(i), R"({"template": ")" + t(i + 1) + R"(", "name": "X"})");
  files.emplace_back(t(n), R"({"name": "End"})");
  return files;
}

class DeepLayoutFiles : public LayoutsTest, public ::testing::WithParamInterface<DeepFiles> {};

TEST_P(DeepLayoutFiles, AreRefusedNamingTheFile) {
  test::ScratchDir dir;
  for (const auto& [path, text] : GetParam().files) dir.write(path + ".json", text);
  Layouts::of(rt).addSearchDir(dir.path());
  std::string expected = GetParam().error;
  // The scratch folder is known only at run time, so its path replaces the {dir} mark here; 5 is
  // the length of that mark.
  for (std::size_t at; (at = expected.find("{dir}")) != std::string::npos;)
    expected.replace(at, 5, dir.path().string());
  try {
    rt.instantiate(GetParam().files.front().first);
    ADD_FAILURE() << "built";
  } catch (const LayoutError& e) {
    EXPECT_EQ(std::string(e.what()), expected);
  }
  rt.step(0.1);
  EXPECT_EQ(rt.objectCount(), 0u);
}

// Column 3457 follows from nestedChildren: one level's text is 27 characters long and opens two
// brackets, an object and an array. 128 such levels give 256 open brackets in 3456 characters, and
// the next character opens the 257th. In the 4 MiB case the tag alone has that size, so the JSON
// around it takes the file over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeepLayoutFiles,
    ::testing::Values(
        DeepFiles{"IncludesItself",
                  {{"Loop", R"({"template": "Loop"})"}},
                  "{dir}/Loop.json: at /template: template 'Loop' includes itself (Loop -> Loop)"},
        DeepFiles{
            "IncludesItselfThroughAnother",
            {{"A", R"({"name": "A", "children": [{"template": "B"}]})"},
             {"B",
              R"({"name": "B", "children": [{"name": "C", "children": [{"template": "A"}]}]})"}},
            "{dir}/B.json: at /children/0/children/0/template: template 'A' includes itself "
            "(A -> B -> A)"},
        DeepFiles{"ChildrenDeeperThan64",
                  {{"Deep", nestedChildren(64)}},
                  "{dir}/Deep.json: at " + childrenPath(64) +
                      ": objects nest deeper than 64 levels (children and templates)"},
        DeepFiles{"TemplatesDeeperThan64", templateChain(64),
                  "{dir}/T64.json: at /: objects nest deeper than 64 levels (children and "
                  "templates)"},
        // 50,000 levels are refused before they are parsed.
        DeepFiles{"FiftyThousandNestedChildren",
                  {{"Deeper", nestedChildren(50000)}},
                  "{dir}/Deeper.json:1:3457: nests deeper than 256 levels"},
        DeepFiles{"LargerThanFourMebibytes",
                  {{"Big", R"({"name": "Big", "tag": ")" + std::string(4 << 20, 't') + "\"}"}},
                  "{dir}/Big.json: is larger than 4 MiB"}),
    test::CaseName());

TEST_F(LayoutsTest, ObjectsNestedTo64LevelsBuild) {
  test::ScratchDir dir;
  // 63 wrappers and the leaf, or 63 includes and the last template, fill the 64 levels exactly.
  dir.write("Deep.json", nestedChildren(63));
  for (const auto& [path, text] : templateChain(63)) dir.write(path + ".json", text);
  Layouts::of(rt).addSearchDir(dir.path());
  Object* deep = rt.instantiate("Deep");
  std::string leaf;
  // The root is itself an N and is not part of a path that starts from it, so 62 of the 63 N
  // objects lie on the way to Leaf.
  for (int i = 1; i < 63; ++i) leaf += "N/";
  EXPECT_NE(deep->findChild(leaf + "Leaf"), nullptr);
  EXPECT_NE(rt.instantiate("T0"), nullptr);
}

}  // namespace
}  // namespace fc

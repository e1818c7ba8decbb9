// Every layout of the game builds without an error, and a broken layout names its file and
// the place of the fault.
#include "platform/layout/layouts.h"

#include <gtest/gtest.h>

#include "game/driver.h"
#include "platform/core/debug.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

Driver::Options unstarted() {
  Driver::Options o;
  o.start = false;
  return o;
}

TEST(Layouts, EveryLayoutOfTheGameBuilds) {
  Driver d(unstarted());
  auto all = Layouts::of(d.rt()).all();
  ASSERT_GT(all.size(), 20u);
  for (const std::string& path : all) {
    if (path.rfind("Scenes/", 0) == 0) continue;
    Object* o = nullptr;
    EXPECT_NO_THROW(o = d.rt().instantiate(path)) << path;
    if (o) d.rt().destroy(o);
    d.frame();
  }
  // The scenes: with consent given, the startup scene hands over to the main scene.
  d.game().settings().setInt("GDRPEnable", 1);
  d.rt().startWithScene(0);
  d.advance(0.7);
  EXPECT_EQ(d.rt().activeSceneName(), "Main");
  EXPECT_EQ(d.rt().errorCount(), 0u) << ::testing::PrintToString(d.log().lines());
}

TEST(Layouts, FaultsNameTheFileAndThePlace) {
  struct Case {
    const char* text;
    const char* message;  // expected inside the error, after the file name
  };
  const std::vector<Case> cases = {
      {R"({"name": "A", "components": [{"type": "Nope"}]})",
       "at /components/0: unknown component class 'Nope'"},
      {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Text", "fontSize": "big"}]}]})",
       "at /children/0/components/0/fontSize: bad value"},
      {R"({"name": "A", "components": [{"type": "Text", "colour": "#ffffff"}]})",
       "class Text has no layout field 'colour'"},
      {R"({"name": "A", "components": [{"type": "InputField", "textComponent": "Missing"}]})",
       "at /components/0/textComponent: no object at path 'Missing'"},
      {R"({"name": "A", "components": [{"type": "Button", "onClick": "Launch"}]})",
       "onClick: no component with operation 'Launch'"},
      {R"({"name": "A", "size": [1, 2, 3]})", "at /size: a point is [x, y]"},
      {"{\"name\": \"A\",\n  \"children\": [\n    {\"name\": }\n  ]}", ".json:3:"},
  };
  ScratchDir dir;
  for (const auto& c : cases) {
    Driver d(unstarted());
    Layouts::of(d.rt()).addSearchDir(dir.path());
    dir.write("Broken.json", c.text);
    try {
      d.rt().instantiate("Broken");
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const LayoutError& e) {
      std::string what = e.what();
      EXPECT_NE(what.find("Broken.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
    d.frame();
    // Nothing of the half-built tree is left.
    EXPECT_EQ(d.rt().find("A"), nullptr);
  }
}

// The scene of a start is built from its layout; one that is no object of objects says which
// file it is.
TEST(Layouts, ASceneLayoutThatIsNoObjectOfObjectsNamesItsFile) {
  for (const char* text : {"[1, 2]", R"("Startup")", R"({"objects": {"name": "A"}})"}) {
    ScratchDir assets;
    std::filesystem::create_directories(assets / "layouts/Scenes");
    assets.write("layouts/Scenes/Startup.json", text);
    Driver::Options o;
    o.assetsRoot = assets.path();
    Driver d(o);
    const std::string expected =
        "Error in Startup: " + (assets / "layouts/Scenes/Startup.json").string() +
        ": a scene layout is a JSON object with a list of \"objects\"";
    EXPECT_TRUE(d.log().contains(expected)) << text << "\n"
                                            << ::testing::PrintToString(d.log().lines());
  }
}

}  // namespace
}  // namespace fc::test

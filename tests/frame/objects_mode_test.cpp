// Navigation in Objects mode: the screens are objects of the scene, shown and hidden by
// activation, so a screen's start step runs once, at its first show.
#include <gtest/gtest.h>

#include "frame/base_menu.h"
#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "game/driver.h"
#include "platform/layout/layouts.h"

namespace fc::test {
namespace {

// Counts how often the hub's start step runs while a small JSON scene is navigated in Objects
// mode. The hub is hidden by one push and shown again by a pop, and the count has to stay at 1,
// since activation reuses the object where the other mode would create a new one.
int gStarts = 0;
class CountingMenu : public BaseMenu {
 public:
  void start() override { ++gStarts; }
};

const char* kScene = R"({"objects": [
  {"name": "GameManager", "tag": "GameManager",
   "components": [{"type": "GameManager", "initialState": "LevelSelection"}]},
  {"name": "Screens", "children": [
     {"name": "Hub", "components": [{"type": "CountingMenu", "state": "LevelSelection"}]},
     {"name": "Name", "components": [{"type": "BaseMenu", "state": "SetNameScreen"}]},
     {"name": "Popup", "components": [{"type": "BaseMenu", "state": "OptOutPopup", "isPopup": true}]}],
   "components": [{"type": "MenuManager", "mode": "Objects",
                   "menus": [{"object": "Hub"}, {"object": "Name"}, {"object": "Popup"}]}]}
]})";

TEST(ObjectsMode, ScreensAreShownByActivationAndStartOnce) {
  Driver::Options o;
  // Keeps the driver from starting by itself, so the class and the scene can be registered before
  // startWithScene builds anything.
  o.start = false;
  Driver d(o);
  // The name must equal the "type" used for Hub in the JSON.
  d.rt().registerClass<CountingMenu, BaseMenu>("CountingMenu");
  auto doc = nlohmann::json::parse(kScene);
  // The document is captured by value, so the builder owns its data whenever the scene is built.
  d.rt().registerScene(9, "ObjectsScene", [doc](Runtime& rt) {
    for (const auto& e : doc["objects"]) Layouts::of(rt).buildFrom(e, "ObjectsScene.json", nullptr);
  });
  // The counter is global and would carry over if the test ran again in the same process.
  gStarts = 0;
  d.rt().startWithScene(9);
  d.advance(0.1);
  MenuManager& mm = *MenuManager::Instance(d.rt());
  Object* hub = d.rt().find("Screens/Hub");
  Object* name = d.rt().find("Screens/Name");
  ASSERT_TRUE(hub && name);
  EXPECT_TRUE(hub->activeInHierarchy());
  EXPECT_FALSE(name->activeInHierarchy());
  EXPECT_EQ(gStarts, 1);
  mm.PushMenu(GameState::SetNameScreen);
  d.advance(0.1);
  EXPECT_FALSE(hub->activeInHierarchy());
  EXPECT_TRUE(name->activeInHierarchy());
  mm.PopMenu();
  // The pop shows the hub again and the popup then leaves it active.
  mm.PushMenu(GameState::OptOutPopup);
  d.advance(0.1);
  EXPECT_TRUE(hub->activeInHierarchy());  // under the popup
  EXPECT_TRUE(d.rt().find("Screens/Popup")->activeInHierarchy());
  EXPECT_EQ(gStarts, 1);  // the same object all along: started once
  EXPECT_EQ(GameManager::Instance(d.rt())->currentState, GameState::OptOutPopup);
}

}  // namespace
}  // namespace fc::test

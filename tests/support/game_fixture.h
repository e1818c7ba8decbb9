// A headless game on the real layouts, with an in-memory settings store, a captured log and
// recording outside services.
//
// Boot::Idle (the default): the startup scene hands over to the main scene at once and the
// loading screen stays on top, for the tests of what comes after the first-run screens (they
// push what they need). Boot::AsInstalled: the start a player sees, from the startup loader
// on, over the store as the test leaves it.
#pragma once

#include <gtest/gtest.h>

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "game/driver.h"
#include "screens/loading_startup.h"
#include "support/fake_services.h"

namespace fc::test {

enum class Boot { Idle, AsInstalled };

// Boot::Idle on a started driver: the main scene is up, the loading screen started and holding.
inline void bootToIdleLoadingScreen(Driver& d) {
  if (LoadingStartup* loader = d.rt().findObjectOfType<LoadingStartup>()) loader->straightOn = true;
  for (int i = 0; i < 30; ++i) {
    d.frame();
    MenuManager* mm = MenuManager::Instance(d.rt());
    BaseMenu* loading = mm ? mm->screenFor(GameState::LoadingPanel) : nullptr;
    if (loading && loading->started()) {
      loading->cancelInvoke("PushLevelSelection");
      return;
    }
  }
  ADD_FAILURE() << "the loading screen did not come up";
}

class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(bool start = true, std::filesystem::path assets = Assets::defaultRoot(),
                       Boot boot = Boot::Idle)
      : d(options(start, std::move(assets))) {
    if (start && boot == Boot::Idle) bootToIdleLoadingScreen(d);
  }
  Driver::Options options(bool start, std::filesystem::path assets) {
    Driver::Options o;
    o.start = start;
    o.assetsRoot = std::move(assets);
    o.outside = fakes.clients();
    return o;
  }
  GameManager& gm() { return *GameManager::Instance(d.rt()); }
  MenuManager& mm() { return *MenuManager::Instance(d.rt()); }
  PersistentData& pd() { return *gm().persistentData; }
  std::vector<std::string> stack() {
    std::vector<std::string> s;
    for (GameState g : mm().navigationStack) s.push_back(toString(g));
    return s;
  }
  // The live screen object of a state, or nullptr.
  Object* screen(GameState g) {
    BaseMenu* m = mm().screenFor(g);
    return m ? &m->object() : nullptr;
  }
  bool visible(GameState g) {
    Object* o = screen(g);
    return o && o->activeInHierarchy() && !o->destroyPending();
  }
  FakeClients fakes;  // before the game that uses them
  Driver d;
};

}  // namespace fc::test

// A headless game on the real layouts, with an in-memory settings store, a captured log and
// recording outside services.
#pragma once

#include <gtest/gtest.h>

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "game/driver.h"
#include "support/fake_services.h"

namespace fc::test {

class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(bool start = true) : d(options(start)) {}
  Driver::Options options(bool start) {
    Driver::Options o;
    o.start = start;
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

// The chapter hub on the real layouts: a headless game whose main scene is up, with helpers to
// open the hub, press its buttons by path and read what it shows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/settings_keys.h"
#include "platform/system/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "screens/level_selection_panel.h"
#include "story/dialogue_manager.h"
#include "support/game_fixture.h"
#include "support/story_fixture.h"

namespace fc::test {

template <class Base>
class HubFixtureOf : public Base {
 protected:
  using Base::d;
  HubFixtureOf() { d.advance(0.2); }  // the main scene is up, on the loading screen

  // Pushes the hub (anew when it is on top already) and runs its opening.
  void openHub() {
    this->mm().PushMenu(GameState::LevelSelection);
    d.frame();
  }
  LevelSelectionPanel& hub() {
    LevelSelectionPanel* p = LevelSelectionPanel::Instance(d.rt());
    if (!p) throw std::runtime_error("no hub");
    return *p;
  }
  static std::string at(const std::string& path) { return "Canvas/LevelSelectionPanel/" + path; }
  Object* find(const std::string& path) { return d.resolve(at(path)); }
  bool shown(const std::string& path) {
    Object* o = find(path);
    return o && o->activeInHierarchy() && !o->destroyPending();
  }
  // A click on the button at path, and the frame that runs it.
  void press(const std::string& path) {
    ASSERT_TRUE(d.click(at(path))) << path;
    d.frame();
  }
  std::string textAt(const std::string& path) {
    Object* o = find(path);
    Text* t = o ? o->getComponent<Text>() : nullptr;
    return t ? t->text() : "(none)";
  }
  std::string spriteAt(const std::string& path) {
    Object* o = find(path);
    Image* i = o ? o->getComponent<Image>() : nullptr;
    return i ? i->sprite() : "(none)";
  }
  static std::string card(int k) { return "ChapterList/Content/Chapter" + std::to_string(k) + "/"; }
  SettingsStore& store() { return d.game().settings(); }
  // The what's-new popup already seen: openings schedule the name check.
  void whatsNewSeen() { store().setInt(SettingsKeys::UpdateNewLevelInfo(15), 1); }
  std::vector<std::string>& events() { return this->fakes.analytics.events; }
  RecordingDevice& device() { return static_cast<RecordingDevice&>(d.game().device()); }
  DialogueManager* playback() { return d.rt().template instance<DialogueManager>(); }
};

using HubFixture = HubFixtureOf<GameFixture>;

}  // namespace fc::test

/*
 * Takes the game from the startup scene to the main one. The start step either loads at once,
 * loads after a delay, or shows a popup and schedules nothing more. Both loading paths go through
 * loadMainScene, whose handle sits in the runtime's shared storage, so callers elsewhere meet the
 * same guard.
 */
#include "screens/loading_startup.h"

#include <memory>

#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "frame/sound_manager.h"
#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/system/settings_store.h"
#include "platform/ui/text.h"
#include "screens/screen_support.h"

namespace fc {

void loadingDotsStep(Text* text, std::int32_t& dotsCount) {
  static constexpr const char* kForms[] = {"Loading", "Loading.", "Loading..", "Loading..."};
  // A count outside 0 to 3 shows the plain form, which keeps the index inside the table.
  if (text) text->setText(kForms[dotsCount >= 0 && dotsCount <= 3 ? dotsCount : 0]);
  // 3 wraps to 0; a negative count climbs by one a step until it is in range.
  dotsCount = dotsCount >= 3 ? 0 : dotsCount + 1;
}

namespace {
struct MainSceneLoad {
  std::shared_ptr<const SceneLoad> pending;
};
}  // namespace

void loadMainScene(Runtime& rt) {
  // The loader and its popup may both hand over: one load at a time.
  MainSceneLoad& load = rt.shared<MainSceneLoad>();
  // Only a load still in progress blocks. After that state a new call loads scene 1 again and
  // replaces the handle.
  if (load.pending && load.pending->state == SceneLoad::State::Loading) return;
  load.pending = rt.loadSceneAsync(1);
}

void LoadingStartup::start() {
  Runtime& rt = runtime();
  if (straightOn) {
    loadMainScene(rt);
    return;
  }
  invokeRepeating("LoadingAnim", 0.5, 0.5);
  if (SoundManager* sm = SoundManager::Instance(rt)) {
    PersistentData* pd = persistentData(rt);
    // Missing data mutes, just as any value but "True" does.
    if (pd && pd->IsSoundOn() == "True") {
      sm->UnmutesAllSounds();
    } else {
      sm->MutesAllSounds();
    }
  }
  SettingsStore* store = settingsStore(rt);
  // A missing store or an absent key counts as no consent.
  if (store && store->getInt(SettingsKeys::GDRPEnable, 0) != 0) {
    invoke("PushLevelSelection", 0.5);
  } else if (Object* popup = GDPRPopup.get()) {
    popup->setActive(true);
  }
}

void LoadingStartup::LoadingAnim() {
  loadingDotsStep(loadingText.get(), dotsCount);
}

void LoadingStartup::PushLevelSelection() {
  loadMainScene(runtime());
}

void LoadingStartup::describe(ClassBuilder<LoadingStartup>& c) {
  c.field("loadingText", &LoadingStartup::loadingText)
      .field("GDPRPopup", &LoadingStartup::GDPRPopup);
  c.op("LoadingAnim", &LoadingStartup::LoadingAnim)
      .op("PushLevelSelection", &LoadingStartup::PushLevelSelection);
}

}  // namespace fc

/*
 * Moves the player on from the loading screen with one delayed call, choosing the next screen from
 * the stored first-play value.
 */
#include "screens/loading_panel.h"

#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "platform/core/class_builder.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/text.h"
#include "screens/loading_startup.h"
#include "screens/screen_support.h"

namespace fc {

void LoadingPanel::start() {
  invoke("PushLevelSelection", 0.1);
}

void LoadingPanel::PushLevelSelection() {
  MenuManager* mm = MenuManager::Instance(runtime());
  PersistentData* pd = persistentData(runtime());
  // With the manager or the stored data missing, nothing is pushed and no retry is scheduled here.
  if (!mm || !pd) return;
  // The value is compared as text: anything but exactly "True" opens the synopsis.
  mm->PushMenu(pd->IsFirstPlay() == "True" ? GameState::LanguagesPanel : GameState::SynopsisPanel);
}

void LoadingPanel::LoadingAnim() {
  loadingDotsStep(loadingText.get(), dotsCount);
}

void LoadingPanel::describe(ClassBuilder<LoadingPanel>& c) {
  c.field("loadingText", &LoadingPanel::loadingText);
  c.op("PushLevelSelection", &LoadingPanel::PushLevelSelection)
      .op("LoadingAnim", &LoadingPanel::LoadingAnim);
}

}  // namespace fc

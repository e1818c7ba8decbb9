// [SECTION] chapter completion: the progress a chapter's end records, then the chapter
// complete screen over the gameplay screen.
#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/system/settings_store.h"
#include "services/custom_analytics.h"
#include "services/remote_values.h"
#include "story/dialogue_manager.h"
#include "story/game_play_panel.h"

namespace fc {

void DialogueManager::LevelComplete(int currentLevel) {
  Runtime& rt = runtime();
  PersistentData& data = pd();
  const int c = currentLevel;
  // From here on the screen takes no taps and saves nothing: the stored position is the
  // next chapter's.
  completed_ = true;
  int gemsWon = 0;
  // 1. The bonus once per chapter, on its first completion (its own key: every chapter is
  // unlocked by the time one is played, so the lock says nothing about that).
  if (c >= 1 && c <= 14) {
    SettingsStore* store = rt.platform().settings;
    const std::string paid = SettingsKeys::LevelCompleted(c);
    if (store && store->getInt(paid, 0) != 1) {
      store->setInt(paid, 1);
      data.Total_Gems(data.Total_Gems() + 4);
      gemsWon = 4;
    }
    data.IsChapterLocked(c + 1, "False");
  } else if (c == 15 && data.IsGameCompleted() == "False") {
    data.Total_Gems(data.Total_Gems() + 4);
    data.IsGameCompleted("True");
    gemsWon = 4;
  }
  const bool consent = CustomAnalytics::ConsentGiven(rt);
  // 2.
  if (consent) CustomAnalytics::Instance(rt).logLevelCompleted(std::to_string(chapter()));
  // 3. The next chapter starts at its first line; a number outside 1 to 14 names no next
  // chapter the chapter list could show, so no position is stored for it.
  if (c >= 1 && c <= 14) {
    data.CurrentLineNumber(0);
    data.CurrentSavedLevel(c + 1);
    if (consent)
      CustomAnalytics::Instance(rt).logDesignEvent("Level_Unlocked_" +
                                                   std::to_string(data.CurrentSavedLevel()));
  }
  // 4. Cross-promotion.
  try {
    if (RemoteValues::Instance(rt).isDealayCompleteForAds()) countBreak();
  } catch (const std::exception&) {
    debug().Log("Parsing Line - Expression Character etc");
  }
  // 5.
  lastCompletion(rt) = {c, gemsWon};
  setShown(panel().hud, false);
  if (MenuManager* mm = MenuManager::Instance(rt)) mm->PushMenu(GameState::LevelCompletePanels);
}

}  // namespace fc

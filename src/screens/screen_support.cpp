/*
 * Gives the screens short, null-checked ways to reach shared services, each looked up through the
 * runtime at every call.
 */
#include "screens/screen_support.h"

#include "frame/game_manager.h"
#include "frame/persistent_data.h"
#include "platform/core/runtime.h"
#include "platform/ui/text.h"
#include "services/custom_analytics.h"
#include "story/player_name_text.h"

namespace fc {

// Null when there is no game manager or it holds no data, so callers have to check.
PersistentData* persistentData(Runtime& rt) {
  GameManager* gm = GameManager::Instance(rt);
  return gm ? gm->persistentData : nullptr;
}

SettingsStore* settingsStore(Runtime& rt) {
  return rt.platform().settings;
}

std::string currentLanguage(Runtime& rt) {
  PersistentData* pd = persistentData(rt);
  return pd ? pd->CurrentLanguage() : "English";
}

void showText(Text* t, const std::string& s, bool arabic) {
  if (!t) return;
  // Set for both directions, so a text that last showed Arabic goes back to left to right.
  t->setRightToLeft(arabic);
  t->setText(arabic ? arabicDisplayForm(s) : s);
}

void logDesignEventIfConsented(Runtime& rt, std::string_view eventName) {
  if (CustomAnalytics::ConsentGiven(rt)) CustomAnalytics::Instance(rt).logDesignEvent(eventName);
}

void playUiSound(Runtime& rt, UiSound sound) {
  if (SoundManager* sm = SoundManager::Instance(rt)) sm->PlayUiSound(sound);
}

void playMenuMusic(Runtime& rt) {
  // The track is the sound manager's own mainBgm.
  if (SoundManager* sm = SoundManager::Instance(rt)) sm->Play_BGM(sm->mainBgm);
}

}  // namespace fc

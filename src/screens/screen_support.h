// What the front-end screens share: the run's persistent data, the current language, texts
// shown in it (Arabic through the display form, right to left), analytics behind the consent
// flag and the interface sounds.
#pragma once

#include <string>
#include <string_view>

#include "frame/sound_manager.h"

namespace fc {

class PersistentData;
class Runtime;
class SettingsStore;
class Text;

PersistentData* persistentData(Runtime& rt);
SettingsStore* settingsStore(Runtime& rt);
// CurrentLanguage; "English" when there is no persistent data.
std::string currentLanguage(Runtime& rt);
// Shows s in t: for Arabic its display form in right-to-left mode, otherwise as it stands.
void showText(Text* t, const std::string& s, bool arabic);
// logDesignEvent while the player has not withdrawn consent.
void logDesignEventIfConsented(Runtime& rt, std::string_view eventName);
void playUiSound(Runtime& rt, UiSound sound);
void playMenuMusic(Runtime& rt);

}  // namespace fc

// Raw keys of the settings store that code reads and writes directly (the typed properties
// of PersistentData use their own names as keys). Integers 0 and 1 for flags.
#pragma once

#include <string>

namespace fc::SettingsKeys {

inline constexpr const char* SavedBecaDress =
    "SavedBecaDress";                                    // heroine's dress, 1 at first start
inline constexpr const char* GDRPEnable = "GDRPEnable";  // 1 once consent was given
inline constexpr const char* TutorialPlayed = "TutorialPlayed";    // 1 once the tutorial ran
inline constexpr const char* IsPromAdClicked = "IsPromAdClicked";  // 1 once the promo was tapped
inline std::string UpdateNewLevelInfo(int buttons) {
  return "UpdateNewLevelInfo" + std::to_string(buttons);
}
inline std::string LevelRateUs(int chapter) {
  return "LevelRateUs_" + std::to_string(chapter);
}

}  // namespace fc::SettingsKeys

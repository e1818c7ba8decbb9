// PersistentData: the typed front of the settings store. One property per stored value, each
// bound to the key of its own name and to a default:
//
//   std::string lang = pd.CurrentLanguage();   // reads the store; a missing key gets the
//   pd.CurrentLanguage("French");              // default written first
//
// Every read goes to the store (its write-through cache); the private field of each property
// only mirrors the last value read or written. Truth values are the texts "True" and "False",
// compared exactly; nothing is validated. Writing Total_Gems also refreshes the gem text of
// the screen that shows it, through the hook the screens install (gemsRefresh).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "frame/game_state.h"

namespace fc {

class SettingsStore;
class Runtime;

// type, name (= key), default
#define FC_PERSISTENT_PROPERTIES(X)            \
  X(std::int32_t, IsConsentWithDraw, 0)        \
  X(std::string, IsFirstPlay, "True")          \
  X(std::string, IsFirstTimeLevelPlay, "True") \
  X(std::string, IsGameCompleted, "False")     \
  X(std::string, Player_Name, "Kate")          \
  X(std::string, IsPlayerNameSet, "False")     \
  X(std::string, IsSoundOn, "True")            \
  X(std::string, IsChapter2Locked, "True")     \
  X(std::string, IsChapter3Locked, "True")     \
  X(std::string, IsChapter4Locked, "True")     \
  X(std::string, IsChapter5Locked, "True")     \
  X(std::string, IsChapter6Locked, "True")     \
  X(std::string, IsChapter7Locked, "True")     \
  X(std::string, IsChapter8Locked, "True")     \
  X(std::string, IsChapter9Locked, "True")     \
  X(std::string, IsChapter10Locked, "True")    \
  X(std::string, IsChapter11Locked, "True")    \
  X(std::string, IsChapter12Locked, "True")    \
  X(std::string, IsChapter13Locked, "True")    \
  X(std::string, IsChapter14Locked, "True")    \
  X(std::string, IsChapter15Locked, "True")    \
  X(std::int32_t, CurrentSavedLevel, 0)        \
  X(std::int32_t, CurrentLineNumber, 0)        \
  X(std::int32_t, CurrentBGIndex, 0)           \
  X(std::string, CurrentLanguage, "English")   \
  X(std::int32_t, MikeDress, 0)                \
  X(std::int32_t, AndrewDress, 0)              \
  X(std::int32_t, MotherDress, 0)              \
  X(std::int32_t, FatherDress, 0)              \
  X(std::int32_t, MarkDress, 0)                \
  X(std::int32_t, EmmaDress, 0)                \
  X(std::int32_t, KateDress, 0)                \
  X(std::int32_t, SamDress, 0)                 \
  X(std::int32_t, SophieDress, 0)              \
  X(std::int32_t, BarrtenderDress, 0)          \
  X(std::int32_t, CalebDress, 0)               \
  X(std::int32_t, Total_Gems, 15)              \
  X(std::int32_t, Chapter4LastChoice, 0)       \
  X(std::int32_t, Chapter14LastChoice, 0)

class PersistentData {
 public:
  PersistentData(Runtime& rt, SettingsStore& store) : rt_(rt), store_(store) {}

#define FC_DECLARE_PROPERTY(Type, Name, Default) \
  Type Name();                                   \
  void Name(const Type& value);
  FC_PERSISTENT_PROPERTIES(FC_DECLARE_PROPERTY)
#undef FC_DECLARE_PROPERTY

  // IsChapter<n>Locked for n = 2..15 by number (chapter 1 has no lock: reads "False", writes
  // nothing).
  std::string IsChapterLocked(int chapter);
  void IsChapterLocked(int chapter, const std::string& value);

  // Installed by the screens: shows the gem total on the screen of `state` (LevelSelection or
  // GameplayScreen). Empty until the screens exist.
  std::function<void(GameState state, std::int32_t gems)> gemsRefresh;

  SettingsStore& store() {
    return store_;
  }

 private:
  std::int32_t read(const char* key, std::int32_t fallback, std::int32_t& field);
  std::string read(const char* key, const char* fallback, std::string& field);
  void write(const char* key, std::int32_t value, std::int32_t& field);
  void write(const char* key, const std::string& value, std::string& field);
  void afterWrite(const void* field);

  Runtime& rt_;
  SettingsStore& store_;
#define FC_DECLARE_FIELD(Type, Name, Default) Type Name##_{};
  FC_PERSISTENT_PROPERTIES(FC_DECLARE_FIELD)
#undef FC_DECLARE_FIELD
};

}  // namespace fc

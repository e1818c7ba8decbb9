/*
 * Implements the stored properties by expanding one property list into getters and setters over
 * shared read and write helpers. A getter passes its name as the key and its field as the mirror;
 * a setter writes the same way and then calls afterWrite, which refreshes the gem display when
 * needed. IsChapterLocked maps a chapter number to the matching property.
 */
#include "frame/persistent_data.h"

#include "frame/game_manager.h"
#include "platform/core/runtime.h"
#include "platform/system/settings_store.h"

namespace fc {

std::int32_t PersistentData::read(const char* key, std::int32_t fallback, std::int32_t& field) {
  if (!store_.hasKey(key)) store_.setInt(key, fallback);
  field = store_.getInt(key, fallback);
  return field;
}

std::string PersistentData::read(const char* key, const char* fallback, std::string& field) {
  // While languageForRun_ holds a value it wins, and the store is neither read nor given a
  // default.
  if (languageForRun_ && std::string_view(key) == "CurrentLanguage")
    return field = *languageForRun_;
  if (!store_.hasKey(key)) store_.setText(key, fallback);
  field = store_.getText(key, fallback);
  return field;
}

void PersistentData::write(const char* key, std::int32_t value, std::int32_t& field) {
  field = value;
  store_.setInt(key, value);
}

void PersistentData::write(const char* key, const std::string& value, std::string& field) {
  // An explicit language choice ends the override, so the next read sees the stored value.
  if (std::string_view(key) == "CurrentLanguage") languageForRun_.reset();
  field = value;
  store_.setText(key, value);
}

void PersistentData::afterWrite(const void* field) {
  // The property is recognised by the address of its mirror field.
  if (field != &Total_Gems_) return;
  // The gem total is shown on the chapter selection and gameplay screens only.
  GameManager* gm = GameManager::Instance(rt_);
  // The hook may still be empty, and calling an empty std::function throws.
  if (!gm || !gemsRefresh) return;
  if (gm->currentState == GameState::LevelSelection ||
      gm->currentState == GameState::GameplayScreen)
    gemsRefresh(gm->currentState, Total_Gems());
}

#define FC_DEFINE_PROPERTY(Type, Name, Default)  \
  Type PersistentData::Name() {                  \
    return read(#Name, Default, Name##_);        \
  }                                              \
  void PersistentData::Name(const Type& value) { \
    write(#Name, value, Name##_);                \
    afterWrite(&Name##_);                        \
  }
FC_PERSISTENT_PROPERTIES(FC_DEFINE_PROPERTY)
#undef FC_DEFINE_PROPERTY

// Chapter 1 is never locked; 2 to 15 each have a key of their own.
#define FC_LOCKABLE_CHAPTERS(X) \
  X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15)

std::string PersistentData::IsChapterLocked(int chapter) {
  switch (chapter) {
// Generates one case per lockable chapter: 4 returns IsChapter4Locked(), while 1 and 16 reach the
// default.
#define FC_LOCK_CASE(n) \
  case n:               \
    return IsChapter##n##Locked();
    FC_LOCKABLE_CHAPTERS(FC_LOCK_CASE)
#undef FC_LOCK_CASE
    default:
      return "False";
  }
}

void PersistentData::IsChapterLocked(int chapter, const std::string& value) {
  switch (chapter) {
#define FC_LOCK_CASE(n) \
  case n:               \
    return IsChapter##n##Locked(value);
    FC_LOCKABLE_CHAPTERS(FC_LOCK_CASE)
#undef FC_LOCK_CASE
    default:
      return;
  }
}
#undef FC_LOCKABLE_CHAPTERS

}  // namespace fc

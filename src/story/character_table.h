// The character table: speaker name -> figure slot, the body and face images on the gameplay
// screen, the face and dress sprite folders and the stored dress property. Names are matched
// exactly; a name outside the table (such as "System") has no entry: its speech shows the
// heroine's figure and its face operations act on the mother's face.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/ref.h"

namespace fc {

class GamePlayPanel;
class Image;
class PersistentData;

struct CharacterEntry {
  const char* speaker;
  int slot;            // position in GamePlayPanel::characters
  const char* folder;  // "Expressions/<folder>/", "Dresses/<folder>/"
  Ref<Image> GamePlayPanel::*body;
  Ref<Image> GamePlayPanel::*face;
  void (PersistentData::*storeDress)(const std::int32_t&);
};

// The entry of a speaker, or nullptr.
const CharacterEntry* findCharacter(std::string_view speaker);
const CharacterEntry& heroineEntry();  // "Kate", slot 3
const CharacterEntry& motherEntry();   // what names outside the table act on
inline constexpr int kCharacterCount = 11;

}  // namespace fc

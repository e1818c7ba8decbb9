// [SECTION] characters: the figures, the face of a speech line, dress lines.
#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/system/settings_store.h"
#include "platform/ui/image.h"
#include "story/character_table.h"
#include "story/dialogue_manager.h"
#include "story/game_play_panel.h"

namespace fc {

void DialogueManager::TurnOffAllCharacters() {
  for (const Ref<Object>& c : panel().characters)
    if (Object* o = c.get()) o->setActive(false);
}

// Hiding every figure first keeps at most one on stage. An id outside the list therefore leaves
// the stage empty.
void DialogueManager::TurnOnCharacter(int id) {
  TurnOffAllCharacters();
  const auto& cs = panel().characters;
  if (id >= 0 && static_cast<std::size_t>(id) < cs.size())
    if (Object* o = cs[static_cast<std::size_t>(id)].get()) o->setActive(true);
}

// Moves the figure sideways only and keeps its height. Any position other than "L" counts as
// right, so stageSpeech calls this just for "L" and "R".
void DialogueManager::placeFigure(int slot) {
  GamePlayPanel& p = panel();
  if (slot < 0 || static_cast<std::size_t>(slot) >= p.characters.size()) return;
  Object* figure = p.characters[static_cast<std::size_t>(slot)].get();
  if (!figure) return;
  const float x = position == "L" ? p.figureLeftX : p.figureRightX;
  figure->setPosition({x, figure->position().y});
}

Image* DialogueManager::faceImage(const CharacterEntry* e) const {
  const CharacterEntry& who = e ? *e : motherEntry();
  return (panel().*who.face).get();
}

// stageSpeech shows face 1 at once, and half a second later this puts the line's own face over it:
// expression 4 for Kate gives "Expressions/Kate/4". With 0 or less, face 1 stays.
Routine DialogueManager::ChangeExpressions() {
  co_await wait(0.5);
  // The values of the line on screen now, which may be a later one.
  try {
    if (expression > 0) {
      const CharacterEntry* who = findCharacter(characterName);
      const CharacterEntry& e = who ? *who : motherEntry();
      if (Image* face = faceImage(who))
        face->setSprite(std::string("Expressions/") + e.folder + "/" + std::to_string(expression));
    }
  } catch (const std::exception&) {
    debug().Log("Parsing Line - Expression Character etc");
  }
}

// ParseLine has put the character's name in dialogue and the dress number in expression.
void DialogueManager::ChangeCharacterDress() {
  try {
    if (expression > 0) {
      const CharacterEntry* who = findCharacter(dialogue);
      if (who) {
        Image* body = (panel().*who->body).get();
        if (!body) throw std::logic_error("no body image");
        int dress = expression;
        // 1000 stands for the dress saved by a "dress" answer. It is resolved before use, so the
        // sprite path and the stored property get the real number.
        if (who == &heroineEntry() && expression == 1000) {
          SettingsStore* store = runtime().platform().settings;
          dress = store ? store->getInt(SettingsKeys::SavedBecaDress, 0) : 0;
        }
        body->setSprite(std::string("Dresses/") + who->folder + "/" + std::to_string(dress));
        (pd().*who->storeDress)(dress);
      }
    }
  } catch (const std::exception&) {
    debug().Log("Dress Not Found");
  }
  // Reached after a failure too, so a bad dress line cannot hold up the story. The line needs no
  // tap: lineNum moves on first, and ShowDialogue then asks the running loop to play the next
  // line.
  TurnOffAllCharacters();
  isTyping = false;
  ++lineNum;
  ShowDialogue();
}

}  // namespace fc

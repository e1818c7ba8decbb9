/*
 * Holds one fixed row per speaker and finds rows by exact name. The playback looks a row up and
 * then applies its member pointers to the live panel or to the stored data, so the table itself
 * keeps no images and no state. When the lookup gives nullptr, the callers fall back on
 * heroineEntry or motherEntry.
 */
#include "story/character_table.h"

#include "frame/persistent_data.h"
#include "story/game_play_panel.h"

namespace fc {
namespace {

using Setter = void (PersistentData::*)(const std::int32_t&);

// Row order matters, because heroineEntry and motherEntry take rows 3 and 5 by index. Each cast
// picks the overload that takes a number to store.
const CharacterEntry kTable[] = {
    {"Michael", 0, "Mike", &GamePlayPanel::mike, &GamePlayPanel::mikeExpression,
     static_cast<Setter>(&PersistentData::MikeDress)},
    {"Mark", 1, "Mark", &GamePlayPanel::mark, &GamePlayPanel::markExpression,
     static_cast<Setter>(&PersistentData::MarkDress)},
    {"Emma", 2, "Emma", &GamePlayPanel::emma, &GamePlayPanel::emmaExpression,
     static_cast<Setter>(&PersistentData::EmmaDress)},
    {"Kate", 3, "Kate", &GamePlayPanel::kate, &GamePlayPanel::kateExpression,
     static_cast<Setter>(&PersistentData::KateDress)},
    {"Dad", 4, "Father", &GamePlayPanel::father, &GamePlayPanel::fatherExpression,
     static_cast<Setter>(&PersistentData::FatherDress)},
    {"Mom", 5, "Mother", &GamePlayPanel::mother, &GamePlayPanel::motherExpression,
     static_cast<Setter>(&PersistentData::MotherDress)},
    {"Andrew", 6, "Andrew", &GamePlayPanel::andrew, &GamePlayPanel::andrewExpression,
     static_cast<Setter>(&PersistentData::AndrewDress)},
    {"Sam", 7, "Sam", &GamePlayPanel::sam, &GamePlayPanel::samExpression,
     static_cast<Setter>(&PersistentData::SamDress)},
    {"Sophie", 8, "Sophie", &GamePlayPanel::sophie, &GamePlayPanel::sophieExpression,
     static_cast<Setter>(&PersistentData::SophieDress)},
    {"Bartender", 9, "Barrtender", &GamePlayPanel::barrtender, &GamePlayPanel::barrtenderExpression,
     static_cast<Setter>(&PersistentData::BarrtenderDress)},
    {"Caleb", 10, "Caleb", &GamePlayPanel::caleb, &GamePlayPanel::calebExpression,
     static_cast<Setter>(&PersistentData::CalebDress)},
};

}  // namespace

// Compares whole strings, case included: "Kate" finds row 3, "kate" finds nothing. The result
// points into static storage, so callers may compare entries by address.
const CharacterEntry* findCharacter(std::string_view speaker) {
  for (const CharacterEntry& e : kTable)
    if (speaker == e.speaker) return &e;
  return nullptr;
}

const CharacterEntry& heroineEntry() {
  return kTable[3];
}

const CharacterEntry& motherEntry() {
  return kTable[5];
}

}  // namespace fc

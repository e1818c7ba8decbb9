// GameState: the screens of the game, pushed on the navigation stack. The enumerator names
// are used as text too (scene names for BackToState, the SetStateAndLoad log line, layouts).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/enum_names.h"

namespace fc {

enum class GameState : std::int32_t {
  MainMenu = 0,
  LevelSelection = 1,
  SetNameScreen = 2,
  GameplayScreen = 3,
  LoadingPanel = 4,
  SynopsisPanel = 5,
  EndPanel = 6,
  LanguagesPanel = 8,
  GDPRPopup = 10,
  OptOutPopup = 11,
  TutorialPanels = 12,
  LevelCompletePanels = 13,
};

template <>
struct EnumNames<GameState> {
  static constexpr const char* what = "game state";
  static constexpr std::pair<GameState, std::string_view> names[] = {
      {GameState::MainMenu, "MainMenu"},
      {GameState::LevelSelection, "LevelSelection"},
      {GameState::SetNameScreen, "SetNameScreen"},
      {GameState::GameplayScreen, "GameplayScreen"},
      {GameState::LoadingPanel, "LoadingPanel"},
      {GameState::SynopsisPanel, "SynopsisPanel"},
      {GameState::EndPanel, "EndPanel"},
      {GameState::LanguagesPanel, "LanguagesPanel"},
      {GameState::GDPRPopup, "GDPRPopup"},
      {GameState::OptOutPopup, "OptOutPopup"},
      {GameState::TutorialPanels, "TutorialPanels"},
      {GameState::LevelCompletePanels, "LevelCompletePanels"},
  };
};

// The enumerator name; a value without a name is written as its number.
std::string toString(GameState g);

}  // namespace fc

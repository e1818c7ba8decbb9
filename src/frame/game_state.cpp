#include "frame/game_state.h"

#include <array>
#include <utility>

namespace fc {

namespace {
constexpr std::array<std::pair<GameState, std::string_view>, 12> kNames{{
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
}};
}  // namespace

std::string toString(GameState g) {
  for (auto& [v, n] : kNames)
    if (v == g) return std::string(n);
  return std::to_string(static_cast<std::int32_t>(g));
}

std::optional<GameState> parseGameState(std::string_view name) {
  for (auto& [v, n] : kNames)
    if (n == name) return v;
  return std::nullopt;
}

}  // namespace fc

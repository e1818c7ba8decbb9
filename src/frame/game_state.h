// GameState: the screens of the game, pushed on the navigation stack. The enumerator names
// are used as text too (scene names for BackToState, the SetStateAndLoad log line, layouts).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/layout/layout_value.h"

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

// The enumerator name; a value without a name is written as its number.
std::string toString(GameState g);
std::optional<GameState> parseGameState(std::string_view name);

template <>
struct LayoutValue<GameState> {
  static void read(const nlohmann::json& j, LayoutContext& ctx, GameState& out) {
    if (!j.is_string()) ctx.fail("a game state is its name, such as \"LevelSelection\"");
    auto g = parseGameState(j.get<std::string>());
    if (!g) ctx.fail("unknown game state '" + j.get<std::string>() + "'");
    out = *g;
  }
};

}  // namespace fc

// The author's warp: `--warp N[:LINE] [--language L]` opens chapter N straight from start-up,
// at LINE (0-based, as jumps count) or, without it, where the chapter selection screen would
// open it (the stored line when N is the saved chapter). It goes through the hub's steps
// (currentLevelID, the level data, DialogueParser.init) as soon as the main scene's menu
// manager is up, so the startup's consent popup and the first-run screens are skipped for this
// run only. It writes no stored
// progress itself: the language is the run's, the line is not stored; reading on then saves
// the reading position as playing always does. A script that fails to load leaves the player
// on the chapter selection screen.
#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"

namespace fc {

class Game;

struct WarpTarget {
  int chapter = 0;
  std::optional<int> line;
  std::optional<std::string> language;
};

// "N" or "N:LINE" with N from 1 to 15 and LINE 0 or more; false and a reason otherwise.
bool parseWarp(const std::string& text, WarpTarget& out, std::string& error);
// A language value of the eleven; false and a reason otherwise.
bool checkLanguage(const std::string& language, std::string& error);

class ChapterWarp : public Component {
 public:
  WarpTarget target;
  void update() override;
};

// Arms the warp on a started game (call after Game::start).
void installWarp(Game& game, const WarpTarget& target);

}  // namespace fc

// NavigationManager: saved navigation stacks by scene name, owned by the game manager. The
// menu manager of a scene takes (and removes) the stack saved under the scene's name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/game_state.h"

namespace fc {

class NavigationManager {
 public:
  std::map<std::string, std::vector<GameState>, std::less<>> navigationStacks;
};

}  // namespace fc

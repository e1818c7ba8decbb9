/*
 * Gives game states as text, so the unnamed value 7 becomes "7".
 */
#include "frame/game_state.h"

namespace fc {

std::string toString(GameState g) {
  std::string_view name = enumName(g);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(g)) : std::string(name);
}

}  // namespace fc

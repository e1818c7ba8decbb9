// Drawing for the driver's runs (shots, the drive mode): what a shot's words are checked for.
#pragma once

#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace fc {

// The smallest text size, in canvas units, a player reads on a phone held upright (the canvas
// is the screen's width).
inline constexpr float kSmallestReadableText = 26;

// One line per text of the frame that is cut, taller or wider than its box, or smaller than
// kSmallestReadableText: "Path/To/Object: what: \"text\"".
std::vector<std::string> textFaults(const std::vector<Renderer::DrawnText>& texts);

}  // namespace fc

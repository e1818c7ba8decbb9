// The game in a desktop window: `chapters [--data-dir DIR] [--assets DIR] [--remote-config FILE]`.
#pragma once

#include <string>
#include <vector>

namespace fc {

// Plays until the window is closed or the game quits; the process exit code.
int runWindow(const std::vector<std::string>& args);

}  // namespace fc

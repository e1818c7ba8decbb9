/*
 * Tests the folders a run depends on and prints the problem, leaving the exit code to the caller.
 */
#include "game/run_checks.h"

#include <iostream>
#include <system_error>

#include "platform/system/assets.h"

namespace fc {

bool assetsFound(const std::filesystem::path& root, std::string_view program) {
  std::error_code ec;
  // With ec passed in, a lookup that fails does not throw; it counts as no folder.
  if (!std::filesystem::is_directory(root, ec)) {
    std::cerr << program << ": no assets folder at " << root.string() << "\n";
    return false;
  }
  if (!std::filesystem::is_directory(Assets(root).layoutsPath(), ec)) {
    std::cerr << program << ": " << root.string()
              << " is no assets folder of the game (it has no layouts folder)\n";
    return false;
  }
  return true;
}

std::unique_ptr<DataFolderLock> claimDataFolder(const std::filesystem::path& dir,
                                                std::string_view program) {
  auto lock = std::make_unique<DataFolderLock>(dir);
  // Busy alone refuses; a lock in another state is handed back, so a non-null result does not
  // prove it is held.
  if (lock->state() == DataFolderLock::State::Busy) {
    std::cerr << program << ": " << lock->why() << "\n";
    return nullptr;
  }
  return lock;
}

}  // namespace fc

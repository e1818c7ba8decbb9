// Run checks: what the window, drive and shot modes make sure of before a game starts. Each
// problem is one line on standard error, "<program>: <problem>", and the mode exits with a
// code that is not 0.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/system/data_folder_lock.h"

namespace fc {

// The assets folder is there and holds the layouts; false after its line.
bool assetsFound(const std::filesystem::path& root, std::string_view program);

// The data folder for this process alone; nullptr after its line when another instance of
// the game holds it. A folder that cannot hold the lock file (read-only) is no obstacle.
std::unique_ptr<DataFolderLock> claimDataFolder(const std::filesystem::path& dir,
                                                std::string_view program);

}  // namespace fc

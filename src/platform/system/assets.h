// Assets: where the game's files are. The application data folder (assets/Data on the
// desktop) holds StreamingAssets/ (dialogue scripts) and Resources/ (sprites, sounds, level
// data templates); layouts live beside it in assets/layouts/.
//
// Sprites and sounds are named by path without extension ("Expressions/Kate/3",
// "Sounds/MenuTheme"); a sprite is an .svg or .png file, a sound a .ogg or .wav file.
// A name that would leave the folder ("..", an absolute path) resolves to nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace fc {

class Assets {
 public:
  // root: the folder holding Data/ and layouts/ (the repository's assets/ folder).
  explicit Assets(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path dataPath() const { return root_ / "Data"; }
  std::filesystem::path streamingAssetsPath() const { return dataPath() / "StreamingAssets"; }
  std::filesystem::path resourcesPath() const { return dataPath() / "Resources"; }
  std::filesystem::path layoutsPath() const { return root_ / "layouts"; }

  std::optional<std::filesystem::path> spritePath(std::string_view sprite) const;
  std::optional<std::filesystem::path> soundPath(std::string_view clip) const;
  // The sprite's own size: an SVG's width/height (or viewBox), a PNG's header.
  std::optional<Vec2> nativeSize(std::string_view sprite) const;

  // The repository's assets/ folder, or the installed copy: <prefix>/share/fifteen-chapters
  // for <prefix>/bin/chapters.
  static std::filesystem::path defaultRoot();

 private:
  std::optional<std::filesystem::path> find(std::string_view name,
                                            std::initializer_list<const char*> exts) const;
  std::filesystem::path root_;
};

// A name is safe when it is relative and never steps out of its folder.
bool isSafeAssetName(std::string_view name);

}  // namespace fc

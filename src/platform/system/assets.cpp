/*
 * Turns extensionless asset names into existing files under the root's Resources folder, and reads
 * a sprite's size from the start of its file. Sprite and sound lookups share one search, which
 * refuses unsafe names before touching the disk. The size lookup starts from the sprite lookup, so
 * both agree on the file.
 */
#include "platform/system/assets.h"

#include <fstream>
#include <regex>
#include <sstream>

#ifndef FC_SOURCE_DIR
#define FC_SOURCE_DIR "."
#endif

namespace fc {

namespace fs = std::filesystem;

Assets::Assets(fs::path root) : root_(std::move(root)) {}

bool isSafeAssetName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos)
    return false;
  // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : fs::path(name))
    if (part == "..") return false;
  return true;
}

std::optional<fs::path> Assets::find(std::string_view name,
                                     std::initializer_list<const char*> exts) const {
  if (!isSafeAssetName(name)) return std::nullopt;
  // The first extension that exists wins: a sprite with both files resolves to the .svg. The
  // extension is appended, not substituted, so "a.b" looks for "a.b.svg".
  for (const char* ext : exts) {
    fs::path p = resourcesPath() / (std::string(name) + ext);
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<fs::path> Assets::spritePath(std::string_view sprite) const {
  return find(sprite, {".svg", ".png"});
}

std::optional<fs::path> Assets::soundPath(std::string_view clip) const {
  return find(clip, {".ogg", ".wav"});
}

std::optional<Vec2> Assets::nativeSize(std::string_view sprite) const {
  auto p = spritePath(sprite);
  if (!p) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  if (p->extension() == ".png") {
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), 24)) return std::nullopt;
    // PNG keeps width at byte 16 and height at byte 20, high byte first: 0, 0, 2, 0 gives 512.
    auto be = [&](int i) {
      return float((h[i] << 24) | (h[i + 1] << 16) | (h[i + 2] << 8) | h[i + 3]);
    };
    return Vec2{be(16), be(20)};
  }
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  std::smatch m;
  // The whitespace demanded before "width" keeps "stroke-width" from matching; the digits end at a
  // unit, so "64px" gives 64.
  static const std::regex w(R"(<svg[^>]*\swidth\s*=\s*"([0-9.]+))");
  static const std::regex h(R"(<svg[^>]*\sheight\s*=\s*"([0-9.]+))");
  static const std::regex vb(
      R"(<svg[^>]*viewBox\s*=\s*"[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+))");
  float fw = 0, fh = 0;
  if (std::regex_search(head, m, w)) fw = std::stof(m[1]);
  if (std::regex_search(head, m, h)) fh = std::stof(m[1]);
  // One missing side is enough for the viewBox to replace both: "0 0 120 80" gives 120 by 80.
  if ((fw <= 0 || fh <= 0) && std::regex_search(head, m, vb)) {
    fw = std::stof(m[1]);
    fh = std::stof(m[2]);
  }
  if (fw <= 0 || fh <= 0) return std::nullopt;
  return Vec2{fw, fh};
}

fs::path Assets::defaultRoot() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Beside the program, the source tree's (build/chapters), an installed prefix's.
    for (fs::path p : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets",
                       exe.parent_path().parent_path() / "share/fifteen-chapters"})
      if (fs::is_directory(p / "Data", ec)) return p;
  }
  // Reached when the link cannot be read or no candidate holds Data/; this last folder is returned
  // unchecked.
  return fs::path(FC_SOURCE_DIR) / "assets";
}

}  // namespace fc

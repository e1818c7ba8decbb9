#include "frame/level_data.h"

#include <cstdint>
#include <stdexcept>

#include "frame/game_manager.h"
#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"

namespace fc {

LoadLevelsData* LoadLevelsData::Instance(Runtime& rt) {
  GameManager* gm = GameManager::Instance(rt);
  Object* o = gm ? gm->CurrentLevelData.get() : nullptr;
  return o && !o->destroyPending() ? o->getComponent<LoadLevelsData>() : nullptr;
}

int LoadLevelsData::spriteNumber(const std::string& sprite) {
  const std::size_t slash = sprite.find_last_of('/');
  const std::string name = slash == std::string::npos ? sprite : sprite.substr(slash + 1);
  // Decimal, an optional sign, blanks around it, within 32 bits.
  std::size_t i = 0, end = name.size();
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < end && blank(name[i])) ++i;
  while (end > i && blank(name[end - 1])) --end;
  bool negative = false;
  if (i < end && (name[i] == '+' || name[i] == '-')) negative = name[i++] == '-';
  std::int64_t v = 0;
  bool digits = false;
  for (; i < end; ++i) {
    if (name[i] < '0' || name[i] > '9' || v > INT32_MAX) {
      digits = false;
      break;
    }
    v = v * 10 + (name[i] - '0');
    digits = true;
  }
  if (!digits || (negative ? -v < INT32_MIN : v > INT32_MAX))
    throw std::invalid_argument("the sprite name '" + name + "' is not a number");
  return static_cast<int>(negative ? -v : v);
}

int LoadLevelsData::indexIn(const std::vector<std::string>& set, int number, const char* notFound,
                            const char* what) {
  if (set.empty()) {
    debug().Log("Chapter " + std::to_string(chapter) + " has no " + what + "; showing none");
    return -1;
  }
  for (std::size_t i = 0; i < set.size(); ++i)
    if (spriteNumber(set[i]) == number) return static_cast<int>(i);
  debug().Log(notFound);
  return 0;
}

int LoadLevelsData::getBgIndex(int number) {
  return indexIn(backgrounds, number, "Bg not Found giving first one in chapter", "backgrounds");
}

int LoadLevelsData::getMobileScreensIndex(int number) {
  return indexIn(mobileScreens, number, "MobileScreens not Found giving first one in chapter",
                 "phone screens");
}

void LoadLevelsData::describe(ClassBuilder<LoadLevelsData>& c) {
  c.field("chapter", &LoadLevelsData::chapter)
      .field("backgrounds", &LoadLevelsData::backgrounds)
      .field("mobileScreens", &LoadLevelsData::mobileScreens);
}

}  // namespace fc

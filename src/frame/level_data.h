// LoadLevelsData: the component of a chapter's level data object ("GamePlayPrefabs/Level<n>"),
// carrying the chapter's sprite sets: `backgrounds` and `mobileScreens` (phone screens), each
// a list of sprite names ("Backgrounds/12"). A sprite's name, its last path segment, is the
// decimal number by which scripts refer to it; numbers need not be consecutive or in order.
//
// getBgIndex(b) / getMobileScreensIndex(n): the position of the first sprite whose name reads
// as that number. None: one log line ("Bg not Found giving first one in chapter",
// "MobileScreens not Found giving first one in chapter") and position 0. An empty set: one log
// line naming the chapter and -1, so the caller shows no picture and never reads past the
// list. A sprite name that is not a number throws std::invalid_argument (the caller logs its
// own fixed message).
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;

class LoadLevelsData : public Component {
 public:
  int chapter = 0;                         // layout: the chapter the sets belong to
  std::vector<std::string> backgrounds;    // layout
  std::vector<std::string> mobileScreens;  // layout

  // The level data of the chapter chosen last (the game manager's CurrentLevelData), or
  // nullptr when it has none.
  static LoadLevelsData* Instance(Runtime& rt);

  int getBgIndex(int number);
  int getMobileScreensIndex(int number);
  // The number a sprite's name stands for; throws std::invalid_argument.
  static int spriteNumber(const std::string& sprite);

  static void describe(ClassBuilder<LoadLevelsData>& c);

 private:
  int indexIn(const std::vector<std::string>& set, int number, const char* notFound,
              const char* what);
};

}  // namespace fc

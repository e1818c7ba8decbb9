// LoadLevelsData: the component of a chapter's level data object ("GamePlayPrefabs/Level<n>"),
// carrying the chapter's sprite sets: backgrounds and phone screens, each sprite named by its
// number (entry i is sprite number i).
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;

class LoadLevelsData : public Component {
 public:
  int chapter = 0;
  std::vector<std::string> backgrounds;
  std::vector<std::string> phoneScreens;

  static void describe(ClassBuilder<LoadLevelsData>& c);
};

}  // namespace fc

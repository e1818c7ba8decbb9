// TextCycle: one text in each of the eleven languages, in turn: its own object's Text shows
// words[i] (in the order of the languages, Arabic through the display form, right to left)
// for `every` seconds, fading out and in over `fade` seconds at each change. It begins with
// the current language.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;

class TextCycle : public Component {
 public:
  std::vector<std::string> words;  // layout: in the order of the eleven languages
  float every = 2;                 // layout
  float fade = 0.3f;               // layout

  std::size_t shown() const { return index_; }

  void onEnable() override;
  void update() override;
  static void describe(ClassBuilder<TextCycle>& c);

 private:
  void show(std::size_t i);
  std::size_t index_ = 0;
  double from_ = 0;  // game time the shown entry came
};

}  // namespace fc

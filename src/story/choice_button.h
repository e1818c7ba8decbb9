// ChoiceButton: the component of an answer button (the template the playback copies once per
// option). `option` is the target "action,number"; ParseOption, the button's click handler,
// carries it out: "line" plays that line of the script, "scene" loads the scene "Scene" + the
// number (a scene the game does not have: one log line, the story stays), "dress" puts that
// dress on the heroine and goes on after the choice line. Any other action does nothing more.
//
// After a "line" answer the remembered branches are recorded from the answer's text: the
// chapter 4 texts (choice 1 the school, 2 the funfair, in every language; the label is
// compared as written as well as in the Arabic display form shown) and "Mark.." / "Michael.."
// for chapter 14. A number that is not a whole number logs "Parsing Line - Expression
// Character etc" after the panel was hidden; the next tap plays the line after the choice.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace fc {

template <class T>
class ClassBuilder;
class DialogueManager;
class Text;

class ChoiceButton : public Component {
 public:
  std::string option;        // "action,number"
  Ref<DialogueManager> box;  // the playback
  std::string label;         // the label as the script writes it (before any display form)

  void SetText(const std::string& text);
  void SetOption(const std::string& s) { option = s; }
  void ParseOption();
  Text* text() const;  // the child text element

  // Which chapter 4 answer a text holds: 1, 2, or 0.
  static int chapter4Choice(const std::string& text);
  static int chapter14Choice(const std::string& text);

  static void describe(ClassBuilder<ChoiceButton>& c);
};

}  // namespace fc

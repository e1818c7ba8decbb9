// UITextTypeWriter and UITextTypeWriterTutorial: type a text into the Text element of their
// own object one letter at a time, `speed` seconds of game time apart.
//
// A letter is one character (a Unicode code point): a UTF-8 sequence is never cut. The first
// letter shows as soon as StartTyping is called; the end notification comes after the wait
// that follows the last letter, so L letters take L x speed seconds; an empty text notifies
// at once, inside StartTyping. StartTyping while typing abandons the old text without a
// notification. A speed of 0 or less types the whole text at once and notifies at once.
// The element keeps the whole text as its layout text while it types (Text::setLayoutText),
// so the words stand where they will end and the size is chosen once for the whole text.
//
// End notification: UITextTypeWriter clears `isTyping` of its dialogueManager (when set);
// UITextTypeWriterTutorial clears the tutorial screen's class-wide typing flag and shows
// `hand` (hidden again at each StartTyping). An element hidden in the middle of a text cannot
// finish it, so hiding one that types notifies as the end would: no caller waits for good.
//
// Routines run on game time: typing stands still while the game is paused.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace fc {

template <class T>
class ClassBuilder;
class DialogueManager;
class Text;

// What the two typewriters share (not a layout class of its own).
class TypeWriter : public Component {
 public:
  float speed = 0.03f;  // layout: seconds between two letters
  std::string story;    // the text being typed; the element's text when created

  void StartTyping(const std::string& storyToType);
  bool typing() const { return typing_; }

  void awake() override;
  void onDisable() override;

 protected:
  virtual void beforeTyping() {}
  virtual void notifyEnd() = 0;
  Text* txt() const;

 private:
  Routine PlayText();
  void finish();
  Ref<Text> txt_;
  bool typing_ = false;
};

class UITextTypeWriter : public TypeWriter {
 public:
  Ref<DialogueManager> dialogueManager;  // layout, may be empty

  static void describe(ClassBuilder<UITextTypeWriter>& c);

 protected:
  void notifyEnd() override;
};

class UITextTypeWriterTutorial : public TypeWriter {
 public:
  Ref<Object> hand;  // layout: the pointing hand shown once the text is out

  // The tutorial screen's class-wide `isTyping` flag, which the end of a text clears.
  static bool& tutorialIsTyping(Runtime& rt);

  static void describe(ClassBuilder<UITextTypeWriterTutorial>& c);

 protected:
  void beforeTyping() override;
  void notifyEnd() override;
};

}  // namespace fc

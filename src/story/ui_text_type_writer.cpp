/*
 * Types a text into a Text element through a coroutine and reports the end through a virtual hook.
 * StartTyping resets the state, then either shows the whole text at once or starts PlayText, which
 * appends one character per wait. Both paths, and onDisable in the middle of a text, end in
 * finish(), which calls the subclass's notifyEnd. typing_ tells onDisable whether that call is
 * still owed.
 */
#include "story/ui_text_type_writer.h"

#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/ui/text.h"
#include "story/dialogue_manager.h"

namespace fc {

namespace {

// Bytes of the character that starts at s[i]: its lead byte and the continuation bytes after.
std::size_t letterLength(const std::string& s, std::size_t i) {
  // Starting at 1 keeps PlayText's loop moving even when s[i] is itself a stray continuation byte.
  // For E2 99 A5, the bytes 99 and A5 match 10xxxxxx, so the result is 3.
  std::size_t n = 1;
  while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

struct TutorialTyping {
  bool isTyping = false;
};

}  // namespace

void TypeWriter::awake() {
  if (Text* t = object().getComponent<Text>()) {
    txt_ = t->ref<Text>();
    story = t->text();
  }
}

Text* TypeWriter::txt() const {
  return txt_.get();
}

void TypeWriter::StartTyping(const std::string& storyToType) {
  // The old routine goes first: left running, it would append its letters to the new text.
  stopRoutine("PlayText");
  typing_ = false;
  beforeTyping();
  story = storyToType;
  if (Text* t = txt()) t->setLayoutText(story);
  if (speed <= 0 || !isActive()) {
    if (Text* t = txt()) t->setText(story);
    finish();
    return;
  }
  typing_ = true;
  startRoutine("PlayText", PlayText());
}

Routine TypeWriter::PlayText() {
  if (Text* t = txt()) t->setText("");
  const std::string text = story;  // a later StartTyping replaces story
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = letterLength(text, i);
    if (Text* t = txt()) t->setText(t->text() + text.substr(i, n));
    i += n;
    co_await wait(speed);
  }
  finish();
}

void TypeWriter::finish() {
  // Cleared before the notification: a StartTyping called from notifyEnd sets it again, and
  // clearing it afterwards would lose that.
  typing_ = false;
  notifyEnd();
}

void TypeWriter::onDisable() {
  if (typing_) finish();
}

void UITextTypeWriter::notifyEnd() {
  if (DialogueManager* dm = dialogueManager.get()) dm->isTyping = false;
}

bool& UITextTypeWriterTutorial::tutorialIsTyping(Runtime& rt) {
  return rt.shared<TutorialTyping>().isTyping;
}

void UITextTypeWriterTutorial::beforeTyping() {
  if (Object* h = hand.get()) h->setActive(false);
}

void UITextTypeWriterTutorial::notifyEnd() {
  tutorialIsTyping(runtime()) = false;
  if (Object* h = hand.get()) h->setActive(true);
}

void UITextTypeWriter::describe(ClassBuilder<UITextTypeWriter>& c) {
  c.field("speed", &UITextTypeWriter::speed)
      .field("dialogueManager", &UITextTypeWriter::dialogueManager);
}

void UITextTypeWriterTutorial::describe(ClassBuilder<UITextTypeWriterTutorial>& c) {
  c.field("speed", &UITextTypeWriterTutorial::speed).field("hand", &UITextTypeWriterTutorial::hand);
}

}  // namespace fc

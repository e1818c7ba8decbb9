/*
 * Runs the tutorial as a small state machine: `count` is both the step and the index of its line,
 * while isOptionCome and the shared typing flag decide whether a tap may advance it. update turns
 * an accepted tap into the next step. Steps that need an answer set isOptionCome and hand over to
 * delayed calls and button callbacks, which move `count` themselves. SetLanguage presents a step:
 * it picks the line, refreshes labels, name and face, then schedules the typing or the Arabic
 * display, so `count` must be set before it is called.
 */
#include "screens/tutorial_panel.h"

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "platform/core/class_builder.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "screens/screen_support.h"
#include "screens/set_name_panel.h"
#include "story/languages.h"
#include "story/player_name_text.h"
#include "story/ui_text_type_writer.h"

namespace fc {

namespace {
// An empty reference is skipped, so a layout may leave out any object switched through here.
void setActive(const Ref<Object>& r, bool on) {
  if (Object* o = r.get()) o->setActive(on);
}
}  // namespace

bool& TutorialPanel::isTyping() {
  return UITextTypeWriterTutorial::tutorialIsTyping(runtime());
}

// The lists are told apart by position alone, so their order here must not change. On a null
// result SetLanguage leaves textToType and the labels as they are.
const std::vector<std::string>* TutorialPanel::wordList() const {
  return wordListFor(
      currentLanguage(runtime()),
      {&text_English, &text_Portuguese, &text_French, &text_Spanish, &text_Italian, &text_Turkish,
       &text_Arabic, &text_Russia, &text_Chinese, &text_Flippino, &text_Polish});
}

bool TutorialPanel::arabic() const {
  return currentLanguage(runtime()) == "Arabic";
}

// An Arabic line is shaped whole later and takes the name as typed; a left-to-right one takes
// an Arabic name already joined, in visual order.
std::string TutorialPanel::withPlayerName(const std::string& text, bool arabicText) const {
  PersistentData* pd = persistentData(runtime());
  // Without persistent data there is no name to put in, and "Kate" stays in the line.
  if (!pd) return text;
  return replaceKate(text,
                     arabicText ? pd->Player_Name() : ArabicShaper().label(pd->Player_Name()));
}

void TutorialPanel::start() {
  logDesignEventIfConsented(runtime(), "TutorialStart");
  SetLanguage();
  playMenuMusic(runtime());
}

// Can be called again at any step: it reads everything from `count` and the current language. A
// `count` outside a list keeps the previous text or face instead of reading past the end.
void TutorialPanel::SetLanguage() {
  const std::vector<std::string>* w = wordList();
  const bool ar = w && arabic();
  if (w) {
    auto entry = [&](std::size_t i) { return i < w->size() ? (*w)[i] : std::string(); };
    if (count >= 0 && static_cast<std::size_t>(count) < w->size()) textToType = entry(count);
    const std::pair<const Ref<Text>*, std::size_t> labels[] = {
        {&buttonlooksGoodText, 5}, {&buttonNotLooksGoodText, 6}, {&buttonAcceptedText, 9},
        {&buttonRejectedText, 10}, {&buttonDress1Text, 12},      {&buttonDress2Text, 13},
        {&buttonDress3Text, 14}};
    for (const auto& [ref, i] : labels)
      if (Text* t = ref->get(); t && i < w->size()) {
        // Puts the plain word back, left to right, before ShowArabicButtonsText reads it from the
        // label. Without this, a second call would shape text that is already in display form.
        t->setRightToLeft(false);
        t->setText((*w)[i]);
      }
    if (ar) ShowArabicButtonsText();
  }
  // The name is joined by the shaper first and then shown as left-to-right text, so it is not
  // shaped a second time.
  if (Text* n = nameText.get())
    if (PersistentData* pd = persistentData(runtime()))
      showText(n, ArabicShaper().label(pd->Player_Name()), false);
  if (Image* face = KateFace.get();
      face && count >= 0 && static_cast<std::size_t>(count) < faces.size())
    face->setSprite(faces[count]);
  // Only one of the two text objects is active: the typewriter's, or the Arabic one.
  if (UITextTypeWriterTutorial* tw = typingText.get()) tw->object().setActive(!ar);
  if (Text* t = typingTextArabic.get()) t->object().setActive(ar);
  // The gate closes now, not when the first letter shows 0.1 s later.
  isTyping() = true;
  invoke(ar ? "ShowArabicText" : "StartTypingText", 0.1);
}

// Raises the typing flag again for callers that come here without SetLanguage. With a typewriter,
// the flag stays up until the typewriter clears it.
void TutorialPanel::StartTypingText() {
  isTyping() = true;
  if (UITextTypeWriterTutorial* tw = typingText.get()) {
    tw->StartTyping(withPlayerName(textToType, false));
  } else {
    isTyping() = false;  // nothing will type it
  }
}

// Nothing is typed letter by letter here, so the flag is cleared at once and taps count again. The
// line comes straight from text_Arabic, not from textToType; a `count` outside the list shows an
// empty line.
void TutorialPanel::ShowArabicText() {
  isTyping() = false;
  std::string line;
  if (count >= 0 && static_cast<std::size_t>(count) < text_Arabic.size()) line = text_Arabic[count];
  showText(typingTextArabic.get(), withPlayerName(line, true), true);
}

// Converts what each label holds at this moment, so the plain Arabic words must already be in
// place, as SetLanguage ensures.
void TutorialPanel::ShowArabicButtonsText() {
  for (const Ref<Text>* ref :
       {&buttonlooksGoodText, &buttonNotLooksGoodText, &buttonAcceptedText, &buttonRejectedText,
        &buttonDress1Text, &buttonDress2Text, &buttonDress3Text})
    if (Text* t = ref->get()) showText(t, t->text(), true);
}

void TutorialPanel::update() {
  bool& typing = isTyping();
  // The hand shows only while neither gate is closed, so it tells the player when a tap will
  // count.
  setActive(hand, !isOptionCome && !typing);
  if (!runtime().input().pointerPressed || typing || isOptionCome) return;
  // The bound is the English list's size whatever the language. With 15 entries it does not stop
  // the steps set here, which go no higher than 11.
  if (count > static_cast<std::int32_t>(text_English.size())) return;
  // Reached from step 11, which OnAcceptedButtonClicked sets. Closing the gate first keeps a
  // second tap during the 1 s wait from logging the completion twice.
  if (count > 10) {
    isOptionCome = true;
    logDesignEventIfConsented(runtime(), "TutorialComplete");
    playUiSound(runtime(), UiSound::Sparkle);
    invoke("PushLevelSelection", 1);
    return;
  }
  ++count;
  playUiSound(runtime(), UiSound::PageTurn);
  switch (count) {
    case 3:
      isOptionCome = true;
      invoke("ShowDressupActivity", 3);
      SetLanguage();
      break;
    case 8:
      // Closed at once: a second tap before the name entry opens must not count.
      isOptionCome = true;
      // SetLanguage is not called for step 8 yet: its line waits for OnDoneCLicked, so that it can
      // carry the new name.
      invoke("ShowNameInput", 0.1);
      break;
    case 9:
      // The dialogue makes way for the question. Entries 9 and 10 are button labels, so calling
      // SetLanguage here would type a label as a line.
      setActive(Dialogue, false);
      setActive(Kate, false);
      isOptionCome = true;
      invoke("ShowButtons", 0);
      break;
    default:
      SetLanguage();
      break;
  }
}

void TutorialPanel::ShowDressupActivity() {
  setActive(hand, false);
  setActive(dressupActivity, true);
}

void TutorialPanel::OnDressSelectedCAllback(int index) {
  // The first pick moves step 3 to 4. A pick after a "no" finds 4 already there and shows the same
  // line again.
  if (count < 4) ++count;
  SetLanguage();
  invoke("ChoicesToSelectDresses", 2);
  // An index without a picture leaves the heroine as she is, and the tutorial still goes on.
  if (Object* k = Kate.get();
      k && index >= 0 && static_cast<std::size_t>(index) < KateDresses.size())
    if (Image* img = k->getComponent<Image>()) img->setSprite(KateDresses[index]);
  setActive(dressupActivity, false);
}

void TutorialPanel::ChoicesToSelectDresses() {
  setActive(hand, false);
  setActive(dressLooksGoodOrNot, true);
}

// A yes jumps from step 4 to 7, because entries 5 and 6 are the labels of these two answers. A no
// leaves isOptionCome set, so only another dress pick moves the tutorial on.
void TutorialPanel::AfterDressSelectionOrNot(bool looksFine) {
  setActive(dressLooksGoodOrNot, false);
  if (looksFine) {
    isOptionCome = false;
    count = 7;
    SetLanguage();
  } else {
    setActive(dressupActivity, true);
  }
}

void TutorialPanel::ShowNameInput() {
  setActive(hand, false);
  isOptionCome = true;
  setActive(Kate, true);
  // The placeholder shows the present name in display form, which needs the field, its placeholder
  // and the persistent data; if one is absent, the panel opens with its placeholder unchanged.
  if (InputField* f = name_Field.get())
    if (Text* p = f->placeholder.get())
      if (PersistentData* pd = persistentData(runtime()))
        p->setText(ArabicShaper().label(pd->Player_Name()));
  setActive(EnterNamePanel, true);
}

// The present name is the fallback handed to confirmedName, or "Kate" without persistent data.
// Without a GameManager nothing is stored.
void TutorialPanel::storeName() {
  PersistentData* pd = persistentData(runtime());
  if (GameManager* gm = GameManager::Instance(runtime()))
    gm->SetPlayerName(confirmedName(name_Field.get(), pd ? pd->Player_Name() : "Kate"));
}

void TutorialPanel::OnDoneCLicked() {
  storeName();
  setActive(EnterNamePanel, false);
  count = 8;
  SetLanguage();
  // isOptionCome is still set from the tap that led here; this delayed call reopens the gate.
  invoke("SetOptionsToFalse", 3);
  setActive(Dialogue, true);
  setActive(Kate, true);
}

void TutorialPanel::SetNameInFiles() {
  storeName();
}

void TutorialPanel::ShowButtons() {
  setActive(hand, false);
  setActive(UnderstandPopup, true);
}

void TutorialPanel::OnAcceptedButtonClicked() {
  setActive(UnderstandPopup, false);
  setActive(Dialogue, true);
  setActive(Kate, true);
  invoke("SetOptionsToFalse", 3);
  // Skips the label entries 9 and 10. The next accepted tap then finds `count` above 10 and ends
  // the tutorial.
  count = 11;
  SetLanguage();
}

void TutorialPanel::OnRejectedButtonClicked() {
  setActive(UnderstandPopup, false);
  setActive(Dialogue, true);
  setActive(Kate, true);
  count = 0;
  isOptionCome = false;
  SetLanguage();
}

// Target of the 3 s delayed calls after the name entry and after acceptance.
void TutorialPanel::SetOptionsToFalse() {
  isOptionCome = false;
}

// Shared by the end of the tutorial and both skip callbacks; without a MenuManager the screen
// stays.
void TutorialPanel::PushLevelSelection() {
  if (MenuManager* mm = MenuManager::Instance(runtime())) mm->PushMenu(GameState::LevelSelection);
}

void TutorialPanel::OnSkipButtonClicked() {
  logDesignEventIfConsented(runtime(), "TutorialSkip");
  PushLevelSelection();
}

// Leaves like OnSkipButtonClicked, but logs no "TutorialSkip" event.
void TutorialPanel::SkipBtnCallBack() {
  PushLevelSelection();
}

// `count` and isOptionCome are not listed: they are progress, not layout, and start from the
// values in the class.
void TutorialPanel::describe(ClassBuilder<TutorialPanel>& c) {
  c.field("hand", &TutorialPanel::hand)
      .field("Dialogue", &TutorialPanel::Dialogue)
      .field("Kate", &TutorialPanel::Kate)
      .field("KateDresses", &TutorialPanel::KateDresses)
      .field("dressupActivity", &TutorialPanel::dressupActivity)
      .field("dressLooksGoodOrNot", &TutorialPanel::dressLooksGoodOrNot)
      .field("EnterNamePanel", &TutorialPanel::EnterNamePanel)
      .field("name_Field", &TutorialPanel::name_Field)
      .field("UnderstandPopup", &TutorialPanel::UnderstandPopup)
      .field("buttonlooksGoodText", &TutorialPanel::buttonlooksGoodText)
      .field("buttonNotLooksGoodText", &TutorialPanel::buttonNotLooksGoodText)
      .field("buttonAcceptedText", &TutorialPanel::buttonAcceptedText)
      .field("buttonRejectedText", &TutorialPanel::buttonRejectedText)
      .field("buttonDress1Text", &TutorialPanel::buttonDress1Text)
      .field("buttonDress2Text", &TutorialPanel::buttonDress2Text)
      .field("buttonDress3Text", &TutorialPanel::buttonDress3Text)
      .field("buttonAccepted", &TutorialPanel::buttonAccepted)
      .field("buttonRejected", &TutorialPanel::buttonRejected)
      .field("buttonlooksGood", &TutorialPanel::buttonlooksGood)
      .field("buttonNotLooksGood", &TutorialPanel::buttonNotLooksGood)
      .field("typingText", &TutorialPanel::typingText)
      .field("typingTextArabic", &TutorialPanel::typingTextArabic)
      .field("textToType", &TutorialPanel::textToType)
      .field("text_English", &TutorialPanel::text_English)
      .field("text_Portuguese", &TutorialPanel::text_Portuguese)
      .field("text_French", &TutorialPanel::text_French)
      .field("text_Spanish", &TutorialPanel::text_Spanish)
      .field("text_Italian", &TutorialPanel::text_Italian)
      .field("text_Turkish", &TutorialPanel::text_Turkish)
      .field("text_Arabic", &TutorialPanel::text_Arabic)
      .field("text_Russia", &TutorialPanel::text_Russia)
      .field("text_Chinese", &TutorialPanel::text_Chinese)
      .field("text_Flippino", &TutorialPanel::text_Flippino)
      .field("text_Polish", &TutorialPanel::text_Polish)
      .field("faces", &TutorialPanel::faces)
      .field("KateFace", &TutorialPanel::KateFace)
      .field("nameText", &TutorialPanel::nameText);
  // The names passed to invoke in this class are all among these, so renaming one means changing
  // both the string there and the entry here.
  c.op("SetLanguage", &TutorialPanel::SetLanguage)
      .op("ShowDialogue", &TutorialPanel::ShowDialogue)
      .op("StartTypingText", &TutorialPanel::StartTypingText)
      .op("ShowArabicText", &TutorialPanel::ShowArabicText)
      .op("ShowArabicButtonsText", &TutorialPanel::ShowArabicButtonsText)
      .op("ShowDressupActivity", &TutorialPanel::ShowDressupActivity)
      .op("OnDressSelectedCAllback", &TutorialPanel::OnDressSelectedCAllback)
      .op("ChoicesToSelectDresses", &TutorialPanel::ChoicesToSelectDresses)
      .op("AfterDressSelectionOrNot", &TutorialPanel::AfterDressSelectionOrNot)
      .op("ShowNameInput", &TutorialPanel::ShowNameInput)
      .op("OnDoneCLicked", &TutorialPanel::OnDoneCLicked)
      .op("SetNameInFiles", &TutorialPanel::SetNameInFiles)
      .op("ShowButtons", &TutorialPanel::ShowButtons)
      .op("OnAcceptedButtonClicked", &TutorialPanel::OnAcceptedButtonClicked)
      .op("OnRejectedButtonClicked", &TutorialPanel::OnRejectedButtonClicked)
      .op("SetOptionsToFalse", &TutorialPanel::SetOptionsToFalse)
      .op("PushLevelSelection", &TutorialPanel::PushLevelSelection)
      .op("OnSkipButtonClicked", &TutorialPanel::OnSkipButtonClicked)
      .op("SkipBtnCallBack", &TutorialPanel::SkipBtnCallBack);
}

}  // namespace fc

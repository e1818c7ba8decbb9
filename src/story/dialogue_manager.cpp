// [SECTION] playback: start, frame step, display refresh, the line kinds, breaks, pause and
// leaving, the player's name and the Arabic display form.
#include "story/dialogue_manager.h"

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "platform/core/class_builder.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/layout/layout_value.h"
#include "platform/system/device.h"
#include "platform/system/settings_store.h"
#include "platform/text/arabic_shaper.h"
#include "platform/ui/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "services/ads_manager.h"
#include "services/custom_analytics.h"
#include "services/remote_values.h"
#include "story/character_table.h"
#include "story/dialogue_parser.h"
#include "story/game_play_panel.h"
#include "story/player_name_text.h"
#include "story/script_reader.h"
#include "story/ui_text_type_writer.h"

namespace fc {

namespace {
constexpr const char* kParseError = "Parsing Line - Expression Character etc";
// Measured in values of lineNum, not in taps.
constexpr int kBreakEvery = 30;
}  // namespace

// Kept with the Runtime and not in this component. LevelComplete fills it just before it opens the
// chapter complete screen.
DialogueManager::Completion& DialogueManager::lastCompletion(Runtime& rt) {
  return rt.shared<Completion>();
}

namespace {
// Gives the callback a type of its own, by which shared finds it.
struct LinePlayedHook {
  std::function<void(int)> fn;
};
}  // namespace

// Returned by reference so that it can be assigned. ParseLine calls it for each line it plays,
// including lines that run on without a tap, and skips it while it is empty.
std::function<void(int line)>& DialogueManager::linePlayed(Runtime& rt) {
  return rt.shared<LinePlayedHook>().fn;
}

int DialogueManager::storedChapter(PersistentData& pd) {
  const int c = pd.CurrentSavedLevel();
  return c >= 1 && c <= 15 ? c : 0;
}

// Dereferenced without a check, as is the data in pd(). start sets ready_ only when panel, manager
// and data all exist, so code that can run without them has to test ready_ first.
GamePlayPanel& DialogueManager::panel() const {
  return *object().getComponent<GamePlayPanel>();
}

PersistentData& DialogueManager::pd() const {
  return *GameManager::Instance(runtime())->persistentData;
}

int DialogueManager::chapter() const {
  GameManager* gm = GameManager::Instance(runtime());
  return gm ? gm->currentLevelID : 0;
}

bool DialogueManager::isArabic() const {
  return pd().CurrentLanguage() == "Arabic";
}

// An object that is active itself still counts as hidden when a parent is inactive.
bool DialogueManager::shows(const Ref<Object>& o) const {
  return o && o->activeInHierarchy();
}

void DialogueManager::setShown(const Ref<Object>& o, bool on) const {
  if (Object* obj = o.get()) obj->setActive(on);
}

// Runs a button handler's work so that a standard exception ends in one log line and does not
// reach the caller. Whatever the step did before it threw stays done.
template <class F>
void DialogueManager::guardedStep(const char* message, F&& step) {
  try {
    step();
  } catch (const std::exception&) {
    debug().Log(message);
  }
}

void DialogueManager::awake() {
  if (Text* t = dialogueBox.get())
    if (auto* w = t->object().getComponent<UITextTypeWriter>())
      typewriter_ = w->ref<UITextTypeWriter>();
  if (!choicesParent) choicesParent = object().ref();
}

// --- start --------------------------------------------------------------------------------

void DialogueManager::start() {
  GameManager* gm = GameManager::Instance(runtime());
  // While this is false, update, the pause handler and the saving in OnHomeButtonPressed do
  // nothing, which keeps them away from panel() and pd().
  ready_ = object().getComponent<GamePlayPanel>() && gm && gm->persistentData;
  if (!ready_) {
    debug().Log("DialogueManager: not on a gameplay screen of a running game; it plays nothing");
    return;
  }
  try {
    startSequence();
  } catch (const std::exception&) {
    debug().Log(kParseError);
  }
}

void DialogueManager::startSequence() {
  Runtime& rt = runtime();
  PersistentData& data = pd();
  const int n = chapter();
  // 4. (first: a warp to a line comes with the parser)
  if (Object* o = rt.find("DialogueParser"))
    if (auto* p = o->getComponent<DialogueParser>()) parser = p->ref<DialogueParser>();
  // The exchange empties the parser's field, so one warp serves one start and a later start does
  // not jump again.
  std::optional<int> warp = parser ? std::exchange(parser->warpLine, std::nullopt) : std::nullopt;
  const bool consent = CustomAnalytics::ConsentGiven(rt);
  // 1. Resume the saved chapter at its line, or start at line 0.
  if (n == storedChapter(data)) {
    lineNum = data.CurrentLineNumber();
    if (consent)
      CustomAnalytics::Instance(rt).logDesignEvent("Chapter_" + std::to_string(n) + "_Resume");
  } else {
    lineNum = 0;
    if (consent) CustomAnalytics::Instance(rt).logLevelStarted(std::to_string(n));
  }
  // 2. The openings of chapters 5 and 15 follow the remembered answers of chapters 4 and 14,
  // judged on the line step 1 chose (a stored line of another chapter does not count).
  if (warp) {
    // A warp overrides both the resumed line and the chapter openings below.
    lineNum = *warp;
  } else if (n == 5) {
    const int choice = data.Chapter4LastChoice();
    if (choice == 1 && lineNum <= 6) {
      lineNum = 0;
      data.Chapter4LastChoice(0);
    } else if (choice == 2 && lineNum <= 44) {
      lineNum = 43;
    }
  } else if (n == 15) {
    const int choice = data.Chapter14LastChoice();
    if (choice == 1 && lineNum <= 6) {
      lineNum = 0;
    } else if (choice == 2 && lineNum <= 306) {
      lineNum = 301;
    }
  }
  // 3.
  dialogue.clear();
  characterName.clear();
  position.clear();
  expression = 0;
  playerTalking = false;
  // Arabic lines are shown whole in their own right-to-left element.
  if (Text* t = arabicTextBox.get()) t->object().setActive(isArabic());
  // The background rests at its right end until a speaker on the left pans it.
  if (MoveTween* t = bg.get()) t->setProgress(isBGLeftAligned ? 0 : 1);
  // 5.
  ShowDialogue();
  // Between steps lineNum stands one past the line on screen. Tap plays it as the next line, and
  // saveReadingPosition takes the 1 off again.
  ++lineNum;
}

// --- frame step ---------------------------------------------------------------------------

bool DialogueManager::Tap() {
  // Each flag marks a state that a tap must not break: the chapter is over, an answer is awaited,
  // a timed step is running, or the text is still being typed. A tap during typing is dropped and
  // does not finish the text.
  if (completed_ || playerTalking || isAnimationPlaying || isTyping) return false;
  // A line a timed step showed after this frame's updates is prepared in the next refresh; a
  // tap before that would pass it unseen.
  if (Text* box = dialogueBox.get(); box && box->object().activeInHierarchy() && !tempTyping)
    return false;
  GamePlayPanel& p = panel();
  // The text's parent is hidden, so whatever else stands under that parent goes with it.
  if (Text* g = p.gemsText.get(); g && g->object().parent()) g->object().parent()->setActive(false);
  if (shows(p.mobile)) setShown(p.mobile, false);
  // Marks the coming line as not yet prepared, which makes UpdateUI fill the text box once for it.
  tempTyping = false;
  ShowDialogue();
  ++lineNum;
  if (completed_) return true;
  if (lineNum % kBreakEvery == 0) breakOwed_ = true;
  // If the new line is a choice or an animation, the break stays owed and starts at a later tap.
  if (breakOwed_ && !playerTalking && !isAnimationPlaying) {
    breakOwed_ = false;
    startBreak();
  }
  return true;
}

void DialogueManager::update() {
  if (!ready_ || completed_) return;
  const InputState& in = runtime().input();
  if (in.pointerPressed) {
    const GamePlayPanel& p = panel();
    // A press on a button is the button's; the pause window and the panel hold the story.
    const bool onButton = PointerInput::of(runtime()).pressedButton() != nullptr;
    if (!onButton && !shows(pausePopup) && !shows(p.CrossPromoAd)) Tap();
  }
  // Comes after Tap, so a line shown by this frame's press is prepared in the same frame.
  UpdateUI();
  // completed_ is tested again because the tap above may have ended the chapter, which has already
  // opened its own screen.
  if (in.backPressed && !completed_) OnHomeButtonPressed();
}

void DialogueManager::UpdateUI() {
  // ParseOption just clears playerTalking; the answered buttons are removed here. With no buttons
  // the call returns at once.
  if (!playerTalking) ClearButtons();
  if (Text* box = dialogueBox.get(); box && box->object().activeInHierarchy() && !tempTyping) {
    // Done on the stored text before it is shown, with the name as typed for an Arabic line and in
    // display form for others.
    if (dialogue.find("Kate") != std::string::npos)
      dialogue = replaceKate(std::move(dialogue), playerNameIn(isArabic()));
    if (isArabic()) {
      // The line appears whole, so isTyping is not set and the next tap need not wait.
      ShowArabicText(dialogue);
      tempTyping = true;
    } else {
      dialogue = updatePlayerNameInDialogue(dialogue);
      isTyping = true;
      tempTyping = true;
      if (UITextTypeWriter* w = typewriter_.get()) {
        w->StartTyping(dialogue);
      } else {
        box->setText(dialogue);
        // With no typewriter, nothing else would end the typing state set above, and Tap would go
        // on refusing.
        isTyping = false;
      }
    }
  }
  if (nameDirty_) refreshNameBox();
}

// The plate shows the player's name for "Kate" and other names as the script writes them. "System"
// and an empty name hide it.
void DialogueManager::refreshNameBox() {
  nameDirty_ = false;
  std::string name = characterName == "System" ? std::string()
                     : characterName == "Kate" ? playerNameIn(false)
                                               : characterName;
  // Read before the name is moved into the text box, since a moved-from string can no longer be
  // relied on.
  const bool plate = !name.empty();
  if (Text* t = nameBox.get()) t->setText(std::move(name));
  setShown(panel().namePlate, plate);
}

// --- playing a line -----------------------------------------------------------------------

void DialogueManager::ShowDialogue() {
  // Lines that play on at once call this again from their handlers, always as their last
  // step: the outer call plays them in turn instead of recursing.
  if (inShowDialogue_) {
    // The handler returns normally after this request, and the loop below then plays the line
    // lineNum points at.
    playAgain_ = true;
    return;
  }
  inShowDialogue_ = true;
  // A run without repeats cannot use this up. With 100 lines it starts at 101, and the 102nd
  // request in one call finds it at 0 and stops the run.
  std::size_t budget = (parser ? parser->lines.size() : 0) + 1;
  do {
    playAgain_ = false;
    ParseLine();
    if (playAgain_ && budget-- == 0) {
      // More lines at once than the script has: the run goes round in a loop of jumps.
      debug().Log(kParseError);
      playAgain_ = false;
      dialogue.clear();
      characterName.clear();
    }
  } while (playAgain_);
  inShowDialogue_ = false;
}

void DialogueManager::ParseLine() {
  // Stands in when no line is found. Its empty name matches no keyword, so it plays as a speech
  // line with blank text and no name plate.
  static const DialogueLine kPastTheEnd;
  const DialogueLine* found = parser ? parser->line(lineNum) : nullptr;
  const DialogueLine& r = found ? *found : kPastTheEnd;
  // Called before the line acts, so the hook gets the number of a jump line and not that of its
  // target.
  if (const auto& hook = linePlayed(runtime())) hook(lineNum);
  nameDirty_ = true;
  auto clearText = [this] {
    dialogue.clear();
    characterName.clear();
    position.clear();
    popupType.clear();
    expression = 0;
  };
  try {
    const std::string& kind = r.name;
    if (kind == "Options") {
      // Set before CreateButtons, which clears it again when no answer could be built; the other
      // order would leave such a choice waiting for ever.
      playerTalking = true;
      clearText();
      options = r.options;
      bgIndex = 0;
      CreateButtons();
    } else if (kind == "BG") {
      playerTalking = false;
      clearText();
      options = r.options;
      bgIndex = r.bgIndex;
      ChangeBG();
    } else if (kind == "Animation") {
      playerTalking = false;
      clearText();
      // Set after clearText, which would wipe it.
      position = r.position;
      bgIndex = 0;
      if (r.content == "ScreenWrapUpLeft" || r.content == "ScreenWrapUpRight") {
        PlayScreenWrapupAnimation(r.content == "ScreenWrapUpLeft");
      } else if (r.content == "ClockAnimation") {
        PlayClockAnimation();
      }
    } else if (kind == "EndChapter") {
      playerTalking = false;
      clearText();
      bgIndex = 0;
      auto c = parseScriptInt(r.content);
      // Thrown before LevelComplete, so a bad number records no progress and the next tap goes on
      // with the following line.
      if (!c) throw LineError("the chapter number is not a whole number");
      LevelComplete(*c);
    } else if (kind == "Item" || kind == "AutoJump" || kind == "Dress" || kind == "Sound") {
      playerTalking = false;
      characterName.clear();
      // The handlers take their input from these fields and not from the record: for a dress line,
      // dialogue is the character's name and expression the dress number.
      dialogue = r.content;
      expression = kind == "Dress" || kind == "Sound" ? r.expression : 0;
      position.clear();
      popupType.clear();
      if (kind == "Item") {
        ShowItem();
      } else if (kind == "AutoJump") {
        auto target = parseScriptInt(r.content);
        if (!target) throw LineError("the jump target is not a whole number");
        lineNum = *target;
        ShowDialogue();
      } else if (kind == "Dress") {
        ChangeCharacterDress();
      } else {
        PlaySound();
      }
    } else {
      playerTalking = false;
      characterName = r.name;
      dialogue = r.content;
      expression = r.expression;
      position = r.position;
      popupType = r.popupType;
      stageSpeech();
    }
  } catch (const std::exception&) {
    debug().Log(kParseError);
    // An animation that fails half way could leave isAnimationPlaying set, and then no tap would
    // be accepted.
    if (r.name == "Animation") timedStepFailed();
  }
}

// Sets the stage for a speech line from the fields ParseLine has just filled. The side is handled
// before the box style, because the style may hide the figure again or choose a sprite by side.
void DialogueManager::stageSpeech() {
  GamePlayPanel& p = panel();
  const CharacterEntry* who = findCharacter(characterName);
  // 1. Face 1 at once (a name outside the table: the mother's face).
  const CharacterEntry& faceOf = who ? *who : motherEntry();
  if (Image* face = (p.*faceOf.face).get())
    face->setSprite(std::string("Expressions/") + faceOf.folder + "/1");
  // 2., 3. The speaker alone on the side the line names; the background pans that way.
  const int slot = who ? who->slot : heroineEntry().slot;
  if (position == "L") {
    // The background pans just when the side changes, so two speakers in a row on the left do not
    // replay it. A position other than "L" or "R" leaves background, figure and side as the last
    // line had them.
    if (!isBGLeftAligned) {
      if (MoveTween* t = bg.get()) t->PlayReverse();
      isBGLeftAligned = true;
    }
    TurnOnCharacter(slot);
    placeFigure(slot);
    speakerOnLeft_ = true;
  } else if (position == "R") {
    if (isBGLeftAligned) {
      if (MoveTween* t = bg.get()) t->PlayForward();
      isBGLeftAligned = false;
    }
    TurnOnCharacter(slot);
    placeFigure(slot);
    speakerOnLeft_ = false;
  }
  // 5. The box's look.
  Image* box = p.current_box.get();
  auto textColour = [&](Color c) {
    for (Text* t : {dialogueBox.get(), arabicTextBox.get()})
      if (t) t->setColor(c);
  };
  // A "Speaker" line is narration: the figure turned on above is hidden again. A style not listed
  // here keeps the last line's box and colours.
  if (popupType == "Speaker") {
    if (box) box->setSprite(p.storyBox);
    textColour(p.storyTextColor);
    setShown(p.thinkingLayer, false);
    TurnOffAllCharacters();
  } else if (popupType == "Dialogue") {
    if (box)
      box->setSprite(speakerOnLeft_ && !p.speechBoxLeft.empty() ? p.speechBoxLeft : p.speechBox);
    textColour(p.speechTextColor);
    setShown(p.thinkingLayer, false);
  } else if (popupType == "Thinking") {
    if (box) box->setSprite(p.thinkingBox);
    textColour(p.speechTextColor);
    setShown(p.thinkingLayer, true);
  }
  // 6., 7.
  if (box) box->object().setActive(true);
  // The routine reads expression and characterName after its wait, so both must be set by now.
  startRoutine("ChangeExpressions", ChangeExpressions());
}

// --- breaks -------------------------------------------------------------------------------

void DialogueManager::startBreak() {
  // Opens a chain of two timed steps, 1.5 seconds to ShowAdOnStart and 1.5 more to
  // CloseAdScreenStart. isAnimationPlaying turns taps away for those 3 seconds.
  setShown(panel().AdPopup, true);
  isAnimationPlaying = true;
  invoke("ShowAdOnStart", 1.5);
}

void DialogueManager::ShowAdOnStart() {
  try {
    RemoteValues::Instance(runtime()).isDealayCompleteForAds();
    // Queued after the call above: if that throws, timedStepFailed closes the break in its place.
    invoke("CloseAdScreenStart", 1.5);
  } catch (const std::exception&) {
    timedStepFailed();
  }
}

void DialogueManager::CloseAdScreenStart() {
  try {
    setShown(panel().AdPopup, false);
    // Cleared before ShowDialogue, because the line it plays may start an animation and set the
    // flag again.
    isAnimationPlaying = false;
    tempTyping = false;
    ShowDialogue();
    ++lineNum;
  } catch (const std::exception&) {
    timedStepFailed();
  }
}

void DialogueManager::ShowAd() {
  try {
    // The service is asked just when no cross-promotion panel came up. The closing step is queued
    // in both cases, so the break ends even if the panel is left alone.
    if (!countBreak()) RemoteValues::Instance(runtime()).isDealayCompleteForAds();
    invoke("CloseAdScreen", 1.5);
  } catch (const std::exception&) {
    timedStepFailed();
  }
}

// Returns true when this break raised the cross-promotion panel. The first and second calls only
// count; the third raises the panel and starts again from 0. LevelComplete adds to the same count.
bool DialogueManager::countBreak() {
  Runtime& rt = runtime();
  auto& shared = AdsManager::classWide(rt);
  ++shared.count;
  SettingsStore* store = rt.platform().settings;
  if (shared.count != 3 || !store || store->getInt(SettingsKeys::IsPromAdClicked, 0) != 0)
    return false;
  shared.count = 0;
  setShown(panel().CrossPromoAd, true);
  return true;
}

void DialogueManager::CloseAdScreen() {
  // One continue per break: the panel's close and the timed step both end here.
  if (!wrapUpPending_) return;
  wrapUpPending_ = false;
  // When the panel's close came first, the timed step is still queued and is dropped here.
  cancelInvoke("CloseAdScreen");
  try {
    isTyping = false;
    setShown(panel().AdPopup, false);
    isAnimationPlaying = false;
    ShowDialogue();
    ++lineNum;
  } catch (const std::exception&) {
    timedStepFailed();
  }
}

// Brings the playback back to a state that accepts taps. The queued steps are cancelled first, so
// none fires later on the restored screen. lineNum is left alone, and the next tap plays the line
// it points at.
void DialogueManager::timedStepFailed() {
  debug().Log(kParseError);
  for (const char* op : {"ShowAdOnStart", "CloseAdScreenStart", "EndAnimation", "ShowAd",
                         "GoToNext", "CloseAdScreen", "EndClockAnimation"})
    cancelInvoke(op);
  wrapUpPending_ = false;
  isAnimationPlaying = false;
  isTyping = false;
  GamePlayPanel& p = panel();
  setShown(p.AdPopup, false);
  setShown(p.clockAnimation, false);
  for (Animation* a : {p.screenWrapUpLeft.get(), p.screenWrapUpRight.get()})
    if (a) a->object().setActive(false);
}

// --- cross-promotion panel ----------------------------------------------------------------

void DialogueManager::onQuorrelAdClicked() {
  guardedStep(kParseError, [this] {
    Runtime& rt = runtime();
    if (CustomAnalytics::ConsentGiven(rt))
      CustomAnalytics::Instance(rt).logDesignEvent("CrossPromo_Ad_Clicked");
    // Stops countBreak from raising the panel again. This handler does not continue the story
    // itself: a pending break still ends by its timed step.
    if (SettingsStore* store = rt.platform().settings)
      store->setInt(SettingsKeys::IsPromAdClicked, 1);
    if (Device* device = rt.platform().device) device->openURL(promotedAppUrl);
    setShown(panel().CrossPromoAd, false);
  });
}

void DialogueManager::CrossPromoAdCross() {
  // During a break this continues the story at once. After a chapter's end no break is pending, so
  // the call returns and just the panel closes.
  CloseAdScreen();
  setShown(panel().CrossPromoAd, false);
}

// --- pause and leaving --------------------------------------------------------------------

void DialogueManager::onPauseButtonClicked() {
  guardedStep(kParseError, [this] {
    try {
      RemoteValues::Instance(runtime()).isDealayCompleteForAds();
    } catch (const std::exception&) {
      debug().Log(kParseError);  // the pause window opens all the same
    }
    runtime().setTimeScale(0);
    setShown(pausePopup, true);
  });
}

void DialogueManager::onResumeButtonClicked() {
  runtime().setTimeScale(1);
  setShown(pausePopup, false);
}

// Serves the back key as well as the button. The time scale is restored first, since the player
// may leave from the pause window, where it is 0.
void DialogueManager::OnHomeButtonPressed() {
  guardedStep(kParseError, [this] {
    Runtime& rt = runtime();
    rt.setTimeScale(1);
    if (ready_ && !completed_) {
      if (CustomAnalytics::ConsentGiven(rt))
        CustomAnalytics::Instance(rt).logDesignEvent("Chapter_" + std::to_string(chapter()) +
                                                     "_Pause");
      // Needs the chapter still loaded, so it comes before the menu change.
      saveReadingPosition();
    }
    if (MenuManager* mm = MenuManager::Instance(rt)) mm->PushMenu(GameState::LevelSelection);
  });
}

void DialogueManager::OnGameEndLevelClicked() {
  if (MenuManager* mm = MenuManager::Instance(runtime())) mm->PushMenu(GameState::LevelSelection);
}

void DialogueManager::saveReadingPosition() {
  if (completed_) return;  // the position already points at the next chapter
  PersistentData& data = pd();
  data.CurrentLineNumber(lineNum - 1);
  // Stored together with the line, because startSequence resumes only when the saved chapter
  // equals the one being played.
  data.CurrentSavedLevel(chapter());
}

void DialogueManager::onApplicationPause(bool paused) {
  // Acts on going to the background, since a mobile system may end the app there without further
  // notice.
  if (!paused || !ready_) return;
  try {
    saveReadingPosition();
  } catch (const std::exception& e) {
    debug().Log(std::string("The reading position could not be saved: ") + e.what());
  }
}

void DialogueManager::onDisable() {
  // The time scale belongs to the Runtime, so leaving this screen while paused would freeze the
  // next one.
  runtime().setTimeScale(1);
}

// --- name and right-to-left text ----------------------------------------------------------

std::string DialogueManager::updatePlayerNameInDialogue(const std::string& str) {
  return substitutePlayerName(str, playerNameIn(false));
}

// An Arabic line is shaped whole later, so it takes the name as typed; a left-to-right line
// or label takes an Arabic name already joined and in visual order.
std::string DialogueManager::playerNameIn(bool arabicLine) const {
  const std::string& name = pd().Player_Name();
  return arabicLine ? name : ArabicShaper().label(name);
}

void DialogueManager::ShowArabicText(const std::string& arabic) {
  // Writes only to the right-to-left element; dialogue keeps the unshaped text.
  if (Text* t = arabicTextBox.get()) t->setText(GetArabicText(arabic));
}

std::string DialogueManager::GetArabicText(const std::string& arabic) {
  return arabicDisplayForm(arabic);
}

void DialogueManager::describe(ClassBuilder<DialogueManager>& c) {
  c.field("bg", &DialogueManager::bg)
      .field("dialogueBox", &DialogueManager::dialogueBox)
      .field("arabicTextBox", &DialogueManager::arabicTextBox)
      .field("nameBox", &DialogueManager::nameBox)
      .field("choiceBox", &DialogueManager::choiceBox)
      .field("simpleChoiceBtnImage", &DialogueManager::simpleChoiceBtnImage)
      .field("pausePopup", &DialogueManager::pausePopup)
      .field("choicesParent", &DialogueManager::choicesParent)
      .field("promotedAppUrl", &DialogueManager::promotedAppUrl);
  // The timed steps are named by string: these names match the ones given to invoke and
  // cancelInvoke, so a rename has to change both places.
  c.op("ShowAdOnStart", &DialogueManager::ShowAdOnStart)
      .op("CloseAdScreenStart", &DialogueManager::CloseAdScreenStart)
      .op("CloseAdScreen", &DialogueManager::CloseAdScreen)
      .op("ShowAd", &DialogueManager::ShowAd)
      .op("EndAnimation", &DialogueManager::EndAnimation)
      .op("GoToNext", &DialogueManager::GoToNext)
      .op("EndClockAnimation", &DialogueManager::EndClockAnimation)
      .op("onPauseButtonClicked", &DialogueManager::onPauseButtonClicked)
      .op("onResumeButtonClicked", &DialogueManager::onResumeButtonClicked)
      .op("OnHomeButtonPressed", &DialogueManager::OnHomeButtonPressed)
      .op("onQuorrelAdClicked", &DialogueManager::onQuorrelAdClicked)
      .op("CrossPromoAdCross", &DialogueManager::CrossPromoAdCross)
      .op("OnGameEndLevelClicked", &DialogueManager::OnGameEndLevelClicked);
}

}  // namespace fc

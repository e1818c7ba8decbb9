// DialogueManager: plays a chapter on the gameplay screen, a component of the screen's root
// next to GamePlayPanel. It keeps the number of the next line to play (lineNum), plays one
// line per tap in the reading state (no choice pending, no break or timed animation, no text
// being typed), hands each line to the stage that shows it, types the text, takes a break
// every 30 lines and saves the reading position whenever the player leaves the chapter or
// the application goes to the background.
//
// Sections (one .cpp each): playback (start, frame step, display refresh, the kinds, breaks,
// pause and leaving: dialogue_manager.cpp), choices (dialogue_choices.cpp), characters
// (dialogue_characters.cpp), the stage: backgrounds, phone, sound, clock, wrap-up
// (dialogue_stage.cpp), chapter completion (dialogue_completion.cpp).
//
// Beyond the letter of the rules, so a player never loses a line or gets stuck:
//   - a press that lands on a button (pause, home, an answer, a popup's) is that button's and
//     plays no line; neither does any press while the pause window or the cross-promotion
//     panel is up;
//   - a choice whose build stops at a malformed option offers the answers made so far, or,
//     with none, lets the next tap go on;
//   - lines that play on at once (backgrounds, dresses, sounds, jumps) run in a loop, not by
//     recursion; a run that plays more lines than the script has is a loop of jumps: it logs
//     "Parsing Line - Expression Character etc", stops and waits for a tap;
//   - the 30-line break starts only after a tap whose line left neither a choice nor a timed
//     animation up; otherwise it comes with the next tap that does;
//   - a failure inside a timed line (wrap-up, clock, a break's ad-delay check) clears
//     isAnimationPlaying and isTyping, hides the overlay and lets the next tap go on;
//   - a break continues the story exactly once, whether the cross-promotion panel is closed
//     or its time runs out; closing a panel shown at the chapter's end continues nothing;
//   - once the chapter is complete the screen takes no taps and no back key and saves
//     nothing; leaving the screen by any way sets the time scale back to 1;
//   - no exception leaves a button handler, a delayed call or a routine.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace fc {

template <class T>
class ClassBuilder;
class Button;
class DialogueParser;
class GamePlayPanel;
class Image;
class MoveTween;
class PersistentData;
class Text;
class UITextTypeWriter;
struct CharacterEntry;
struct DialogueLine;

class DialogueManager : public Component {
 public:
  // --- fields -----------------------------------------------------------------------------
  Ref<MoveTween> bg;  // layout: the background's slide (forward: right end; reverse: left)
  bool isBGLeftAligned = false;
  Ref<DialogueParser> parser;
  std::string dialogue;
  std::string characterName;
  std::int32_t lineNum = 0;
  std::int32_t expression = 0;
  std::string position;
  std::string popupType;
  std::vector<std::string> options;
  std::int32_t bgIndex = 0;
  bool playerTalking = false;
  std::vector<Ref<Button>> buttons;
  Ref<Text> dialogueBox;    // layout: the line's text, typed by its UITextTypeWriter
  Ref<Text> arabicTextBox;  // layout
  Ref<Text> nameBox;        // layout
  std::string choiceBox;    // layout: the answer button's template
  bool isAnimationPlaying = false;
  bool isTyping = false;
  bool tempTyping = false;
  std::string simpleChoiceBtnImage;  // layout: the answer button's look
  Ref<Object> pausePopup;            // layout
  Ref<Object> choicesParent;         // layout: where answer buttons go (a full-screen layer)
  std::string promotedAppUrl;        // layout: the promoted app's store page

  // The last chapter completion of the run, for the chapter complete screen.
  struct Completion {
    int chapter = 0;
    int gemsWon = 0;
  };
  static Completion& lastCompletion(Runtime& rt);
  // Told of every line the playback plays, by its number (also past the end of the script),
  // before the line acts: the author's autoplay counts the lines reached. Empty in the game.
  static std::function<void(int line)>& linePlayed(Runtime& rt);
  // A stored chapter outside 1 to 15 counts as none (0).
  static int storedChapter(PersistentData& pd);

  // --- playback ---------------------------------------------------------------------------
  void ShowDialogue();
  void ParseLine();
  void UpdateUI();
  // The tap of the frame step, when the reading state allows one; true when it played.
  bool Tap();
  void CloseAdScreen();
  void ShowAdOnStart();
  void CloseAdScreenStart();
  void ShowAd();
  void onPauseButtonClicked();
  void onResumeButtonClicked();
  void OnHomeButtonPressed();
  void onQuorrelAdClicked();
  void CrossPromoAdCross();
  void OnGameEndLevelClicked();
  bool chapterComplete() const { return completed_; }

  // --- choices ----------------------------------------------------------------------------
  void CreateButtons();
  void ClearButtons();

  // --- characters -------------------------------------------------------------------------
  void TurnOffAllCharacters();
  void TurnOnCharacter(int id);
  Routine ChangeExpressions();
  void ChangeCharacterDress();

  // --- stage ------------------------------------------------------------------------------
  void ChangeBG();
  void ShowItem();
  void PlaySound();
  void PlayClockAnimation();
  void PlayScreenWrapupAnimation(bool isLeft);
  void EndClockAnimation();
  void EndAnimation();
  void GoToNext();

  // --- name and right-to-left text ---------------------------------------------------------
  std::string updatePlayerNameInDialogue(const std::string& str);
  std::string playerNameIn(bool arabicLine) const;
  void ShowArabicText(const std::string& arabic);
  std::string GetArabicText(const std::string& arabic);

  // --- chapter completion -----------------------------------------------------------------
  void LevelComplete(int currentLevel);

  void awake() override;
  void start() override;
  void update() override;
  void onDisable() override;
  void onApplicationPause(bool paused) override;
  static void describe(ClassBuilder<DialogueManager>& c);

 private:
  GamePlayPanel& panel() const;
  PersistentData& pd() const;
  int chapter() const;
  bool isArabic() const;
  bool shows(const Ref<Object>& o) const;
  void setShown(const Ref<Object>& o, bool on) const;
  void startSequence();
  void saveReadingPosition();
  void startBreak();
  // The cross-promotion counter (AdsManager::count): one more counted break; the third shows
  // the panel unless the promoted app was opened once. True when it was shown.
  bool countBreak();
  void stageSpeech();
  // A failure in a timed step: log, clear the flags, hide the overlays, wait for a tap.
  void timedStepFailed();
  // Runs a delayed step or a handler with the given fixed message on failure.
  template <class F>
  void guardedStep(const char* message, F&& step);
  Image* faceImage(const CharacterEntry* e) const;
  void placeFigure(int slot);
  void refreshNameBox();
  void buildButtons();
  void showChoice();

  Ref<UITextTypeWriter> typewriter_;
  bool ready_ = false;  // on a gameplay screen of a running game
  bool completed_ = false;
  bool breakOwed_ = false;
  bool wrapUpPending_ = false;
  bool inShowDialogue_ = false;
  bool speakerOnLeft_ = false;  // the figure on stage stands left (the speech box's tail)
  bool playAgain_ = false;
  bool nameDirty_ = true;
};

}  // namespace fc

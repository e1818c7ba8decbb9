// [SECTION] the author's playthrough: one player per language and seed, the report.
#include "game/autoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "frame/settings_keys.h"
#include "game/chapter_warp.h"
#include "game/driver.h"
#include "platform/system/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "screens/level_selection_panel.h"
#include "story/choice_button.h"
#include "story/dialogue_manager.h"
#include "story/dialogue_parser.h"
#include "story/game_play_panel.h"
#include "story/languages.h"
#include "story/script_reader.h"
#include "story/ui_text_type_writer.h"

namespace fc {

namespace fs = std::filesystem;

int ChapterPlay::linesReached() const {
  return static_cast<int>(std::count(reached.begin(), reached.end(), true));
}

bool AutoplayResult::ok() const {
  return std::all_of(chapters.begin(), chapters.end(),
                     [](const ChapterPlay& c) { return c.ended && c.problems.empty(); });
}

namespace {

constexpr double kStuckAfter = 60;        // game seconds in which nothing moved on
constexpr double kLongestFrame = 1;       // a frame when nothing is due
constexpr double kInputFrame = 1.0 / 60;  // a frame that carries a press or a release
constexpr double kScreenWait = 30;        // game seconds for a screen to come
constexpr long kWaitFrames = 20000;       // frames for a screen to come, whatever the time does
constexpr double kTutorialWait = 180;     // game seconds for the whole tutorial
constexpr double kNameCheck = 1.2;        // the hub asks for a name 1 s after it opens
const Vec2 kStage{540, 300};              // on the stage: above the text box, off every button
const Vec2 kTutorialBox{540, 1660};       // the tutorial's dialogue box

const std::string kHub = "Canvas/LevelSelectionPanel/";
const std::string kTutorial = "Canvas/TutorialPanel/";
const std::string kConsent = "Canvas/GDPRPopup/Window/";

std::string card(int chapter) {
  return kHub + "ChapterList/Content/Chapter" + std::to_string(chapter) + "/";
}

// The heroine's names as the scripts write them; a text shows them only where the player's
// name failed to replace them.
constexpr const char* kScriptNames[] = {"Charlene", "Charlie", "Katie", "Kate"};

// Log lines the game writes in normal play; every other line is an error.
constexpr const char* kNotErrors[] = {
    "RemoteConfig::",                 // the remote values' fetch (offline: the defaults)
    "Getting Remote Value for Key:",  // the ad-delay rule reading its value
    "SetStateAndLoad",                // the game manager changing scene
    "Final String ",                  // the Arabic synopsis in its display form
    // The hub's opening clears the last chapter's data: there is none before the first chapter
    // or when the hub opens again after the name entry.
    "Exception No Object Found To Destroy",
};
constexpr const char* kBgNotFound = "Bg not Found giving first one in chapter";

std::uint64_t mix(std::uint64_t x) {  // splitmix64: the same picks on every machine
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

bool shows(const Object* o) {
  return o && o->activeInHierarchy() && !o->destroyPending();
}

// The visible button bound to a named operation (the screen's close, home, end buttons).
Button* buttonFor(Runtime& rt, std::string_view op) {
  Button* found = nullptr;
  rt.forEachObject([&](Object& o) {
    if (found || o.destroyPending() || !o.activeInHierarchy()) return;
    if (auto* b = o.getComponent<Button>())
      for (const Button::Binding& binding : b->onClick)
        if (binding.op == op) found = b;
  });
  return found;
}

std::string at(Vec2 p) {
  return "(" + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y)) + ")";
}

// One game per language and seed. It reaches the hub as a player does (the first start's
// screens, or on a stored first-run state the later start's synopsis), and every press after
// that is a pointer press and release at the middle of the element's rectangle on the canvas,
// scrolled into view first where a list holds it.
class Player {
 public:
  Player(const AutoplayOptions& o, std::string language, std::uint64_t seed, bool firstStart)
      : options_(o),
        language_(std::move(language)),
        seed_(seed),
        firstStart_(firstStart),
        d_(driverOptions(o)) {
    if (!firstStart_) {
      // What the first start leaves, played through once already for this language: the
      // language picked, consent given, the synopsis, the tutorial and the what's-new popup
      // seen, the heroine named.
      SettingsStore& s = d_.game().settings();
      s.setInt(SettingsKeys::GDRPEnable, 1);
      s.setText("IsFirstPlay", "False");
      s.setText("CurrentLanguage", language_);
      s.setInt(SettingsKeys::TutorialPlayed, 1);
      s.setText("Player_Name", options_.playerName);
      s.setText("IsPlayerNameSet", "True");
      s.setInt(SettingsKeys::UpdateNewLevelInfo(15), 1);
    }
    d_.game().start();
    DialogueManager::linePlayed(rt()) = [this](int line) { onLine(line); };
  }

  ~Player() { DialogueManager::linePlayed(rt()) = nullptr; }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // From the start of the game to the chapter hub; what went wrong on the way, if anything, in
  // `start` (chapter 0).
  bool ready(ChapterPlay& start);

  ChapterPlay play(int chapter, bool playedBefore,
                   const std::function<void(const ChapterPlay&, bool)>& onChapter);

 private:
  static Driver::Options driverOptions(const AutoplayOptions& o) {
    Driver::Options d;
    d.assetsRoot = o.assetsRoot;
    d.start = false;
    d.echoLog = false;
    return d;
  }
  Runtime& rt() { return d_.rt(); }
  GameState state() {
    GameManager* gm = GameManager::Instance(rt());
    return gm ? gm->currentState : GameState::MainMenu;
  }
  bool isAt(GameState g) {
    return state() == g && MenuManager::Instance(rt()) &&
           MenuManager::Instance(rt())->screenFor(g) != nullptr;
  }
  bool shown(const std::string& path) { return shows(d_.resolve(path)); }
  void problem(std::string message) {
    if (cur_) cur_->problems.push_back({lastLine_, std::move(message)});
  }
  void onLine(int line) {
    if (!cur_) return;
    drainLog();  // what the line before wrote is that line's
    opening_ = false;
    progressAt_ = rt().time();
    ++played_;
    if (cur_->reached.empty())
      if (DialogueParser* parser = DialogueParser::Instance(rt()))
        cur_->reached.assign(parser->lines.size(), false);
    if (line < 0 || line >= static_cast<int>(cur_->reached.size())) {
      if (!stop_)
        stop_ = "the story ran past the last line (to line " + std::to_string(line + 1) + ")";
      return;
    }
    cur_->reached[static_cast<std::size_t>(line)] = true;
    lastLine_ = line;
  }
  // One frame, and the log lines it wrote.
  void frame(double dt) {
    d_.frame(dt);
    ++frames_;
    drainLog();
  }
  // The log lines since the last look.
  void drainLog() {
    std::vector<std::string> lines = d_.log().lines();
    if (lines.empty()) return;
    d_.log().clear();
    for (const std::string& l : lines) {
      bool error = true;
      for (const char* prefix : kNotErrors) error = error && l.rfind(prefix, 0) != 0;
      // The gameplay screen opens on the last chapter's background, which this chapter's
      // set may lack: its first picture shows until the first background line.
      if (opening_ && l == kBgNotFound) error = false;
      if (error) problem("logged \"" + l + "\"");
    }
  }
  // Up to the next delayed call or routine of the game.
  void wait() {
    double dt = std::min(rt().nextWakeTime() - rt().time(), kLongestFrame);
    if (!(dt > 0)) dt = 0;
    if (dt == 0 && ++stillFrames_ > 100) dt = kInputFrame;  // something that never starts
    if (dt > 0) stillFrames_ = 0;
    frame(dt);
  }
  // Steps the game until `done`; false, with a problem naming what was awaited, the last step
  // taken and the screen shown, when it has not come within `seconds` of game time or
  // kWaitFrames frames. `fine`: one input frame at a time (for what moves on unscaled time).
  bool await(const std::function<bool()>& done, const std::string& what,
             double seconds = kScreenWait, bool fine = false) {
    const double until = rt().time() + seconds;
    const long lastFrame = frames_ + kWaitFrames;
    const long firstFrame = frames_;
    while (!done()) {
      if (rt().time() >= until || frames_ >= lastFrame) {
        char waited[32];
        std::snprintf(waited, sizeof waited, "%.1f s", rt().time() - (until - seconds));
        problem(what + " did not come (waited " + waited + " of game time, " +
                std::to_string(frames_ - firstFrame) + " frames, after " + step_ +
                "; the game shows " + toString(state()) + ")");
        return false;
      }
      fine ? frame(kInputFrame) : wait();
    }
    return true;
  }
  void tap(Vec2 p) {
    d_.tap(p);
    frame(kInputFrame);  // pressed
    frame(kInputFrame);  // released
  }
  // A pointer press and release on the element at path (a button or an input field): once it
  // stands still (screens and popups slide or grow in), scrolled into view where a list holds
  // it; false, with a problem, when it is not there or the press lands on something else.
  bool press(const std::string& path, const std::string& what);
  bool press(Object& o, const std::string& what);
  bool scrollIntoView(Object& o, const std::string& what);
  bool typeName(const std::string& field, const std::string& done, const std::string& where);
  bool tutorial();
  bool openHub(const std::string& after);
  bool settleHub();
  bool openChapter(int chapter);
  void checkHubAfter(int chapter);
  std::uint64_t pick(std::uint64_t k) { return mix(seed_ * 0x100000001B3ull + ++picks_) % k; }
  void answer(DialogueManager& dm);
  void checkShownText(DialogueManager& dm);
  void leave(int chapter, bool ended);

  const AutoplayOptions& options_;
  std::string language_;
  std::uint64_t seed_;
  bool firstStart_;
  Driver d_;
  ChapterPlay* cur_ = nullptr;
  std::string step_ = "the start";  // the last thing done, for a wait that fails
  int lastLine_ = -1;
  int checkedLine_ = -1;
  long played_ = 0;
  long frames_ = 0;
  double progressAt_ = 0;
  int stillFrames_ = 0;
  bool opening_ = false;
  std::uint64_t picks_ = 0;
  std::optional<std::string> stop_;
};

bool Player::scrollIntoView(Object& o, const std::string& what) {
  ScrollView* list = nullptr;
  for (Object* p = o.parent(); p && !list; p = p->parent()) list = p->getComponent<ScrollView>();
  if (!list) return true;
  const Rect view = list->object().worldRect();
  for (int turn = 0; turn < 8; ++turn) {
    const Rect r = o.worldRect();
    float notches = 0;
    if (r.y < view.y)
      notches = std::ceil((view.y - r.y) / list->wheelStep);  // towards the top
    else if (r.y + r.h > view.y + view.h)
      notches = -std::ceil((r.y + r.h - view.y - view.h) / list->wheelStep);
    if (notches == 0) return true;
    d_.wheel(view.center(), notches);
    frame(kInputFrame);
    if (!await([&] { return !list->moving(); }, "the list to stop after the wheel", 5, true))
      return false;
  }
  problem(what + " does not scroll into view");
  return false;
}

bool Player::press(const std::string& path, const std::string& what) {
  Object* o = d_.resolve(path);
  if (!shows(o)) {
    problem("nothing to press for " + what + " at " + path + " (after " + step_ + ")");
    return false;
  }
  return press(*o, what);
}

bool Player::press(Object& o, const std::string& what) {
  const Ref<Object> ref = o.ref();
  Rect last = o.worldRect();
  int still = 0;
  if (!await(
          [&] {
            if (!ref) return true;
            const Rect r = ref->worldRect();
            still = r == last ? still + 1 : 0;
            last = r;
            return still >= 2;
          },
          what + " to stand still", 5, true))
    return false;
  if (!ref || !shows(ref.get())) {
    problem(what + " went away before it was pressed (after " + step_ + ")");
    return false;
  }
  if (!scrollIntoView(*ref, what)) return false;
  const Vec2 p = ref->worldRect().center();
  step_ = "the press on " + what + " at " + at(p);
  d_.tap(p);
  frame(kInputFrame);  // pressed
  auto* button = ref ? ref->getComponent<Button>() : nullptr;
  Button* landed = PointerInput::of(rt()).pressedButton();
  frame(kInputFrame);  // released: the click
  if (button && landed != button) {
    problem("the press on " + what + " at " + at(p) + " landed on " +
            (landed ? landed->object().path() : std::string("no button")));
    return false;
  }
  return true;
}

// Taps the name field, types the player's name and presses the done button.
bool Player::typeName(const std::string& field, const std::string& done, const std::string& where) {
  if (!press(field, where + "'s name field")) return false;
  Object* f = d_.resolve(field);
  InputField* input = f ? f->getComponent<InputField>() : nullptr;
  // What the field holds already is deleted first, a letter at a time.
  std::string typed;
  if (input)
    for (unsigned char ch : input->text())
      if ((ch & 0xC0) != 0x80) typed += '\b';
  rt().queueText(typed + options_.playerName);
  frame(kInputFrame);
  if (!input || input->text() != options_.playerName) {
    problem(where + "'s name field holds \"" + (input ? input->text() : std::string()) +
            "\" after typing \"" + options_.playerName + "\"");
    return false;
  }
  return press(done, where + "'s done button");
}

// The tutorial as a player goes through it: a tap whenever the hand shows, a dress picked by
// the seed that looks good, the player's name typed, the closing question accepted.
bool Player::tutorial() {
  const std::string& T = kTutorial;
  const double until = rt().time() + kTutorialWait;
  const long lastFrame = frames_ + 50 * kWaitFrames;
  const int dress = 1 + static_cast<int>(mix(seed_ ^ 0xD7E55ull) % 3);
  while (isAt(GameState::TutorialPanels)) {
    if (rt().time() > until || frames_ > lastFrame) {
      problem("the tutorial did not hand over to the chapter hub within " +
              std::to_string(static_cast<int>(kTutorialWait)) + " s of game time (after " + step_ +
              ")");
      return false;
    }
    bool ok = true;
    if (shown(T + "DressupActivity"))
      ok = press(T + "DressupActivity/Dress" + std::to_string(dress),
                 "the tutorial's dress " + std::to_string(dress));
    else if (shown(T + "DressQuestion"))
      ok = press(T + "DressQuestion/LooksGoodButton", "the tutorial's 'looks good' answer");
    else if (shown(T + "EnterNamePanel"))
      ok = typeName(T + "EnterNamePanel/Field", T + "EnterNamePanel/DoneButton", "the tutorial");
    else if (shown(T + "UnderstandPopup"))
      ok = press(T + "UnderstandPopup/Window/AcceptButton", "the tutorial's accept button");
    else if (shown(T + "Hand")) {
      step_ = "a tap on the tutorial's dialogue box";
      tap(kTutorialBox);
    } else
      wait();
    if (!ok) return false;
  }
  const std::string stored = d_.game().settings().getText("Player_Name");
  if (stored != options_.playerName)
    problem("the tutorial stored the name \"" + stored + "\", not the typed \"" +
            options_.playerName + "\"");
  return true;
}

bool Player::ready(ChapterPlay& start) {
  cur_ = &start;
  bool ok = true;
  if (firstStart_) {
    // The first start: consent, the language, the synopsis, the tutorial.
    ok = await([&] { return shown(kConsent + "AcceptRow/AcceptButton"); },
               "the startup consent popup (GDPRPopup)") &&
         press(kConsent + "AcceptRow/AcceptButton", "the consent popup's accept control") &&
         press(kConsent + "AfterOk", "the consent popup's OK button") &&
         await([&] { return isAt(GameState::LanguagesPanel); },
               "the language screen (LanguagesPanel)") &&
         press("Canvas/LanguagesPanel/Card/Language" + language_,
               "the language screen's " + language_ + " button");
  }
  auto synopsisShows = [&] {
    Object* t = d_.resolve("Canvas/SynopsisPanel/Panel/TypingText");
    auto* typewriter = t ? t->getComponent<UITextTypeWriter>() : nullptr;
    return (typewriter && typewriter->typing()) || shown("Canvas/SynopsisPanel/Panel/ArabicText");
  };
  ok = ok &&
       await([&] { return isAt(GameState::SynopsisPanel); }, "the synopsis (SynopsisPanel)") &&
       await(synopsisShows, "the synopsis text") &&
       press("Canvas/SynopsisPanel/SkipButton", "the synopsis's skip button");
  if (ok && firstStart_)
    ok = await([&] { return isAt(GameState::TutorialPanels); }, "the tutorial (TutorialPanels)") &&
         tutorial();
  ok = ok && openHub("the first start");
  if (ok && firstStart_) {
    // The first opening shows what's new.
    ok = await([&] { return shown(kHub + "WhatsNewPopup"); }, "the hub's what's-new popup", 2) &&
         settleHub();
  }
  cur_ = nullptr;
  return ok;
}

// Waits for the hub and its opening.
bool Player::openHub(const std::string& after) {
  if (!await([&] { return isAt(GameState::LevelSelection) && LevelSelectionPanel::Instance(rt()); },
             "the chapter hub (LevelSelectionPanel) after " + after))
    return false;
  frame(kInputFrame);  // its opening runs when it starts
  return true;
}

// Closes the hub's popups as a player does (their close buttons) and answers the name entry,
// until the hub has stood open past its name check with nothing over it.
bool Player::settleHub() {
  const double until = rt().time() + kNameCheck;
  for (long guard = 0; guard < kWaitFrames; ++guard) {
    bool ok = true;
    if (isAt(GameState::SetNameScreen)) {
      const std::string S = "Canvas/SetNamePanel/Content/Card/";
      ok = typeName(S + "Field", S + "DoneButton", "the name entry") &&
           openHub("the name entry's done button");
    } else if (!isAt(GameState::LevelSelection)) {
      return openHub(step_);
    } else if (shown(kHub + "RateUsPopup")) {
      ok = press(kHub + "RateUsPopup/Window/CloseButton", "the rate-us popup's close button") &&
           await([&] { return !shown(kHub + "RateUsPopup"); }, "the rate-us popup's closing");
    } else if (shown(kHub + "WhatsNewPopup")) {
      ok = press(kHub + "WhatsNewPopup/Window/OkButton", "the what's-new popup's OK button") &&
           await([&] { return !shown(kHub + "WhatsNewPopup"); }, "the what's-new popup's closing");
    } else if (shown(kHub + "ExitPopup")) {
      ok = press(kHub + "ExitPopup/Window/StayButton", "the exit popup's stay button") &&
           await([&] { return !shown(kHub + "ExitPopup"); }, "the exit popup's closing");
    } else if (shown(kHub + "RestartPopup")) {
      ok = press(kHub + "RestartPopup/Window/NoButton", "the restart popup's no button") &&
           await([&] { return !shown(kHub + "RestartPopup"); }, "the restart popup's closing");
    } else if (shown(kHub + "LanguagePopup")) {
      ok = press(kHub + "LanguagePopup/Window/DoneButton", "the language popup's done button") &&
           await([&] { return !shown(kHub + "LanguagePopup"); }, "the language popup's closing");
    } else if (rt().time() >= until) {
      return true;
    } else {
      wait();
    }
    if (!ok) return false;
  }
  problem("the chapter hub's popups keep coming back");
  return false;
}

// After chapter c has ended: the hub offers chapter c + 1 to play (its lock gone, its play
// button instead of the restart button), and after the last chapter the game is completed
// and chapter 15 still offers play.
void Player::checkHubAfter(int chapter) {
  LevelSelectionPanel* hub = LevelSelectionPanel::Instance(rt());
  if (!hub) return;
  const int next = std::min(chapter + 1, 15);
  const std::string c = card(next);
  if (chapter < 15) {
    const std::string flag = "IsChapter" + std::to_string(next) + "Locked";
    if (d_.game().settings().getText(flag) != "False")
      problem("after chapter " + std::to_string(chapter) + " " + flag + " is not \"False\"");
    if (shown(c + "Lock"))
      problem("after chapter " + std::to_string(chapter) + " the hub still shows chapter " +
              std::to_string(next) + "'s lock");
  } else if (d_.game().settings().getText("IsGameCompleted") != "True") {
    problem("after chapter 15 IsGameCompleted is not \"True\"");
  }
  if (!shown(c + "PlayButton") || shown(c + "RestartButton"))
    problem("after chapter " + std::to_string(chapter) + " the hub does not offer chapter " +
            std::to_string(next) + " to play (play button " +
            (shown(c + "PlayButton") ? "shown" : "hidden") + ", restart button " +
            (shown(c + "RestartButton") ? "shown" : "hidden") + ")");
}

// On the hub: the chapter's play button, or its restart button and the confirmation's yes.
bool Player::openChapter(int chapter) {
  const std::string c = card(chapter), n = std::to_string(chapter);
  bool ok = false;
  if (shown(c + "PlayButton")) {
    ok = press(c + "PlayButton", "chapter " + n + "'s play button");
  } else if (shown(c + "RestartButton")) {
    ok =
        press(c + "RestartButton", "chapter " + n + "'s restart button") &&
        await([&] { return shown(kHub + "RestartPopup/Window/YesButton"); }, "the restart popup") &&
        press(kHub + "RestartPopup/Window/YesButton", "the restart popup's yes button");
  } else {
    problem("the hub shows neither a play nor a restart button for chapter " + n);
  }
  return ok;
}

void Player::checkShownText(DialogueManager& dm) {
  if (lastLine_ == checkedLine_ || options_.playerName.find("Kate") != std::string::npos) return;
  checkedLine_ = lastLine_;
  if (dm.characterName.empty()) return;  // no speech on screen
  for (const char* name : kScriptNames)
    if (dm.dialogue.find(name) != std::string::npos) {
      problem("shows '" + std::string(name) + "' where the player's name (" + options_.playerName +
              ") belongs: \"" + dm.dialogue + "\"");
      return;
    }
}

void Player::answer(DialogueManager& dm) {
  std::vector<ChoiceButton*> answers;
  for (const Ref<Button>& b : dm.buttons)
    if (Button* button = b.get())
      if (auto* cb = button->object().getComponent<ChoiceButton>()) answers.push_back(cb);
  if (answers.empty()) return;
  const std::size_t k = pick(answers.size());
  ChoiceButton* chosen = answers[k];
  for (ChoiceButton* a : answers)
    for (const char* name : kScriptNames)
      if (a->label.find(name) != std::string::npos) {
        problem("the answer '" + a->label + "' shows '" + name + "', not the player's name");
        break;
      }
  cur_->answers.push_back({lastLine_, static_cast<int>(k), chosen->label, chosen->option});
  if (!press(chosen->object(), "the answer \"" + chosen->label + "\"")) stop_ = "";
}

ChapterPlay Player::play(int chapter, bool playedBefore,
                         const std::function<void(const ChapterPlay&, bool)>& onChapter) {
  ChapterPlay c;
  c.language = language_;
  c.chapter = chapter;
  c.seed = seed_;
  c.file =
      DialogueParser::scriptPath(DevicePlatform::Other, d_.game().assets(), language_, chapter);
  cur_ = &c;
  lastLine_ = checkedLine_ = -1;
  played_ = 0;
  stop_.reset();
  if (onChapter) onChapter(c, false);
  GameManager* gm = GameManager::Instance(rt());
  // A chapter whose opening follows an earlier answer, played without that chapter: the
  // answer as the seed gives it, stored as that chapter would have stored it.
  if (gm && gm->persistentData && !playedBefore && (chapter == 5 || chapter == 15)) {
    const int choice = 1 + static_cast<int>(mix(seed_ ^ (0xC4A97E5ull * chapter)) % 2);
    chapter == 5 ? gm->persistentData->Chapter4LastChoice(choice)
                 : gm->persistentData->Chapter14LastChoice(choice);
    c.answers.push_back(
        {-1, choice - 1,
         chapter == 5 ? (choice == 1 ? "(chapter 4: the school)" : "(chapter 4: the funfair)")
                      : (choice == 1 ? "(chapter 14: Mark..)" : "(chapter 14: Michael..)"),
         "opening"});
  }
  const double started = rt().time();
  opening_ = true;
  bool opened = isAt(GameState::LevelSelection) && settleHub() && openChapter(chapter);
  if (opened) {
    opened = await([&] { return isAt(GameState::GameplayScreen); },
                   "the chapter does not start: the gameplay screen (GamePlayPanel)");
  } else {
    problem("the chapter does not start");
  }
  if (opened) {
    progressAt_ = rt().time();
    long cap = 0;
    while (true) {
      if (stop_) {
        if (!stop_->empty()) problem(*stop_);
        break;
      }
      if (cap == 0 && !c.reached.empty()) cap = 20 * static_cast<long>(c.reached.size()) + 1000;
      if (cap > 0 && played_ > cap) {
        problem("the story goes round: " + std::to_string(played_) + " lines played");
        break;
      }
      if (state() == GameState::LevelCompletePanels) {
        c.ended = true;
        break;
      }
      DialogueManager* dm = rt().instance<DialogueManager>();
      if (rt().time() - progressAt_ > kStuckAfter) {
        std::string waiting = !dm                      ? "no gameplay screen"
                              : dm->playerTalking      ? "a choice without answers"
                              : dm->isAnimationPlaying ? "an animation or a break"
                              : dm->isTyping           ? "a text being typed"
                                                       : "a tap that plays nothing";
        problem("stuck: nothing moved on for " + std::to_string(static_cast<int>(kStuckAfter)) +
                " s of game time (waiting for " + waiting + ")");
        break;
      }
      GamePlayPanel* panel = GamePlayPanel::Instance(rt());
      if (dm && state() == GameState::GameplayScreen && !dm->chapterComplete()) {
        if (panel && shows(panel->CrossPromoAd.get())) {
          if (Button* close = buttonFor(rt(), "CrossPromoAdCross")) {
            if (!press(close->object(), "the cross-promotion panel's close button")) break;
            continue;
          }
        } else if (dm->playerTalking) {
          if (!dm->buttons.empty()) {
            answer(*dm);
            continue;
          }
        } else if (!dm->isTyping && !dm->isAnimationPlaying) {
          // A line played by a timed step shows its text in the next frame: read it first.
          if (dm->dialogueBox && dm->dialogueBox->object().activeInHierarchy() && !dm->tempTyping) {
            frame(kInputFrame);
            continue;
          }
          checkShownText(*dm);
          step_ = "a tap on the stage";
          tap(kStage);
          continue;
        }
      }
      wait();
    }
  }
  opening_ = false;
  c.gameSeconds = rt().time() - started;
  if (c.ended) {
    const int completed = DialogueManager::lastCompletion(rt()).chapter;
    if (completed != chapter)
      problem("the end line completes chapter " + std::to_string(completed));
  }
  leave(chapter, c.ended);
  cur_ = nullptr;
  if (onChapter) onChapter(c, true);
  return c;
}

// Back to the hub: through the chapter complete screen (after chapter 15 through the game end
// screen, which goes back by itself), or with the back key from a chapter that did not end;
// then the hub's popups are closed and, after an ended
// chapter, what the hub offers next is checked.
void Player::leave(int chapter, bool ended) {
  if (state() == GameState::LevelCompletePanels) {
    if (Button* close = buttonFor(rt(), "CrossPromoAdCross"))
      if (!press(close->object(), "the cross-promotion panel's close button")) return;
    // The screen sets its buttons up when it starts, in a later frame.
    const char* op = chapter == 15 ? "OnGameEndClicked" : "HomeClicked";
    if (!await([&] { return buttonFor(rt(), op) != nullptr; },
               chapter == 15 ? "the chapter complete screen's way to the game end screen"
                             : "the chapter complete screen's home button"))
      return;
    if (!press(buttonFor(rt(), op)->object(), chapter == 15
                                                  ? "the chapter complete screen's end button"
                                                  : "the chapter complete screen's home button"))
      return;
    if (chapter == 15 &&
        !await([&] { return isAt(GameState::EndPanel); }, "the game end screen (EndPanel)"))
      return;
  } else if (state() == GameState::GameplayScreen) {
    step_ = "the back key";
    d_.back();
    frame(kInputFrame);
  }
  if (!openHub(step_) || !settleHub()) return;
  if (ended) checkHubAfter(chapter);
}

std::string clock(double seconds) {
  const long s = std::lround(seconds);
  return std::to_string(s / 60) + "m" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60) + "s";
}

}  // namespace

AutoplayResult autoplay(const AutoplayOptions& options,
                        const std::function<void(const ChapterPlay&, bool)>& onChapter) {
  AutoplayResult result;
  result.languages = options.languages;
  if (result.languages.empty()) {
    const Assets assets(options.assetsRoot);
    for (std::string_view l : kLanguages)
      if (fs::is_directory(assets.streamingAssetsPath() / DialogueParser::languageFolder(l)))
        result.languages.emplace_back(l);
  }
  for (const std::string& language : result.languages)
    for (int run = 0; run < options.runs; ++run) {
      const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(run);
      // The first seed of a language starts the game as a first-time player; the later ones
      // start where that first start leaves the store.
      Player p(options, language, seed, run == 0);
      ChapterPlay start;
      start.language = language;
      start.seed = seed;
      const bool atHub = p.ready(start);
      if (!atHub) start.problems.push_back({-1, "the game does not reach its chapter hub"});
      if (!start.problems.empty()) {
        if (onChapter) onChapter(start, true);
        result.chapters.push_back(start);
      }
      if (!atHub) continue;
      for (int n = options.firstChapter; n <= options.lastChapter; ++n)
        result.chapters.push_back(p.play(n, n > options.firstChapter, onChapter));
    }
  return result;
}

namespace {

bool parseNumber(const std::string& s, long long lo, long long hi, long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(s, &used);
    return used == s.size() && out >= lo && out <= hi;
  } catch (const std::exception&) {
    return false;
  }
}

std::string where(const ChapterPlay& c, int line) {
  return line >= 0 ? c.file + ":" + std::to_string(line + 1) : c.file;
}

void report(std::ostream& out, const ChapterPlay& c) {
  if (c.chapter == 0) {  // the way from the start of the game to the hub
    out << c.language << " first start (seed " << c.seed << "):\n";
    for (const ChapterPlay::Problem& p : c.problems) out << "  " << p.message << "\n";
    return;
  }
  out << c.language << " chapter " << c.chapter << " (seed " << c.seed
      << "): " << (c.ended ? "ended" : "did not end") << ", " << c.linesReached() << " of "
      << c.reached.size() << " lines reached";
  if (!c.answers.empty()) {
    out << ", answers:";
    for (const ChapterPlay::Answer& a : c.answers) {
      if (a.line < 0)
        out << " opens as after " << a.label.substr(1, a.label.size() - 2) << ";";
      else
        out << " line " << a.line + 1 << " \"" << a.label << "\";";
    }
  }
  out << " " << clock(c.gameSeconds) << " of game time\n";
  for (const ChapterPlay::Problem& p : c.problems)
    out << "  " << where(c, p.line) << ": " << p.message << "\n";
}

// Why a line no run reached is off the paths taken: the answer or the earlier choice that leads
// there.
std::string whyMissed(const std::string& file, int chapter, int line,
                      const std::vector<bool>& reached) {
  if (chapter == 5 && line == 0) return ": the opening after chapter 4's school answer";
  if (chapter == 5 && line == 43) return ": the opening after chapter 4's funfair answer";
  if (chapter == 15 && line == 0) return ": the ending after chapter 14's 'Mark..' answer";
  if (chapter == 15 && line == 301) return ": the ending after chapter 14's 'Michael..' answer";
  std::ifstream in(file, std::ios::binary);
  const std::string text = scriptTextToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
  int at = 0;
  std::string why;
  forEachScriptLine(text, [&](std::string_view l) {
    const int choice = at++;
    if (!why.empty() || l.rfind("Options;", 0) != 0) return;
    try {
      for (const std::string& o : parseScriptLine(l).options) {
        const std::size_t colon = o.find(':');
        if (colon == std::string::npos || o.substr(colon + 1) != "line," + std::to_string(line))
          continue;
        const bool choiceReached =
            choice < static_cast<int>(reached.size()) && reached[static_cast<std::size_t>(choice)];
        why = ": the branch of the answer \"" + o.substr(0, colon) + "\" at line " +
              std::to_string(choice + 1) +
              (choiceReached ? ", never picked" : ", a choice no run reached");
      }
    } catch (const LineError&) {
    }
  });
  return why;
}

// The lines of each script no run reached, one line per run of them.
void coverage(std::ostream& out, const AutoplayResult& r, std::uint64_t first, int runs) {
  std::map<std::pair<std::string, int>, std::pair<std::string, std::vector<bool>>> all;
  for (const ChapterPlay& c : r.chapters) {
    if (c.reached.empty()) continue;
    auto& [file, reached] = all[{c.language, c.chapter}];
    file = c.file;
    if (reached.empty()) reached.assign(c.reached.size(), false);
    for (std::size_t i = 0; i < c.reached.size() && i < reached.size(); ++i)
      reached[i] = reached[i] || c.reached[i];
  }
  const std::string seeds = runs == 1
                                ? "seed " + std::to_string(first)
                                : "seeds " + std::to_string(first) + " to " +
                                      std::to_string(first + static_cast<std::uint64_t>(runs) - 1);
  std::map<std::string, std::pair<long, long>> byLanguage;
  std::vector<std::string> missed;
  for (const auto& [key, value] : all) {
    const auto& [file, reached] = value;
    auto& [hit, total] = byLanguage[key.first];
    total += static_cast<long>(reached.size());
    hit += std::count(reached.begin(), reached.end(), true);
    for (std::size_t i = 0; i < reached.size(); ++i) {
      if (reached[i]) continue;
      std::size_t last = i;
      while (last + 1 < reached.size() && !reached[last + 1]) ++last;
      missed.push_back(file + ":" + std::to_string(i + 1) + ": not reached by " + seeds +
                       (last > i ? " (to line " + std::to_string(last + 1) + ")" : "") +
                       whyMissed(file, key.second, static_cast<int>(i), reached));
      i = last;
    }
  }
  for (const std::string& language : r.languages)
    if (byLanguage.count(language))
      out << "coverage: " << language << " " << byLanguage[language].first << " of "
          << byLanguage[language].second << " lines reached by " << seeds << "\n";
  for (const std::string& m : missed) out << "  " << m << "\n";
}

}  // namespace

int runAutoplayMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    bool terminal) {
  const char* usage =
      "usage: chapters autoplay [--assets DIR] [--language L] [--chapters A-B] [--seed S] "
      "[--runs N] [--name NAME]\n";
  AutoplayOptions o;
  o.assetsRoot = Assets::defaultRoot();
  for (std::size_t i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) {
      err << usage;
      return 2;
    }
    const std::string& a = args[i];
    const std::string& v = args[i + 1];
    long long n = 0;
    if (a == "--assets") {
      o.assetsRoot = v;
    } else if (a == "--language") {
      std::string error;
      if (!checkLanguage(v, error)) {
        err << "chapters autoplay: " << error << "\n";
        return 2;
      }
      o.languages = {v};
    } else if (a == "--chapters") {
      const std::size_t dash = v.find('-');
      long long lo = 0, hi = 0;
      if (!parseNumber(v.substr(0, dash), 1, 15, lo) ||
          !parseNumber(dash == std::string::npos ? v.substr(0, dash) : v.substr(dash + 1), lo, 15,
                       hi)) {
        err << "chapters autoplay: --chapters takes A-B (or N) with 1 <= A <= B <= 15, not '" << v
            << "'\n";
        return 2;
      }
      o.firstChapter = static_cast<int>(lo);
      o.lastChapter = static_cast<int>(hi);
    } else if (a == "--seed" && parseNumber(v, 0, INT64_MAX, n)) {
      o.seed = static_cast<std::uint64_t>(n);
    } else if (a == "--runs" && parseNumber(v, 1, 1000, n)) {
      o.runs = static_cast<int>(n);
    } else if (a == "--name" && !v.empty()) {
      o.playerName = v;
    } else {
      err << usage;
      return 2;
    }
  }
  if (!fs::is_directory(Assets(o.assetsRoot).streamingAssetsPath())) {
    err << "chapters autoplay: " << Assets(o.assetsRoot).streamingAssetsPath().string()
        << " is not a folder (--assets names the folder holding Data/ and layouts/)\n";
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const AutoplayResult r = autoplay(o, [&](const ChapterPlay& c, bool done) {
    if (!terminal) {
      if (done) report(out, c);
      return;
    }
    if (!done) {
      out << "\r\x1b[K" << c.language << ": chapter " << c.chapter << " of " << o.lastChapter
          << " (seed " << c.seed << ")..." << std::flush;
    } else {
      out << "\r\x1b[K";
      report(out, c);
      out << std::flush;
    }
  });
  if (o.runs > 1) coverage(out, r, o.seed, o.runs);
  std::size_t problems = 0, ended = 0, played = 0;
  for (const ChapterPlay& c : r.chapters) {
    problems += c.problems.size();
    ended += c.ended ? 1 : 0;
    played += c.chapter != 0 ? 1 : 0;  // (0: a first start that went wrong)
  }
  std::string languages;
  for (const std::string& l : r.languages) languages += (languages.empty() ? "" : ", ") + l;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char time[32];
  std::snprintf(time, sizeof time, "%.1f s", seconds);
  out << "autoplay: " << played << " chapters played (" << languages << "), " << ended << " ended, "
      << problems << (problems == 1 ? " problem" : " problems") << ", " << time << "\n";
  return r.ok() && !r.chapters.empty() ? 0 : 1;
}

}  // namespace fc

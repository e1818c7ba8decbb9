/*
 * Plays a first start of the game in one language and takes a picture at each state on the way.
 * shootFirstRunScreens() goes through consent, loading, language choice and synopsis, then hands
 * over to tutorial() and overTheHub(), each of which goes on from the screen the one before it
 * reached. Walk carries the language and the running picture number, and reports waits and clicks
 * that fail to the ShotRun. Conditions are mostly waited for frame by frame, with short fixed
 * pauses before the pictures.
 */
#include "game/first_run_shots.h"

#include <cstdio>
#include <functional>

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "game/command_line.h"
#include "game/shot_mode.h"
#include "platform/system/settings_store.h"
#include "story/ui_text_type_writer.h"

namespace fc {

namespace {

// A name of the language's own, typed into the name fields (each script in the field, and in
// the heroine's lines).
const char* typedName(const std::string& language) {
  // The comparison is exact, so the left-hand names must keep the spelling of the language values
  // passed in. A language not listed gets "Anna".
  static const std::pair<const char*, const char*> names[] = {
      {"English", "Anna"},   {"Portuguese", "Beatriz"}, {"French", "Élodie"}, {"Spanish", "Lucía"},
      {"Italian", "Giulia"}, {"Turkish", "Şule"},       {"Arabic", "ليلى"},   {"Russia", "Настя"},
      {"Chinese", "小雨"},   {"Flipino", "Maria"},      {"Polish", "Zofia"}};
  for (const auto& [l, n] : names)
    if (language == l) return n;
  return "Anna";
}

// The longest name a field takes (24 letters), to show that it fits.
constexpr const char* kLongName = "Wilhelmina Rosalind Cruz";

// Borrows the run and the driver by reference, so both must outlive it.
class Walk {
 public:
  Walk(ShotRun& run, Driver& d, std::string language)
      : run_(run), d_(d), language_(std::move(language)) {}

  void shot(const std::string& state) {
    char n[16];
    // The number goes up before use, so the first English picture is "English/01-consent". A
    // picture that is skipped takes no number, and the later ones move up.
    std::snprintf(n, sizeof n, "%02d-", ++shots_);
    run_.shoot(d_, language_ + "/" + n + state);
  }
  // Frames until `done` holds (at most `seconds`); false, counted, when it never does.
  bool until(const std::function<bool()>& done, double seconds, const std::string& what) {
    // The condition is tested before each frame, so one that already holds costs no time. The
    // limit counts 60 frames to the second: 8 s allows 480 frames.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) d_.frame();
    // Tested once more, because the last frame of the loop may have brought it about.
    if (done()) return true;
    run_.fail(language_ + ": " + what + " did not come");
    return false;
  }
  bool click(const std::string& path) {
    if (!d_.click(path)) {
      run_.fail(language_ + ": nothing to click at " + path);
      return false;
    }
    // The click is only queued so far: the first frame takes it, and the second lets the result
    // settle before a picture.
    d_.frame();
    d_.frame();
    return true;
  }
  void tap() {
    d_.tap();
    // The driver queues the release at the end of the first frame, so the second one is needed to
    // finish the tap.
    d_.frame();
    d_.frame();
  }
  bool state(GameState g) {
    GameManager* gm = GameManager::Instance(d_.rt());
    return gm && gm->currentState == g && MenuManager::Instance(d_.rt());
  }
  // A path can resolve to an object that exists but is switched off, so its place in the active
  // hierarchy is checked too.
  bool visible(const std::string& path) {
    Object* o = d_.resolve(path);
    return o && o->activeInHierarchy();
  }
  bool lineOut() { return !UITextTypeWriterTutorial::tutorialIsTyping(d_.rt()); }
  Driver& d() { return d_; }

 private:
  ShotRun& run_;
  Driver& d_;
  std::string language_;
  int shots_ = 0;
};

// The steps follow the tutorial's own order, each tap or click leading to the next line. A wait
// that runs out is counted and loses its picture, but the walk goes on.
void tutorial(Walk& w, const std::string& language) {
  const std::string T = "Canvas/TutorialPanel/";
  // Waits up to 8 s for the typing to end, then lets 0.2 s pass before the picture.
  auto line = [&](const std::string& name) {
    if (w.until([&] { return w.lineOut(); }, 8, name)) {
      w.d().advance(0.2);
      w.shot(name);
    }
  };
  line("tutorial-line0");
  w.tap();
  line("tutorial-line1");
  w.tap();
  line("tutorial-line2");
  w.tap();
  line("tutorial-line3");
  if (w.until([&] { return w.visible(T + "DressupActivity"); }, 4, "the dress choice")) {
    w.d().advance(0.2);
    w.shot("tutorial-dress-choice");
  }
  w.click(T + "DressupActivity/Dress2");
  line("tutorial-dress-picked");
  if (w.until([&] { return w.visible(T + "DressQuestion"); }, 3, "the dress question")) {
    w.d().advance(0.2);
    w.shot("tutorial-dress-question");
  }
  w.click(T + "DressQuestion/LooksGoodButton");
  line("tutorial-line7");
  w.tap();
  if (w.until([&] { return w.visible(T + "EnterNamePanel"); }, 1, "the name entry")) {
    w.d().advance(0.1);
    w.shot("tutorial-name-entry");
  }
  // Typing sets the field's text directly, so a frame runs before the picture is taken.
  w.d().type(T + "EnterNamePanel/Field", typedName(language));
  w.d().frame();
  w.shot("tutorial-name-typed");
  w.click(T + "EnterNamePanel/DoneButton");
  line("tutorial-line8");
  w.d().advance(3);
  w.tap();
  if (w.until([&] { return w.visible(T + "UnderstandPopup"); }, 1, "the closing question")) {
    w.d().advance(0.5);
    w.shot("tutorial-closing-question");
  }
  w.click(T + "UnderstandPopup/Window/AcceptButton");
  line("tutorial-last-line");
  w.d().advance(3);
  w.tap();
  // The result is not used: a timeout is counted as a failure, and the caller moves on to the hub
  // screens either way.
  w.until([&] { return w.state(GameState::LevelSelection); }, 2, "the chapter selection screen");
}

// The screens the chapter selection screen opens, pushed over it.
void overTheHub(Walk& w) {
  // These screens are pushed directly instead of being reached through the hub's buttons. Each one
  // is closed by its own button before the next is pushed.
  MenuManager* mm = MenuManager::Instance(w.d().rt());
  if (!mm) return;
  mm->PushMenu(GameState::SetNameScreen);
  w.d().advance(0.35);
  w.shot("set-name");
  w.d().type("Canvas/SetNamePanel/Content/Card/Field", kLongName);
  w.d().frame();
  w.shot("set-name-typed");
  w.click("Canvas/SetNamePanel/Content/Card/DoneButton");
  w.d().advance(0.5);

  mm->PushMenu(GameState::GDPRPopup);
  w.d().advance(0.5);
  w.shot("consent-screen");
  w.click("Canvas/GDRPPopupCallbacks/Window/AcceptRow/AcceptButton");
  // Taken straight after the two frames of the click, while the screen still shows its state after
  // accepting; AfterOk then moves on from it.
  w.shot("consent-screen-accepted");
  w.click("Canvas/GDRPPopupCallbacks/Window/AfterOk");

  mm->PushMenu(GameState::OptOutPopup);
  w.d().advance(0.5);
  w.shot("opt-out");
  w.click("Canvas/OptOutPopup/Question/YesButton");
  w.d().advance(0.5);
  w.shot("opt-out-confirmed");
  w.click("Canvas/OptOutPopup/Confirmed/OkayButton");
}

}  // namespace

void shootFirstRunScreens(ShotRun& run, const std::string& language) {
  // A copy, so that turning `start` off does not reach the run's shared options. The start has to
  // wait until drawing is installed and the language is stored.
  Driver::Options o = run.options;
  o.start = false;
  Driver d(o);
  installDrawing(d);
  // A first start whose language is already known: the startup consent popup speaks it.
  d.game().settings().setText("CurrentLanguage", language);
  d.game().start();
  Walk w(run, d, language);
  const std::string popup = "Canvas/GDPRPopup/Window/";
  // Without the consent popup none of the later screens can be reached, so the walk ends here with
  // one failure counted.
  if (!w.until([&] { return w.visible(popup + "AcceptRow"); }, 2, "the consent popup")) return;
  d.advance(0.5);
  w.shot("consent");
  w.click(popup + "AcceptRow/AcceptButton");
  w.shot("consent-accepted");
  w.click(popup + "AfterOk");
  d.advance(0.2);
  w.shot("startup-loading");
  // Missing this screen costs one picture and a failure, but the walk goes on; the language screen
  // below is a must.
  if (w.until([&] { return w.state(GameState::LoadingPanel) && w.visible("Canvas/LoadingPanel"); },
              2, "the loading screen"))
    w.shot("loading-screen");
  if (!w.until([&] { return w.state(GameState::LanguagesPanel); }, 2, "the language screen"))
    return;
  d.advance(0.5);
  w.shot("languages");
  // The button's name is built from the language value, such as "LanguageFrench".
  w.click("Canvas/LanguagesPanel/Card/Language" + language);
  // Arabic gets a single picture after 1.3 s. The other languages get one at 5 s, in the middle of
  // the typing, and one when it has ended.
  if (language == "Arabic") {
    d.advance(1.3);
    w.shot("synopsis");
  } else {
    d.advance(5);
    w.shot("synopsis-typing");
    // The object is looked up at each test, so no pointer is kept between frames. A missing object
    // or type writer counts as not typing and ends the wait.
    auto typing = [&] {
      Object* t = d.resolve("Canvas/SynopsisPanel/Panel/TypingText");
      UITextTypeWriter* tw = t ? t->getComponent<UITextTypeWriter>() : nullptr;
      return tw && tw->typing();
    };
    if (w.until([&] { return !typing(); }, 16, "the end of the synopsis")) w.shot("synopsis-typed");
  }
  w.click("Canvas/SynopsisPanel/SkipButton");
  if (!w.until([&] { return w.state(GameState::TutorialPanels); }, 1, "the tutorial")) return;
  tutorial(w, language);
  overTheHub(w);
}

}  // namespace fc

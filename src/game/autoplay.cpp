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
#include "platform/ui/button.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"
#include "story/choice_button.h"
#include "story/dialogue_manager.h"
#include "story/dialogue_parser.h"
#include "story/game_play_panel.h"
#include "story/languages.h"
#include "story/script_reader.h"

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
constexpr double kScreenWait = 30;        // for a screen to come
const Vec2 kStage{540, 300};              // on the stage: above the text box, off every button

// The heroine's names as the scripts write them; a text shows them only where the player's
// name failed to replace them.
constexpr const char* kScriptNames[] = {"Charlene", "Charlie", "Katie", "Kate"};

// Log lines the game writes in normal play; every other line is an error.
constexpr const char* kNotErrors[] = {
    "RemoteConfig::",                 // the remote values' fetch (offline: the defaults)
    "Getting Remote Value for Key:",  // the ad-delay rule reading its value
    "SetStateAndLoad",                // the game manager changing scene
};
constexpr const char* kBgNotFound = "Bg not Found giving first one in chapter";

std::uint64_t mix(std::uint64_t x) {  // splitmix64: the same picks on every machine
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

bool shows(const Ref<Object>& o) {
  return o && o->activeInHierarchy();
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

class Player {
 public:
  Player(const AutoplayOptions& o, std::string language, std::uint64_t seed)
      : options_(o), language_(std::move(language)), seed_(seed), d_(driverOptions(o)) {
    // What the first-run screens leave: the language picked, consent given, the synopsis and
    // the tutorial seen, the heroine named.
    SettingsStore& s = d_.game().settings();
    s.setText("IsFirstPlay", "False");
    s.setText("CurrentLanguage", language_);
    s.setInt(SettingsKeys::GDRPEnable, 1);
    s.setInt(SettingsKeys::TutorialPlayed, 1);
    s.setText("Player_Name", options_.playerName);
    s.setText("IsPlayerNameSet", "True");
    d_.game().start();
    DialogueManager::linePlayed(rt()) = [this](int line) { onLine(line); };
  }

  ~Player() { DialogueManager::linePlayed(rt()) = nullptr; }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Steps until the main scene is up; false when it does not come.
  bool ready() {
    for (double t = 0; t < kScreenWait; t += kInputFrame) {
      MenuManager* mm = MenuManager::Instance(rt());
      if (mm && !mm->navigationStack.empty() && DialogueParser::Instance(rt())) return true;
      frame(kInputFrame);
    }
    return false;
  }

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
  void problem(std::string message) {
    if (cur_) cur_->problems.push_back({lastLine_, std::move(message)});
  }
  void onLine(int line) {
    if (!cur_) return;
    drainLog(false);  // what the line before wrote is that line's
    progressAt_ = rt().time();
    ++played_;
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
    drainLog(false);
  }
  // The log lines since the last look; opening: written while the chapter's screen opened.
  void drainLog(bool opening) {
    std::vector<std::string> lines = d_.log().lines();
    if (lines.empty()) return;
    d_.log().clear();
    for (const std::string& l : lines) {
      bool error = true;
      for (const char* prefix : kNotErrors) error = error && l.rfind(prefix, 0) != 0;
      // The gameplay screen opens on the last chapter's background, which this chapter's
      // set may lack: its first picture shows until the first background line.
      if (opening && l == kBgNotFound) error = false;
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
  void tap() {
    d_.tap(kStage);
    frame(kInputFrame);  // pressed
    frame(kInputFrame);  // released
  }
  void click(Button* b) {
    PointerInput::of(rt()).queueClick(&b->object());
    frame(kInputFrame);
  }
  // Waits for a screen; false when it does not come.
  bool waitFor(GameState g) {
    const double until = rt().time() + kScreenWait;
    while (state() != g && rt().time() < until) wait();
    return state() == g;
  }
  std::uint64_t pick(std::uint64_t k) { return mix(seed_ * 0x100000001B3ull + ++picks_) % k; }
  void answer(DialogueManager& dm);
  void checkShownText(DialogueManager& dm);
  void leave(int chapter);

  const AutoplayOptions& options_;
  std::string language_;
  std::uint64_t seed_;
  Driver d_;
  ChapterPlay* cur_ = nullptr;
  int lastLine_ = -1;
  int checkedLine_ = -1;
  long played_ = 0;
  double progressAt_ = 0;
  int stillFrames_ = 0;
  std::uint64_t picks_ = 0;
  std::optional<std::string> stop_;
};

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
  if (Button* b = chosen->object().getComponent<Button>()) click(b);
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
  // answer as the seed gives it.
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
  // The chapter list's steps. (When the chapter hub is built: tap the chapter's button there.)
  const double started = rt().time();
  DialogueParser* parser = DialogueParser::Instance(rt());
  if (!parser || !d_.call("DialogueParser", "StartChapter:" + std::to_string(chapter))) {
    problem("the chapter list cannot open a chapter (no DialogueParser)");
  } else {
    c.reached.assign(parser->lines.size(), false);
    drainLog(true);
    frame(kInputFrame);
  }
  const bool opened = state() == GameState::GameplayScreen;
  if (!opened) {
    problem("the chapter does not start");
  } else {
    progressAt_ = rt().time();
    const long cap = 20 * static_cast<long>(c.reached.size()) + 1000;
    while (true) {
      if (stop_) {
        problem(*stop_);
        break;
      }
      if (played_ > cap) {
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
        if (panel && shows(panel->CrossPromoAd)) {
          if (Button* close = buttonFor(rt(), "CrossPromoAdCross")) {
            click(close);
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
          tap();
          continue;
        }
      }
      wait();
    }
  }
  c.gameSeconds = rt().time() - started;
  if (c.ended) {
    const int completed = DialogueManager::lastCompletion(rt()).chapter;
    if (completed != chapter)
      problem("the end line completes chapter " + std::to_string(completed));
  }
  if (opened) leave(chapter);
  cur_ = nullptr;
  if (onChapter) onChapter(c, true);
  return c;
}

// Back to the chapter list: through the chapter complete screen (after chapter 15 through the
// game end screen), or with the back key from a chapter that did not end.
void Player::leave(int chapter) {
  if (state() == GameState::LevelCompletePanels) {
    if (GamePlayPanel* panel = GamePlayPanel::Instance(rt()); panel && shows(panel->CrossPromoAd))
      if (Button* close = buttonFor(rt(), "CrossPromoAdCross")) click(close);
    // The screen sets its buttons up when it starts, in a later frame.
    Button* b = nullptr;
    for (const double until = rt().time() + kScreenWait; !b && rt().time() < until;) {
      b = buttonFor(rt(), chapter == 15 ? "OnGameEndClicked" : "HomeClicked");
      if (!b) frame(kInputFrame);
    }
    if (!b) {
      problem(chapter == 15 ? "the chapter complete screen has no way to the game end screen"
                            : "the chapter complete screen has no way home");
      return;
    }
    click(b);
    if (chapter == 15 && !waitFor(GameState::EndPanel)) {
      problem("the game end screen does not open");
      return;
    }
  } else if (state() == GameState::GameplayScreen) {
    d_.back();
    frame(kInputFrame);
  }
  if (!waitFor(GameState::LevelSelection)) problem("the chapter list does not come back");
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
      Player p(options, language, seed);
      if (!p.ready()) {
        ChapterPlay c;
        c.language = language;
        c.seed = seed;
        c.problems.push_back({-1, "the game does not reach its chapter list"});
        result.chapters.push_back(c);
        continue;
      }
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
  for (const ChapterPlay& c : r.chapters)
    if (c.chapter == 0) report(out, c);  // a game that did not come up
  if (o.runs > 1) coverage(out, r, o.seed, o.runs);
  std::size_t problems = 0, ended = 0;
  for (const ChapterPlay& c : r.chapters) {
    problems += c.problems.size();
    ended += c.ended ? 1 : 0;
  }
  std::string languages;
  for (const std::string& l : r.languages) languages += (languages.empty() ? "" : ", ") + l;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char time[32];
  std::snprintf(time, sizeof time, "%.1f s", seconds);
  out << "autoplay: " << r.chapters.size() << " chapters played (" << languages << "), " << ended
      << " ended, " << problems << (problems == 1 ? " problem" : " problems") << ", " << time
      << "\n";
  return r.ok() && !r.chapters.empty() ? 0 : 1;
}

}  // namespace fc

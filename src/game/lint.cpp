// [SECTION] the author's check: reading, the line kinds, the flow of a chapter, the chapters
// with rules of their own, translations against English, the level data.
#include "game/lint.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "frame/level_data.h"
#include "frame/sound_manager.h"
#include "game/game.h"
#include "platform/core/object.h"
#include "platform/text/utf8.h"
#include "story/character_table.h"
#include "story/choice_button.h"
#include "story/dialogue_parser.h"
#include "story/languages.h"
#include "story/music_table.h"
#include "story/script_reader.h"

namespace fc {

namespace fs = std::filesystem;

std::string LintFinding::text() const {
  std::string s = file;
  if (line > 0) s += ":" + std::to_string(line);
  s += warning ? ": warning: " : ": ";
  return s + message;
}

std::size_t LintResult::errors() const {
  return static_cast<std::size_t>(std::count_if(findings.begin(), findings.end(),
                                                [](const LintFinding& f) { return !f.warning; }));
}

std::size_t LintResult::warnings() const {
  return findings.size() - errors();
}

namespace {

constexpr int kChapters = 15;
constexpr int kSecondOpening5 = 43;    // chapter 5 after the funfair (chapter 4's answer 2)
constexpr int kSecondOpening15 = 301;  // chapter 15 after "Michael.." (chapter 14's answer 2)
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;  // as the loader
constexpr std::size_t kMaxLabel = 48;                  // letters before a label is long
constexpr int kMinLines = 80, kMaxLines = 220;
constexpr int kFaces = 7;
const char* const kReplacement = "\xEF\xBF\xBD";  // U+FFFD: bytes that were not UTF-8

std::string inQuotes(std::string_view s) {
  return "'" + std::string(s) + "'";
}

bool contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

std::vector<std::string_view> splitAt(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

// A letter or digit of the scripts' alphabets: "Kate" next to one is inside a longer word.
bool isWordChar(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  if (c == 0xD7 || c == 0xF7) return false;
  return (c >= 0xC0 && c <= 0x24F) ||   // Latin-1 letters, Latin Extended A and B
         (c >= 0x370 && c <= 0x3FF) ||  // Greek
         (c >= 0x400 && c <= 0x52F) ||  // Cyrillic
         (c >= 0x620 && c <= 0x64A) ||  // Arabic letters
         (c >= 0x671 && c <= 0x6D3) ||  // more Arabic letters
         (c >= 0x1E00 && c <= 0x1EFF);  // Latin Extended Additional
}

// How a language writes words: Chinese without spaces (the word-by-word names cannot apply),
// Arabic with spaces but shown through its display form (only "Kate" is replaced).
struct LanguageRules {
  std::size_t maxText = 190;  // letters in a text box's three lines
  bool spaced = true;
  bool wordNames = true;  // "Katie," and "Charlie" are replaced word by word
};

LanguageRules rulesFor(std::string_view language) {
  if (language == "Chinese") return {90, false, false};
  if (language == "Arabic") return {190, true, false};
  return {};
}

// An answer of a choice line, read as the choice buttons read it.
struct Answer {
  std::string label;
  std::string action;
  std::optional<int> number;
  bool readable = false;  // the button can be built
};

Answer readAnswer(std::string_view option, std::vector<std::string>& problems) {
  Answer a;
  const std::size_t colon = option.find(':');
  if (option.empty()) {
    problems.push_back("an empty answer (a ';' at the end of the line?)");
    return a;
  }
  if (colon == std::string_view::npos) {
    problems.push_back("the answer " + inQuotes(option) +
                       " has no ':' (label:line,N; a ';' inside a label splits it)");
    return a;
  }
  a.label = std::string(option.substr(0, colon));
  const std::size_t second = option.find(':', colon + 1);
  const std::string_view target =
      option.substr(colon + 1, second == std::string_view::npos ? second : second - colon - 1);
  if (second != std::string_view::npos)
    problems.push_back("the answer " + inQuotes(option) +
                       " has a second ':'; what follows it is ignored");
  const std::size_t comma = target.find(',');
  if (comma == std::string_view::npos) {
    problems.push_back("the answer " + inQuotes(option) + " has no ',' in its target (line,N)");
    return a;
  }
  a.readable = true;
  a.action = std::string(target.substr(0, comma));
  const std::size_t comma2 = target.find(',', comma + 1);
  const std::string_view number =
      target.substr(comma + 1, comma2 == std::string_view::npos ? comma2 : comma2 - comma - 1);
  if (comma2 != std::string_view::npos)
    problems.push_back("the answer " + inQuotes(option) +
                       " has a second ','; what follows it is ignored");
  if (auto v = parseScriptInt(number)) a.number = *v;
  return a;
}

const char* kindName(const DialogueLine& r) {
  const std::string& k = r.name;
  if (k == "Options") return "a choice";
  if (k == "BG") return "a background";
  if (k == "Animation") return "an animation";
  if (k == "AutoJump") return "a jump";
  if (k == "Item") return "a phone screen";
  if (k == "EndChapter") return "a chapter end";
  if (k == "Dress") return "a dress";
  if (k == "Sound") return "a sound";
  return "a speech";
}

bool isSpeech(const DialogueLine& r) {
  for (const char* k :
       {"Options", "BG", "Animation", "AutoJump", "Item", "EndChapter", "Dress", "Sound"})
    if (r.name == k) return false;
  return true;
}

// Fields a kind reads: more mean a ';' too many (most often inside a text).
std::size_t fieldsUsed(const DialogueLine& r) {
  if (r.name == "Options") return SIZE_MAX;
  if (r.name == "Animation") return r.content == "ClockAnimation" ? 3 : 2;
  if (r.name == "Dress" || r.name == "Sound") return 3;
  if (isSpeech(r)) return 5;
  return 2;
}

// One script as read.
struct Script {
  std::string language;  // the language value ("Russia")
  std::string folder;    // its folder ("Russia")
  int chapter = 0;
  std::string file;  // as shown in findings
  std::vector<std::string> lines;
  std::vector<std::optional<DialogueLine>> records;  // empty where the loader stops
  std::vector<std::vector<std::string_view>> fields;
  // The flow: the lines each line can go on at (n: past the last line); EndChapter has none.
  std::vector<std::vector<int>> next;
  std::vector<bool> reached;  // from the chapter's openings
  std::vector<int> dead;      // lines that stop the story, reported already
  int choices = 0;
  int size() const { return static_cast<int>(lines.size()); }
  const DialogueLine* record(int i) const {
    return i >= 0 && i < size() && records[static_cast<std::size_t>(i)]
               ? &*records[static_cast<std::size_t>(i)]
               : nullptr;
  }
};

// A chapter's level data as the game builds it.
struct Level {
  std::string file;
  std::vector<std::string> fileLines;
  bool loaded = false;
  std::vector<std::pair<int, std::string>> backgrounds, phones;  // number, sprite
};

class Linter {
 public:
  explicit Linter(const fs::path& root) : root_(root), game_(options(root)) {}

  LintResult run();

 private:
  static GameOptions options(const fs::path& root) {
    GameOptions o;
    o.assetsRoot = root;
    o.echoLog = false;
    o.captureLog = true;
    o.settableClock = true;
    o.recordingDevice = true;
    return o;
  }
  void add(const std::string& file, int line, std::string message, bool warning) {
    result_.findings.push_back({file, line, std::move(message), warning});
  }
  void error(const Script& s, int i, std::string m) { add(s.file, i + 1, std::move(m), false); }
  void warn(const Script& s, int i, std::string m) { add(s.file, i + 1, std::move(m), true); }

  std::string shown(const fs::path& p) const { return p.string(); }
  bool hasSprite(const std::string& name);
  bool hasSound(const std::string& name);

  void loadGameData();
  void loadLevel(int chapter);
  std::optional<Script> read(const fs::path& path, const std::string& language,
                             const std::string& folder, int chapter);
  void checkLines(Script& s);
  void checkSpeech(Script& s, int i, const DialogueLine& r);
  void checkNames(const Script& s, int i, const std::string& text, const std::string& speaker);
  void checkChoice(Script& s, int i, const DialogueLine& r);
  void checkFlow(Script& s);
  void checkOpenings(const Script& s);
  void checkStage(const Script& s);
  void checkAgainst(const Script& s, const Script& english);
  void checkLevelData(int chapter, const std::vector<const Script*>& scripts);
  void checkWholeGame(const std::vector<Script>& scripts);

  fs::path root_;
  Game game_;
  LintResult result_;
  SoundManager* sound_ = nullptr;
  std::array<Level, kChapters + 1> levels_;
  std::map<std::string, bool, std::less<>> sprites_, sounds_;
};

bool Linter::hasSprite(const std::string& name) {
  auto it = sprites_.find(name);
  if (it == sprites_.end()) it = sprites_.emplace(name, !!game_.assets().spritePath(name)).first;
  return it->second;
}

bool Linter::hasSound(const std::string& name) {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) it = sounds_.emplace(name, !!game_.assets().soundPath(name)).first;
  return it->second;
}

// The line (from 1) of the first line of `lines` holding `needle`, else 1.
int lineHolding(const std::vector<std::string>& lines, const std::string& needle) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (contains(lines[i], needle)) return static_cast<int>(i) + 1;
  return 1;
}

std::vector<std::string> fileLines(const fs::path& p) {
  std::vector<std::string> out;
  std::ifstream in(p, std::ios::binary);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// --- the game's data ----------------------------------------------------------------------

void Linter::loadGameData() {
  Runtime& rt = game_.runtime();
  const std::string soundFile = shown(game_.assets().layoutsPath() / "SoundManager.json");
  try {
    Object* o = rt.instantiate("SoundManager");
    sound_ = o ? o->getComponent<SoundManager>() : nullptr;
    if (!sound_) add(soundFile, 1, "the sound manager's layout has no SoundManager", false);
  } catch (const std::exception& e) {
    add(soundFile, 1, std::string("the sound manager does not load: ") + e.what(), false);
  }
  if (sound_) {
    const std::vector<std::string> lines = fileLines(soundFile);
    for (const std::string& clip : sound_->oneShotClips)
      if (!hasSound(clip))
        add(soundFile, lineHolding(lines, "\"" + clip + "\""),
            "no sound file for the effect " + inQuotes(clip), false);
  }
  for (int n = 1; n <= kChapters; ++n) loadLevel(n);
}

void Linter::loadLevel(int chapter) {
  Level& level = levels_[static_cast<std::size_t>(chapter)];
  const fs::path path = game_.assets().resourcesPath() / "GamePlayPrefabs" /
                        ("Level" + std::to_string(chapter) + ".json");
  level.file = shown(path);
  if (!fs::exists(path)) {
    add(level.file, 0,
        "missing: chapter " + std::to_string(chapter) +
            " has no level data (\"NotLoaded Levels Data Prefab\", no pictures)",
        false);
    return;
  }
  level.fileLines = fileLines(path);
  LoadLevelsData* data = nullptr;
  try {
    Object* o = game_.runtime().instantiate("GamePlayPrefabs/Level" + std::to_string(chapter));
    data = o ? o->getComponent<LoadLevelsData>() : nullptr;
    if (!data) add(level.file, 1, "the level data has no LoadLevelsData component", false);
  } catch (const std::exception& e) {
    add(level.file, 1, std::string("the level data does not load: ") + e.what(), false);
  }
  if (!data) return;
  level.loaded = true;
  auto readSet = [&](const std::vector<std::string>& set, auto& out, const char* what) {
    std::set<int> seen;
    for (const std::string& sprite : set) {
      const int at = lineHolding(level.fileLines, "\"" + sprite + "\"");
      int number = 0;
      try {
        number = LoadLevelsData::spriteNumber(sprite);
      } catch (const std::invalid_argument&) {
        add(level.file, at,
            std::string("the ") + what + " " + inQuotes(sprite) +
                " is not named by a number: every lookup in this set fails",
            false);
        continue;
      }
      if (!hasSprite(sprite)) add(level.file, at, "no picture for " + inQuotes(sprite), false);
      if (!seen.insert(number).second)
        add(level.file, at,
            std::string("the ") + what + " number " + std::to_string(number) +
                " is in the set twice; the first one is shown",
            true);
      out.emplace_back(number, sprite);
    }
  };
  readSet(data->backgrounds, level.backgrounds, "background");
  readSet(data->mobileScreens, level.phones, "phone screen");
  if (data->chapter != chapter)
    add(level.file, lineHolding(level.fileLines, "\"chapter\""),
        "the level data says chapter " + std::to_string(data->chapter), true);
}

// --- reading ------------------------------------------------------------------------------

std::optional<Script> Linter::read(const fs::path& path, const std::string& language,
                                   const std::string& folder, int chapter) {
  Script s;
  s.language = language;
  s.folder = folder;
  s.chapter = chapter;
  s.file = shown(path);
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec) {
    add(s.file, 0, "cannot read the script: " + ec.message(), false);
    return std::nullopt;
  }
  if (size > kMaxScriptBytes) {
    add(s.file, 0, "the file is " + std::to_string(size) + " bytes, too large for a script", false);
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  ++result_.scripts;
  const std::string text = scriptTextToUtf8(bytes);
  if (text.size() + 3 <= bytes.size() && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
    add(s.file, 1, "a byte-order mark: scripts are UTF-8 without one", true);
  else if (bytes.size() >= 2 &&
           (static_cast<unsigned char>(bytes[0]) >= 0xFE || (bytes[0] == 0 && bytes[1] == 0)) &&
           text != bytes)
    add(s.file, 1, "not UTF-8 (a UTF-16 or UTF-32 byte-order mark): scripts are UTF-8", true);
  forEachScriptLine(text, [&](std::string_view l) { s.lines.emplace_back(l); });
  if (contains(text, "\r"))
    add(s.file, 1, "CR line ends: scripts end their lines with LF alone", true);
  if (!text.empty() && text.back() != '\n' && text.back() != '\r')
    add(s.file, s.size(), "no line break after the last line", true);
  if (s.lines.empty()) add(s.file, 1, "the script is empty", false);
  for (int i = 0; i < s.size(); ++i) {
    const std::string& l = s.lines[static_cast<std::size_t>(i)];
    s.fields.push_back(splitAt(l, ';'));
    try {
      s.records.emplace_back(parseScriptLine(l));
    } catch (const LineError& e) {
      s.records.emplace_back(std::nullopt);
      error(s, i, e.what());
    }
    if (contains(l, kReplacement)) error(s, i, "bytes that are not UTF-8 (shown as U+FFFD)");
  }
  return s;
}

// --- the line kinds -----------------------------------------------------------------------

void Linter::checkLines(Script& s) {
  const int n = s.size();
  const Level& level = levels_[static_cast<std::size_t>(s.chapter)];
  s.next.assign(static_cast<std::size_t>(n), {});
  for (int i = 0; i < n; ++i) {
    auto& next = s.next[static_cast<std::size_t>(i)];
    const DialogueLine* rp = s.record(i);
    if (!rp) {
      next = {i + 1};
      continue;
    }
    const DialogueLine& r = *rp;
    const auto& f = s.fields[static_cast<std::size_t>(i)];
    if (f.size() > fieldsUsed(r))
      error(s, i,
            std::to_string(f.size()) + " fields where " + kindName(r) + " line has " +
                std::to_string(fieldsUsed(r)) + ": no ';' inside a text (the rest is ignored)");
    if (r.name == "Options") {
      checkChoice(s, i, r);
      continue;
    }
    next = {i + 1};
    if (r.name == "BG") {
      if (level.loaded && std::none_of(level.backgrounds.begin(), level.backgrounds.end(),
                                       [&](const auto& b) { return b.first == r.bgIndex; }))
        error(s, i,
              "background " + std::to_string(r.bgIndex) + " is not in chapter " +
                  std::to_string(s.chapter) + "'s level data (GamePlayPrefabs/Level" +
                  std::to_string(s.chapter) + "): the first background shows instead");
    } else if (r.name == "Item") {
      auto v = parseScriptInt(r.content);
      if (!v) {
        error(s, i, "the phone screen " + inQuotes(r.content) + " is not a whole number");
      } else if (level.loaded && std::none_of(level.phones.begin(), level.phones.end(),
                                              [&](const auto& p) { return p.first == *v; })) {
        error(s, i,
              "phone screen " + std::to_string(*v) + " is not in chapter " +
                  std::to_string(s.chapter) + "'s level data (GamePlayPrefabs/Level" +
                  std::to_string(s.chapter) + ")");
      }
    } else if (r.name == "AutoJump") {
      auto v = parseScriptInt(r.content);
      if (!v) {
        error(s, i, "the jump target " + inQuotes(r.content) + " is not a whole number");
      } else if (*v < 0 || *v >= n) {
        error(s, i,
              "jumps to line " + std::to_string(*v) + " (counted from 0), outside the script's " +
                  std::to_string(n) + " lines");
      } else if (*v == i) {
        error(s, i, "jumps to itself");
        next.clear();
        s.dead.push_back(i);  // reported: not a loop to report again
      } else {
        next = {*v};
      }
    } else if (r.name == "EndChapter") {
      auto v = parseScriptInt(r.content);
      if (!v) {
        error(s, i, "the chapter number " + inQuotes(r.content) + " is not a whole number");
      } else {
        if (*v != s.chapter)
          error(s, i,
                "ends chapter " + std::to_string(*v) + " in the script of chapter " +
                    std::to_string(s.chapter));
        next.clear();
      }
    } else if (r.name == "Animation") {
      if (r.content == "ClockAnimation") {
        if (r.position.empty()) {
          error(s, i, "a clock card without its time (it would show \" Later\" alone)");
        } else if (s.language == "English") {
          if (contains(r.position, "Later") || contains(r.position, "later"))
            warn(s, i, "the clock card adds \"Later\" itself: " + inQuotes(r.position));
          else if (r.position[0] >= 'a' && r.position[0] <= 'z')
            warn(s, i, "a clock card's time begins with a capital: " + inQuotes(r.position));
        }
      } else if (r.content != "ScreenWrapUpLeft" && r.content != "ScreenWrapUpRight") {
        error(s, i,
              "the animation " + inQuotes(r.content) +
                  " is none of ScreenWrapUpLeft, ScreenWrapUpRight, ClockAnimation: it plays "
                  "nothing");
      }
    } else if (r.name == "Dress") {
      const CharacterEntry* who = findCharacter(r.content);
      if (!who) {
        error(s, i,
              inQuotes(r.content) +
                  " is not a speaker of the character table: the dress "
                  "line changes nothing");
      } else if (r.expression <= 0) {
        error(s, i,
              "dress " + std::to_string(r.expression) + " changes nothing (dresses count from 1)");
      } else if (r.content == "Kate" && r.expression == 1000) {
        // The dress picked in the story's dress choice.
      } else if (!hasSprite(std::string("Dresses/") + who->folder + "/" +
                            std::to_string(r.expression))) {
        error(s, i,
              "no dress " + std::to_string(r.expression) + " for " + r.content + " (Dresses/" +
                  who->folder + "/" + std::to_string(r.expression) + ")");
      } else if (r.content == "Kate" && r.expression >= 4 && r.expression <= 6) {
        warn(s, i,
             "Kate's dress " + std::to_string(r.expression) +
                 " is one of the dress choice's: 1000 puts on the one she picked");
      }
    } else if (r.name == "Sound") {
      if (r.content == "BGM") {
        const std::string* clip = sound_ ? musicFor(*sound_, r.expression) : nullptr;
        if (sound_ && !clip)
          error(s, i,
                "music " + std::to_string(r.expression) +
                    " is not in the music table (1, 2, 3, 12 to 22): the music stays");
        else if (clip && (clip->empty() || !hasSound(*clip)))
          error(s, i,
                "music " + std::to_string(r.expression) + " has no sound file (" + inQuotes(*clip) +
                    ")");
      } else if (r.content == "OneShot") {
        const int count = sound_ ? static_cast<int>(sound_->oneShotClips.size()) : INT32_MAX;
        if (r.expression < 1 || r.expression > count)
          error(s, i,
                "effect " + std::to_string(r.expression) + " is outside 1 to " +
                    std::to_string(count) + " (the sound manager's effects)");
      } else {
        error(s, i, "a sound line is Sound;BGM;N or Sound;OneShot;N, not " + inQuotes(r.content));
      }
    } else {
      checkSpeech(s, i, r);
    }
  }
}

void Linter::checkSpeech(Script& s, int i, const DialogueLine& r) {
  const LanguageRules rules = rulesFor(s.language);
  const std::string& speaker = r.name;
  const bool narration = speaker == "System";
  const CharacterEntry* who = findCharacter(speaker);
  if (!who && !narration)
    error(s, i,
          inQuotes(speaker) +
              " is not a speaker of the character table (Michael, Mark, Emma, Kate, Dad, Mom, "
              "Andrew, Sam, Sophie, Bartender, Caleb) nor System");
  if (r.expression < 0 || r.expression > kFaces)
    error(s, i, "face " + std::to_string(r.expression) + " is outside 0 to 7");
  else if (who && !hasSprite(std::string("Expressions/") + who->folder + "/" +
                             std::to_string(std::max(1, r.expression))))
    error(s, i,
          "no face " + std::to_string(std::max(1, r.expression)) + " for " + speaker +
              " (Expressions/" + who->folder + "/" + std::to_string(std::max(1, r.expression)) +
              ")");
  if (r.position != "L" && r.position != "R" && r.position != "C")
    error(s, i, "the side " + inQuotes(r.position) + " is none of L, R, C");
  if (r.popupType != "Speaker" && r.popupType != "Dialogue" && r.popupType != "Thinking")
    error(s, i, "the box " + inQuotes(r.popupType) + " is none of Speaker, Dialogue, Thinking");
  if (narration && (r.expression != 0 || r.position != "C"))
    error(s, i, "narration is System;text;0;C;Speaker (a face or a side shows Kate's figure)");
  if (narration != (r.popupType == "Speaker") &&
      (r.popupType == "Speaker" || r.popupType == "Dialogue" || r.popupType == "Thinking"))
    error(s, i,
          narration ? "narration uses the Speaker box" : "only System narrates (the Speaker box)");
  if (r.popupType == "Thinking" && speaker != "Kate") error(s, i, "only Kate thinks");
  const std::string& text = r.content;
  const std::size_t letters = utf8Length(text);
  if (text.find_first_not_of(' ') == std::string::npos)
    error(s, i, "an empty text (the box shows nothing)");
  else if (letters > rules.maxText)
    error(s, i,
          std::to_string(letters) + " letters: a text holds at most " +
              std::to_string(rules.maxText) + " in " + s.folder);
  if (!text.empty() && (text.front() == ' ' || text.back() == ' ' || contains(text, "  ")))
    warn(s, i, "blanks at the edge of the text or two in a row");
  checkNames(s, i, text, speaker);
}

void Linter::checkNames(const Script& s, int i, const std::string& text,
                        const std::string& speaker) {
  const LanguageRules rules = rulesFor(s.language);
  static const std::set<std::string_view> kKatie = {"Katie.", "Katie!",   "Katie?",
                                                    "Katie,", "Katie...", "Katie's"};
  static const std::set<std::string_view> kCharlie = {"Charlie", "Charlie?", "Charlie.", "Charlie,",
                                                      "Charlie!"};
  bool charlieSpeaker = false, katieSpeaker = false;
  const std::string notReplaced =
      " is not replaced by the player's name in " + s.folder + ": write 'Kate' there";
  for (std::string_view w : splitAt(text, ' ')) {
    if (contains(w, "Charlene")) {
      error(s, i, inQuotes(w) + ": the story never calls her Charlene (only Dad says Charlie)");
    } else if (contains(w, "Charlie")) {
      if (!rules.wordNames)
        error(s, i, inQuotes(w) + notReplaced);
      else if (!kCharlie.count(w))
        error(s, i,
              inQuotes(w) +
                  " is not replaced by the player's name: 'Charlie' stands alone or with , . ! "
                  "? right after it");
      charlieSpeaker = charlieSpeaker || speaker != "Dad";
    }
    if (contains(w, "Katie")) {
      if (!rules.wordNames)
        error(s, i, inQuotes(w) + notReplaced);
      else if (!kKatie.count(w))
        error(s, i,
              inQuotes(w) +
                  " is not replaced by the player's name: 'Katie' always has , . ! ? ... or 's "
                  "right after it");
      katieSpeaker = katieSpeaker || (speaker != "Mark" && speaker != "Mom" && speaker != "Emma");
    }
  }
  if (charlieSpeaker) error(s, i, "only Dad calls her Charlie (" + speaker + " does here)");
  if (katieSpeaker)
    error(s, i, "only Mark, Mom and Emma call her Katie (" + speaker + " does here)");
  if (!rules.spaced) return;
  // "Kate" is replaced wherever it stands, so it must stand as a word of its own.
  const std::u32string t = decodeUtf8(text);
  static const std::u32string kKate = U"Kate";
  for (std::size_t at = t.find(kKate); at != std::u32string::npos; at = t.find(kKate, at + 1)) {
    const bool before = at > 0 && isWordChar(t[at - 1]);
    const bool after = at + 4 < t.size() && isWordChar(t[at + 4]);
    // An ending after an apostrophe ("Kate'in") fits "Kate" and few chosen names; the
    // possessive "'s" is the one the story uses.
    std::size_t end = at + 4;
    if (end < t.size() && (t[end] == U'\'' || t[end] == U'\u2019'))
      while (end + 1 < t.size() && isWordChar(t[end + 1])) ++end;
    const std::u32string ending = t.substr(at + 5 > t.size() ? t.size() : at + 5, end - at - 4);
    const bool suffix = end > at + 4 && ending != U"s";
    if (!before && !after && !suffix) continue;
    std::size_t a = at, b = at + 4;
    while (a > 0 && t[a - 1] != U' ') --a;
    while (b < t.size() && t[b] != U' ') ++b;
    error(s, i,
          inQuotes(encodeUtf8(t.substr(a, b - a))) +
              (before || after ? ": 'Kate' inside a longer word (the player's name replaces it "
                                 "there too)"
                               : ": an ending after 'Kate' (the player's name takes none: keep "
                                 "it in its base form)"));
  }
}

void Linter::checkChoice(Script& s, int i, const DialogueLine& r) {
  auto& next = s.next[static_cast<std::size_t>(i)];
  const int n = s.size();
  ++s.choices;
  if (r.options.size() < 2 || r.options.size() > 3)
    error(s, i, "a choice offers 2 or 3 answers, this one " + std::to_string(r.options.size()));
  for (const std::string& option : r.options) {
    std::vector<std::string> problems;
    const Answer a = readAnswer(option, problems);
    for (std::string& p : problems) error(s, i, std::move(p));
    if (!a.readable) {
      next.push_back(i + 1);  // the build fails: the next tap goes on
      continue;
    }
    const std::string& label = a.label;
    if (label.empty()) error(s, i, "an answer with an empty label");
    if (!label.empty() && (label.front() == ' ' || label.back() == ' '))
      warn(s, i, "blanks at the edge of the label " + inQuotes(label));
    const std::size_t letters = utf8Length(label);
    if (letters > kMaxLabel)
      warn(s, i,
           "the label " + inQuotes(label) + " has " + std::to_string(letters) +
               " letters (long labels take two lines; keep them within 48)");
    if (contains(label, "_PREMIUM") && label.size() >= 8 &&
        label.compare(label.size() - 8, 8, "_PREMIUM") != 0)
      error(s, i,
            "the label " + inQuotes(label) + " loses its last 8 letters (_PREMIUM inside it)");
    for (const char* name : {"Charlene", "Charlie", "Katie", "Kate"})
      if (contains(label, name)) {
        error(s, i,
              "the label " + inQuotes(label) + " says " + inQuotes(name) +
                  ": answer labels show as written, without the player's name");
        break;
      }
    if (s.chapter != 4 && ChoiceButton::chapter4Choice(label) != 0)
      error(s, i,
            "the label " + inQuotes(label) +
                " holds a chapter 4 outing answer's text: choosing it changes how chapter 5 "
                "opens");
    if (s.chapter != 14 && ChoiceButton::chapter14Choice(label) != 0)
      error(s, i,
            "the label " + inQuotes(label) +
                " holds 'Mark..' or 'Michael..': choosing it changes how chapter 15 opens");
    if (a.action == "line") {
      if (!a.number) {
        error(s, i, "the answer " + inQuotes(option) + " does not name a line number");
        next.push_back(i + 1);
      } else if (*a.number < 0 || *a.number >= n) {
        error(s, i,
              "the answer " + inQuotes(label) + " goes to line " + std::to_string(*a.number) +
                  " (counted from 0), outside the script's " + std::to_string(n) + " lines");
      } else if (*a.number == i) {
        error(s, i, "the answer " + inQuotes(label) + " goes back to this choice");
      } else {
        next.push_back(*a.number);
      }
    } else if (a.action == "dress") {
      if (!a.number)
        error(s, i, "the answer " + inQuotes(option) + " does not name a dress number");
      else if (*a.number <= 0 || !hasSprite("Dresses/Kate/" + std::to_string(*a.number)))
        error(s, i,
              "no dress " + std::to_string(*a.number) + " for Kate (Dresses/Kate/" +
                  std::to_string(*a.number) + ")");
      else if (*a.number < 4 || *a.number > 6)
        warn(s, i,
             "the dress answer " + inQuotes(label) + " puts on dress " + std::to_string(*a.number) +
                 "; the dress choice's are 4, 5 and 6");
      next.push_back(i + 1);
    } else if (a.action == "scene") {
      error(s, i,
            "the answer " + inQuotes(label) +
                " loads a scene: the game has no story scenes, the chapter would stop there");
    } else {
      error(s, i,
            "the answer " + inQuotes(option) + " has the action " + inQuotes(a.action) +
                ", none of line, dress, scene");
      next.push_back(i + 1);
    }
  }
  std::sort(next.begin(), next.end());
  next.erase(std::unique(next.begin(), next.end()), next.end());
}

// --- the flow of a chapter ----------------------------------------------------------------

std::vector<int> openingsOf(const Script& s) {
  std::vector<int> starts{0};
  if (s.chapter == 5 && s.size() > kSecondOpening5) starts.push_back(kSecondOpening5);
  if (s.chapter == 15 && s.size() > kSecondOpening15) starts.push_back(kSecondOpening15);
  return starts;
}

std::vector<bool> reachableFrom(const Script& s, const std::vector<int>& starts) {
  std::vector<bool> seen(static_cast<std::size_t>(s.size()), false);
  std::vector<int> todo(starts);
  while (!todo.empty()) {
    const int x = todo.back();
    todo.pop_back();
    if (x < 0 || x >= s.size() || seen[static_cast<std::size_t>(x)]) continue;
    seen[static_cast<std::size_t>(x)] = true;
    for (int y : s.next[static_cast<std::size_t>(x)]) todo.push_back(y);
  }
  return seen;
}

void Linter::checkFlow(Script& s) {
  const int n = s.size();
  if (n == 0) return;
  const std::vector<int> openings = openingsOf(s);
  s.reached = reachableFrom(s, openings);
  const bool twoOpenings = openings.size() > 1;
  // Lines no path reaches, one finding per run of them.
  for (int i = 0; i < n; ++i) {
    if (s.reached[static_cast<std::size_t>(i)]) continue;
    int last = i;
    while (last + 1 < n && !s.reached[static_cast<std::size_t>(last + 1)]) ++last;
    std::string m = "no path from the chapter's ";
    m += twoOpenings ? "openings" : "start";
    m += last == i ? " reaches this line"
                   : " reaches this line nor the next ones, to line " + std::to_string(last + 1);
    error(s, i, m);
    i = last;
  }
  // Lines from which the chapter cannot end: the story runs past the last line, or goes round
  // in a loop with no way out.
  std::vector<std::vector<int>> before(static_cast<std::size_t>(n));
  std::vector<bool> ends(static_cast<std::size_t>(n), false);
  std::vector<int> todo;
  for (int i = 0; i < n; ++i) {
    for (int j : s.next[static_cast<std::size_t>(i)]) {
      if (j >= n) {
        if (s.reached[static_cast<std::size_t>(i)])
          error(s, i,
                i == n - 1 ? "the last line is not EndChapter;" + std::to_string(s.chapter) +
                                 ": the story runs past the end of the script"
                           : "the story runs past the end of the script from here");
        todo.push_back(i);  // already reported: not a loop
      } else {
        before[static_cast<std::size_t>(j)].push_back(i);
      }
    }
    const DialogueLine* r = s.record(i);
    if (r && r->name == "EndChapter" && s.next[static_cast<std::size_t>(i)].empty())
      todo.push_back(i);
  }
  for (int i : s.dead) todo.push_back(i);
  while (!todo.empty()) {
    const int x = todo.back();
    todo.pop_back();
    if (ends[static_cast<std::size_t>(x)]) continue;
    ends[static_cast<std::size_t>(x)] = true;
    for (int p : before[static_cast<std::size_t>(x)]) todo.push_back(p);
  }
  for (int i = 0; i < n; ++i) {
    if (!s.reached[static_cast<std::size_t>(i)] || ends[static_cast<std::size_t>(i)]) continue;
    // Report where a path enters the loop, not every line of it.
    const auto& from = before[static_cast<std::size_t>(i)];
    const bool entry =
        std::count(openings.begin(), openings.end(), i) > 0 ||
        std::any_of(from.begin(), from.end(), [&](int p) {
          return s.reached[static_cast<std::size_t>(p)] && ends[static_cast<std::size_t>(p)];
        });
    if (entry) error(s, i, "from here no path reaches EndChapter: the story goes round forever");
  }
  if (s.choices < 2)
    error(s, 0,
          "the chapter offers " + std::to_string(s.choices) +
              (s.choices == 1 ? " choice" : " choices") + ", a chapter at least two");
  const int maxLines = s.chapter == 15 ? kSecondOpening15 + kMaxLines : kMaxLines;
  const int minLines = s.chapter == 15 ? kSecondOpening15 + 1 : kMinLines;
  if (n < minLines || n > maxLines)
    error(s, 0,
          std::to_string(n) + " lines; a chapter has " + std::to_string(minLines) + " to " +
              std::to_string(maxLines));
}

// Chapters 4, 5, 14 and 15: the answers remembered and the openings they choose.
void Linter::checkOpenings(const Script& s) {
  const int n = s.size();
  auto answersOf = [&](int i) {
    std::vector<Answer> out;
    std::vector<std::string> ignored;
    for (const std::string& o : s.record(i)->options) out.push_back(readAnswer(o, ignored));
    return out;
  };
  if (s.chapter == 4 || s.chapter == 14) {
    const bool four = s.chapter == 4;
    bool found = false;
    for (int i = 0; i < n; ++i) {
      const DialogueLine* r = s.record(i);
      if (!r || r->name != "Options") continue;
      int first = 0, second = 0;
      std::vector<std::string> both;
      for (const Answer& a : answersOf(i)) {
        const int c =
            four ? ChoiceButton::chapter4Choice(a.label) : ChoiceButton::chapter14Choice(a.label);
        if (c == 0) continue;
        (c == 1 ? first : second) += 1;
        if (a.action != "line")
          error(s, i, "the answer " + inQuotes(a.label) + " must go on at a line (line,N)");
        if (!four && c == 1 && contains(a.label, "Michael.."))
          both.push_back("the label " + inQuotes(a.label) +
                         " holds both 'Mark..' and 'Michael..': it counts as Mark");
      }
      if (first == 0 && second == 0) continue;
      if (found)
        error(s, i,
              four ? "a second choice with the outing answers: the later answer decides chapter 5"
                   : "a second choice with 'Mark..' or 'Michael..': the later answer decides "
                     "chapter 15");
      found = true;
      if (first != 1 || second != 1)
        error(s, i,
              four ? "the outing choice offers one answer with the school's text and one with "
                     "the funfair's (the table of chapter 4 answers)"
                   : "the heart's choice offers one answer with 'Mark..' and one with 'Michael..'");
      else if (r->options.size() != 2)
        error(s, i,
              std::string("an answer besides the two records nothing: chapter ") +
                  (four ? "5" : "15") + " would open as an earlier answer left it");
      else
        for (std::string& m : both) error(s, i, std::move(m));
    }
    if (!found)
      error(s, 0,
            four ? "no choice offers the outing answers ('Take him to see your School' / 'Take "
                   "him to see Funfair' in this language): chapter 5 cannot follow the choice"
                 : "no choice offers the 'Mark..' and 'Michael..' answers: chapter 15 cannot "
                   "follow the choice");
  }
  if (s.chapter == 5 || s.chapter == 15) {
    const int second = s.chapter == 5 ? kSecondOpening5 : kSecondOpening15;
    if (n <= second) {
      error(s, n - 1,
            "chapter " + std::to_string(s.chapter) + " opens its second branch at line " +
                std::to_string(second) + " (counted from 0): the script is shorter");
      return;
    }
    if (const DialogueLine* r = s.record(second); r && r->name != "BG")
      error(s, second,
            "the second opening begins a scene: a background line (the screen shows the last "
            "chapter's until one comes)");
    const std::vector<bool> fromStart = reachableFrom(s, {0});
    const std::vector<bool> fromSecond = reachableFrom(s, {second});
    // Chapter 5's openings rejoin later on; chapter 15's two endings stay apart.
    const int firstEnd = s.chapter == 5 ? second + 1 : n;
    for (int i = second; i < firstEnd; ++i)
      if (fromStart[static_cast<std::size_t>(i)]) {
        error(s, i,
              s.chapter == 5
                  ? "the first opening runs into the second (line 43, counted from 0): it must "
                    "jump past it"
                  : "Mark's ending (from line 0) runs into Michael's (from line 301, counted "
                    "from 0)");
        break;
      }
    for (int i = 0; i < second; ++i)
      if (fromSecond[static_cast<std::size_t>(i)]) {
        error(s, i,
              s.chapter == 5 ? "the second opening (line 43, counted from 0) runs into the "
                               "first opening's lines"
                             : "Michael's ending (from line 301, counted from 0) runs into "
                               "Mark's (lines 0 to 300)");
        break;
      }
  }
}

// Style of the stage (docs/story.md): warnings.
void Linter::checkStage(const Script& s) {
  int narration = 0;
  std::optional<std::set<std::string>> dressed;  // since the scene's background
  int sceneAt = 0;
  for (int i = 0; i < s.size(); ++i) {
    const DialogueLine* r = s.record(i);
    if (!r) continue;
    if (r->name == "BG") {
      dressed.emplace();
      sceneAt = i;
    } else if (r->name == "Dress") {
      if (dressed) dressed->insert(r->content);
      if (i > 0) {
        const DialogueLine* p = s.record(i - 1);
        // (Narration, the phone and the scene's other lines have emptied the stage already.)
        if (p && isSpeech(*p) && p->popupType != "Speaker")
          warn(s, i, "a dress line after a speech line empties the stage");
      }
    }
    if (r->name == "Sound" || r->name == "Dress") continue;
    if (!isSpeech(*r) || r->name != "System") {
      narration = 0;
    } else if (++narration == 4) {
      warn(s, i, "four narration lines in a row: give one to a character");
    }
    if (isSpeech(*r) && r->name != "System" && dressed && !dressed->count(r->name) &&
        (r->position == "L" || r->position == "R")) {
      warn(s, i,
           r->name + " stands on stage without a dress line since the scene's background (line " +
               std::to_string(sceneAt + 1) + ")");
      dressed->insert(r->name);  // once a scene
    }
  }
}

// A translation line for line against English.
void Linter::checkAgainst(const Script& s, const Script& english) {
  const std::string en = " (English: ";
  if (s.size() != english.size()) {
    error(s, 0,
          std::to_string(s.size()) + " lines where English has " + std::to_string(english.size()) +
              ": translate line for line");
  }
  const int n = std::min(s.size(), english.size());
  for (int i = 0; i < n; ++i) {
    const DialogueLine* a = s.record(i);
    const DialogueLine* b = english.record(i);
    if (!a || !b) continue;
    const std::string shownEnglish =
        en + inQuotes(english.lines[static_cast<std::size_t>(i)]) + ")";
    if (isSpeech(*a) != isSpeech(*b) || (!isSpeech(*a) && a->name != b->name)) {
      error(s, i,
            std::string(kindName(*a)) + " line where English has " + kindName(*b) + " line" +
                shownEnglish);
      if (s.size() != english.size()) return;  // a line added or lost: the rest is shifted
      continue;
    }
    std::string what;
    if (a->name == "Options") {
      std::vector<std::string> ignored;
      if (a->options.size() != b->options.size()) {
        what = "the number of answers";
      } else {
        for (std::size_t k = 0; k < a->options.size(); ++k) {
          const Answer x = readAnswer(a->options[k], ignored),
                       y = readAnswer(b->options[k], ignored);
          if (x.action != y.action || x.number != y.number) what = "where an answer goes";
        }
      }
    } else if (a->name == "Animation") {
      if (a->content != b->content) what = "the animation";
    } else if (isSpeech(*a)) {
      if (a->name != b->name)
        what = "the speaker";
      else if (a->expression != b->expression)
        what = "the face";
      else if (a->position != b->position)
        what = "the side";
      else if (a->popupType != b->popupType)
        what = "the box";
    } else if (s.lines[static_cast<std::size_t>(i)] != english.lines[static_cast<std::size_t>(i)]) {
      what = "the line";
    }
    if (!what.empty())
      error(s, i, what + " differs from English: keep every field but the text" + shownEnglish);
  }
}

// The level data against what the chapter's scripts use.
void Linter::checkLevelData(int chapter, const std::vector<const Script*>& scripts) {
  const Level& level = levels_[static_cast<std::size_t>(chapter)];
  if (!level.loaded || scripts.empty()) return;
  std::set<int> backgrounds, phones;
  for (const Script* s : scripts)
    for (int i = 0; i < s->size(); ++i)
      if (const DialogueLine* r = s->record(i)) {
        if (r->name == "BG") backgrounds.insert(r->bgIndex);
        if (r->name == "Item")
          if (auto v = parseScriptInt(r->content)) phones.insert(*v);
      }
  for (const auto& [number, sprite] : level.backgrounds)
    if (!backgrounds.count(number))
      add(level.file, lineHolding(level.fileLines, "\"" + sprite + "\""),
          "background " + std::to_string(number) + " is shown by no script of chapter " +
              std::to_string(chapter),
          true);
  for (const auto& [number, sprite] : level.phones)
    if (!phones.count(number))
      add(level.file, lineHolding(level.fileLines, "\"" + sprite + "\""),
          "phone screen " + std::to_string(number) + " is shown by no script of chapter " +
              std::to_string(chapter),
          true);
  // Until the first background line a new chapter shows the set's first picture.
  const Script& s = *scripts.front();
  int at = 0;
  for (int steps = 0; steps < s.size() && at >= 0 && at < s.size(); ++steps) {
    const DialogueLine* r = s.record(at);
    if (r && r->name == "BG") {
      if (!level.backgrounds.empty() && level.backgrounds.front().first != r->bgIndex)
        add(level.file,
            lineHolding(level.fileLines, "\"" + level.backgrounds.front().second + "\""),
            "the first background is " + std::to_string(level.backgrounds.front().first) +
                "; the chapter opens on " + std::to_string(r->bgIndex),
            true);
      break;
    }
    const auto& next = s.next[static_cast<std::size_t>(at)];
    if (next.empty()) break;
    at = next.front();
  }
}

// What the story needs across chapters: the heroine's dress choice and the dress it leaves.
void Linter::checkWholeGame(const std::vector<Script>& scripts) {
  std::map<std::string, std::pair<bool, bool>> byFolder;  // dress choice, Dress;Kate;1000
  std::map<std::string, std::string> firstFile;
  for (const Script& s : scripts) {
    auto& seen = byFolder[s.folder];
    firstFile.emplace(s.folder, s.file);
    for (int i = 0; i < s.size(); ++i) {
      const DialogueLine* r = s.record(i);
      if (!r) continue;
      if (r->name == "Options")
        for (const std::string& o : r->options) {
          std::vector<std::string> ignored;
          if (readAnswer(o, ignored).action == "dress") seen.first = true;
        }
      if (r->name == "Dress" && r->content == "Kate" && r->expression == 1000) seen.second = true;
    }
  }
  for (const auto& [folder, seen] : byFolder) {
    const std::string dir = shown(fs::path(firstFile[folder]).parent_path());
    if (!seen.first)
      add(dir, 0, "no chapter offers the heroine's dress choice (dress answers)", false);
    if (!seen.second)
      add(dir, 0, "no chapter puts on the dress she picked (Dress;Kate;1000)", false);
  }
}

LintResult Linter::run() {
  loadGameData();
  const fs::path streaming = game_.assets().streamingAssetsPath();
  std::vector<Script> scripts;
  std::error_code ec;
  std::set<std::string> folders;
  for (const auto& e : fs::directory_iterator(streaming, ec)) {
    if (!e.is_directory()) continue;
    folders.insert(e.path().filename().string());
  }
  if (ec) add(shown(streaming), 0, "cannot read the scripts' folder: " + ec.message(), false);
  for (const std::string& folder : folders) {
    bool known = false;
    for (std::string_view l : kLanguages) {
      const char* f = DialogueParser::languageFolder(l);
      known = known || (f && folder + "/" == f);
    }
    if (!known)
      add(shown(streaming / folder), 0,
          "no language reads this folder (English, Portuguese, French, Spanish, Italian, "
          "Turkish, Arabic, Russia, Chinese, Filipino, Polish)",
          true);
  }
  for (std::string_view language : kLanguages) {
    std::string folder = DialogueParser::languageFolder(language);
    folder.pop_back();  // the '/'
    if (!folders.count(folder)) continue;
    result_.languages.emplace_back(language);
    const fs::path dir = streaming / folder;
    std::set<std::string> expected;
    for (int n = 1; n <= kChapters; ++n) {
      const std::string name = "Dialogue" + std::to_string(n) + ".txt";
      expected.insert(name);
      const fs::path p = dir / name;
      if (!fs::exists(p)) {
        add(shown(p), 0,
            "missing: chapter " + std::to_string(n) + " cannot be played in " +
                std::string(language),
            false);
        continue;
      }
      if (auto s = read(p, std::string(language), folder, n)) scripts.push_back(std::move(*s));
    }
    for (const auto& e : fs::directory_iterator(dir, ec))
      if (!expected.count(e.path().filename().string()))
        add(shown(e.path()), 0, "not a chapter script (Dialogue1.txt to Dialogue15.txt)", true);
  }
  for (Script& s : scripts) {
    checkLines(s);
    checkFlow(s);
    checkOpenings(s);
    checkStage(s);
  }
  std::map<int, const Script*> english;
  for (const Script& s : scripts)
    if (s.language == "English") english[s.chapter] = &s;
  for (const Script& s : scripts)
    if (s.language != "English" && english.count(s.chapter)) checkAgainst(s, *english[s.chapter]);
  for (int n = 1; n <= kChapters; ++n) {
    std::vector<const Script*> of;
    if (english.count(n)) of.push_back(english[n]);
    for (const Script& s : scripts)
      if (s.chapter == n && s.language != "English") of.push_back(&s);
    checkLevelData(n, of);
  }
  checkWholeGame(scripts);
  std::stable_sort(result_.findings.begin(), result_.findings.end(),
                   [](const LintFinding& a, const LintFinding& b) {
                     return a.file != b.file ? a.file < b.file : a.line < b.line;
                   });
  return std::move(result_);
}

}  // namespace

LintResult lintStory(const fs::path& assetsRoot) {
  return Linter(assetsRoot).run();
}

int runLintMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto started = std::chrono::steady_clock::now();
  bool strict = false;
  fs::path root = Assets::defaultRoot();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--strict") {
      strict = true;
    } else if (args[i] == "--assets" && i + 1 < args.size()) {
      root = args[++i];
    } else {
      err << "usage: chapters lint [--assets DIR] [--strict]\n";
      return 2;
    }
  }
  if (!fs::is_directory(root / "Data" / "StreamingAssets")) {
    err << "chapters lint: " << (root / "Data" / "StreamingAssets").string()
        << " is not a folder (--assets names the folder holding Data/ and layouts/)\n";
    return 2;
  }
  const LintResult r = lintStory(root);
  for (const LintFinding& f : r.findings) out << f.text() << '\n';
  out << std::flush;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::string languages;
  for (const std::string& l : r.languages) languages += (languages.empty() ? "" : ", ") + l;
  char time[32];
  std::snprintf(time, sizeof time, "%.2f s", seconds);
  err << "chapters lint: " << r.scripts << " scripts (" << languages << "): " << r.errors()
      << (r.errors() == 1 ? " error, " : " errors, ") << r.warnings()
      << (r.warnings() == 1 ? " warning" : " warnings") << ", " << time << "\n";
  return r.errors() > 0 || (strict && r.warnings() > 0) ? 1 : 0;
}

}  // namespace fc

/*
 * Turns the warp options into a target, then plants a component that opens the chapter once the
 * main scene is up. Parsing comes first and touches no game state; installWarp then needs a
 * started game. ChapterWarp::update waits frame by frame until the menus and the parser exist, and
 * makes its one attempt there.
 */
#include "game/chapter_warp.h"

#include <charconv>

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "frame/persistent_data.h"
#include "game/command_line.h"
#include "game/game.h"
#include "platform/core/runtime.h"
#include "screens/loading_startup.h"
#include "story/dialogue_parser.h"
#include "story/languages.h"

namespace fc {

namespace {
// The end check refuses trailing characters, so "3x" fails although `out` already holds 3; an
// overflowing number fails through `ec`.
bool wholeNumber(std::string_view s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

bool parseWarp(const std::string& text, WarpTarget& out, std::string& error) {
  const std::size_t colon = text.find(':');
  // Without a colon `colon` is npos and substr takes the whole text, so "7" and "7:120" both give
  // "7" here.
  const std::string_view chapter = std::string_view(text).substr(0, colon);
  int n = 0;
  if (!wholeNumber(chapter, n) || n < 1 || n > 15) {
    error =
        "--warp takes a chapter from 1 to 15, then optionally ':' and a line, not '" + text + "'";
    return false;
  }
  out.chapter = n;
  out.line.reset();
  if (colon != std::string::npos) {
    int line = 0;
    // "7:" is refused, since the text after the colon is empty; "7:0" is the first line.
    if (!wholeNumber(std::string_view(text).substr(colon + 1), line) || line < 0) {
      error =
          "--warp: the line after ':' is a number from 0 on, not '" + text.substr(colon + 1) + "'";
      return false;
    }
    out.line = line;
  }
  return true;
}

bool checkLanguage(const std::string& language, std::string& error) {
  for (std::string_view l : kLanguages)
    if (language == l) return true;
  error =
      "--language takes one of English, Portuguese, French, Spanish, Italian, Turkish, "
      "Arabic, Russia, Chinese, Flipino, Polish; not '" +
      language + "'";
  return false;
}

bool parseWarpOptions(const CommandLine& cl, std::optional<WarpTarget>& warp, std::string& error) {
  warp.reset();
  auto w = cl.value("--warp");
  auto language = cl.value("--language");
  if (!w) {
    if (language) error = "--language goes with --warp";
    return !language;
  }
  WarpTarget t;
  if (!parseWarp(*w, t, error)) return false;
  if (language) {
    if (!checkLanguage(*language, error)) return false;
    t.language = *language;
  }
  // Assigned only after every check has passed, so a false return leaves `warp` empty.
  warp = t;
  return true;
}

void ChapterWarp::update() {
  Runtime& rt = runtime();
  MenuManager* mm = MenuManager::Instance(rt);
  DialogueParser* parser = DialogueParser::Instance(rt);
  if (!mm || mm->navigationStack.empty() || !parser) return;  // the main scene is not up yet
  // Destroyed before the attempt, so a failed start is not retried each frame. `target` is still
  // read below, which relies on destroy leaving this component alive until update returns.
  rt.destroy(&object());
  parser->warpLine = target.line;
  if (!parser->StartChapter(target.chapter)) mm->PushMenu(GameState::LevelSelection);
}

void installWarp(Game& game, const WarpTarget& target) {
  Runtime& rt = game.runtime();
  if (target.language)
    if (GameManager* gm = GameManager::Instance(rt); gm && gm->persistentData)
      gm->persistentData->languageForThisRun(*target.language);
  // Past the loading dots and the consent popup: the main scene loads at once.
  if (LoadingStartup* loader = rt.findObjectOfType<LoadingStartup>()) loader->straightOn = true;
  // The object is made while the startup scene is up, so it must be kept across loads to reach the
  // main scene, where update can act.
  Object* o = rt.createObject("ChapterWarp");
  rt.keepAcrossLoads(o);
  o->addComponent<ChapterWarp>()->target = target;
}

}  // namespace fc

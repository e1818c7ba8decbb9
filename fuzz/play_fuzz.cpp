// libFuzzer target: random scripts played on the real gameplay screen through the headless
// driver. The input is a script; its own bytes also choose the player's moves (taps, answers,
// waits, pause, back). Whatever the script, the game must not crash, hang, leak or let an
// exception escape a component (the runtime's error count stays 0).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "frame/game_manager.h"
#include "frame/menu_manager.h"
#include "game/driver.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/loading_startup.h"
#include "story/choice_button.h"
#include "story/dialogue_manager.h"
#include "story/dialogue_parser.h"
#include "story/ui_text_type_writer.h"

namespace {

namespace fs = std::filesystem;

// The real layouts and resources under a root of the fuzzer's own.
fs::path fuzzRoot() {
  fs::path root = fs::temp_directory_path() / ("fc-fuzz-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Data" / "StreamingAssets");
  const fs::path assets = fs::path(FC_SOURCE_DIR) / "assets";
  fs::create_directory_symlink(assets / "layouts", root / "layouts");
  fs::create_directory_symlink(assets / "Data" / "Resources", root / "Data" / "Resources");
  return root;
}

fc::Driver& driver() {
  static const fs::path root = fuzzRoot();
  static std::unique_ptr<fc::Driver> d = [] {
    fc::Driver::Options o;
    o.assetsRoot = root;
    auto made = std::make_unique<fc::Driver>(o);
    // Straight to the main scene, past the consent popup, as the author's warp goes.
    if (auto* loader = made->rt().findObjectOfType<fc::LoadingStartup>()) loader->straightOn = true;
    made->advance(0.3);
    return made;
  }();
  return *d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;  // a script of a few hundred lines is plenty
  fc::Driver& d = driver();
  fc::Runtime& rt = d.rt();
  d.log().clear();
  const std::size_t errorsBefore = rt.errorCount();
  fc::GameManager* gm = fc::GameManager::Instance(rt);
  fc::MenuManager* mm = fc::MenuManager::Instance(rt);
  fc::DialogueParser* parser = fc::DialogueParser::Instance(rt);
  if (!gm || !mm || !parser) std::abort();
  // The chapter selection screen's steps, the script from the input.
  const int chapter = 1 + (size ? data[0] % 15 : 0);
  gm->currentLevelID = chapter;
  if (fc::Object* old = gm->CurrentLevelData.get()) rt.destroy(old);
  gm->LoadLevelsData(chapter);
  parser->lines = {};
  try {
    parser->LoadDialogueText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
  } catch (const fc::ScriptError&) {
    // The records before the bad line are played all the same.
  }
  mm->PushMenu(fc::GameState::GameplayScreen);
  d.frame();
  d.frame();
  auto* dm = rt.instance<fc::DialogueManager>();
  if (!dm) std::abort();
  if (auto* w = dm->dialogueBox->object().getComponent<fc::UITextTypeWriter>()) w->speed = 0.001f;
  for (std::size_t step = 0; step < 200 && !dm->chapterComplete(); ++step) {
    const std::uint8_t move = size ? data[(step * 7 + 3) % size] : 0;
    switch (move % 8) {
      case 0:
      case 1:
      case 2:
        d.tap({540, 300});
        break;
      case 3:
        if (!dm->buttons.empty())
          if (fc::Button* b = dm->buttons[move / 8 % dm->buttons.size()].get())
            b->object().getComponent<fc::ChoiceButton>()->ParseOption();
        break;
      case 4:
        d.advance(1.6);  // timed lines run on
        break;
      case 5:
        dm->onPauseButtonClicked();
        d.frame();
        dm->onResumeButtonClicked();
        break;
      case 6:
        d.pause();
        d.frame();
        d.resume();
        break;
      default:
        break;
    }
    d.frame();
    d.frame();
    if (rt.instance<fc::DialogueManager>() != dm) break;  // left the chapter (a scene answer)
  }
  if (rt.errorCount() != errorsBefore) std::abort();  // an exception escaped a component
  // Leave as the chapter selection screen would be reached, with no gameplay screen left.
  mm->HideMenuAtState(fc::GameState::GameplayScreen);
  mm->PushMenu(fc::GameState::LevelSelection);
  d.frame();
  d.frame();
  rt.setTimeScale(1);
  return 0;
}

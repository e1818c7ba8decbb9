// The story engine's speed (targets in brackets):
//   LoadScript2000Lines     load a 2,000-line script                      [at most 2 ms]
//   LogicPlaythrough        lines played per second, every choice's first
//                           answer, no typing delay                       [200,000 lines/s]
//   ReadingFrame            one gameplay frame in the reading state,
//                           logic only; heap allocations per frame        [20 us, 0 allocations]
// The start to the first letter of a warped-to line and the tap to its first letter are
// measured on a real window by bench/warp_window.sh.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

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

std::atomic<std::size_t> allocations{0};

}  // namespace

// Counting replacements of the global allocation functions (GCC takes the free of a pointer
// from this operator new for a mismatch).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);

  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace {

namespace fs = std::filesystem;

// A script of `n` lines in the mix of a chapter: narration, speech on both sides and in
// thought, backgrounds, music and effects, dresses, the phone, forward jumps and choices
// whose answers go on at the next line.
std::string chapterScript(int n) {
  std::string s;
  const char* speakers[] = {"Kate", "Michael", "Mark", "Emma", "Mom", "Dad"};
  for (int i = 0; i + 1 < n; ++i) {
    const int k = i % 20;
    const std::string next = std::to_string(i + 1);
    if (k == 3) {
      s += "BG;" + std::to_string(1 + i % 20) + "\n";
    } else if (k == 4) {
      s += "Sound;OneShot;1\n";
    } else if (k == 8) {
      s += "Options;Yes, of course:line," + next + ";Not tonight:line," + next + "\n";
    } else if (k == 11) {
      s += "Dress;Emma;2\n";
    } else if (k == 13) {
      s += "Item;4\n";
    } else if (k == 16) {
      s += "AutoJump;" + next + "\n";
    } else if (k == 17) {
      s += "Sound;BGM;2\n";
    } else {
      const char* who = speakers[i % 6];
      s += std::string(who) + ";The tide came in over the harbour wall while Kate waited.;" +
           std::to_string(i % 7) + ";" + (i % 2 ? "L" : "R") + ";" +
           (k % 5 == 0   ? "Speaker"
            : k % 5 == 1 ? "Thinking"
                         : "Dialogue") +
           "\n";
    }
  }
  s += "EndChapter;1\n";
  return s;
}

// A scratch assets root: the real layouts and resources, the given script as chapter 1.
struct ScriptRoot {
  explicit ScriptRoot(const std::string& script) {
    root = fs::temp_directory_path() / ("fc-bench-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Data" / "StreamingAssets" / "English");
    const fs::path assets = fs::path(FC_SOURCE_DIR) / "assets";
    fs::create_directory_symlink(assets / "layouts", root / "layouts");
    fs::create_directory_symlink(assets / "Data" / "Resources", root / "Data" / "Resources");
    std::ofstream(root / "Data" / "StreamingAssets" / "English" / "Dialogue1.txt") << script;
  }
  ~ScriptRoot() { fs::remove_all(root); }
  fs::path root;
};

void LoadScript2000Lines(benchmark::State& state) {
  ScriptRoot files(chapterScript(2000));
  const std::string file = (files.root / "Data/StreamingAssets/English/Dialogue1.txt").string();
  fc::DialogueParser parser;
  for (auto _ : state) {
    parser.lines = {};
    parser.LoadDialogue(file);
    benchmark::DoNotOptimize(parser.lines.data());
  }
  state.counters["lines"] = static_cast<double>(parser.lines.size());
}
BENCHMARK(LoadScript2000Lines)->Unit(benchmark::kMillisecond);

fc::Driver::Options headless(const fs::path& root) {
  fc::Driver::Options o;
  o.assetsRoot = root;
  return o;
}

// Past the startup's consent popup, as the author's warp goes.
void straightToTheMainScene(fc::Driver& d) {
  if (auto* loader = d.rt().findObjectOfType<fc::LoadingStartup>()) loader->straightOn = true;
}

fc::DialogueManager* startChapter(fc::Driver& d) {
  fc::DialogueParser::Instance(d.rt())->StartChapter(1);
  d.frame();
  d.frame();
  auto* dm = d.rt().instance<fc::DialogueManager>();
  dm->dialogueBox->object().getComponent<fc::UITextTypeWriter>()->speed = 0;
  return dm;
}

void LogicPlaythrough(benchmark::State& state) {
  const int n = 20000;
  ScriptRoot files(chapterScript(n));
  fc::Driver d(headless(files.root));
  straightToTheMainScene(d);
  d.advance(0.3);
  std::int64_t lines = 0;
  for (auto _ : state) {
    fc::DialogueManager* dm = startChapter(d);
    for (int taps = 0; !dm->chapterComplete(); ++taps) {
      if (dm->playerTalking) {
        dm->buttons.front()->object().getComponent<fc::ChoiceButton>()->ParseOption();
      } else {
        dm->Tap();
      }
      dm->UpdateUI();
      if (taps % 512 == 0) d.rt().step(1.0);  // the expressions' half-second routines end
    }
    lines += n;
    state.PauseTiming();
    fc::MenuManager::Instance(d.rt())->HideMenuAtState(fc::GameState::GameplayScreen);
    fc::MenuManager::Instance(d.rt())->PushMenu(fc::GameState::LevelSelection);
    d.frame();
    state.ResumeTiming();
  }
  state.counters["lines_per_second"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(LogicPlaythrough)->Unit(benchmark::kMillisecond);

void ReadingFrame(benchmark::State& state) {
  ScriptRoot files(chapterScript(200));
  fc::Driver d(headless(files.root));
  straightToTheMainScene(d);
  d.advance(0.3);
  fc::DialogueParser::Instance(d.rt())->StartChapter(1);
  d.advance(5);  // the line typed, its face changed: the reading state
  auto* dm = d.rt().instance<fc::DialogueManager>();
  if (!dm || dm->isTyping || dm->playerTalking || dm->isAnimationPlaying)
    state.SkipWithError("not in the reading state");
  std::size_t before = allocations.load();
  std::int64_t frames = 0;
  for (auto _ : state) {
    d.rt().step(1.0 / 60);
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(ReadingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Writes one line for each drawn frame: the time since the process started, then the game state as
 * state() reads it. The time base is fixed once, during static initialisation, as the process's
 * age at that moment; a steady clock counts on from there. state() changes nothing in the runtime
 * and can be called without a trace file.
 */
#include "game/frame_trace.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>

#include "frame/game_manager.h"
#include "platform/core/runtime.h"
#include "platform/text/utf8.h"
#include "platform/ui/text.h"
#include "story/dialogue_manager.h"

namespace fc {

namespace {

// How long before this program's static initialisation the process started, in ms: the
// process start time of /proc/self/stat (field 22, clock ticks since boot) against the boot
// clock. 0 where that is not available.
double startOffsetMs() {
  std::FILE* f = std::fopen("/proc/self/stat", "r");
  if (!f) return 0;
  char buf[1024] = {};
  const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  std::string stat(buf, n);
  // Searching from the end also copes with a ')' inside the command name.
  const std::size_t close = stat.rfind(')');  // the command name may hold spaces
  if (close == std::string::npos) return 0;
  // Skips the bracket and the space after it, so the first word read is field 3, where the loop
  // starts counting.
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && rest >> field; ++i) {
    if (i != 22) continue;
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return 0;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    // With 100 ticks to the second, a field of 5000 means 50000 ms after boot; if the boot clock
    // now reads 50120 ms, the offset is 120.
    const double startedMs = std::stod(field) / ticks * 1000.0;
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + now.tv_nsec / 1e6;
    return nowMs > startedMs ? nowMs - startedMs : 0;
  }
  return 0;
}

const auto kInitTime = std::chrono::steady_clock::now();
const double kInitOffsetMs = startOffsetMs();

}  // namespace

double msSinceProcessStart() {
  return kInitOffsetMs +
         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kInitTime)
             .count();
}

std::string FrameTrace::state(Runtime& rt) {
  GameManager* gm = GameManager::Instance(rt);
  std::string line = gm ? toString(gm->currentState) : std::string("None");
  // These values stay when there is no DialogueManager, so the line keeps its three parts.
  int lineNum = -1;
  std::size_t letters = 0;
  if (DialogueManager* dm = rt.instance<DialogueManager>()) {
    lineNum = dm->lineNum;
    // The longer text of the active boxes counts; a hidden box may still hold text, which must not
    // be measured.
    for (const Ref<Text>& t : {dm->dialogueBox, dm->arabicTextBox})
      if (t && t->object().activeInHierarchy()) letters = std::max(letters, utf8Length(t->text()));
  }
  return line + " " + std::to_string(lineNum) + " " + std::to_string(letters);
}

void FrameTrace::frameDrawn(Runtime& rt) {
  char ms[32];
  std::snprintf(ms, sizeof ms, "%.1f", msSinceProcessStart());
  out_ << ms << ' ' << state(rt) << '\n' << std::flush;
}

}  // namespace fc

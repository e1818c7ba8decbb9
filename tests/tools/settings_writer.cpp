// settings_writer <folder> <first step>: opens the settings store in folder and makes the
// writes of settingsStep(first), settingsStep(first + 1), ... until it is killed, printing
// "ok <n>" once the set of step n has returned.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/debug.h"
#include "platform/system/sqlite_settings_store.h"
#include "settings_sequence.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: settings_writer <folder> <first step>\n");
    return 2;
  }
  fc::Debug debug;
  fc::SqliteSettingsStore store(argv[1], debug);
  if (!store.isPersistent()) return 3;
  for (std::int32_t n = std::atoi(argv[2]);; ++n) {
    const fc::test::SettingsStep step = fc::test::settingsStep(n);
    if (const auto* i = std::get_if<std::int32_t>(&step.value)) {
      store.setInt(step.key, *i);
    } else {
      store.setText(step.key, std::get<std::string>(step.value));
    }
    if (std::printf("ok %d\n", n) < 0 || std::fflush(stdout) != 0) return 4;
  }
}

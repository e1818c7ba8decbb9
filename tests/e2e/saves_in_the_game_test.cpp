// The saves inside a running game: what could not be written is written when the game goes to
// the background.
#include <gtest/gtest.h>

#include "game/driver.h"
#include "platform/core/debug.h"
#include "platform/system/sqlite_settings_store.h"
#include "support/full_disk.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

TEST(SavesInTheGame, AValueThatCouldNotBeSavedIsSavedWhenTheGamePauses) {
  ScratchDir dir;
  Driver::Options o;
  o.dataDir = dir.path();
  Driver d(o);
  d.advance(0.5);
  {
    FullDisk full;
    d.game().settings().setInt("SavedBecaDress", 4);
  }
  EXPECT_EQ(d.game().settings().getInt("SavedBecaDress"), 4);  // the run goes on with it
  d.pause();
  d.advance(0.1);

  Debug quiet;
  quiet.setEcho(false);
  SqliteSettingsStore stored(dir.path(), quiet);  // a second look while the game runs
  EXPECT_EQ(stored.getInt("SavedBecaDress", -1), 4);
  std::size_t failures = 0, recoveries = 0;
  for (const auto& line : d.log().lines()) {
    failures += line.find("settings: could not save \"SavedBecaDress\"") == 0;
    recoveries += line.find("works again") != std::string::npos;
  }
  EXPECT_EQ(failures, 1u);
  EXPECT_EQ(recoveries, 1u);
}

}  // namespace
}  // namespace fc::test

// One game per data folder: the lock file, a second holder, and a holder that dies.
#include "platform/system/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/scratch_dir.h"

namespace fc {
namespace {

using State = DataFolderLock::State;

TEST(DataFolderLock, ASecondHolderIsToldTheFolderIsInUseUntilTheFirstGoes) {
  test::ScratchDir dir;
  const auto folder = dir / "data";  // made when missing
  {
    DataFolderLock first(folder);
    ASSERT_EQ(first.state(), State::Held) << first.why();
    EXPECT_TRUE(std::filesystem::exists(folder / "instance.lock"));
    DataFolderLock second(folder);
    EXPECT_EQ(second.state(), State::Busy);
    EXPECT_EQ(second.why(),
              "the data folder " + folder.string() + " is in use by another instance of the game");
  }
  DataFolderLock again(folder);
  EXPECT_EQ(again.state(), State::Held);
}

// The kernel lets go of a dead process's lock: a crash never leaves the folder locked.
TEST(DataFolderLock, AHolderKilledMidRunLeavesTheFolderFree) {
  test::ScratchDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    DataFolderLock held(dir.path());
    const char ok = held.state() == State::Held ? 'y' : 'n';
    if (::write(ready[1], &ok, 1) != 1) _exit(1);
    for (;;) pause();
  }
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  EXPECT_EQ(DataFolderLock(dir.path()).state(), State::Busy);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  EXPECT_EQ(DataFolderLock(dir.path()).state(), State::Held);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(DataFolderLock, AFolderThatCannotHoldTheFileIsNoObstacle) {
  test::ScratchDir dir;
  dir.write("plain", "x");
  DataFolderLock lock(dir / "plain");  // a file where the folder should be
  EXPECT_EQ(lock.state(), State::Unavailable);
  EXPECT_NE(lock.why().find(dir.path().string()), std::string::npos) << lock.why();
}

}  // namespace
}  // namespace fc

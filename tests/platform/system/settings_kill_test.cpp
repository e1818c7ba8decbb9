// Kills a process that is writing settings at random moments and checks, after each kill,
// that the file is intact and holds every write the process had acknowledged.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/core/debug.h"
#include "platform/system/settings_test_support.h"
#include "platform/system/sqlite_settings_store.h"
#include "tools/settings_sequence.h"

extern char** environ;

namespace fc {
namespace {

namespace fs = std::filesystem;
using test::RawDb;
using test::SettingsStep;
using test::settingsStep;
using test::TempDir;
using Value = std::variant<std::int32_t, std::string>;

constexpr int kFolders = 5;
constexpr int kKillsPerFolder = 45;

// Owns one child process and the read end of the pipe that carries its standard output. The
// destructor kills and reaps a child that is still running, so a failed ASSERT that leaves the
// test early leaves no writer behind.
class Writer {
 public:
  Writer(const fs::path& dir, std::int32_t first) {
    int fds[2];
    // Close-on-exec keeps the original pipe ends out of the child; the copy that dup2 puts on its
    // standard output does not carry the flag and survives the exec.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string exe = FC_TOOLS_DIR "/settings_writer";
    std::string folder = dir.string();
    std::string from = std::to_string(first);
    char* argv[] = {exe.data(), folder.data(), from.data(), nullptr};
    const int rc = posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    // With the parent's write end closed, the death of the child ends the stream. Were it still
    // open, the draining loop in killAndWait would block forever.
    out_ = fds[0];
    // posix_spawn returns the error number instead of setting errno. The destructor does not run
    // when a constructor throws, so the read end is closed here.
    if (rc != 0) {
      ::close(out_);
      throw std::runtime_error("cannot start " + exe + ": " + std::strerror(rc));
    }
  }
  ~Writer() {
    if (pid_ > 0) killAndWait();
    ::close(out_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // Waits for the first acknowledgement, so the kill lands among the writes.
  bool waitForFirstAck() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (output_.find('\n') == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      pollfd p{out_, POLLIN, 0};
      // An expired deadline is caught before the call because poll takes a negative timeout as no
      // limit at all.
      if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      if (!readSome()) return false;
    }
    return true;
  }

  // Answers the wait status; the whole output has been read afterwards.
  int killAndWait() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Marks the child as reaped, so the destructor does not signal a process id that the system
    // may have given to another process.
    pid_ = -1;
    // Acknowledgements written before the kill remain in the pipe and still count, so they are
    // read until the stream ends.
    while (readSome()) {
    }
    return status;
  }

  const std::string& output() const { return output_; }

 private:
  bool readSome() {
    char buf[4096];
    const ssize_t n = ::read(out_, buf, sizeof buf);
    if (n <= 0) return false;
    output_.append(buf, static_cast<std::size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  std::string output_;
};

// The last step acknowledged by "ok <n>" lines that count up from first; first - 1 if none.
std::int32_t lastAcknowledged(const std::string& output, std::int32_t first) {
  // Only lines ended by a newline count. With first = 7, "ok 7\nok 8\nok" gives 8: the cut-off
  // tail is left out, and step 9 is then treated as in flight.
  std::int32_t next = first;
  std::size_t pos = 0;
  for (std::size_t end; (end = output.find('\n', pos)) != std::string::npos; pos = end + 1) {
    const std::string line = output.substr(pos, end - pos);
    EXPECT_EQ(line, "ok " + std::to_string(next));
    ++next;
  }
  return next - 1;
}

// The fallbacks are chosen to differ from the expected value (~i is never i, and t + "?" is longer
// than t), so a key that holds the other type cannot pass by answering its fallback.
bool holds(const SettingsStore& store, const std::string& key, const Value& v) {
  if (!store.hasKey(key)) return false;
  if (const auto* i = std::get_if<std::int32_t>(&v)) return store.getInt(key, ~*i) == *i;
  const auto& t = std::get<std::string>(v);
  return store.getText(key, t + "?") == t;
}

void checkFolder(const fs::path& dir, const std::map<std::string, Value>& acknowledged,
                 const SettingsStep& inFlight) {
  const fs::path file = dir / "settings.sqlite3";
  // A kill may land before the database file exists, which is acceptable only while nothing has
  // been acknowledged.
  if (!fs::exists(file)) {
    EXPECT_TRUE(acknowledged.empty()) << "acknowledged writes but no file";
    return;
  }
  {
    RawDb raw(file);
    EXPECT_EQ(raw.rows("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  }
  Debug debug;
  debug.setEcho(false);
  debug.setCapture(true);
  SqliteSettingsStore store(dir, debug);
  EXPECT_TRUE(store.isPersistent());
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(debug.lines().empty()) << debug.lines().front();
  // The step killed in its set may or may not have landed, and nothing after it.
  for (const auto& [key, value] : acknowledged) {
    // If k = 3 was acknowledged and the step in flight sets k = 8, either value is right: the kill
    // may fall before the commit, or between the commit and its acknowledgement.
    const bool ok =
        holds(store, key, value) || (key == inFlight.key && holds(store, key, inFlight.value));
    EXPECT_TRUE(ok) << "lost acknowledged write of " << key;
  }
  // A key first used by the step in flight may be absent, but if present it must hold that step's
  // value in full.
  if (!acknowledged.contains(inFlight.key) && store.hasKey(inFlight.key)) {
    EXPECT_TRUE(holds(store, inFlight.key, inFlight.value)) << inFlight.key;
  }
}

TEST(SettingsKill, AcknowledgedWritesSurviveSigkill) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> early(0, 4000);  // µs after start: open and recovery
  std::uniform_int_distribution<int> late(0, 6000);   // µs after the first write
  std::bernoulli_distribution killEarly(0.25);

  for (int f = 0; f < kFolders; ++f) {
    TempDir dir;
    std::map<std::string, Value> acknowledged;
    std::int32_t next = 1;
    for (int k = 0; k < kKillsPerFolder; ++k) {
      SCOPED_TRACE("folder " + std::to_string(f) + ", kill " + std::to_string(k));
      Writer writer(dir.path(), next);
      if (killEarly(rng)) {
        std::this_thread::sleep_for(std::chrono::microseconds(early(rng)));
      } else {
        ASSERT_TRUE(writer.waitForFirstAck()) << "the writer did not start writing";
        std::this_thread::sleep_for(std::chrono::microseconds(late(rng)));
      }
      const int status = writer.killAndWait();
      // A writer that failed or finished before the signal has a different wait status, and its
      // run would prove nothing about kills.
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
          << "the writer ended by itself, status " << status;

      const std::int32_t last = lastAcknowledged(writer.output(), next);
      // Steps are replayed in order, so a later write to the same key replaces the earlier one, as
      // in the store.
      for (std::int32_t n = next; n <= last; ++n) {
        SettingsStep step = settingsStep(n);
        acknowledged[step.key] = step.value;
      }
      checkFolder(dir.path(), acknowledged, settingsStep(last + 1));
      // Stops at the first bad kill, since later rounds in the same folder would build on a file
      // already known to be wrong.
      if (HasFatalFailure() || HasNonfatalFailure()) return;
      // The step in flight was not acknowledged, so the next writer starts with it again on the
      // same file, whether or not it landed.
      next = last + 1;
    }
    RecordProperty("folder" + std::to_string(f) + "_steps", next - 1);
  }
  RecordProperty("kills", kFolders * kKillsPerFolder);
}

}  // namespace
}  // namespace fc

// Debug: the one log of the game.
//
// Every message is one line on standard error, verbatim (no prefix, no time). Tests capture
// the lines instead of (or as well as) printing them; a long run (the drive mode) keeps only
// the newest ones. Safe to call from any thread: the remote configuration fetch completes on
// a worker thread and logs from there, and another thread may wait for its line.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

class Debug {
 public:
  // Writes one line. Embedded newlines are kept as they are; the line ends with '\n'.
  void Log(std::string_view message);

  void setEcho(bool toStderr) {
    std::lock_guard lock(mutex_);
    echo_ = toStderr;
  }
  void setCapture(bool on) {
    std::lock_guard lock(mutex_);
    capture_ = on;
  }
  // Keeps only the newest `lines` captured lines (0, the default: every line).
  void setCaptureLimit(std::size_t lines);
  // The captured lines so far (a copy: the log may grow on another thread meanwhile).
  std::vector<std::string> lines() const;
  bool contains(std::string_view message) const;  // a captured line equal to message
  std::size_t count(std::string_view message) const;
  void clear();
  // Waits until a captured line holds `text` (one captured already counts) or the deadline
  // passes; true when one does. Each line is looked at once, without copying.
  bool waitForLine(std::string_view text, std::chrono::steady_clock::time_point deadline) const;

 private:
  void trim();  // caller holds mutex_

  mutable std::mutex mutex_;
  mutable std::condition_variable logged_;
  bool echo_ = true;
  bool capture_ = false;
  std::size_t limit_ = 0;
  std::deque<std::string> lines_;
  std::uint64_t dropped_ = 0;  // lines captured and let go: the number of lines_.front()
};

}  // namespace fc

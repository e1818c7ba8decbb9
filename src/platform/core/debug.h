// Debug: the one log of the game.
//
// Every message is one line on standard error, verbatim (no prefix, no time). Tests capture
// the lines instead of (or as well as) printing them. Safe to call from any thread: the remote
// configuration fetch completes on a worker thread and logs from there.
#pragma once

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
  // The captured lines so far (a copy: the log may grow on another thread meanwhile).
  std::vector<std::string> lines() const;
  bool contains(std::string_view message) const;  // a captured line equal to message
  std::size_t count(std::string_view message) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  bool echo_ = true;
  bool capture_ = false;
  std::vector<std::string> lines_;
};

}  // namespace fc

/*
 * Writes log lines to standard error and keeps captured ones in a queue, with one mutex guarding
 * the switches and the queue. Captured lines are numbered from 0 in order of arrival, and dropped_
 * is the number of the front line. Both trim() and clear() advance it, so numbers stay stable
 * while waitForLine sleeps.
 */
#include "platform/core/debug.h"

#include <algorithm>
#include <cstdio>

namespace fc {

void Debug::Log(std::string_view message) {
  {
    std::lock_guard lock(mutex_);
    if (echo_) {
      std::fwrite(message.data(), 1, message.size(), stderr);
      std::fputc('\n', stderr);
      std::fflush(stderr);
    }
    if (!capture_) return;
    lines_.emplace_back(message);
    trim();
  }
  // The lock is released by now, so a woken waiter can take it at once.
  logged_.notify_all();
}

void Debug::setCaptureLimit(std::size_t lines) {
  std::lock_guard lock(mutex_);
  limit_ = lines;
  trim();
}

void Debug::trim() {
  while (limit_ > 0 && lines_.size() > limit_) {
    lines_.pop_front();
    ++dropped_;
  }
}

std::vector<std::string> Debug::lines() const {
  std::lock_guard lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

bool Debug::contains(std::string_view message) const {
  return count(message) > 0;
}

std::size_t Debug::count(std::string_view message) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), message));
}

void Debug::clear() {
  std::lock_guard lock(mutex_);
  dropped_ += lines_.size();
  lines_.clear();
}

bool Debug::waitForLine(std::string_view text,
                        std::chrono::steady_clock::time_point deadline) const {
  std::unique_lock lock(mutex_);
  std::uint64_t next = dropped_;  // the number of the first line not looked at yet
  auto seen = [&] {
    // Lines may have gone during the wait: with next 5 and dropped_ 8, the scan resumes at 8, as 5
    // - 8 would wrap around.
    next = std::max(next, dropped_);
    for (; next < dropped_ + lines_.size(); ++next)
      if (lines_[next - dropped_].find(text) != std::string::npos) return true;
    return false;
  };
  return logged_.wait_until(lock, deadline, seen);
}

}  // namespace fc

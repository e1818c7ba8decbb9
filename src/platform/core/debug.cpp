#include "platform/core/debug.h"

#include <algorithm>
#include <cstdio>

namespace fc {

void Debug::Log(std::string_view message) {
  std::lock_guard lock(mutex_);
  if (echo_) {
    std::fwrite(message.data(), 1, message.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
  }
  if (capture_) lines_.emplace_back(message);
}

std::vector<std::string> Debug::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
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
  lines_.clear();
}

}  // namespace fc

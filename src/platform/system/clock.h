// Clock: the current UTC time. The game reads it through this interface only, so tests and
// the drive mode can set it.
#pragma once

#include <chrono>
#include <string>

namespace fc {

// Microseconds since the Unix epoch; wide enough for the earliest date the game names
// (0001-01-01) and for differences against it.
using UtcTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

// 0001-01-01T00:00:00Z, the value a reference time holds before it is first set.
inline constexpr UtcTime kEarliestUtc{std::chrono::microseconds{-62135596800LL * 1000000LL}};

// "2026-12-23T10:04:05.123Z"
std::string formatUtc(UtcTime t);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual UtcTime nowUtc() const = 0;
};

class SystemClock final : public Clock {
 public:
  UtcTime nowUtc() const override {
    return std::chrono::time_point_cast<std::chrono::microseconds>(
        std::chrono::system_clock::now());
  }
};

// A clock that moves only when told to (tests, the drive mode).
class SettableClock final : public Clock {
 public:
  explicit SettableClock(UtcTime start = UtcTime{std::chrono::seconds{1798761600}})  // 2027-01-01
      : now_(start) {}
  UtcTime nowUtc() const override { return now_; }
  void set(UtcTime t) { now_ = t; }
  void advance(std::chrono::microseconds d) { now_ += d; }

 private:
  UtcTime now_;
};

}  // namespace fc

// SettingsStore: the persistent key-value store of the game (32-bit integers and texts).
//
// One key holds exactly one value, an integer or a text. The game always reads a key with the
// type it wrote it with; a read of the other type answers the given default, as a read of a
// missing key does. Every set is durable when it returns (the SQLite store commits one WAL
// transaction with synchronous FULL); reads are answered from a write-through cache.
//
// Implementations: SqliteSettingsStore (the game), MemorySettingsStore (tests).
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fc {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool hasKey(std::string_view key) const = 0;
  virtual std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const = 0;
  virtual std::string getText(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void setInt(std::string_view key, std::int32_t value) = 0;
  virtual void setText(std::string_view key, std::string_view value) = 0;
  // Tries again to make durable what a set could not (the game calls it when it pauses);
  // nothing to do for a store whose sets cannot fail.
  virtual void flush() {}
};

}  // namespace fc

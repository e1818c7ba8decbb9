// SqliteSettingsStore: the game's SettingsStore, kept in <dir>/settings.sqlite3.
//
// The file holds one table, settings(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT);
// each row has exactly one of the two values set. All rows are loaded into a write-through
// cache at open and every read is answered from it. Each set updates the cache and commits one
// upsert (WAL, synchronous FULL) before it returns: a kill or a power cut loses no set that
// has returned. Keys and values are bound parameters, never part of the SQL text.
//
// Errors never throw and never stop the game; each one is a single line in the Debug log:
// - a file that is no readable settings database (garbage, truncated, failed quick_check,
//   another table layout) is renamed to settings.sqlite3.corrupt-<UTC time> (its -wal and
//   -shm with it) and the store starts from an empty file;
// - a folder or file that cannot be opened for writing: the store keeps its values in memory
//   for the run (isPersistent() answers false);
// - a set that fails to commit (disk full, I/O error, file locked): the value still holds in
//   the cache for the run.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/debug.h"
#include "platform/system/clock.h"
#include "platform/system/memory_settings_store.h"
#include "platform/system/settings_store.h"

namespace fc {

class SqliteSettingsStore final : public SettingsStore {
 public:
  // Creates dir if it is missing. The clock names a moved-aside file; without one the system
  // clock is read.
  SqliteSettingsStore(const std::filesystem::path& dir, Debug& debug);
  SqliteSettingsStore(const std::filesystem::path& dir, Debug& debug, const Clock& clock);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  bool hasKey(std::string_view key) const override { return cache_.hasKey(key); }
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const override {
    return cache_.getInt(key, fallback);
  }
  std::string getText(std::string_view key, std::string_view fallback = {}) const override {
    return cache_.getText(key, fallback);
  }
  void setInt(std::string_view key, std::int32_t value) override;
  void setText(std::string_view key, std::string_view value) override;

  // False when the file could not be opened and values last for this run only.
  bool isPersistent() const { return db_ != nullptr; }

 private:
  struct Db;

  void open(const std::filesystem::path& dir);
  bool moveAside(std::string& aside, std::string& why) const;
  void save(std::string_view key, const std::int32_t* number, const std::string_view* text);

  Debug& debug_;
  const Clock* clock_ = nullptr;
  std::filesystem::path file_;
  std::unique_ptr<Db> db_;
  MemorySettingsStore cache_;
};

}  // namespace fc

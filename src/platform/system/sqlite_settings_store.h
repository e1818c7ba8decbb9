// SqliteSettingsStore: the game's SettingsStore, kept in <dir>/settings.sqlite3.
//
// The file holds one table, settings(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT);
// each row has exactly one of the two values set. All rows are loaded into a write-through
// cache at open and every read is answered from it. Each set updates the cache and commits one
// upsert (WAL, synchronous FULL) before it returns: a kill or a power cut loses no set that
// has returned. Keys and values are bound parameters, never part of the SQL text.
//
// Another connection holding the file's write lock (an outside reader, a tool) is waited for
// up to the busy timeout (5 s), at open and at every set.
//
// Errors never throw and never stop the game; each one is a single line in the Debug log:
// - a file that is no readable settings database (garbage, truncated, failed quick_check,
//   another table layout) is renamed to settings.sqlite3.corrupt-<UTC time> (its -wal and
//   -shm with it) and the store starts from an empty file;
// - a file that can be read but not written (a read-only folder or file, a full disk at
//   start): its values are read (read-only, else as an immutable file) and nothing is written
//   this run; the line says progress will not be saved (isPersistent() answers false);
// - a folder or file that cannot be opened at all: the store keeps its values in memory for
//   the run (isPersistent() answers false);
// - a set that fails to commit (disk full, I/O error, file locked past the timeout): the
//   value holds in the cache and stays unsaved; every later set and every flush() writes all
//   unsaved values again, in one transaction, until one succeeds. One line when the failures
//   begin and one when a write succeeds again, however many sets fail between; values still
//   unsaved when the store closes are named in a last line.
// Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/debug.h"
#include "platform/system/clock.h"
#include "platform/system/memory_settings_store.h"
#include "platform/system/settings_store.h"

namespace fc {

class SqliteSettingsStore final : public SettingsStore {
 public:
  struct Options {
    const Clock* clock = nullptr;  // names a moved-aside file; none: the system clock
    std::chrono::milliseconds busyTimeout{5000};
  };

  // Creates dir if it is missing.
  SqliteSettingsStore(const std::filesystem::path& dir, Debug& debug);
  SqliteSettingsStore(const std::filesystem::path& dir, Debug& debug, const Clock& clock);
  SqliteSettingsStore(const std::filesystem::path& dir, Debug& debug, Options options);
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
  void flush() override;

  // False when the file could not be opened for writing and values last for this run only.
  bool isPersistent() const { return db_ != nullptr; }
  // Keys whose value in the cache is not in the file yet.
  std::size_t unsavedCount() const { return unsaved_.size(); }

 private:
  struct Db;

  void open(const std::filesystem::path& dir);
  bool openReadOnly(const std::string& why);
  bool moveAside(std::string& aside, std::string& why) const;
  void save(std::string_view key);
  void saved(bool ok, const std::string& why, std::string_view key);

  Debug& debug_;
  Options options_;
  std::filesystem::path file_;
  std::unique_ptr<Db> db_;
  MemorySettingsStore cache_;
  std::set<std::string, std::less<>> unsaved_;
  bool failing_ = false;  // in a run of failed writes, logged once
};

}  // namespace fc

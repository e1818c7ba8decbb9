#include "platform/system/sqlite_settings_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <limits>
#include <system_error>
#include <variant>

namespace fc {

namespace {

constexpr const char* kFileName = "settings.sqlite3";
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)";
constexpr const char* kSelect = "SELECT key, int_value, text_value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, int_value, text_value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, "
    "text_value = excluded.text_value";

enum class Outcome { kOk, kCorrupt, kFailed };

struct Attempt {
  Outcome outcome = Outcome::kOk;
  std::string why;
};

Attempt failure(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  const bool corrupt = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  return {corrupt ? Outcome::kCorrupt : Outcome::kFailed,
          db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// A foreign table layout makes the statements fail to compile; the file is not ours.
Attempt prepareFailure(sqlite3* db, int rc) {
  Attempt a = failure(db, rc);
  if ((rc & 0xff) == SQLITE_ERROR) a.outcome = Outcome::kCorrupt;
  return a;
}

std::string_view columnText(sqlite3_stmt* st, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
  if (!p) return {};
  return {p, static_cast<std::size_t>(sqlite3_column_bytes(st, col))};
}

// Runs a statement that answers one text (a pragma).
int queryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      out = columnText(st, 0);
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(st);
  return rc;
}

// "20261223T101500Z": sorts by time and is a valid file name everywhere.
std::string compactUtc(UtcTime t) {
  std::string s = formatUtc(t);  // 2026-12-23T10:15:00.123Z
  if (auto dot = s.find('.'); dot != std::string::npos) s.erase(dot, s.size() - dot - 1);
  std::erase(s, '-');
  std::erase(s, ':');
  return s;
}

// SQLite syncs the directory for the journal files it creates, not for the database file
// itself, nor for a rename; without this a power cut could lose the whole file.
void syncDirectory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// An empty string_view may carry a null pointer, which SQLite would bind as NULL.
const char* nonNull(std::string_view s) {
  return s.data() ? s.data() : "";
}

// How a file is opened: for the game, or, when it cannot be written, only to read it.
enum class Mode { kReadWrite, kReadOnly, kImmutable };

// "file:/a%20b/settings.sqlite3?mode=ro": a path in a URI escapes what a URI gives meaning to.
std::string readOnlyUri(const std::filesystem::path& file, Mode mode) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  // Immutable: no locks and no -shm, for a folder where not even those can be made; it does
  // not see a -wal a crash left behind, which the read-only open does.
  return uri + (mode == Mode::kImmutable ? "?immutable=1" : "?mode=ro");
}

}  // namespace

struct SqliteSettingsStore::Db {
  sqlite3* handle = nullptr;
  sqlite3_stmt* upsert = nullptr;
  std::size_t skippedRows = 0;

  Db() = default;
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;
  ~Db() {
    sqlite3_finalize(upsert);
    sqlite3_close(handle);
  }

  // Opens and checks the file and loads its rows into cache; read-only modes stop there.
  Attempt open(const std::filesystem::path& file, MemorySettingsStore& cache, Mode mode,
               std::chrono::milliseconds busyTimeout) {
    int rc = mode == Mode::kReadWrite
                 ? sqlite3_open_v2(file.c_str(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr)
                 : sqlite3_open_v2(readOnlyUri(file, mode).c_str(), &handle,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) return failure(handle, rc);
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, static_cast<int>(busyTimeout.count()));
    // SQLite opens a file it may not write read-only without a word; the game must know.
    if (mode == Mode::kReadWrite && sqlite3_db_readonly(handle, "main") == 1) {
      return {Outcome::kFailed, "the file is read-only"};
    }

    // Everything up to the journal mode only reads: setting it rewrites the header of a file
    // in another mode, and a damaged or foreign file is to be kept as found.
    std::string check;
    rc = queryText(handle, "PRAGMA quick_check(1)", check);
    if (rc != SQLITE_OK) return failure(handle, rc);
    if (check != "ok") return {Outcome::kCorrupt, "quick_check: " + check};

    std::string found;
    rc = queryText(handle, "SELECT name FROM sqlite_schema WHERE name = 'settings'", found);
    if (rc != SQLITE_OK) return failure(handle, rc);
    if (!found.empty()) {
      sqlite3_stmt* select = nullptr;
      rc = sqlite3_prepare_v2(handle, kSelect, -1, &select, nullptr);
      if (rc != SQLITE_OK) return prepareFailure(handle, rc);
      while ((rc = sqlite3_step(select)) == SQLITE_ROW) load(select, cache);
      sqlite3_finalize(select);
      if (rc != SQLITE_DONE) return failure(handle, rc);
      if (mode != Mode::kReadWrite) return {};
      if (Attempt a = prepareUpsert(); a.outcome != Outcome::kOk) return a;
    }
    if (mode != Mode::kReadWrite) return {};  // nothing saved yet: nothing to read

    // Where WAL cannot work (no shared memory) SQLite keeps its rollback journal, which with
    // synchronous FULL is just as durable, only slower.
    std::string journal;
    rc = queryText(handle, "PRAGMA journal_mode=WAL", journal);
    if (rc == SQLITE_OK) {
      rc = sqlite3_exec(handle, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK && found.empty()) {
      rc = sqlite3_exec(handle, kCreate, nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) return failure(handle, rc);
    return found.empty() ? prepareUpsert() : Attempt{};
  }

  // Binds and runs the upsert of one value; SQLITE_OK when it is written.
  int upsertValue(std::string_view key, const MemorySettingsStore::Value& value);

  Attempt prepareUpsert() {
    const int rc =
        sqlite3_prepare_v3(handle, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    if (rc != SQLITE_OK) return prepareFailure(handle, rc);
    return {};
  }

  void load(sqlite3_stmt* row, MemorySettingsStore& cache) {
    const int keyType = sqlite3_column_type(row, 0);
    const int intType = sqlite3_column_type(row, 1);
    const int textType = sqlite3_column_type(row, 2);
    if (keyType != SQLITE_TEXT) {
      ++skippedRows;
    } else if (intType == SQLITE_INTEGER && textType == SQLITE_NULL) {
      const sqlite3_int64 v = sqlite3_column_int64(row, 1);
      if (v < std::numeric_limits<std::int32_t>::min() ||
          v > std::numeric_limits<std::int32_t>::max()) {
        ++skippedRows;
      } else {
        cache.setInt(columnText(row, 0), static_cast<std::int32_t>(v));
      }
    } else if (intType == SQLITE_NULL && textType == SQLITE_TEXT) {
      cache.setText(columnText(row, 0), columnText(row, 2));
    } else {
      ++skippedRows;
    }
  }
};

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& dir, Debug& debug)
    : SqliteSettingsStore(dir, debug, Options{}) {}

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& dir, Debug& debug,
                                         const Clock& clock)
    : SqliteSettingsStore(dir, debug, Options{&clock}) {}

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& dir, Debug& debug,
                                         Options options)
    : debug_(debug), options_(options) {
  open(dir);
}

SqliteSettingsStore::~SqliteSettingsStore() {
  flush();
  if (!unsaved_.empty()) {
    debug_.Log("settings: " + std::to_string(unsaved_.size()) + " values could not be saved to " +
               file_.string() + " and are lost (the first is \"" + *unsaved_.begin() + "\")");
  }
}

void SqliteSettingsStore::open(const std::filesystem::path& dir) {
  file_ = dir / kFileName;
  const std::string inMemory = "; settings are kept in memory for this run";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    debug_.Log("settings: cannot create the folder " + dir.string() + " (" + ec.message() + ")" +
               inMemory);
    return;
  }

  auto db = std::make_unique<Db>();
  Attempt a = db->open(file_, cache_, Mode::kReadWrite, options_.busyTimeout);
  if (a.outcome == Outcome::kCorrupt) {
    cache_ = MemorySettingsStore{};
    // Closing would otherwise checkpoint the WAL into the damaged file.
    if (db->handle) sqlite3_db_config(db->handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    db.reset();
    std::string aside, why;
    if (!moveAside(aside, why)) {
      debug_.Log("settings: " + file_.string() + " is unreadable (" + a.why +
                 ") and could not be moved aside (" + why + ")" + inMemory);
      return;
    }
    debug_.Log("settings: " + file_.string() + " is unreadable (" + a.why + "); moved it to " +
               aside + " and starting from defaults");
    db = std::make_unique<Db>();
    a = db->open(file_, cache_, Mode::kReadWrite, options_.busyTimeout);
  }
  if (a.outcome == Outcome::kFailed) {
    // Written or not, what the file holds is the player's progress.
    db.reset();
    cache_ = MemorySettingsStore{};
    if (openReadOnly(a.why)) return;
  }
  if (a.outcome != Outcome::kOk) {
    cache_ = MemorySettingsStore{};
    debug_.Log("settings: cannot use " + file_.string() + " (" + a.why + ")" + inMemory);
    return;
  }
  if (db->skippedRows > 0) {
    debug_.Log("settings: ignored " + std::to_string(db->skippedRows) + " rows of " +
               file_.string() + " that hold no valid value");
  }
  syncDirectory(dir);
  db_ = std::move(db);
}

bool SqliteSettingsStore::openReadOnly(const std::string& why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file_, ec)) return false;
  for (Mode mode : {Mode::kReadOnly, Mode::kImmutable}) {
    Db db;
    if (db.open(file_, cache_, mode, options_.busyTimeout).outcome == Outcome::kOk) {
      debug_.Log("settings: " + file_.string() + " cannot be written (" + why +
                 "); its saved values are read, but progress will not be saved this run");
      return true;
    }
    cache_ = MemorySettingsStore{};
  }
  return false;
}

bool SqliteSettingsStore::moveAside(std::string& aside, std::string& why) const {
  const UtcTime now = options_.clock ? options_.clock->nowUtc() : SystemClock{}.nowUtc();
  const std::string source = file_.string();
  const std::string base = source + ".corrupt-" + compactUtc(now);
  std::error_code ec;
  aside = base;
  for (int n = 2; std::filesystem::exists(aside, ec) || std::filesystem::exists(aside + "-wal", ec);
       ++n) {
    aside = base + "-" + std::to_string(n);
  }
  // The -wal may hold the newest pages of the damaged file; it goes with it.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string from = source + suffix;
    if (!std::filesystem::exists(from, ec)) continue;
    std::filesystem::rename(from, aside + suffix, ec);
    if (ec) {
      why = "renaming " + from + ": " + ec.message();
      return false;
    }
  }
  return true;
}

void SqliteSettingsStore::setInt(std::string_view key, std::int32_t value) {
  cache_.setInt(key, value);
  if (db_) save(key);
}

void SqliteSettingsStore::setText(std::string_view key, std::string_view value) {
  cache_.setText(key, value);
  if (db_) save(key);
}

int SqliteSettingsStore::Db::upsertValue(std::string_view key,
                                         const MemorySettingsStore::Value& value) {
  sqlite3_stmt* st = upsert;
  const auto* number = std::get_if<std::int32_t>(&value);
  const auto* text = std::get_if<std::string>(&value);
  int rc = sqlite3_bind_text64(st, 1, nonNull(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc == SQLITE_OK) rc = number ? sqlite3_bind_int(st, 2, *number) : sqlite3_bind_null(st, 2);
  if (rc == SQLITE_OK) {
    rc = text ? sqlite3_bind_text64(st, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8)
              : sqlite3_bind_null(st, 3);
  }
  if (rc == SQLITE_OK) rc = sqlite3_step(st);
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SqliteSettingsStore::save(std::string_view key) {
  if (unsaved_.empty()) {
    // Autocommit: the upsert is its own transaction, synced before step returns.
    const int rc = db_->upsertValue(key, *cache_.find(key));
    if (rc != SQLITE_OK) unsaved_.emplace(key);
    saved(rc == SQLITE_OK, rc == SQLITE_OK ? std::string() : sqlite3_errmsg(db_->handle), key);
    return;
  }
  unsaved_.emplace(key);
  flush();
}

void SqliteSettingsStore::flush() {
  if (!db_ || unsaved_.empty()) return;
  // Every value that failed before goes with this one, in one transaction: all or none.
  sqlite3* h = db_->handle;
  int rc = sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (auto it = unsaved_.begin(); rc == SQLITE_OK && it != unsaved_.end(); ++it)
    rc = db_->upsertValue(*it, *cache_.find(*it));
  if (rc == SQLITE_OK) rc = sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  const std::string why = rc == SQLITE_OK ? std::string() : sqlite3_errmsg(h);
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(h))
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
  const std::size_t count = unsaved_.size();
  const std::string first = *unsaved_.begin();
  if (rc == SQLITE_OK) unsaved_.clear();
  saved(rc == SQLITE_OK, why, count > 1 ? std::string_view{} : std::string_view{first});
}

// One line when writes begin to fail, one when they succeed again.
void SqliteSettingsStore::saved(bool ok, const std::string& why, std::string_view key) {
  if (ok && failing_) {
    failing_ = false;
    debug_.Log("settings: saving to " + file_.string() + " works again; every value is saved");
  } else if (!ok && !failing_) {
    failing_ = true;
    std::string what = std::to_string(unsaved_.size()) + " values";
    if (!key.empty()) what.assign(1, '"').append(key).append(1, '"');
    debug_.Log("settings: could not save " + what + " to " + file_.string() + " (" + why +
               "); the values hold for this run and are saved again with the next change or "
               "pause");
  }
}

}  // namespace fc

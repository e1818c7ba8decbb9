/*
 * Checks that the memory and SQLite settings stores give back what was set, then puts the SQLite
 * store through damaged files, failed writes, outside locks and places it cannot write to. Much of
 * this is driven by tables whose functions prepare the trouble, after which a test compares the
 * getters with the captured log lines. Stores are often closed and opened again, because a value
 * held only in memory answers correctly until its store goes away. The unwritable cases open their
 * store in a forked child, which sends what it saw back through a pipe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/core/debug.h"
#include "platform/system/clock.h"
#include "platform/system/memory_settings_store.h"
#include "platform/system/settings_test_support.h"
#include "platform/system/sqlite_settings_store.h"
#include "support/case_name.h"
#include "support/full_disk.h"

namespace fc {
namespace {

namespace fs = std::filesystem;
using test::RawDb;
using test::TempDir;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Value = std::variant<std::int32_t, std::string>;

// Neither fallback is a value in kCases, so getting one back means the key is missing or holds the
// other type.
constexpr std::int32_t kIntFallback = -7;
constexpr const char* kTextFallback = "fallback";

struct Set {
  std::string key;
  Value value;
};
struct Read {
  std::string key;
  std::optional<Value> expected;  // nullopt: the key is missing
};
struct Case {
  const char* name;
  std::vector<Set> sets;
  std::vector<Read> reads;
};

void apply(SettingsStore& store, const Set& set) {
  if (const auto* i = std::get_if<std::int32_t>(&set.value)) {
    store.setInt(set.key, *i);
  } else {
    // An empty text goes in as a default string_view, whose data() may be null.
    const auto& text = std::get<std::string>(set.value);
    // The store has to take such a view as a present but empty value; EmptyTextIsAValue fails if
    // it is treated as missing.
    store.setText(set.key, text.empty() ? std::string_view{} : std::string_view{text});
  }
}

const std::string kHostileKey = "a'); DROP TABLE settings; --";

// Sets are applied in order, then each read checks presence and both getters. Some reads name keys
// that were not set: "a" would show up if the hostile key were cut at its quote, and " " if blank
// and empty keys were mixed up. The text with a zero byte is built with an explicit length, since
// a plain literal would end at "a".
const Case kCases[] = {
    {"MissingKey", {}, {{"absent", std::nullopt}}},
    {"IntRoundTrip",
     {{"volume", 80},
      {"min", std::numeric_limits<std::int32_t>::min()},
      {"max", std::numeric_limits<std::int32_t>::max()}},
     {{"volume", 80},
      {"min", std::numeric_limits<std::int32_t>::min()},
      {"max", std::numeric_limits<std::int32_t>::max()}}},
    {"TextRoundTrip", {{"name", "Mira"}}, {{"name", "Mira"}}},
    {"EmptyTextIsAValue", {{"nickname", ""}}, {{"nickname", std::string()}}},
    {"UnicodeText",
     {{"line", "مرحبا — 你好 — ёлка — 👋🏽 — e\u0301"}},
     {{"line", "مرحبا — 你好 — ёлка — 👋🏽 — e\u0301"}}},
    {"TextWithNulByte", {{"bytes", std::string("a\0b", 3)}}, {{"bytes", std::string("a\0b", 3)}}},
    {"NumericTextStaysText", {{"code", "42"}}, {{"code", "42"}}},
    {"LongText", {{"story", std::string(100000, 'x')}}, {{"story", std::string(100000, 'x')}}},
    {"IntReplacedByText", {{"k", 5}, {"k", "five"}}, {{"k", "five"}}},
    {"TextReplacedByInt", {{"k", "five"}, {"k", 5}}, {{"k", 5}}},
    {"LastSetWins", {{"k", 1}, {"k", 2}, {"k", 3}}, {{"k", 3}}},
    {"KeysAreCaseSensitive", {{"Music", 1}, {"music", 2}}, {{"Music", 1}, {"music", 2}}},
    {"EmptyKey", {{"", 7}}, {{"", 7}, {" ", std::nullopt}}},
    {"KeysAreDataNotSql",
     {{"safe", 1}, {kHostileKey, 2}, {"\"q\"; DELETE FROM settings;", "x"}, {"?1", 3}, {"%", 4}},
     {{"safe", 1},
      {kHostileKey, 2},
      {"\"q\"; DELETE FROM settings;", "x"},
      {"?1", 3},
      {"%", 4},
      {"a", std::nullopt}}},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// kSqliteReopened reads through a second store, which shows that the values came from the file and
// not from the memory of the store that set them.
enum class Kind { kMemory, kSqlite, kSqliteReopened };

const char* kindName(Kind kind) {
  return kind == Kind::kMemory ? "Memory" : kind == Kind::kSqlite ? "Sqlite" : "SqliteReopened";
}
void PrintTo(Kind kind, std::ostream* os) {
  *os << kindName(kind);
}

class SettingsBehaviour : public ::testing::TestWithParam<std::tuple<Kind, Case>> {
 protected:
  std::unique_ptr<SettingsStore> make(Kind kind) {
    if (kind == Kind::kMemory) return std::make_unique<MemorySettingsStore>();
    return std::make_unique<SqliteSettingsStore>(dir_.path(), debug_);
  }
  void SetUp() override {
    debug_.setEcho(false);
    debug_.setCapture(true);
  }
  TempDir dir_;
  Debug debug_;
};

TEST_P(SettingsBehaviour, AnswersWhatWasSet) {
  const auto& [kind, c] = GetParam();
  auto store = make(kind);
  for (const auto& set : c.sets) apply(*store, set);
  // The reset comes first because assigning the new store directly would open it while the old one
  // still had the file open.
  if (kind == Kind::kSqliteReopened) {
    store.reset();
    store = make(kind);
  }
  for (const auto& read : c.reads) {
    SCOPED_TRACE("key \"" + read.key + "\"");
    // At most one of the two pointers is set, and both are null for a missing key. The getter of
    // the other type must then answer its fallback: with "code" set to the text "42", getInt gives
    // -7, not 42.
    const auto* i = read.expected ? std::get_if<std::int32_t>(&*read.expected) : nullptr;
    const auto* t = read.expected ? std::get_if<std::string>(&*read.expected) : nullptr;
    EXPECT_EQ(store->hasKey(read.key), read.expected.has_value());
    EXPECT_EQ(store->getInt(read.key, kIntFallback), i ? *i : kIntFallback);
    EXPECT_EQ(store->getText(read.key, kTextFallback), t ? *t : kTextFallback);
  }
  EXPECT_THAT(debug_.lines(), IsEmpty());
}

// Joins both parameters into a unique name such as Sqlite_IntRoundTrip, using only the letters,
// digits and underscores that the test framework accepts.
std::string behaviourName(const ::testing::TestParamInfo<SettingsBehaviour::ParamType>& info) {
  return std::string(kindName(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(AllStores, SettingsBehaviour,
                         ::testing::Combine(::testing::Values(Kind::kMemory, Kind::kSqlite,
                                                              Kind::kSqliteReopened),
                                            ::testing::ValuesIn(kCases)),
                         behaviourName);

// ---------------------------------------------------------------------------------------------

// A store that gives up on a lock held by another connection at once, for tests that hold one
// on their own thread.
const SqliteSettingsStore::Options kQuickToGiveUp{nullptr, std::chrono::milliseconds(20)};

class SqliteSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    debug_.setEcho(false);
    debug_.setCapture(true);
  }
  fs::path file() const { return dir_.path() / "settings.sqlite3"; }

  TempDir dir_;
  Debug debug_;
  // Stands still, so a store that is given this clock moves a damaged file to a name the tests can
  // spell out in advance.
  SettableClock clock_;  // 2027-01-01T00:00:00Z
};

std::string readBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Keys c and e change type in opposite directions, so the row check also proves that a set clears
// the column of the former type. The empty text of d must be stored as text, not as NULL.
TEST_F(SqliteSettingsFile, RowsHoldExactlyOneValueInAWalFile) {
  SqliteSettingsStore store(dir_.path(), debug_);
  store.setInt("a", 5);
  store.setText("b", "x");
  store.setInt("c", 1);
  store.setText("c", "now text");
  store.setText("d", "");
  store.setText("e", "was text");
  store.setInt("e", 0);

  // A second connection sees every returned set while the store is still open.
  RawDb raw(file());
  EXPECT_THAT(raw.rows("PRAGMA journal_mode"), ElementsAre("wal"));
  EXPECT_THAT(raw.rows("SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite_%'"),
              ElementsAre("table|settings"));
  EXPECT_THAT(raw.rows("SELECT name, type, pk FROM pragma_table_info('settings')"),
              ElementsAre("key|TEXT|1", "int_value|INTEGER|0", "text_value|TEXT|0"));
  EXPECT_THAT(
      raw.rows("SELECT key, typeof(int_value), int_value, typeof(text_value), text_value "
               "FROM settings ORDER BY key"),
      ElementsAre("a|integer|5|null|NULL", "b|null|NULL|text|x", "c|null|NULL|text|now text",
                  "d|null|NULL|text|", "e|integer|0|null|NULL"));
  EXPECT_THAT(debug_.lines(), IsEmpty());
}

TEST_F(SqliteSettingsFile, CreatesAMissingFolder) {
  const fs::path nested = dir_.path() / "a" / "b";
  {
    SqliteSettingsStore store(nested, debug_);
    EXPECT_TRUE(store.isPersistent());
    store.setInt("k", 1);
  }
  SqliteSettingsStore again(nested, debug_);
  EXPECT_EQ(again.getInt("k"), 1);
  EXPECT_THAT(debug_.lines(), IsEmpty());
}

TEST_F(SqliteSettingsFile, EmptyFileIsAnEmptyStoreNotDamage) {
  writeBytes(file(), "");
  SqliteSettingsStore store(dir_.path(), debug_, clock_);
  EXPECT_TRUE(store.isPersistent());
  store.setInt("k", 1);
  EXPECT_THAT(debug_.lines(), IsEmpty());
  // Counted while the store is open, because SQLite normally removes the -wal and -shm files when
  // the last connection closes.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()),
            3);  // the file, its -wal and -shm; nothing moved aside
}

// Fills a real settings file with enough rows to span many pages.
void writeManyRows(const fs::path& dir, Debug& debug) {
  // 400 values of 300 bytes make about 120,000 bytes, or some 30 pages of 4096. The store closes
  // on return, which lets SQLite move the log into the main file before a caller damages it.
  SqliteSettingsStore store(dir, debug);
  for (int i = 0; i < 400; ++i) store.setText("key" + std::to_string(i), std::string(300, 'v'));
}

struct Damage {
  const char* name;
  std::function<void(const fs::path& dir, const fs::path& file, Debug& debug)> apply;
};

// Each entry leaves a file at the settings path that the store cannot use. Those that call
// writeManyRows start from a real database, so the damage is met behind a valid header.
const Damage kDamages[] = {
    {"GarbageBytesWithWal",
     [](const fs::path&, const fs::path& file, Debug&) {
       std::string junk;
       // A fixed formula gives the same junk in each run, starting with the bytes 0, 138 and 25,
       // which do not match the text that begins a SQLite file.
       for (int i = 0; i < 8192; ++i) junk += static_cast<char>((i * 7919) % 251);
       writeBytes(file, junk);
       writeBytes(file.string() + "-wal", junk.substr(0, 1000));
       writeBytes(file.string() + "-shm", junk.substr(0, 500));
     }},
    {"TextFile", [](const fs::path&, const fs::path& file,
                    Debug&) { writeBytes(file, "volume=80\nname=Mira\n"); }},
    {"TruncatedDatabase",
     [](const fs::path& dir, const fs::path& file, Debug& debug) {
       writeManyRows(dir, debug);
       // The header still records the full page count, while the second half of the pages is gone.
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"DamagedInnerPage",
     [](const fs::path& dir, const fs::path& file, Debug& debug) {
       writeManyRows(dir, debug);
       std::string bytes = readBytes(file);
       const std::size_t page = 4096;
       ASSERT_GT(bytes.size(), 8 * page);
       // Overwrites bytes 12288 to 16383, the fourth page. The header on the first page stays
       // intact, so the file still looks like a database until that page is read.
       for (std::size_t i = 3 * page; i < 4 * page; ++i) bytes[i] = '\xA5';
       writeBytes(file, bytes);
     }},
    {"ForeignTableLayout",
     [](const fs::path&, const fs::path& file, Debug&) {
       // This file is a healthy database with the right table name but other columns, so an
       // integrity check alone would not reject it.
       RawDb raw(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
       raw.exec(
           "CREATE TABLE settings(name TEXT, value BLOB); INSERT INTO settings VALUES('a', 1)");
     }},
};

void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.name;
}

class DamagedSettingsFile : public SqliteSettingsFile,
                            public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSettingsFile, IsMovedAsideAndTheStoreStartsFromDefaults) {
  GetParam().apply(dir_.path(), file(), debug_);
  ASSERT_TRUE(fs::exists(file()));
  // Preparing the damage may open a store on the same log, so its lines are dropped before the
  // single expected line is counted.
  debug_.clear();
  // The bytes are taken before the store opens, since opening is what moves the files and puts a
  // new one in their place.
  std::vector<std::pair<std::string, std::string>> before;  // suffix, bytes
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path p = file().string() + suffix;
    if (fs::exists(p)) before.emplace_back(suffix, readBytes(p));
  }

  const std::string aside = file().string() + ".corrupt-20270101T000000Z";
  {
    SqliteSettingsStore store(dir_.path(), debug_, clock_);
    EXPECT_TRUE(store.isPersistent());
    // These names come from the damaged files: "a" from the foreign table, "key1" from
    // writeManyRows and "volume" from the text file. None of the old content may leak into the new
    // store.
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("key1"));
    EXPECT_EQ(store.getInt("volume", 80), 80);
    store.setInt("volume", 55);

    const auto lines = debug_.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr(file().string() + " is unreadable"));
    EXPECT_THAT(lines[0], HasSubstr("moved it to " + aside));
  }
  for (const auto& [suffix, bytes] : before) {
    SCOPED_TRACE(suffix);
    ASSERT_TRUE(fs::exists(aside + suffix));
    // SQLite may rebuild the -shm index; the data files are kept as they were.
    if (suffix != "-shm") {
      // Comparing inside EXPECT_TRUE keeps a mismatch from printing whole database files.
      EXPECT_TRUE(readBytes(aside + suffix) == bytes);
    }
  }

  debug_.clear();
  // A second open must find the replacement file readable: the value is still there and nothing
  // more is logged or moved.
  SqliteSettingsStore reopened(dir_.path(), debug_, clock_);
  EXPECT_EQ(reopened.getInt("volume"), 55);
  EXPECT_THAT(debug_.lines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSettingsFile, ::testing::ValuesIn(kDamages),
                         test::CaseName());

// The clock does not move, so both files want the same name and the second has to take the suffix
// "-2". Each store closes at the end of its round, before the next junk overwrites the file it
// created.
TEST_F(SqliteSettingsFile, SecondDamageInTheSameSecondKeepsTheFirst) {
  for (const char* junk : {"first junk", "second junk"}) {
    writeBytes(file(), junk);
    SqliteSettingsStore store(dir_.path(), debug_, clock_);
  }
  const std::string aside = file().string() + ".corrupt-20270101T000000Z";
  EXPECT_EQ(readBytes(aside), "first junk");
  EXPECT_EQ(readBytes(aside + "-2"), "second junk");
  EXPECT_EQ(debug_.lines().size(), 2u);
}

struct Unusable {
  const char* name;
  // Prepares the obstacle and answers the folder to give the store.
  std::function<fs::path(const fs::path& dir)> setUp;
  const char* logged;
};

const Unusable kUnusables[] = {
    {"FolderIsAFile",
     [](const fs::path& dir) {
       writeBytes(dir / "plain", "x");
       return dir / "plain" / "save";
     },
     "settings: cannot create the folder "},
    {"FileIsAFolder",
     [](const fs::path& dir) {
       fs::create_directory(dir / "settings.sqlite3");
       return dir;
     },
     "settings: cannot use "},
};

void PrintTo(const Unusable& u, std::ostream* os) {
  *os << u.name;
}

class UnusableSettingsFolder : public SqliteSettingsFile,
                               public ::testing::WithParamInterface<Unusable> {};

// In one case a plain file stands where a parent folder is needed, in the other a folder stands
// where the database file belongs. Both must leave a working store that logs one line and admits
// through isPersistent that nothing will last.
TEST_P(UnusableSettingsFolder, KeepsValuesInMemoryForTheRun) {
  const fs::path folder = GetParam().setUp(dir_.path());
  SqliteSettingsStore store(folder, debug_, clock_);
  EXPECT_FALSE(store.isPersistent());
  store.setInt("volume", 30);
  store.setText("name", "Mira");
  EXPECT_EQ(store.getInt("volume"), 30);
  EXPECT_EQ(store.getText("name"), "Mira");

  const auto lines = debug_.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr(GetParam().logged));
  EXPECT_THAT(lines[0], HasSubstr("kept in memory for this run"));
  EXPECT_FALSE(fs::exists(file().string() + ".corrupt-20270101T000000Z"))
      << "a file that cannot be opened is not damage";
}

INSTANTIATE_TEST_SUITE_P(Obstacles, UnusableSettingsFolder, ::testing::ValuesIn(kUnusables),
                         test::CaseName());

TEST_F(SqliteSettingsFile, FailedWriteIsLoggedHoldsForTheRunAndIsSavedByTheNextWrite) {
  {
    SqliteSettingsStore store(dir_.path(), debug_, kQuickToGiveUp);
    store.setInt("before", 1);
    {
      RawDb blocker(file());
      // In WAL mode this lock keeps other writers out. The store waits its 20 ms, gives up and
      // keeps the value in memory, from which getInt answers below.
      blocker.exec("BEGIN EXCLUSIVE");
      store.setInt("during", 2);
      blocker.exec("ROLLBACK");
    }
    EXPECT_EQ(store.getInt("during"), 2);
    const auto lines = debug_.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("could not save \"during\" to " + file().string()));

    store.setInt("after", 3);  // the failure left the statement usable
    // The first line must be unchanged and exactly one added, so the recovery is reported once and
    // the failure is not repeated.
    EXPECT_THAT(debug_.lines(), ElementsAre(lines[0], HasSubstr("works again")));
  }
  SqliteSettingsStore reopened(dir_.path(), debug_);
  EXPECT_EQ(reopened.getInt("before"), 1);
  EXPECT_EQ(reopened.getInt("after"), 3);
  EXPECT_EQ(reopened.getInt("during"), 2);  // tried again with the next write
}

TEST_F(SqliteSettingsFile, RowsWithoutAValidValueAreIgnored) {
  {
    SqliteSettingsStore store(dir_.path(), debug_);
    store.setInt("good", 1);
  }
  {
    RawDb raw(file());
    // Four rows the store itself would not write: both columns filled, both empty, a number above
    // the 32-bit maximum of 2147483647, and a key stored as a blob. The blob is the byte of "k",
    // so a reader that ignored the key's type would find that key.
    raw.exec(
        "INSERT INTO settings VALUES('both', 1, 'x'), ('neither', NULL, NULL), "
        "('wide', 5000000000, NULL), (x'6b', 1, NULL)");
  }
  SqliteSettingsStore store(dir_.path(), debug_);
  EXPECT_EQ(store.getInt("good"), 1);
  for (const char* key : {"both", "neither", "wide", "k"}) EXPECT_FALSE(store.hasKey(key)) << key;
  EXPECT_THAT(debug_.lines(), ElementsAre("settings: ignored 4 rows of " + file().string() +
                                          " that hold no valid value"));
  store.setText("both", "fixed");  // a later set repairs the row
  EXPECT_THAT(RawDb(file()).rows("SELECT int_value, text_value FROM settings WHERE key = 'both'"),
              ElementsAre("NULL|fixed"));
}

// ---------------------------------------------------------------------------------------------
// Writes that fail, and files that cannot be written.

// "k7" (built so that GCC 12 at -O3 sees no false overlap in the concatenation).
std::string numbered(const char* prefix, int n) {
  return std::string(prefix).append(std::to_string(n));
}

// The obstacle lasts as long as the returned pointer. Although its type is erased to void, the
// pointer keeps the original deleter, so dropping it destroys the real object.
struct Obstacle {
  const char* name;
  // Makes the store's writes to file fail while the answer lives.
  std::function<std::shared_ptr<void>(const fs::path& file)> begin;
};

const Obstacle kObstacles[] = {
    {"LockedPastTheTimeout",
     [](const fs::path& file) {
       // Destroying this connection ends its open transaction, which releases the lock without an
       // explicit ROLLBACK.
       auto blocker = std::make_shared<RawDb>(file);
       blocker->exec("BEGIN EXCLUSIVE");
       return std::static_pointer_cast<void>(blocker);
     }},
    {"DiskFull",
     [](const fs::path&) {
       return std::static_pointer_cast<void>(std::make_shared<test::FullDisk>());
     }},
};

void PrintTo(const Obstacle& o, std::ostream* os) {
  *os << o.name;
}

// The two ways a failed value gets another chance: a later set of some other key, or a flush with
// no new value.
enum class Retry { kNextWrite, kPause };

void PrintTo(Retry r, std::ostream* os) {
  *os << (r == Retry::kNextWrite ? "NextWrite" : "Pause");
}

class FailedWrites : public SqliteSettingsFile,
                     public ::testing::WithParamInterface<std::tuple<Obstacle, Retry>> {};

TEST_P(FailedWrites, AreTriedAgainUntilTheyLandWithOneLineWhenTheyBeginAndOneWhenTheyEnd) {
  const auto& [obstacle, retry] = GetParam();
  {
    SqliteSettingsStore store(dir_.path(), debug_, kQuickToGiveUp);
    store.setInt("before", 1);
    {
      // Held in an inner block so that the obstacle is gone when the retry below runs, while the
      // store stays open throughout.
      auto held = obstacle.begin(file());
      for (int i = 0; i < 42; ++i) store.setInt(numbered("k", i), i);
      store.setText("name", "Mira");
      store.flush();  // a pause while the obstacle stands
      // 42 numbers and one text make 43. The flush must neither drop values it could not save nor
      // log a second failure.
      EXPECT_EQ(store.unsavedCount(), 43u);
      EXPECT_EQ(store.getInt("k41"), 41);
    }
    const auto lines = debug_.lines();
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    // Only the first failure of the run is logged, so k0 is named although 43 values are waiting.
    EXPECT_THAT(lines[0], HasSubstr("could not save \"k0\" to " + file().string()));

    if (retry == Retry::kNextWrite) {
      store.setInt("after", 2);
    } else {
      store.flush();
    }
    EXPECT_EQ(store.unsavedCount(), 0u);
    EXPECT_THAT(debug_.lines(), ElementsAre(lines[0], HasSubstr("works again")));
  }
  SqliteSettingsStore reopened(dir_.path(), debug_);
  EXPECT_EQ(reopened.getInt("before"), 1);
  for (int i = 0; i < 42; ++i) EXPECT_EQ(reopened.getInt(numbered("k", i), -1), i) << i;
  EXPECT_EQ(reopened.getText("name"), "Mira");
  // The pause variant does not set "after", so there the fallback of -1 is the right answer.
  EXPECT_EQ(reopened.getInt("after", -1), retry == Retry::kNextWrite ? 2 : -1);
  // Still the two lines from the first store: reopening the file adds none.
  EXPECT_EQ(debug_.lines().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, FailedWrites,
                         ::testing::Combine(::testing::ValuesIn(kObstacles),
                                            ::testing::Values(Retry::kNextWrite, Retry::kPause)),
                         [](const auto& c) {
                           return std::string(std::get<0>(c.param).name) +
                                  (std::get<1>(c.param) == Retry::kNextWrite ? "_NextWrite"
                                                                             : "_Pause");
                         });

TEST_F(SqliteSettingsFile, ValuesStillUnsavedWhenTheStoreClosesAreNamed) {
  {
    std::optional<RawDb> blocker;  // goes after the store: the lock outlives it
    SqliteSettingsStore store(dir_.path(), debug_, kQuickToGiveUp);
    // The lock is taken after the store has opened; taken earlier, it would get in the way of the
    // open instead of the sets under test.
    blocker.emplace(file());
    blocker->exec("BEGIN EXCLUSIVE");
    store.setInt("a", 1);
    store.setInt("b", 2);
  }
  // The failure of "b" gets no line of its own. It appears in the count of 2 that the closing
  // store reports after its last attempt.
  EXPECT_THAT(debug_.lines(),
              ElementsAre(HasSubstr("could not save \"a\""),
                          "settings: 2 values could not be saved to " + file().string() +
                              " and are lost (the first is \"a\")"));
}

// Another connection that holds the write lock for a moment is waited for, at a set and at
// the open of a second store.
class OutsideLockHeldBriefly : public SqliteSettingsFile,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(OutsideLockHeldBriefly, IsWaitedForAndNothingIsLost) {
  // This unnamed store creates the file with one value and closes at the end of the statement, so
  // no connection remains when the lock is taken.
  const bool openDuringTheLock = GetParam();
  { SqliteSettingsStore(dir_.path(), debug_).setInt("a", 1); }
  std::optional<SqliteSettingsStore> store;
  if (!openDuringTheLock) store.emplace(dir_.path(), debug_);
  std::promise<void> locked;
  std::thread holder([&] {
    RawDb blocker(file());
    blocker.exec("BEGIN EXCLUSIVE");
    // Signalled once the lock is held; otherwise the main thread could open or write before there
    // was anything to wait for.
    locked.set_value();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    blocker.exec("ROLLBACK");
  });
  locked.get_future().wait();
  // No quick options are passed here, so the store's default patience has to outlast the
  // one-second lock.
  if (openDuringTheLock) store.emplace(dir_.path(), debug_);
  EXPECT_TRUE(store->isPersistent());
  EXPECT_EQ(store->getInt("a"), 1);
  store->setInt("b", 2);
  holder.join();
  store.reset();
  // A set that gave up would leave a line even if a later retry saved the value, so the empty log
  // shows that the lock was really waited for.
  EXPECT_THAT(debug_.lines(), IsEmpty());
  SqliteSettingsStore reopened(dir_.path(), debug_);
  EXPECT_EQ(reopened.getInt("b"), 2);
}

INSTANTIATE_TEST_SUITE_P(Moments, OutsideLockHeldBriefly, ::testing::Values(false, true),
                         [](const auto& c) {
                           return c.param ? "OpenAndSetDuringTheLock" : "SetDuringTheLock";
                         });

// What a store opened in a child process saw; the child may give up privileges or limit its
// writes without touching the test process.
struct ChildView {
  bool persistent = true;
  std::int32_t volume = -1;
  std::string name;
  std::vector<std::string> lines;
};

// The child applies the constraint, opens the store and writes its findings as lines; the parent
// reads and parses them. Forking keeps lowered privileges and limits out of the test process,
// where they could not easily be undone.
ChildView openInChild(const fs::path& dir, const std::function<void()>& constrain) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = fork();
  if (pid == 0) {
    ::close(fds[0]);
    constrain();
    std::string report;
    {
      Debug debug;
      debug.setEcho(false);
      debug.setCapture(true);
      SqliteSettingsStore store(dir, debug);
      // One item goes on each line in the order the parent reads them: persistent, volume, name,
      // volume after the set, then the log. A name with a line break would shift all that follow.
      report += std::to_string(store.isPersistent()) + "\n" +
                std::to_string(store.getInt("volume", -1)) + "\n" + store.getText("name") + "\n";
      store.setInt("volume", 99);  // holds for the run, written nowhere
      report += std::to_string(store.getInt("volume")) + "\n";
      for (const auto& line : debug.lines()) report += line + "\n";
    }
    const bool ok =
        ::write(fds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
    // Leaves without running the exit handlers and static destructors that the child inherited
    // from the test process.
    _exit(ok ? 0 : 1);
  }
  ::close(fds[1]);
  std::string out;
  char buf[4096];
  // The pipe is emptied before waitpid. Waiting first could deadlock with a child blocked on a
  // full pipe.
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
    out.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::istringstream in(out);
  ChildView v;
  std::string line;
  std::getline(in, line);
  v.persistent = line == "1";
  std::getline(in, line);
  // A child that died before reporting leaves this line empty, and std::stoi would throw on it.
  v.volume = line.empty() ? -1 : std::stoi(line);
  std::getline(in, v.name);
  std::getline(in, line);
  EXPECT_EQ(line, "99") << "a set in the child holds for its run";
  while (std::getline(in, line)) v.lines.push_back(line);
  return v;
}

// Permissions do not stop root: a child of a root test gives up root first.
void becomeNobody() {
  // The group goes first, because a process that has given up root may no longer change it. A
  // failed change ends the child with status 2, which openInChild reports.
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
}

struct Unwritable {
  const char* name;
  std::function<void(const fs::path& dir, const fs::path& file)> setUp;  // in the test process
  std::function<void()> constrain;                                       // in the child
};

// A read-only folder stops writes even though the file's own mode is unchanged, since SQLite has
// to create the -wal and -shm files beside it.
const Unwritable kUnwritables[] = {
    {"ReadOnlyFolder", [](const fs::path& dir, const fs::path&) { chmod(dir.c_str(), 0555); },
     becomeNobody},
    {"ReadOnlyFile",
     [](const fs::path& dir, const fs::path& file) {
       // The folder is opened to everyone, so the mode of the file is the only thing in the
       // child's way.
       chmod(dir.c_str(), 0777);
       chmod(file.c_str(), 0444);
     },
     becomeNobody},
    {"DiskFullAtStart", [](const fs::path&, const fs::path&) {},
     [] { static test::FullDisk full; }},  // for the rest of the child
};

void PrintTo(const Unwritable& u, std::ostream* os) {
  *os << u.name;
}

class UnwritableSettingsFile : public SqliteSettingsFile,
                               public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableSettingsFile, IsReadAndTheRunSaysProgressWillNotBeSaved) {
  {
    SqliteSettingsStore store(dir_.path(), debug_);
    store.setInt("volume", 30);
    store.setText("name", "Mira");
  }
  // Runs after the first store has closed, so the values are already in the file when it becomes
  // unwritable.
  GetParam().setUp(dir_.path(), file());
  const ChildView seen = openInChild(dir_.path(), GetParam().constrain);
  // Permissions are restored before the checks, so that even a failed ASSERT leaves a folder that
  // can be cleaned up, and so that the last store can open the file normally.
  chmod(dir_.path().c_str(), 0700);
  chmod(file().c_str(), 0644);

  EXPECT_FALSE(seen.persistent);
  EXPECT_EQ(seen.volume, 30);
  EXPECT_EQ(seen.name, "Mira");
  ASSERT_EQ(seen.lines.size(), 1u) << ::testing::PrintToString(seen.lines);
  EXPECT_THAT(seen.lines[0], HasSubstr("settings: " + file().string() + " cannot be written ("));
  EXPECT_THAT(seen.lines[0], HasSubstr("progress will not be saved this run"));
  SqliteSettingsStore after(dir_.path(), debug_);
  // The child set volume to 99 for its own run, so 30 here proves that nothing of it reached the
  // file.
  EXPECT_EQ(after.getInt("volume"), 30);  // the file is as it was
}

INSTANTIATE_TEST_SUITE_P(Obstacles, UnwritableSettingsFile, ::testing::ValuesIn(kUnwritables),
                         test::CaseName());

}  // namespace
}  // namespace fc

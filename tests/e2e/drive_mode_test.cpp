// The drive mode of the real program: commands on standard input, JSON on standard output,
// the settings file in the data folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/core/debug.h"
#include "platform/system/data_folder_lock.h"
#include "platform/system/sqlite_settings_store.h"
#include "support/case_name.h"
#include "support/drive_dumps.h"
#include "support/process.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

ProcessResult drive(const std::filesystem::path& data, const std::string& commands,
                    std::vector<std::string> extra = {}) {
  std::vector<std::string> args{"drive", "--data-dir", data.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  return runProgram(FC_CHAPTERS_BIN, args, commands);
}

std::int32_t storedInt(const std::filesystem::path& dir, const char* key) {
  Debug quiet;
  quiet.setEcho(false);
  SqliteSettingsStore store(dir, quiet);
  return store.getInt(key, -1);
}

TEST(DriveMode, DumpsOneJsonObjectPerDumpAndStoresTheFirstStartDefaults) {
  ScratchDir dir;
  ProcessResult r = drive(dir.path(), "advance 1\ndump\nadvance 0.5\ndump\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto dumps = jsonLines(r.out);
  ASSERT_EQ(dumps.size(), 2u);
  for (const char* field : {"currentState", "previousState", "navigationStack", "screens", "texts",
                            "images", "time", "timeScale"})
    EXPECT_TRUE(dumps[0].contains(field)) << field;
  // An empty data folder: the startup scene waits on the consent popup.
  EXPECT_EQ(dumps[0]["scene"], "Startup");
  EXPECT_EQ(dumps[0]["currentState"], "LoadingPanel");  // the initial state, not yet shown
  EXPECT_EQ(dumps[0]["navigationStack"], nlohmann::json::array());
  EXPECT_NEAR(dumps[1]["time"].get<double>(), 1.5, 1e-6);
  EXPECT_EQ(storedInt(dir.path(), "SavedBecaDress"), 1);
}

TEST(DriveMode, AStoredDressSurvivesARestart) {
  ScratchDir dir;
  ASSERT_EQ(drive(dir.path(), "set-int SavedBecaDress 3\nadvance 0.5\n").exitCode, 0);
  ASSERT_EQ(drive(dir.path(), "advance 1\n").exitCode, 0);
  EXPECT_EQ(storedInt(dir.path(), "SavedBecaDress"), 3);
}

TEST(DriveMode, BadLinesAreNamedAndSkipped) {
  ScratchDir dir;
  ProcessResult r =
      drive(dir.path(),
            "advance soon\nfly away\ncall Nowhere PushMenu\nset-int K x\n"
            "set-int GDRPEnable 1\nadvance 1\ncall MenuManager PushMenu:LevelSelection\n"
            "advance 0.1\ndump\n");
  ASSERT_EQ(r.exitCode, 0);
  for (const char* line :
       {"drive: line 1: advance takes a number of seconds, not 'soon'",
        "drive: line 2: unknown command 'fly'", "drive: line 3: no object at 'Nowhere'",
        "drive: line 4: set-int takes a 32-bit integer, not 'x'"})
    EXPECT_NE(r.err.find(line), std::string::npos) << line << "\n" << r.err;
  auto dumps = jsonLines(r.out);
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ(dumps[0]["currentState"], "LevelSelection");
}

TEST(DriveMode, RemoteConfigurationFetchOutcomesAreLogged) {
  ScratchDir dir;
  ProcessResult none = drive(dir.path(), "advance 0.5\nwait-log Fetch failed\n");
  auto fetching = none.err.find("RemoteConfig::Fetching data...");
  auto failed = none.err.find("RemoteConfig::Fetch encountered an error.");
  ASSERT_NE(fetching, std::string::npos) << none.err;
  ASSERT_NE(failed, std::string::npos) << none.err;
  EXPECT_LT(fetching, failed);

  ScratchDir other;
  std::filesystem::path source = other.path() / "remote.json";
  std::ofstream(source) << R"({"AdDelay": 12.5})";
  ProcessResult ok = drive(other.path(), "advance 0.5\nwait-log Remote data loaded\n",
                           {"--remote-config", source.string()});
  EXPECT_NE(ok.err.find("RemoteConfig::Fetch completed successfully!"), std::string::npos)
      << ok.err;
}

TEST(DriveMode, PauseAndResumeReachTheGameAndItsServices) {
  ScratchDir dir;
  ProcessResult r = drive(dir.path(),
                          "advance 0.5\npause\nadvance 0.2\nresume\nadvance 0.2\n"
                          "pause\nadvance 0.2\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // One app activation at start, one on the resume, none on the pauses.
  std::ifstream in(dir.path() / "events.jsonl");
  int activations = 0;
  for (std::string line; std::getline(in, line);)
    if (nlohmann::json::parse(line)["name"] == "activate_app") ++activations;
  EXPECT_EQ(activations, 2);
}

TEST(DriveMode, AWarpOpensAChapterAtItsLineAndStoresNoProgressOfItsOwn) {
  ScratchDir dir;
  const std::string assets = std::string(FC_FIXTURES_DIR) + "/story";
  ProcessResult r = drive(dir.path(), "advance 0.5\ndump\n",
                          {"--assets", assets, "--warp", "1:3", "--language", "Arabic"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto dumps = jsonLines(r.out);
  ASSERT_EQ(dumps.size(), 1u);
  const auto& j = dumps[0];
  EXPECT_EQ(j["currentState"], "GameplayScreen");
  EXPECT_EQ(j["lineNum"], 4);  // line 3 shown: the Arabic choice
  EXPECT_EQ(j["playerTalking"], true);
  EXPECT_EQ(j["isTyping"], false);
  EXPECT_EQ(j["isAnimationPlaying"], false);
  EXPECT_EQ(j["timeScale"], 1.0);
  bool answer = false;
  for (const auto& t : j["texts"])
    answer =
        answer || t["path"].get<std::string>().find("Choices/Answer1/Label") != std::string::npos;
  EXPECT_TRUE(answer) << j["texts"];
  Debug quiet;
  quiet.setEcho(false);
  SqliteSettingsStore store(dir.path(), quiet);
  EXPECT_FALSE(store.hasKey("CurrentLanguage"));  // the run's language only
  EXPECT_EQ(store.getInt("CurrentSavedLevel", -1), 0);
  EXPECT_FALSE(store.hasKey("IsFirstPlay"));

  // Wrong warps are refused before anything starts.
  for (std::vector<std::string> bad : {std::vector<std::string>{"--warp", "0"},
                                       {"--warp", "16:2"},
                                       {"--warp", "3:-1"},
                                       {"--warp", "3", "--language", "Elvish"},
                                       {"--language", "French"}})
    EXPECT_EQ(drive(dir.path(), "", bad).exitCode, 2) << bad[1];
}

TEST(DriveMode, AWarpToAChapterWhoseScriptFailsLeavesThePlayerOnTheChapterList) {
  ScratchDir dir;
  ProcessResult r = drive(dir.path(), "advance 0.5\ndump\n",
                          {"--assets", std::string(FC_FIXTURES_DIR) + "/story", "--warp", "9"});
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(jsonLines(r.out).at(0)["currentState"], "LevelSelection");
  EXPECT_NE(r.err.find("Dialogue9.txt:3: a speech line needs 5 fields"), std::string::npos)
      << r.err;
}

// Runs that cannot start say why in one line and exit with a code that is not 0; the checks
// before the game starts leave the data folder untouched.
struct Refusal {
  const char* name;
  std::vector<std::string> args;  // {dir} stands for a scratch folder
  int exitCode;
  std::string line;  // the last line of standard error
  friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

// An assets folder whose startup scene is not a scene (the art is the real one).
void brokenStartupScene(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "layouts/Scenes");
  std::filesystem::create_directory_symlink(std::filesystem::path(FC_SOURCE_DIR) / "assets/Data",
                                            root / "Data");
  std::ofstream(root / "layouts/Scenes/Startup.json") << "[1, 2]";
}

class RefusedRun : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedRun, SaysWhyInOneLineAndExitsNonZero) {
  ScratchDir dir;
  brokenStartupScene(dir / "broken");
  std::vector<std::string> args;
  auto fill = [&](std::string s) {
    for (std::size_t at; (at = s.find("{dir}")) != std::string::npos;)
      s.replace(at, 5, dir.path().string());
    return s;
  };
  for (const auto& a : GetParam().args) args.push_back(fill(a));
  const std::string line = fill(GetParam().line);
  ProcessResult r = runProgram(FC_CHAPTERS_BIN, args, "dump\n");
  EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.err;
  // After whatever the game logged while it tried.
  EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), line.size() + 1)), line + "\n")
      << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_FALSE(std::filesystem::exists(dir / "data/settings.sqlite3"));
  EXPECT_FALSE(std::filesystem::exists("events.jsonl"));  // the folder the test runs in
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RefusedRun,
    testing::Values(
        Refusal{"EmptyDataFolder",
                {"drive", "--data-dir", ""},
                2,
                "chapters drive: --data-dir needs a value, not ''"},
        Refusal{"MissingAssetsFolder",
                {"drive", "--data-dir", "{dir}/data", "--assets", "{dir}/nowhere"},
                2,
                "chapters drive: no assets folder at {dir}/nowhere"},
        Refusal{"NoAssetsFolderOfTheGame",
                {"drive", "--data-dir", "{dir}/data", "--assets", "{dir}"},
                2,
                "chapters drive: {dir} is no assets folder of the game (it has no layouts "
                "folder)"},
        Refusal{"StartupSceneNotBuilt",
                {"drive", "--data-dir", "{dir}/elsewhere", "--assets", "{dir}/broken"},
                1,
                "chapters drive: the startup scene could not be built (see the lines above)"},
        Refusal{"ShotWithoutAssets",
                {"shot", "--out", "{dir}/shots", "--assets", "{dir}/nowhere"},
                2,
                "chapters shot: no assets folder at {dir}/nowhere"}),
    CaseName());

// One game per data folder: a second one, window or drive, says so and goes.
class SecondInstance : public testing::TestWithParam<const char*> {};

TEST_P(SecondInstance, IsToldTheDataFolderIsInUseAndExits) {
  ScratchDir dir;
  const auto data = dir / "data";
  ASSERT_EQ(drive(data, "set-int SavedBecaDress 3\n").exitCode, 0);
  DataFolderLock first(data);  // as the running game holds it
  ASSERT_EQ(first.state(), DataFolderLock::State::Held);
  const std::string mode = GetParam();
  // The window mode checks before it opens a window, so no display needs to be there.
  ProcessResult r =
      mode == "drive"
          ? drive(data, "set-int SavedBecaDress 5\n")
          : runProgram("/usr/bin/env", {"DISPLAY=:1", FC_CHAPTERS_BIN, "--data-dir", data.string()},
                       "");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, std::string(mode == "drive" ? "chapters drive" : "chapters") +
                       ": the data folder " + data.string() +
                       " is in use by another instance of the game\n");
  EXPECT_EQ(storedInt(data, "SavedBecaDress"), 3);
}

INSTANTIATE_TEST_SUITE_P(Modes, SecondInstance, testing::Values("drive", "window"),
                         [](const auto& c) { return std::string(c.param); });

// A source that would block (a FIFO with no writer) is refused at once, with the reason after
// the fixed lines, and the run ends when its input does.
TEST(DriveMode, ARemoteConfigurationSourceThatWouldBlockIsRefusedAndTheRunEnds) {
  ScratchDir dir;
  const auto fifo = dir / "remote.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<bool> done{false}, released{false};
  std::thread guard([&] {
    // Should the run hang on the FIFO, a writer comes and goes after a while so the test ends.
    for (int i = 0; i < 100 && !done; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (done) return;
    released = true;
    int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  });
  ProcessResult r = drive(dir / "data", "advance 0.5\nwait-log RemoteConfig::Fetch error\n",
                          {"--remote-config", fifo.string()});
  done = true;
  guard.join();
  EXPECT_FALSE(released) << "the run waited for a writer";
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string failed = "RemoteConfig::Fetch failed for unknown reason\n";
  const std::string why =
      "RemoteConfig::Fetch error: " + fifo.string() + ": is a FIFO, not a regular file\n";
  ASSERT_NE(r.err.find(failed), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(why), r.err.find(failed) + failed.size()) << r.err;
}

TEST(DriveMode, AShotThatCannotBeWrittenMakesTheRunFail) {
  ScratchDir dir;
  std::filesystem::create_symlink("/dev/full", dir / "full.png");
  ProcessResult r = drive(
      dir / "data", "advance 0.2\nshot " + (dir / "full.png").string() + "\nadvance 0.1\ndump\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("drive: line 2: could not write " + (dir / "full.png").string()),
            std::string::npos)
      << r.err;
  EXPECT_EQ(jsonLines(r.out).size(), 1u);  // the lines after it still ran
}

}  // namespace
}  // namespace fc::test

// The drive mode of the real program: commands on standard input, JSON on standard output,
// the settings file in the data folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/debug.h"
#include "platform/system/sqlite_settings_store.h"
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

std::vector<nlohmann::json> jsonLines(const std::string& out) {
  std::vector<nlohmann::json> v;
  std::istringstream ss(out);
  for (std::string line; std::getline(ss, line);) v.push_back(nlohmann::json::parse(line));
  return v;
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

}  // namespace
}  // namespace fc::test

// The chapter hub through the real program's drive mode on the fixture chapters and a data
// folder of its own: the name entry on the second opening, a chapter started from its card and
// resumed there, the list dragged and wheeled, and no analytics event written while consent is
// withdrawn.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/debug.h"
#include "platform/system/sqlite_settings_store.h"
#include "support/drive_dumps.h"
#include "support/process.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

const std::string kHub = "Canvas/LevelSelectionPanel/";
const std::string kCard1 = kHub + "ChapterList/Content/Chapter1/";

class HubDrive : public ::testing::Test {
 protected:
  // Past the consent popup (given at an earlier start) to the first-run screens, then commands;
  // `before` runs ahead of the first frame.
  std::vector<nlohmann::json> drive(const std::string& commands, const std::string& before = "") {
    ProcessResult r = runProgram(FC_CHAPTERS_BIN,
                                 {"drive", "--data-dir", dir.path().string(), "--assets",
                                  std::string(FC_FIXTURES_DIR) + "/story"},
                                 before + "set-int GDRPEnable 1\nadvance 1\n" + commands);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("drive: line"), std::string::npos) << r.err;
    return jsonLines(r.out);
  }
  static bool shows(const nlohmann::json& dump, const std::string& path) {
    for (const auto& t : dump["texts"])
      if (t["path"].get<std::string>().rfind(path, 0) == 0) return true;
    for (const auto& i : dump["images"])
      if (i["path"].get<std::string>().rfind(path, 0) == 0) return true;
    return false;
  }
  std::int32_t storedInt(const char* key) {
    Debug quiet;
    quiet.setEcho(false);
    return SqliteSettingsStore(dir.path(), quiet).getInt(key, -1);
  }
  ScratchDir dir;
};

TEST_F(HubDrive, TheSecondOpeningAsksForTheNameAndAChapterFromItsCardResumesThere) {
  auto d = drive(
      "call MenuManager PushMenu:LevelSelection\nadvance 0.5\ndump\n"  // 0: what's new
      "click " +
      kHub +
      "WhatsNewPopup/Window/OkButton\nadvance 2\ndump\n"               // 1: nothing asked
      "call MenuManager PushMenu:LevelSelection\nadvance 0.9\ndump\n"  // 2: not yet
      "advance 0.2\ndump\n"                                            // 3: the name entry
      "set-text IsPlayerNameSet True\n"
      "call MenuManager PushMenu:LevelSelection\nadvance 0.5\n"
      "click " +
      kCard1 +
      "PlayButton\nadvance 3\n"
      "tap 540 300\nadvance 3\ntap 540 300\nadvance 3\ndump\n"  // 4: reading chapter 1
      "back\nadvance 0.5\ndump\n"                               // 5: back on the hub
      "click " +
      kCard1 +
      "PlayButton\nadvance 3\ndump\n"  // 6: resumed
      "back\nadvance 0.5\n"
      "drag 916 1580 916 700 0.4\nadvance 2\n"  // from chapter 3's play button: no start
      "wheel 540 1000 -2\nadvance 1\ndump\n");  // 7: scrolled
  ASSERT_EQ(d.size(), 8u);
  EXPECT_EQ(d[0]["currentState"], "LevelSelection");
  EXPECT_TRUE(shows(d[0], kHub + "WhatsNewPopup/Window/Title"));
  EXPECT_FALSE(shows(d[1], kHub + "WhatsNewPopup/Window/Title"));
  EXPECT_EQ(d[1]["currentState"], "LevelSelection");
  EXPECT_EQ(d[2]["currentState"], "LevelSelection");
  EXPECT_EQ(d[3]["currentState"], "SetNameScreen");
  EXPECT_EQ(d[4]["currentState"], "GameplayScreen");
  EXPECT_EQ(d[4]["currentLevelID"], 1);
  const int reading = d[4]["lineNum"].get<int>() - 1;
  EXPECT_GT(reading, 0);
  EXPECT_EQ(d[5]["currentState"], "LevelSelection");
  EXPECT_EQ(d[6]["currentState"], "GameplayScreen");
  EXPECT_EQ(d[6]["lineNum"].get<int>() - 1, reading);
  EXPECT_EQ(d[7]["currentState"], "LevelSelection");
  EXPECT_EQ(storedInt("CurrentSavedLevel"), 1);
  EXPECT_EQ(storedInt("CurrentLineNumber"), reading);
  EXPECT_EQ(storedInt("UpdateNewLevelInfo15"), 1);
}

TEST_F(HubDrive, NoEventIsWrittenWhileConsentIsWithdrawnAndTheButtonOpensTheConsentPopup) {
  auto d = drive(
      "call MenuManager PushMenu:LevelSelection\nadvance 0.5\n"
      "click " +
          kCard1 +
          "PlayButton\nadvance 3\ntap 540 300\nadvance 3\n"
          "back\nadvance 0.5\n"
          "click " +
          kHub + "BottomBar/PrivacyButton\nadvance 0.5\ndump\n",
      "set-int IsConsentWithDraw 1\nset-text IsPlayerNameSet True\n");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["currentState"], "GDPRPopup");
  // The events file holds the app's activation (the service start-up's, not an analytics
  // event) and nothing else: no "Home", no chapter started, no pause.
  std::istringstream events(dir.read("events.jsonl"));
  for (std::string line; std::getline(events, line);)
    EXPECT_EQ(nlohmann::json::parse(line)["name"], "activate_app") << line;
}

}  // namespace
}  // namespace fc::test

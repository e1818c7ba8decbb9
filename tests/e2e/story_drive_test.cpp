// The story through the real program's drive mode on the fixture chapters: what a chapter must
// do from its script to its end, read back from the dumps and the settings file.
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

class StoryDrive : public ::testing::Test {
 protected:
  // Runs the commands; one JSON object per dump.
  std::vector<nlohmann::json> drive(const std::string& commands,
                                    std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"drive", "--data-dir", dir.path().string(), "--assets",
                                  std::string(FC_FIXTURES_DIR) + "/story"};
    args.insert(args.end(), extra.begin(), extra.end());
    // Consent given: the startup scene hands over to the main scene after its 0.5 s.
    ProcessResult r =
        runProgram(FC_CHAPTERS_BIN, args, "set-int GDRPEnable 1\nadvance 1\n" + commands);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    err = r.err;
    return jsonLines(r.out);
  }
  static std::string text(const nlohmann::json& dump, const std::string& suffix) {
    for (const auto& t : dump["texts"]) {
      const std::string path = t["path"];
      if (path.size() >= suffix.size() &&
          path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        return t["text"];
    }
    return "(none)";
  }
  static std::string sprite(const nlohmann::json& dump, const std::string& path) {
    for (const auto& i : dump["images"])
      if (i["path"] == path) return i["sprite"];
    return "(none)";
  }
  std::int32_t storedInt(const char* key) {
    Debug quiet;
    quiet.setEcho(false);
    return SqliteSettingsStore(dir.path(), quiet).getInt(key, -1);
  }
  std::string storedText(const char* key) {
    Debug quiet;
    quiet.setEcho(false);
    return SqliteSettingsStore(dir.path(), quiet).getText(key, "(none)");
  }
  ScratchDir dir;
  std::string err;
};

const std::string kRead = "tap\nadvance 3\n";  // a tap, and time for the line to be typed

std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST_F(StoryDrive, AChapterFromItsScript) {
  auto d = drive(
      "call DialogueParser StartChapter:1\nadvance 0.1\ndump\n"  // 0: typing line 0
      "tap\nadvance 0.1\ndump\n"                                 // 1: the tap is refused
      "advance 3\n" +
      times(kRead, 4) + "dump\n"  // 2: line 4
      + kRead + "dump\n"          // 3: one tap plays BG, two sounds and a speech line
      + kRead + "dump\n"          // 4: a jump to "ten"
      + kRead + "dump\n"          // 5: the line after it
      + times(kRead, 7) +
      "dump\n"                                                   // 6: line 17
      "back\nadvance 0.2\ndump\n"                                // 7: left
      "call DialogueParser StartChapter:1\nadvance 3\ndump\n");  // 8: resumed
  ASSERT_EQ(d.size(), 9u);
  EXPECT_EQ(d[0]["currentState"], "GameplayScreen");
  EXPECT_EQ(d[0]["lineNum"], 1);
  EXPECT_EQ(d[0]["isTyping"], true);
  EXPECT_EQ(d[1]["lineNum"], 1);
  EXPECT_EQ(d[2]["lineNum"], 5);
  EXPECT_EQ(d[3]["lineNum"], 9);
  EXPECT_EQ(sprite(d[3], "Canvas/GamePlayPanel/Background"), "Backgrounds/3");
  EXPECT_EQ(text(d[3], "NameText"), "Dad");
  EXPECT_EQ(d[4]["lineNum"], 10);
  EXPECT_NE(err.find("Parsing Line - Expression Character etc"), std::string::npos);
  EXPECT_EQ(text(d[5], "DialogueText"), "The café smells of cinnamon, exactly as it always did.");
  EXPECT_EQ(d[6]["lineNum"], 18);
  EXPECT_EQ(d[7]["currentState"], "LevelSelection");
  EXPECT_EQ(d[8]["lineNum"], 18);
  EXPECT_EQ(text(d[8], "DialogueText"),
            "Is this where a man can get a coffee that tastes of the sea?");
  EXPECT_EQ(storedInt("CurrentLineNumber"), 17);
  EXPECT_EQ(storedInt("CurrentSavedLevel"), 1);
}

TEST_F(StoryDrive, TheBreakAfterLine30ShowsThreeSecondsAndPlaysTheNextLineWithoutATap) {
  auto d = drive(
      "advance 3\n"
      "tap\nadvance 0.5\ndump\n"  // line 29: the break begins
      "advance 2.3\ndump\n"       // still on
      "advance 0.3\ndump\n",      // line 30, without a tap
      {"--warp", "1:28"});
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0]["lineNum"], 30);
  EXPECT_EQ(d[0]["isAnimationPlaying"], true);
  EXPECT_EQ(sprite(d[0], "Canvas/GamePlayPanel/BreakOverlay"), "Ui/BreakOverlay");
  EXPECT_EQ(d[1]["lineNum"], 30);
  EXPECT_EQ(d[2]["lineNum"], 31);
  EXPECT_EQ(d[2]["isAnimationPlaying"], false);
  EXPECT_EQ(sprite(d[2], "Canvas/GamePlayPanel/BreakOverlay"), "(none)");
}

TEST_F(StoryDrive, Chapter5AfterTheFunfairOpensAtLine43) {
  auto d =
      drive("set-int Chapter4LastChoice 2\ncall DialogueParser StartChapter:5\nadvance 3\ndump\n");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["lineNum"], 44);
  EXPECT_EQ(text(d[0], "DialogueText"), "The funfair opening of chapter five.");
}

TEST_F(StoryDrive, TheEndLineUnlocksStoresTheNextChapterAndOpensTheChapterComplete) {
  auto d = drive("call DialogueParser StartChapter:3\nadvance 3\n" + kRead + "dump\n");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["currentState"], "LevelCompletePanels");
  EXPECT_EQ(text(d[0], "Card/Title"), "Chapter 3 complete!");
  EXPECT_EQ(storedText("IsChapter4Locked"), "False");
  EXPECT_EQ(storedInt("CurrentSavedLevel"), 4);
  EXPECT_EQ(storedInt("CurrentLineNumber"), 0);
}

}  // namespace
}  // namespace fc::test

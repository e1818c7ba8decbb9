// The first start of the real program through its drive mode, from an empty data folder, and
// withdrawing consent and starting again: read back from the dumps, the settings file and the
// events file.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/debug.h"
#include "platform/system/sqlite_settings_store.h"
#include "support/drive_dumps.h"
#include "support/process.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

class FirstStart : public ::testing::Test {
 protected:
  std::vector<nlohmann::json> drive(const std::string& commands) {
    ProcessResult r =
        runProgram(FC_CHAPTERS_BIN, {"drive", "--data-dir", dir.path().string()}, commands);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    err = r.err;
    return jsonLines(r.out);
  }
  static std::string text(const nlohmann::json& dump, const std::string& path) {
    for (const auto& t : dump["texts"])
      if (t["path"] == path) return t["text"];
    return "(none)";
  }
  std::string stored(const char* key) {
    Debug quiet;
    quiet.setEcho(false);
    SqliteSettingsStore s(dir.path(), quiet);
    return s.hasKey(key) ? (s.getText(key, "").empty() ? std::to_string(s.getInt(key, -1))
                                                       : s.getText(key, ""))
                         : "(none)";
  }
  // The events the game reported (the app's activations are not progress events).
  std::vector<std::string> events() {
    std::vector<std::string> v;
    std::ifstream in(dir / "events.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line);
      if (j["service"] == "analytics") v.push_back(j["name"]);
    }
    return v;
  }
  ScratchDir dir;
  std::string err;
};

// A tap, then time for the next line to be typed.
const std::string kNext = "tap\nadvance 4\n";

TEST_F(FirstStart, ConsentThenLanguageSynopsisAndTutorialUpToTheChapterList) {
  const std::string popup = "Canvas/GDPRPopup/Window/";
  const std::string tut = "Canvas/TutorialPanel/";
  auto d = drive("advance 3\ndump\nclick " + popup + "AfterOk\ntap\nadvance 3\ndump\n" + "click " +
                 popup + "AcceptRow/AcceptButton\nadvance 0.1\n" +  // accept
                 "click " + popup + "AfterOk\nadvance 1\ndump\n" +  // OK
                 "click Canvas/LanguagesPanel/Card/LanguageFlipino\nadvance 12\ndump\n" +
                 "advance 9.5\ndump\n" +  // 20 s after typing began: the tutorial
                 "advance 4\n" + kNext + kNext + kNext + "advance 3\n" + "click " + tut +
                 "DressupActivity/Dress1\nadvance 3\n" + "click " + tut +
                 "DressQuestion/LooksGoodButton\nadvance 4\n" + "tap\nadvance 0.3\ntype " + tut +
                 "EnterNamePanel/Field Maria Clara\n" + "click " + tut +
                 "EnterNamePanel/DoneButton\nadvance 4\n" + "tap\nadvance 0.5\nclick " + tut +
                 "UnderstandPopup/Window/AcceptButton\nadvance 4\n" + "tap\nadvance 1.5\ndump\n");
  ASSERT_EQ(d.size(), 6u) << err;
  // Nothing but the popup until accept and OK; OK before accept is refused.
  for (int i : {0, 1}) {
    EXPECT_EQ(d[i]["scene"], "Startup") << i;
    EXPECT_EQ(text(d[i], popup + "Title"), "Your privacy") << i;
    EXPECT_EQ(d[i]["navigationStack"], nlohmann::json::array()) << i;
  }
  EXPECT_NE(err.find("is hidden or not interactable"), std::string::npos) << err;
  EXPECT_EQ(d[2]["currentState"], "LanguagesPanel");
  EXPECT_EQ(d[3]["currentState"], "SynopsisPanel");
  const std::string synopsis = text(d[3], "Canvas/SynopsisPanel/Panel/TypingText");
  EXPECT_EQ(synopsis.rfind("Umuwi si Kate sa Wrenhaven", 0), 0u) << synopsis;
  EXPECT_NE(synopsis.find("Puso niya."), std::string::npos) << synopsis;
  EXPECT_EQ(d[4]["currentState"], "TutorialPanels");
  EXPECT_EQ(d[5]["currentState"], "LevelSelection");
  EXPECT_EQ(d[5]["navigationStack"],
            nlohmann::json({"LoadingPanel", "LanguagesPanel", "SynopsisPanel", "TutorialPanels",
                            "LevelSelection"}));
  EXPECT_EQ(stored("CurrentLanguage"), "Flipino");
  EXPECT_EQ(stored("IsFirstPlay"), "False");
  EXPECT_EQ(stored("GDRPEnable"), "1");
  EXPECT_EQ(stored("TutorialPlayed"), "1");
  EXPECT_EQ(stored("Player_Name"), "Maria Clara");
  EXPECT_EQ(stored("IsPlayerNameSet"), "True");
  EXPECT_EQ(events(),
            (std::vector<std::string>{"Language_Selection", "Language_Selection_Flipino",
                                      "Synopsis", "TutorialStart", "TutorialComplete", "Home"}));
}

TEST_F(FirstStart, AfterWithdrawingAndRestartingTheConsentPopupReturnsAndNothingIsReported) {
  // A returning player on the chapter list withdraws consent (the data-collection button
  // opens the opt-out popup) and confirms.
  auto first = drive(
      "set-int GDRPEnable 1\nset-text IsFirstPlay False\nset-int TutorialPlayed 1\nadvance 1\n"
      "click Canvas/SynopsisPanel/SkipButton\nadvance 0.5\n"
      "call MenuManager PushMenu:OptOutPopup\nadvance 0.5\n"
      "click Canvas/OptOutPopup/Question/YesButton\nadvance 0.5\n"
      "click Canvas/OptOutPopup/Confirmed/OkayButton\nadvance 0.5\ndump\n");
  ASSERT_EQ(first.size(), 1u) << err;
  EXPECT_EQ(first[0]["currentState"], "LevelSelection");
  EXPECT_EQ(stored("GDRPEnable"), "0");
  EXPECT_EQ(stored("IsConsentWithDraw"), "1");
  EXPECT_NE(err.find("Value :1"), std::string::npos);
  const std::size_t before = events().size();

  // The next start: the consent popup, then the language screen again, and no event.
  const std::string popup = "Canvas/GDPRPopup/Window/";
  auto again = drive("advance 2\ndump\nclick " + popup + "AcceptRow/AcceptButton\nadvance 0.1\n" +
                     "click " + popup + "AfterOk\nadvance 1\ndump\n" +
                     "click Canvas/LanguagesPanel/Card/LanguageItalian\nadvance 2\ndump\n");
  ASSERT_EQ(again.size(), 3u) << err;
  EXPECT_EQ(again[0]["scene"], "Startup");
  EXPECT_EQ(text(again[0], popup + "Title"), "Your privacy");
  EXPECT_EQ(again[1]["currentState"], "LanguagesPanel");
  EXPECT_EQ(again[2]["currentState"], "SynopsisPanel");
  EXPECT_EQ(stored("GDRPEnable"), "1");
  EXPECT_EQ(stored("IsConsentWithDraw"), "1");
  EXPECT_EQ(events().size(), before);

  // Consent given again through the data-collection button (the consent popup screen).
  const std::string screen = "Canvas/GDRPPopupCallbacks/Window/";
  drive("advance 1\ncall MenuManager PushMenu:GDPRPopup\nadvance 0.5\nclick " + screen +
        "AcceptRow/AcceptButton\nadvance 0.1\nclick " + screen + "AfterOk\nadvance 0.5\n" +
        "call MenuManager PushMenu:LanguagesPanel\nadvance 0.5\n");
  EXPECT_EQ(stored("IsConsentWithDraw"), "0");
  ASSERT_GT(events().size(), before);
  EXPECT_EQ(events().back(), "Language_Selection");
}

}  // namespace
}  // namespace fc::test

// The author's playthrough on the small generated story: a clean story plays to every end
// through the real screens with the openings its answers choose; each fault of a table is
// reported at its line, with the exit code; a screen of the way to a chapter and back that is
// broken in its layout is named where the player gets stuck, without a hang. The shipped story
// is played by ctest's story.Autoplay.
#include "game/autoplay.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/case_name.h"
#include "support/story_builder.h"

namespace fc::test {
namespace {

// Plays a generated story from its own folder through autoplay() or runAutoplayMode() and checks
// the returned records, or the printed report and exit code. Changes to the story's lines are made
// in memory and need a write() before the play; editLayout() works on the files in the folder and
// so comes after it. A result holds a ChapterPlay for each chapter played, and one with chapter 0
// when the first start had a problem. Lines count from 0 in these records and in the story
// builder, but from 1 in the printed texts.
AutoplayOptions on(const Story& story, int first = 1, int last = 15) {
  AutoplayOptions o;
  o.assetsRoot = story.root.path();
  o.firstChapter = first;
  o.lastChapter = last;
  return o;
}

// Puts a problem on a line of its own as "file:line: message", the line moved from counting at 0
// to counting at 1: index 11 prints as 12. A problem that belongs to no line carries -1 and prints
// as 0. Some tests search this text, so its format is part of what they check.
std::string problems(const AutoplayResult& r) {
  std::string s;
  for (const ChapterPlay& c : r.chapters)
    for (const ChapterPlay::Problem& p : c.problems)
      s += c.file + ":" + std::to_string(p.line + 1) + ": " + p.message + "\n";
  return s;
}

// Takes 15 chapters in two languages, hence 30 records: English at 0 to 14, Chinese at 15 to 29.
// The later loops index by that order, so the size is asserted before anything else.
TEST(Autoplay, ACleanStoryPlaysToEveryEndInEveryLanguage) {
  Story story(true);
  story.write();
  const AutoplayResult r = autoplay(on(story));
  ASSERT_EQ(r.chapters.size(), 30u);
  EXPECT_TRUE(r.ok()) << problems(r);
  EXPECT_EQ(r.languages, (std::vector<std::string>{"English", "Chinese"}));
  for (const ChapterPlay& c : r.chapters) {
    EXPECT_TRUE(c.ended) << c.language << " " << c.chapter;
    // (Michael's ending of chapter 15 has no choice of its own.)
    ASSERT_EQ(c.answers.size(), c.chapter == 15 && c.reached[301] ? 0u : 2u)
        << c.language << " " << c.chapter;
    if (c.chapter == 3) {
      // The branch each answer left out: three lines after "Wave at him", two after the other.
      const int skipped = (c.answers[0].index == 0 ? 2 : 3) + (c.answers[1].index == 0 ? 2 : 3);
      // Answering the first choice with index 0 and the second with index 1 leaves out 2 + 3 = 5
      // lines, so 75 of the 80 must be reached.
      EXPECT_EQ(c.linesReached(), 80 - skipped);
    }
  }
  // Chapter 5 opens as chapter 4 was answered, chapter 15 as chapter 14.
  for (std::size_t i = 0; i < r.chapters.size(); ++i) {
    // The records follow in chapter order within a language, so the one before chapter 5 or 15 is
    // chapter 4 or 14 of the same language. Neither can be the first record, so i - 1 stays in
    // range.
    const ChapterPlay& c = r.chapters[i];
    if (c.chapter != 5 && c.chapter != 15) continue;
    const ChapterPlay& before = r.chapters[i - 1];
    const bool second = before.answers[0].index == 1;
    const std::size_t opening = c.chapter == 5 ? 43 : 301;
    EXPECT_EQ(c.reached[0], !second) << c.language << " " << c.chapter;
    EXPECT_EQ(c.reached[opening], second) << c.language << " " << c.chapter;
  }
  // The same seed takes the same answers in every language.
  for (std::size_t i = 0; i < 15; ++i) {
    // The record 15 places on is the same chapter in the second language. The sizes are asserted
    // equal first because the loop below indexes both lists by the length of one.
    const auto& a = r.chapters[i].answers;
    const auto& b = r.chapters[i + 15].answers;
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k].index, b[k].index);
  }
}

// Chapter 15 needs to know how chapter 14 was answered, which was not played here. The seed
// decides it, and the record keeps that decision as an extra first answer in front of those given
// inside the chapter.
TEST(Autoplay, AChapterPlayedAloneOpensAsTheSeedAnsweredTheChapterBefore) {
  Story story(false);
  story.write();
  // Collects which ending each seed led to. Without the check of its size at the end, a play that
  // opened the same way for all six seeds would still pass the loop.
  std::set<bool> seen;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    AutoplayOptions o = on(story, 15, 15);
    o.seed = seed;
    const AutoplayResult r = autoplay(o);
    ASSERT_EQ(r.chapters.size(), 1u);
    EXPECT_TRUE(r.ok()) << problems(r);
    const ChapterPlay& c = r.chapters[0];
    ASSERT_FALSE(c.answers.empty());
    EXPECT_EQ(c.answers[0].line, -1);  // the opening, as after chapter 14
    EXPECT_EQ(c.reached[301], c.answers[0].index == 1);
    seen.insert(c.reached[301]);
  }
  EXPECT_EQ(seen.size(), 2u);  // both endings among the seeds
}

// One way to break a script and the problem it must lead to. The label has to be on a line that no
// answer can skip, otherwise the seed in use might play past it and report nothing.
struct Fault {
  const char* name;
  int chapter;
  const char* label;   // the line broken, on every path through the chapter
  // A label in braces is replaced by its line number counted from 0, the same count jumps and
  // answers use. "AutoJump;{filler}" put at filler therefore jumps to itself.
  const char* text;    // its new text ("{label}": that line's number)
  const char* says;    // a part of the problem
  // Rows leave this out unless the problem has no line: the script that does not load sets it to
  // false, as its chapter does not start at all.
  bool atLine = true;  // the problem names the broken line (else no line)
};

// Each row replaces one line of chapter 3 and leaves the number of lines as it was, so the other
// labels keep their places. The quoted "logged" texts are messages the game itself writes while it
// plays, so a change to such a message in the game has to be made here too.
const Fault kFaults[] = {
    {"AnErrorLoggedWhenPlayed", 3, "beep", "Sound;OneShot;10",
     "logged \"Parsing Line - Expression Character etc\""},
    {"ABackgroundMissingFromTheLevelData", 3, "bg2", "BG;9",
     "logged \"Bg not Found giving first one in chapter\""},
    {"AChoiceWithoutAnswers", 3, "filler", "Options",
     "logged \"A choice with no answers: the story goes on at the next tap\""},
    {"AJumpToItself", 3, "filler", "AutoJump;{filler}",
     "logged \"Parsing Line - Expression Character etc\""},
    {"NoEndLine", 3, "end", "Kate;Bye.;1;L;Dialogue", "the story ran past the last line"},
    {"TheEndOfAnotherChapter", 3, "end", "EndChapter;4", "the end line completes chapter 4"},
    {"AScriptNameShown", 3, "mark", "Mark;Morning Katie my friend.;2;R;Dialogue",
     "shows 'Katie' where the player's name (Anna) belongs"},
    {"AScriptNameInAnAnswer", 3, "choice1", "Options;Hug Kate:line,{b1};Walk away:line,{c1}",
     "the answer 'Hug Kate' shows 'Kate'"},
    {"AScriptThatDoesNotLoad", 3, "narration", "System;Hello", "the chapter does not start", false},
};

// Carries no state: the tests take all they need from the Fault parameter and build a story of
// their own.
class AutoplayFault : public ::testing::TestWithParam<Fault> {};

TEST_P(AutoplayFault, IsReportedAtItsLine) {
  const Fault& f = GetParam();
  Story story(false);
  // Looked up before the line is replaced and kept for the comparison at the end, since this is
  // both the place to break and the place the problem must name.
  const int at = story.at(f.chapter, f.label);
  story.lines(f.chapter)[static_cast<std::size_t>(at)] = story.resolve(f.chapter, f.text);
  story.write();
  // Plays the broken chapter alone, so the one record at index 0 is the one to examine.
  const AutoplayResult r = autoplay(on(story, f.chapter, f.chapter));
  ASSERT_EQ(r.chapters.size(), 1u);
  EXPECT_FALSE(r.ok());
  const ChapterPlay& c = r.chapters[0];
  // Looks for the expected problem among all of the chapter, because one broken line may lead to
  // more than one. The test does not demand that it is the first or the sole one.
  auto p = std::find_if(c.problems.begin(), c.problems.end(), [&](const ChapterPlay::Problem& q) {
    return q.message.find(f.says) != std::string::npos;
  });
  ASSERT_NE(p, c.problems.end()) << problems(r);
  EXPECT_EQ(p->line, f.atLine ? at : -1) << problems(r);
}

// The last argument supplies the part of the test's name that tells the cases apart.
INSTANTIATE_TEST_SUITE_P(Faults, AutoplayFault, ::testing::ValuesIn(kFaults), CaseName());

// "System;Hello" has two fields where a speech line needs five. The table above checks that the
// chapter is reported as not starting, without a line; here the loader's own complaint about the
// same text must be passed on with its file and line.
TEST(Autoplay, AScriptThatDoesNotLoadIsNamedByTheLoadersLine) {
  Story story(false);
  story.lines(3)[static_cast<std::size_t>(story.at(3, "narration"))] = "System;Hello";
  story.write();
  // Chapter 4 is played as well to show that a script which fails to load does not end the whole
  // run.
  const AutoplayResult r = autoplay(on(story, 3, 4));
  ASSERT_EQ(r.chapters.size(), 2u);
  const std::string all = problems(r);
  EXPECT_NE(all.find(story.script(3) + ":" + std::to_string(story.at(3, "narration") + 1) +
                     ": a speech line needs 5 fields"),
            std::string::npos)
      << all;
  EXPECT_TRUE(r.chapters[1].ended && r.chapters[1].problems.empty()) << all;  // the next one plays
}

// Checks the command from outside: 0 for a clean play, 1 when problems were found, 2 when the
// arguments are unusable. The last parameter tells whether the output goes to a terminal.
TEST(Autoplay, TheCommandReportsEachChapterAndExitsByWhatItFound) {
  Story story(false);
  story.write();
  const std::vector<std::string> args{"--assets", story.root.path().string(), "--chapters", "1-2"};
  std::ostringstream out, err;
  EXPECT_EQ(runAutoplayMode(args, out, err, false), 0) << out.str() << err.str();
  // Without a terminal there must be no progress line, which would show up as carriage returns in
  // a saved log.
  EXPECT_EQ(out.str().find('\r'), std::string::npos);
  // Searching backwards from position 0 can match nowhere but at the very start, so this asks
  // whether the output begins with the text.
  EXPECT_EQ(out.str().rfind("English chapter 1 (seed 1): ended, ", 0), 0u) << out.str();
  EXPECT_NE(out.str().find("\nEnglish chapter 2 (seed 1): ended, "), std::string::npos);
  EXPECT_NE(out.str().find("autoplay: 2 chapters played (English), 2 ended, 0 problems"),
            std::string::npos);

  std::ostringstream onTerminal;
  EXPECT_EQ(runAutoplayMode(args, onTerminal, err, true), 0);
  // The carriage return and the escape sequence go back to the start of the line and clear it, so
  // each progress message replaces the one before.
  EXPECT_NE(onTerminal.str().find("\r\x1b[KEnglish: chapter 2 of 2 (seed 1)..."),
            std::string::npos);

  // The story is already on disk, so the changed line takes effect through a second write(). The
  // same arguments then give 1 in place of 0.
  story.lines(2)[static_cast<std::size_t>(story.at(2, "beep"))] = "Sound;OneShot;10";
  story.write();
  std::ostringstream broken;
  EXPECT_EQ(runAutoplayMode(args, broken, err, false), 1);
  EXPECT_NE(
      broken.str().find("\n  " + story.script(2) + ":" + std::to_string(story.at(2, "beep") + 1) +
                        ": logged \"Parsing Line - Expression Character etc\"\n"),
      std::string::npos)
      << broken.str();

  // A range that runs backwards, a chapter below 1, an unknown language, an option without its
  // value, no runs at all and a folder that does not exist: each must give 2, so that a script
  // calling the command can tell misuse from a faulty story.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--chapters", "9-3"},
        {"--chapters", "0"},
        {"--language", "Klingon"},
        {"--seed"},
        {"--runs", "0"},
        {"--assets", (story.root.path() / "nowhere").string()}}) {
    std::ostringstream o, e;
    EXPECT_EQ(runAutoplayMode(bad, o, e, false), 2) << bad[0];
  }
}

TEST(Autoplay, RunsOfSeveralSeedsListTheLinesNoneReachedAndWhy) {
  Story story(false);
  story.write();
  // Eight seeds reach every line of the chapter.
  AutoplayOptions o = on(story, 3, 3);
  // Gives one record for each of eight seeds in a row, all of the same chapter.
  o.runs = 8;
  const AutoplayResult r = autoplay(o);
  ASSERT_EQ(r.chapters.size(), 8u);
  // Marks a line once any of the eight seeds has reached it, so a line still false at the end was
  // missed by all of them.
  std::vector<bool> all(80, false);
  for (const ChapterPlay& c : r.chapters)
    for (std::size_t i = 0; i < 80; ++i) all[i] = all[i] || c.reached[i];
  EXPECT_EQ(std::count(all.begin(), all.end(), false), 0);
  // Two seeds in a row that answer the first choice alike leave its other branch out: the
  // listing names it and the answer that leads there.
  std::size_t s = 0;
  // Compares neighbours, as the command below can run only seeds that follow each other. If the
  // first answers were 0, 1, 1, the loop would stop at s = 1. Both bounds are needed: the loop may
  // run to the last record, and the assertion then fails before that index is used.
  while (s + 1 < r.chapters.size() &&
         r.chapters[s].answers[0].index != r.chapters[s + 1].answers[0].index)
    ++s;
  ASSERT_LT(s + 1, r.chapters.size());
  const bool waved = r.chapters[s].answers[0].index == 0;
  std::ostringstream out, err;
  // Plays the pair found above again through the command. The exit code must be 0: lines that no
  // seed reached are listed but are not a problem.
  ASSERT_EQ(runAutoplayMode({"--assets", story.root.path().string(), "--chapters", "3", "--seed",
                             std::to_string(r.chapters[s].seed), "--runs", "2"},
                            out, err, false),
            0);
  const std::string seeds =
      std::to_string(r.chapters[s].seed) + " to " + std::to_string(r.chapters[s].seed + 1);
  const int from = story.at(3, waved ? "c1" : "b1");
  EXPECT_NE(
      out.str().find(story.script(3) + ":" + std::to_string(from + 1) + ": not reached by seeds " +
                     seeds + " (to line " + std::to_string(from + (waved ? 2 : 3)) +
                     "): the branch of the answer \"" + (waved ? "Walk away" : "Wave at him") +
                     "\" at line " + std::to_string(story.at(3, "choice1") + 1) + ", never picked"),
      std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("coverage: English "), std::string::npos) << out.str();
}

// The story on a copy of the real layouts with one element of one layout changed: `path` names
// it from the layout's root object ("LevelSelectionPanel/RateUsPopup/Window/CloseButton").
void editLayout(Story& story, const std::string& file, const std::string& path,
                const std::function<void(nlohmann::json& siblings, std::size_t at)>& edit) {
  const fs::path layouts = story.root.path() / "layouts";
  // The folder starts as a link, and writing through it would change the real layouts. Removing
  // the link leaves its target alone, and a full copy takes its place. A second edit of the same
  // story finds a real folder and so keeps the first edit.
  if (fs::is_symlink(layouts)) {
    fs::remove(layouts);
    fs::copy(fs::path(FC_SOURCE_DIR) / "assets/layouts", layouts, fs::copy_options::recursive);
  }
  const fs::path f = layouts / file;
  nlohmann::json j = nlohmann::json::parse(std::ifstream(f));
  nlohmann::json* siblings = nullptr;
  // Scene files hold a list of root objects, screen files a single one. Wrapping the single one in
  // a list lets the walk below start from siblings in both cases. The list holds a copy, so an
  // edit of a screen ends up in roots, not in j.
  nlohmann::json roots = nlohmann::json::array();
  if (j.contains("objects")) {
    siblings = &j["objects"];
  } else {
    roots.push_back(j);
    siblings = &roots;
  }
  std::size_t at = 0;
  // Goes through the path one name at a time; a missing slash makes the end of the path the end of
  // the name. For "A/B", of length 3, the names are 0 to 1 and 2 to 3, and from = 4 ends the loop.
  for (std::size_t from = 0, to = 0; from <= path.size(); from = to + 1) {
    to = std::min(path.find('/', from), path.size());
    // Steps down into the element found for the name before. An element without children gets an
    // empty entry here, and the search then ends in the assertion below.
    if (from > 0) siblings = &(*siblings)[at]["children"];
    const std::string name = path.substr(from, to - from);
    at = 0;
    while (at < siblings->size() && (*siblings)[at].value("name", "") != name) ++at;
    // A fatal assertion leaves this function but not the test that called it: the test goes on
    // with an unchanged layout and the failure recorded.
    ASSERT_LT(at, siblings->size()) << file << ": no " << name << " on the way to " << path;
  }
  // The edit gets the list and the position, not just the element, so that it can also take the
  // element out or put another beside it.
  edit(*siblings, at);
  std::ofstream(f) << (roots.empty() ? j : roots[0]).dump(1);
}

void unbind(nlohmann::json& siblings, std::size_t at) {
  // The button keeps its place and still takes presses, but nothing follows from them. Components
  // without the key are left as they are.
  for (nlohmann::json& c : siblings[at]["components"]) c.erase("onClick");
}
void remove(nlohmann::json& siblings, std::size_t at) {
  siblings.erase(at);
}
// A button of nothing laid over the element.
void cover(nlohmann::json& siblings, std::size_t at) {
  // Refers into the list that is about to grow. It is read while the new element is put together,
  // before the list can move in memory; it must not be used after that.
  const nlohmann::json& o = siblings[at];
  // Being last among the siblings puts the new button on top, so it gets the press meant for the
  // element.
  siblings.push_back(
      {{"name", "Sticker"},
       {"pos", o["pos"]},
       {"size", o["size"]},
       {"components", {{{"type", "Image"}, {"color", "#ffffff"}}, {{"type", "Button"}}}}});
}

struct ScreenFault {
  const char* name;
  const char* file;  // under layouts/
  const char* path;
  void (*edit)(nlohmann::json&, std::size_t);
  // Also decides what else is checked: for 0 there must be a single record, otherwise the chapters
  // before this one must be clean.
  int chapter;       // the play that reports it; 0: the first start
  const char* says;  // a part of the problem
};

// The expected texts stop short of the number of frames waited, which may vary. They do hold the
// screen's name, the wait in game time or the position pressed, so moving a button in a layout can
// change them.
const ScreenFault kScreenFaults[] = {
    {"AConsentOkThatDoesNothing", "Scenes/Startup.json", "Canvas/GDPRPopup/Window/AfterOk", unbind,
     0, "the language screen (LanguagesPanel) did not come (waited 30.0 s of game time, "},
    {"NoButtonForTheLanguage", "Screens/LanguagesPanel.json", "LanguagesPanel/Card/LanguageEnglish",
     remove, 0, "nothing to press for the language screen's English button"},
    {"ATutorialNameEntryWhoseDoneDoesNothing", "Screens/TutorialPanel.json",
     "TutorialPanel/EnterNamePanel/DoneButton", unbind, 0,
     "the tutorial did not hand over to the chapter hub within 180 s of game time (after the "
     "press on the tutorial's done button"},
    {"ATutorialThatDoesNotLoad", "Screens/TutorialPanel.json",
     "TutorialPanel/EnterNamePanel/DoneButton/Label", remove, 0,
     "the tutorial (TutorialPanels) did not come"},
    {"AWhatsNewPopupThatStays", "Screens/LevelSelectionPanel.json",
     "LevelSelectionPanel/WhatsNewPopup/Window/OkButton", unbind, 0,
     "the what's-new popup's closing did not come"},
    {"ACoveredPlayButton", "Screens/LevelSelectionPanel.json",
     "LevelSelectionPanel/ChapterList/Content/Chapter3/PlayButton", cover, 3,
     "the press on chapter 3's play button at (916, 1460) landed on "
     "Canvas/LevelSelectionPanel/ChapterList/Content/Chapter3/Sticker"},
    {"ARateUsPopupThatStays", "Screens/LevelSelectionPanel.json",
     "LevelSelectionPanel/RateUsPopup/Window/CloseButton", unbind, 2,
     "the rate-us popup's closing did not come"},
    {"NoWayHomeFromTheChapterCompleteScreen", "Screens/LevelCompletePanel.json",
     "LevelCompletePanel/Card/HomeButton", unbind, 1,
     "the chapter complete screen's home button did not come"},
};

class AutoplayScreenFault : public ::testing::TestWithParam<ScreenFault> {};

// Plays from chapter 1 even when the fault shows later, so that the chapters before it can prove
// that nothing else is wrong.
TEST_P(AutoplayScreenFault, IsNamedWhereThePlayerIsStuck) {
  const ScreenFault& f = GetParam();
  Story story(false);
  story.write();
  editLayout(story, f.file, f.path, f.edit);
  AutoplayOptions o = on(story, 1, 4);
  o.languages = {"English"};
  const AutoplayResult r = autoplay(o);
  EXPECT_FALSE(r.ok());
  auto c = std::find_if(r.chapters.begin(), r.chapters.end(),
                        [&](const ChapterPlay& p) { return p.chapter == f.chapter; });
  ASSERT_NE(c, r.chapters.end()) << problems(r);
  EXPECT_EQ(c->language, "English");
  EXPECT_EQ(c->seed, 1u);
  auto p = std::find_if(c->problems.begin(), c->problems.end(), [&](const ChapterPlay::Problem& q) {
    return q.message.find(f.says) != std::string::npos;
  });
  EXPECT_NE(p, c->problems.end()) << problems(r);
  if (f.chapter == 0) {
    // Stuck before the hub: no chapter is played.
    EXPECT_EQ(r.chapters.size(), 1u) << problems(r);
  } else {
    // Every chapter before it played cleanly.
    for (const ChapterPlay& before : r.chapters) {
      // A record with chapter 0 would be held to this as well, so a problem at the first start
      // also fails the case.
      if (before.chapter < f.chapter) {
        EXPECT_TRUE(before.ended && before.problems.empty()) << problems(r);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, AutoplayScreenFault, ::testing::ValuesIn(kScreenFaults),
                         CaseName());

// Reads the whole report of one failed wait. It is checked in pieces because the number of frames
// between them is not fixed.
TEST(Autoplay, AWaitThatFailsNamesTheScreenTheStepAndWhatTheGameShows) {
  Story story(false);
  story.write();
  editLayout(story, "Scenes/Startup.json", "Canvas/GDPRPopup/Window/AfterOk", unbind);
  std::ostringstream out, err;
  EXPECT_EQ(runAutoplayMode({"--assets", story.root.path().string(), "--language", "Italian"}, out,
                            err, false),
            1);
  EXPECT_NE(out.str().find("Italian first start (seed 1):\n  the language screen (LanguagesPanel) "
                           "did not come (waited 30.0 s of game time, "),
            std::string::npos)
      << out.str();
  EXPECT_NE(
      out.str().find(" frames, after the press on the consent popup's OK button at (540, 1367); "),
      std::string::npos)
      << out.str();
  // One broken button gives two problems: the screen that did not come, and the hub that is
  // therefore out of reach. The first start is not counted as a chapter, so the summary says 0
  // played.
  EXPECT_NE(
      out.str().find("the game shows LoadingPanel)\n  the game does not reach its chapter hub\n"),
      std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("autoplay: 0 chapters played (Italian), 0 ended, 2 problems"),
            std::string::npos)
      << out.str();
}

TEST(Autoplay, AfterAChapterThatCouldNotOpenTheNextIsRestartedFromItsRestartButton) {
  Story story(false);
  story.write();
  editLayout(story, "Screens/LevelSelectionPanel.json",
             "LevelSelectionPanel/ChapterList/Content/Chapter2/PlayButton", cover);
  AutoplayOptions o = on(story, 1, 4);
  o.languages = {"English"};
  const AutoplayResult r = autoplay(o);
  ASSERT_EQ(r.chapters.size(), 4u) << problems(r);
  // The covered button keeps chapter 2 from being played to its end, yet the run must go on with
  // the chapters behind it.
  EXPECT_FALSE(r.chapters[1].ended);
  // Chapter 2 is the one in progress, so chapters 3 and 4 offer only their restart buttons.
  for (std::size_t k : {0u, 2u, 3u})
    EXPECT_TRUE(r.chapters[k].ended && r.chapters[k].problems.empty())
        << r.chapters[k].chapter << ":\n"
        << problems(r);
}

TEST(Autoplay, ATutorialThatLosesTheNameIsReportedAndTheHubsNameEntryIsAnswered) {
  Story story(false);
  // Both chapters need a line that holds the player's name, or nothing in the play would show
  // which name is stored.
  for (int chapter : {1, 2})
    story.lines(chapter)[static_cast<std::size_t>(story.at(chapter, "mark"))] =
        "Mark;Morning Katie.;2;R;Dialogue";
  story.write();
  // The done button leaves the tutorial at once, storing nothing.
  editLayout(story, "Screens/TutorialPanel.json", "TutorialPanel/EnterNamePanel/DoneButton",
             [](nlohmann::json& siblings, std::size_t at) {
               // Changes what the button calls and leaves its other components alone, so the press
               // still works but leads out of the tutorial by another way.
               for (nlohmann::json& c : siblings[at]["components"])
                 if (c["type"] == "Button") c["onClick"] = "SkipBtnCallBack";
             });
  AutoplayOptions o = on(story, 1, 2);
  o.languages = {"English"};
  const AutoplayResult r = autoplay(o);
  // One record more than the two chapters asked for: a first start with a problem adds its own in
  // front, which moves chapters 1 and 2 to the places 1 and 2.
  ASSERT_EQ(r.chapters.size(), 3u) << problems(r);
  EXPECT_EQ(r.chapters[0].chapter, 0);
  ASSERT_EQ(r.chapters[0].problems.size(), 1u) << problems(r);
  EXPECT_EQ(r.chapters[0].problems[0].message,
            "the tutorial stored the name \"Kate\", not the typed \"Anna\"");
  // Chapter 1 is read under the default name; the hub asks for a name when chapter 1 is over,
  // and chapter 2 shows the one typed there.
  EXPECT_NE(problems(r).find(story.script(1) + ":" + std::to_string(story.at(1, "mark") + 1) +
                             ": shows 'Kate' where the player's name (Anna) belongs"),
            std::string::npos)
      << problems(r);
  EXPECT_TRUE(r.chapters[2].ended && r.chapters[2].problems.empty()) << problems(r);
}

}  // namespace
}  // namespace fc::test

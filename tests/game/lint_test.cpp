// The author's check: a small clean story (15 generated chapters on the real layouts, sprites
// and sounds, with level data of its own) has no finding; each broken line of a table of
// faults gives exactly one finding, naming the right file and line. The shipped story is
// checked clean by ctest's story.Lint.
#include "game/lint.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "support/case_name.h"
#include "support/story_builder.h"

namespace fc::test {
namespace {

// Breaks a generated story in one place, writes it to disk, lints the folder and checks the
// finding's file, line, wording and severity. Each row of the table holds a function that edits
// the Story in memory and returns the place where the finding is due, so it has to run before
// write(). The story builder counts lines from 0 and findings count from 1, hence the + 1 wherever
// a label gives the expected line. The last tests go through runLintMode() for the printed text
// and the exit codes.
std::string allFindings(const LintResult& r) {
  std::string s;
  for (const LintFinding& f : r.findings) s += f.text() + "\n";
  return s;
}

// The ground for the whole table: as the unbroken story gives nothing, a finding in a broken one
// comes from the edit. The count of 30 is 15 chapters in each of two languages, which also shows
// that the folders were really read.
TEST(Lint, ACleanStoryHasNoFinding) {
  Story story(true);
  story.write();
  const LintResult r = lintStory(story.root.path());
  EXPECT_EQ(r.findings.size(), 0u) << allFindings(r);
  EXPECT_EQ(r.scripts, 30);
  EXPECT_EQ(r.languages, (std::vector<std::string>{"English", "Chinese"}));
}

// The place where a finding is due. A file as a whole, such as one that is missing or a language's
// folder, has 0.
struct Where {
  std::string file;
  int line;  // from 1; 0: the file as a whole
};

// One way to break the story and the single finding that must follow. An edit that sets off a
// second rule fails its case, so it has to leave everything else valid.
struct Fault {
  const char* name;
  // Set for rows that break the translation. Rows that break English leave it false: a translation
  // left unchanged would then differ from English and could add a finding of its own.
  bool chinese;  // the story has a Chinese translation too
  // Does the edit and returns the expected place in one go, so both come from the same labels and
  // cannot drift apart when the generated story changes.
  std::function<Where(Story&)> breakIt;
  const char* says;
  // False stands for an error. The test compares it in both directions, so a warning that turns
  // into an error, or the reverse, fails the case.
  bool warning = false;
};

// Replaces the line `label` (+ offset) of chapter n with `text` ("{label}" resolved); the
// finding belongs to that line, or to the line `findAt` names.
std::function<Where(Story&)> replace(int n, const char* label, std::string text, int offset = 0,
                                     const char* findAt = nullptr, const char* folder = "English") {
  // Captures by copy because the function returned here is kept in the table and called long after
  // this one has ended. The text is owned by it; the labels are bare pointers, so they have to be
  // string literals.
  return [=](Story& s) {
    // The offset reaches a line that has no label, counted from one that has. The label is looked
    // up without the folder, as a translation has its lines in the same places as English.
    const int i = s.at(n, label) + offset;
    s.lines(n, folder)[static_cast<std::size_t>(i)] = s.resolve(n, text);
    // Some faults show elsewhere than where they are made: a lost jump at the end of one part is
    // found at the start of the part it runs into. The line named by findAt is then expected,
    // without the offset.
    return Where{s.script(n, folder), (findAt ? s.at(n, findAt) : i) + 1};
  };
}
std::function<Where(Story&)> replaceChinese(int n, const char* label, std::string text) {
  // Passes the default offset and no other place, just to get at the folder, which comes last.
  return replace(n, label, std::move(text), 0, nullptr, "Chinese");
}
// The same; the finding is about the whole chapter (line 1) or the language's folder.
std::function<Where(Story&)> replaceForChapter(int n, const char* label, std::string text) {
  return [=](Story& s) {
    // Builds the edit and runs it at once. The place it returns is dropped, since this finding is
    // about something absent from the chapter, which no single line can show.
    replace(n, label, text)(s);
    return Where{s.script(n), 1};
  };
}
std::function<Where(Story&)> replaceForFolder(int n, const char* label, std::string text) {
  return [=](Story& s) {
    replace(n, label, text)(s);
    return Where{fs::path(s.script(n)).parent_path().string(), 0};
  };
}

// Limits are tested just outside: the effect numbers run from 1 to 9, so 0 and 10 have rows. Texts
// follow the same idea with 191 letters in English and 91 in Chinese. The test compares a part of
// each message, so rewording one in the linter means changing its row. Rows build their lines with
// a lambda when the text needs computed numbers, an addition to the line as it is, or a change
// outside the scripts.
const Fault kFaults[] = {
    // What the loader stops at.
    {"TooFewFields", false, replace(3, "narration", "System;Hello"), "needs 5 fields"},
    {"NotANumber", false, replace(3, "bg2", "BG;two"), "is not a whole number"},
    {"KeywordInLowerCase", false, replace(3, "bg2", "bg;1"), "'BG'"},
    {"BlankLine", false, replace(3, "filler", ""), "blank line"},
    {"NotUtf8", false, replace(3, "filler", "Kate;Caf\xE9 time.;1;L;Dialogue"), "not UTF-8"},
    // The line kinds against the game's data.
    {"BackgroundNotInTheLevelData", false, replace(3, "bg2", "BG;9"),
     "not in chapter 3's level data"},
    {"PhoneScreenNotInTheLevelData", false, replace(3, "phone2", "Item;7"), "phone screen 7"},
    {"PhoneScreenNotANumber", false, replace(3, "phone2", "Item;seven"), "not a whole number"},
    {"MusicOutsideTheTable", false, replace(3, "music", "Sound;BGM;5"), "music table"},
    {"EffectOutOfRange", false, replace(3, "beep", "Sound;OneShot;10"), "outside 1 to 9"},
    {"EffectZero", false, replace(3, "beep", "Sound;OneShot;0"), "outside 1 to 9"},
    {"SoundOfNoKind", false, replace(3, "beep", "Sound;Music;1"), "Sound;BGM;N or Sound;OneShot;N"},
    {"DressOfAFolderName", false, replace(3, "dressEmma", "Dress;Mike;1"), "not a speaker"},
    {"DressWithoutASprite", false, replace(3, "dressEmma", "Dress;Emma;9"), "no dress 9 for Emma"},
    {"DressZero", false, replace(3, "dressEmma", "Dress;Emma;0"), "changes nothing"},
    {"AChoiceDressOnADressLine", false, replace(3, "dressKate", "Dress;Kate;5"), "dress choice's",
     true},
    {"UnknownAnimation", false, replace(3, "wrap", "Animation;Blink"), "plays nothing"},
    {"ClockWithoutATime", false, replace(3, "clock", "Animation;ClockAnimation;"),
     "without its time"},
    {"ClockSaysLater", false, replace(3, "clock", "Animation;ClockAnimation;Two hours later"),
     "adds \"Later\"", true},
    // Speech.
    {"UnknownSpeaker", false, replace(3, "kate", "Kat;Good morning.;1;C;Dialogue"),
     "not a speaker"},
    {"FaceOutOfRange", false, replace(3, "kate", "Kate;Good morning.;9;L;Dialogue"), "face 9"},
    {"NoSuchSide", false, replace(3, "kate", "Kate;Good morning.;1;X;Dialogue"), "side 'X'"},
    {"NoSuchBox", false, replace(3, "kate", "Kate;Good morning.;1;L;Bubble"), "box 'Bubble'"},
    {"NarrationWithAFace", false, replace(3, "narration", "System;Morning.;2;C;Speaker"),
     "narration is System;text;0;C;Speaker"},
    {"NarrationBoxForASpeaker", false, replace(3, "kate", "Kate;Good morning.;1;L;Speaker"),
     "only System narrates"},
    {"OnlyKateThinks", false, replace(3, "mark", "Mark;Morning.;2;R;Thinking"), "only Kate thinks"},
    {"ASemicolonInAText", false, replace(3, "kate", "Kate;Good morning.;1;L;Dialogue;"),
     "no ';' inside a text"},
    {"EmptyText", false, replace(3, "kate", "Kate;;1;L;Dialogue"), "empty text"},
    {"TextTooLong", false, replace(3, "kate", "Kate;" + std::string(191, 'a') + ";1;L;Dialogue"),
     "191 letters"},
    {"ChineseTextTooLong", true,
     replaceChinese(3, "kate", "Kate;" + std::string(91, 'a') + ";1;L;Dialogue"), "91 letters"},
    {"DoubleBlank", false, replace(3, "kate", "Kate;Good  morning.;1;L;Dialogue"), "two in a row",
     true},
    // The heroine's names.
    {"KatieBare", false, replace(3, "mark", "Mark;Morning Katie my friend.;2;R;Dialogue"),
     "'Katie' always has"},
    {"KatieByTheWrongSpeaker", false, replace(3, "kate", "Kate;Katie, wake up.;1;L;Dialogue"),
     "only Mark, Mom and Emma"},
    {"CharliesPossessive", false, replace(3, "narration", "Dad;Charlie's back.;1;C;Dialogue"),
     "'Charlie' stands alone"},
    {"CharlieByTheWrongSpeaker", false, replace(3, "mark", "Mark;Morning, Charlie.;2;R;Dialogue"),
     "only Dad calls her Charlie"},
    {"Charlene", false, replace(3, "narration", "Dad;Charlene!;1;C;Dialogue"),
     "never calls her Charlene"},
    {"KateInsideAWord", false, replace(3, "kate", "Kate;Two Kates.;1;L;Dialogue"),
     "inside a longer word"},
    {"KateWithAnEnding", false, replace(3, "kate", "Kate;Kate'in kitabı.;1;L;Dialogue"),
     "an ending after 'Kate'"},
    {"KateWithAnEndingAfterACurlyApostrophe", false,
     replace(3, "kate", "Kate;Kate\u2019e sor.;1;L;Dialogue"), "an ending after 'Kate'"},
    {"KatieInChinese", true, replaceChinese(3, "mark", "Mark;早上好，Katie，;2;R;Dialogue"),
     "not replaced by the player's name in Chinese"},
    {"ANameInALabel", false,
     replace(3, "choice1", "Options;Hug Kate:line,{b1};Walk away:line,{c1}"),
     "without the player's name"},
    // Choices.
    {"LongLabel", false,
     [](Story& s) {
       // Both answers keep their targets, so both branches can still be reached and the long label
       // stays the one thing to report.
       const int i = s.at(3, "choice1");
       s.lines(3)[static_cast<std::size_t>(i)] = "Options;" + std::string(49, 'x') + ":line," +
                                                 std::to_string(s.at(3, "b1")) +
                                                 ";Walk away:line," + std::to_string(s.at(3, "c1"));
       return Where{s.script(3), i + 1};
     },
     "49 letters", true},
    {"AnswerWithoutAColon", false,
     [](Story& s) {
       // Only the colon of the first answer is gone. Its branch now has no proper answer leading
       // to it, yet the case still allows no second finding about that.
       const int i = s.at(3, "choice1");
       s.lines(3)[static_cast<std::size_t>(i)] = "Options;Wave at him line," +
                                                 std::to_string(s.at(3, "b1")) +
                                                 ";Walk away:line," + std::to_string(s.at(3, "c1"));
       return Where{s.script(3), i + 1};
     },
     "has no ':'"},
    {"AnswerOutOfRange", false,
     [](Story& s) {
       // The bad target sits in the middle, and a third answer takes over the way to c1. Without
       // it the second branch would lose its answer along with the target.
       const int i = s.at(3, "choice1");
       s.lines(3)[static_cast<std::size_t>(i)] =
           "Options;Wave at him:line," + std::to_string(s.at(3, "b1")) +
           ";Walk away:line,500;Stay:line," + std::to_string(s.at(3, "c1"));
       return Where{s.script(3), i + 1};
     },
     "line 500"},
    {"AnswerOfNoAction", false,
     [](Story& s) {
       // The action is an unknown word where "line" belongs. As with the missing colon, the branch
       // that loses its answer must not be reported on top.
       const int i = s.at(3, "choice1");
       s.lines(3)[static_cast<std::size_t>(i)] =
           "Options;Wave at him:goto,1;Walk away:line," + std::to_string(s.at(3, "c1"));
       return Where{s.script(3), i + 1};
     },
     "action 'goto'"},
    {"SceneAnswer", false,
     [](Story& s) {
       // Added as a third answer, which is still an allowed number, so the action alone is at
       // fault.
       const int i = s.at(3, "choice1");
       s.lines(3)[static_cast<std::size_t>(i)] += ";Leave:scene,2";
       return Where{s.script(3), i + 1};
     },
     "loads a scene"},
    {"FourAnswers", false,
     [](Story& s) {
       const int i = s.at(3, "choice1");
       s.lines(3)[static_cast<std::size_t>(i)] += ";Stay:line,1;Go:line,2";
       return Where{s.script(3), i + 1};
     },
     "2 or 3 answers"},
    {"AnEmptyAnswer", false,
     [](Story& s) {
       // A separator at the end opens one more answer with nothing in it.
       s.lines(3)[static_cast<std::size_t>(s.at(3, "choice1"))] += ";";
       return Where{s.script(3), s.at(3, "choice1") + 1};
     },
     "empty answer"},
    {"PremiumInsideALabel", false,
     [](Story& s) {
       // The mark is 8 letters long and is meant to stand at the end of a label. Here it is
       // inside, and cutting 8 letters from the end turns "Wave_PREMIUM at him" into
       // "Wave_PREMIU".
       const int i = s.at(3, "choice1");
       s.lines(3)[static_cast<std::size_t>(i)] = "Options;Wave_PREMIUM at him:line," +
                                                 std::to_string(s.at(3, "b1")) +
                                                 ";Walk away:line," + std::to_string(s.at(3, "c1"));
       return Where{s.script(3), i + 1};
     },
     "loses its last 8 letters"},
    {"DressAnswerWithoutASprite", false,
     [](Story& s) {
       // Answers 4 and 5 are left valid. Dress 9 has no sprite and is also none of the choice's
       // dresses, but the missing sprite must be the one thing reported.
       const int i = s.at(12, "choice2");
       s.lines(12)[static_cast<std::size_t>(i)] =
           "Options;Wear the red dress:dress,4;Wear the blue gown:dress,5;Wear a cape:dress,9";
       return Where{s.script(12), i + 1};
     },
     "no dress 9 for Kate"},
    {"TheOutingAnswerOutsideChapter4", false,
     replace(3, "choice2", "Options;Take him to see Funfair:line,{b2};Go:line,{c2}"),
     "chapter 4 outing"},
    {"TheHeartAnswerOutsideChapter14", false,
     replace(3, "choice2", "Options;Stay:line,{b2};Mark.. again:line,{c2}"),
     "'Mark..' or 'Michael..'"},
    // Jumps and the flow.
    {"JumpOutOfRange", false, replace(3, "jump1", "AutoJump;500"), "outside the script's 80 lines"},
    {"JumpNotANumber", false, replace(3, "jump1", "AutoJump;r1"), "not a whole number"},
    {"JumpToItself", false,
     [](Story& s) {
       const int i = s.at(3, "jump1");
       s.lines(3)[static_cast<std::size_t>(i)] = "AutoJump;" + std::to_string(i);
       return Where{s.script(3), i + 1};
     },
     "jumps to itself"},
    {"UnreachableBranch", false,
     [](Story& s) {
       // Sends both answers to the first branch, so nothing leads to the second. Its lines are
       // reported together, once, at the first of them, which is why c1 is expected and not the
       // choice that was edited.
       const int i = s.at(3, "choice1"), b = s.at(3, "b1");
       s.lines(3)[static_cast<std::size_t>(i)] =
           "Options;Wave at him:line," + std::to_string(b) + ";Walk away:line," + std::to_string(b);
       return Where{s.script(3), s.at(3, "c1") + 1};
     },
     "no path from the chapter's start reaches this line nor the next ones"},
    {"LoopWithoutAWayOut", false,
     [](Story& s) {
       // Sends the jump that closes the first branch back to the start of that branch. The finding
       // belongs to the first line of the circle, not to the jump.
       s.lines(3)[static_cast<std::size_t>(s.at(3, "jump1"))] =
           "AutoJump;" + std::to_string(s.at(3, "b1"));
       return Where{s.script(3), s.at(3, "b1") + 1};
     },
     "goes round forever"},
    {"NoEndChapter", false, replace(3, "end", "Kate;Bye.;1;L;Dialogue"),
     "the last line is not EndChapter;3"},
    {"EndOfAnotherChapter", false, replace(3, "end", "EndChapter;4"), "ends chapter 4"},
    {"TooShort", false,
     [](Story& s) {
       auto& l = s.lines(3);
       // Takes out the line before the last, so that the script still closes with its end line and
       // the length is all that is wrong: 79 lines in place of 80.
       l.erase(l.end() - 2);
       return Where{s.script(3), 1};
     },
     "79 lines"},
    // The chapters with rules of their own.
    {"Chapter4WithoutTheOutingAnswers", false,
     replaceForChapter(4, "choice1", "Options;School:line,{b1};Funfair:line,{c1}"),
     "no choice offers the outing answers"},
    {"Chapter4WithTwoSchools", false,
     [](Story& s) {
       // Both labels hold the school's text, so the answers no longer tell the two outings apart.
       // The targets stay as they were.
       const int i = s.at(4, "choice1");
       s.lines(4)[static_cast<std::size_t>(i)] =
           "Options;Take him to see your School:line," + std::to_string(s.at(4, "b1")) +
           ";Take him to see your School again:line," + std::to_string(s.at(4, "c1"));
       return Where{s.script(4), i + 1};
     },
     "one answer with the school's text and one with the funfair's"},
    {"Chapter14WithTwoMarks", false,
     [](Story& s) {
       // The second label holds both names and counts as Mark, as a row further down shows on its
       // own. That makes two answers for Mark and none for Michael, and this must be reported in
       // place of the finding about a label with both names.
       const int i = s.at(14, "choice1");
       s.lines(14)[static_cast<std::size_t>(i)] =
           "Options;Mark.. always:line," + std::to_string(s.at(14, "b1")) +
           ";Mark.. and Michael..:line," + std::to_string(s.at(14, "c1"));
       return Where{s.script(14), i + 1};
     },
     "one answer with 'Mark..' and one with 'Michael..'"},
    {"Chapter4WithAThirdAnswer", false,
     [](Story& s) {
       // Keeps the school and the funfair answers and adds one that is neither. It points at an
       // existing line, so the number and the target of the answers are both in order.
       s.lines(4)[static_cast<std::size_t>(s.at(4, "choice1"))] += ";Stay home:line,1";
       return Where{s.script(4), s.at(4, "choice1") + 1};
     },
     "an answer besides the two records nothing"},
    {"Chapter5SecondOpeningWithoutABackground", false,
     [](Story& s) {
       // A background that no script shows is a finding of its own. The replaced line was the one
       // that showed the other background, so the level data has to lose it too.
       s.levels[5].first = {"Backgrounds/1"};  // (the background it showed goes too)
       // Runs the edit right away and passes on the place it returns, which is the replaced line.
       return replace(5, "second", "System;Meanwhile.;0;C;Speaker")(s);
     },
     "the second opening begins a scene"},
    {"ADressAnswerOutsideTheChoice", false,
     replace(12, "choice2",
             "Options;Wear the red dress:dress,4;Wear the apron:dress,2;Wear the summer "
             "dress:dress,6"),
     "the dress choice's are 4, 5 and 6", true},
    {"Chapter14LabelWithBothNames", false,
     replace(14, "choice1", "Options;Mark.. not Michael..:line,{b1};Michael.. always:line,{c1}"),
     "holds both 'Mark..' and 'Michael..': it counts as Mark"},
    {"Chapter5RunsIntoItsSecondOpening", false,
     replace(5, "jumpPast", "Kate;On we go.;1;L;Dialogue", 0, "second"),
     "the first opening runs into the second"},
    {"Chapter15EndingsMeet", false, replace(15, "end1", "Kate;On we go.;1;L;Dialogue", 0, "second"),
     "Mark's ending (from line 0) runs into Michael's"},
    {"NoDressChoice", false,
     replaceForFolder(12, "choice2", "Options;Red:line,{r2};Blue:line,{r2}"), "dress choice"},
    {"NoChosenDress", false, replaceForFolder(13, "dressKate", "Dress;Kate;1"), "Dress;Kate;1000"},
    // Translations against English.
    {"TranslationOfAnotherKind", true, replaceChinese(3, "filler", "Sound;OneShot;2"),
     "a sound line where English has a speech line"},
    {"TranslationWithAnotherFace", true, replaceChinese(3, "kate", "Kate;早上好。;2;L;Dialogue"),
     "the face differs from English"},
    {"TranslationAnswersSwapped", true,
     [](Story& s) {
       // Taken alone the translated script is in order: both branches exist and both are reached.
       // The fault shows only beside English, where the first answer goes to b1 and the second to
       // c1.
       const int i = s.at(3, "choice1");
       s.lines(3, "Chinese")[static_cast<std::size_t>(i)] =
           "Options;挥手:line," + std::to_string(s.at(3, "c1")) + ";走开:line," +
           std::to_string(s.at(3, "b1"));
       return Where{s.script(3, "Chinese"), i + 1};
     },
     "where an answer goes differs from English"},
    {"TranslationMissing", true,
     [](Story& s) {
       s.removed.insert(s.script(7, "Chinese"));
       return Where{s.script(7, "Chinese"), 0};
     },
     "chapter 7 cannot be played in Chinese"},
    // The level data.
    {"LevelSpriteNotANumber", false,
     [](Story& s) {
       s.levels[3].first.push_back("Ui/HubBackground");
       // The 9 is a line of the written level file, not a place in the list, and it is fixed here
       // by hand. A change in how the builder lays out that file moves it.
       return Where{s.level(3), 9};
     },
     "not named by a number"},
    {"LevelBackgroundUnused", false,
     [](Story& s) {
       // The number is a proper one this time, so nothing is wrong but that chapter 3 does not use
       // it. The 9 in the name and the 9 of the line have nothing to do with each other.
       s.levels[3].first.push_back("Backgrounds/9");
       return Where{s.level(3), 9};
     },
     "background 9 is shown by no script of chapter 3", true},
    {"LevelFirstBackgroundNotTheOpening", false,
     [](Story& s) {
       // Both backgrounds are still there and in use; just their order is turned round, so that
       // the first in the data is no longer the one the chapter opens on.
       s.levels[5].first = {"Backgrounds/2", "Backgrounds/1"};
       return Where{s.level(5), 8};
     },
     "the first background is 2; the chapter opens on 1", true},
    // Style.
    {"FourNarrationLines", false, replace(3, "afterNarr", "System;Four.;0;C;Speaker"),
     "four narration lines", true},
    {"DressLineAfterSpeech", false, replace(3, "filler", "Dress;Mark;1", 1), "empties the stage",
     true},
    {"SpeakerWithoutADress", false, replace(3, "dressMark", "Dress;Sam;1", 0, "mark"),
     "Mark stands on stage without a dress line", true},
    {"ByteOrderMark", false,
     [](Story& s) {
       s.prefix[s.script(3)] = "\xEF\xBB\xBF";
       return Where{s.script(3), 1};
     },
     "byte-order mark", true},
    {"CrLineEnds", false,
     [](Story& s) {
       s.crlf.insert(s.script(3));
       return Where{s.script(3), 1};
     },
     "CR line ends", true},
    {"NoFinalLineBreak", false,
     [](Story& s) {
       s.noFinalBreak.insert(s.script(3));
       return Where{s.script(3), 80};
     },
     "no line break after the last line", true},
};

// Holds nothing itself: each case builds its own story, so an edit cannot reach another case.
class LintFault : public ::testing::TestWithParam<Fault> {};

TEST_P(LintFault, GivesOneFindingAtItsLine) {
  const Fault& f = GetParam();
  Story story(f.chinese);
  // Before write(), since the edits change the story in memory, including what is left out and how
  // the files end.
  const Where where = f.breakIt(story);
  story.write();
  const LintResult r = lintStory(story.root.path());
  // Demands one finding, no more and no fewer, and stops the test otherwise. The checks below read
  // the first element, which need not exist if this fails.
  ASSERT_EQ(r.findings.size(), 1u) << allFindings(r);
  const LintFinding& got = r.findings[0];
  // Comparing the file tells an English script from its translation: both can have the same fault
  // on the same line.
  EXPECT_EQ(got.file, where.file);
  EXPECT_EQ(got.line, where.line) << got.text();
  EXPECT_NE(got.message.find(f.says), std::string::npos) << got.text();
  EXPECT_EQ(got.warning, f.warning) << got.text();
}

INSTANTIATE_TEST_SUITE_P(Faults, LintFault, ::testing::ValuesIn(kFaults), CaseName());

TEST(Lint, EveryBadLineOfAFileIsReportedAndTheExitCodeFollowsTheErrors) {
  Story story(false);
  // Puts the same bad line in three places, in an order that is not that of the script, to show
  // that the lint does not stop at the first one.
  for (const char* label : {"bg2", "music", "beep"})
    story.lines(3)[static_cast<std::size_t>(story.at(3, label))] = "Sound;BGM;5";
  story.write();
  std::ostringstream out, err;
  EXPECT_EQ(runLintMode({"--assets", story.root.path().string()}, out, err), 1);
  const std::string prefix = story.script(3) + ":";
  // The whole output is compared, so nothing else may be printed there. The findings come by their
  // place in the script (music, beep, bg2), whatever order the edits were made in. The summary
  // goes to the error stream instead, which leaves the findings on their own for another tool to
  // read.
  EXPECT_EQ(out.str(),
            prefix + std::to_string(story.at(3, "music") + 1) +
                ": music 5 is not in the music table (1, 2, 3, 12 to 22): the music stays\n" +
                prefix + std::to_string(story.at(3, "beep") + 1) +
                ": music 5 is not in the music table (1, 2, 3, 12 to 22): the music stays\n" +
                prefix + std::to_string(story.at(3, "bg2") + 1) +
                ": music 5 is not in the music table (1, 2, 3, 12 to 22): the music stays\n");
  EXPECT_NE(err.str().find("15 scripts (English): 3 errors"), std::string::npos) << err.str();
}

// The same folder with one warning gives 0 without the option and 1 with it. A folder that does
// not exist and an unknown option give 2, so a caller can tell a check that could not be made from
// one that failed.
TEST(Lint, WarningsFailOnlyWhenStrict) {
  Story story(false);
  story.lines(3)[static_cast<std::size_t>(story.at(3, "afterNarr"))] = "System;Four.;0;C;Speaker";
  story.write();
  std::ostringstream out, err;
  EXPECT_EQ(runLintMode({"--assets", story.root.path().string()}, out, err), 0);
  EXPECT_EQ(runLintMode({"--assets", story.root.path().string(), "--strict"}, out, err), 1);
  EXPECT_EQ(runLintMode({"--assets", (story.root.path() / "nowhere").string()}, out, err), 2);
  EXPECT_EQ(runLintMode({"--bogus"}, out, err), 2);
}

}  // namespace
}  // namespace fc::test

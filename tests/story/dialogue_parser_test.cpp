// The dialogue script loader: every line kind and its failure, the encodings and line
// endings, the script path of each platform branch, and what a failed load leaves behind.
#include "story/dialogue_parser.h"

#include <gtest/gtest.h>

#include "platform/system/assets.h"
#include "platform/text/utf8.h"
#include "story/script_reader.h"
#include "support/game_fixture.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

using Lines = std::vector<std::string>;

// Takes all five fields without defaults, so a table entry spells out what a spoken line must
// keep, spaces included.
DialogueLine speech(std::string name, std::string content, int expression, std::string position,
                    std::string popupType) {
  return DialogueLine(std::move(name), std::move(content), expression, std::move(position),
                      std::move(popupType));
}
// For keyword lines: fields not given stay empty or 0, and the box style is left empty. A parser
// that filled one of them by mistake would make the comparison fail.
DialogueLine kind(std::string name, std::string content = "", int expression = 0,
                  std::string position = "") {
  return DialogueLine(std::move(name), std::move(content), expression, std::move(position), "");
}
DialogueLine choice(std::vector<std::string> options) {
  DialogueLine l = kind("Options");
  l.options = std::move(options);
  return l;
}
// The background number belongs in bgIndex, not in the expression field that Dress and Sound lines
// use for theirs.
DialogueLine background(int n) {
  DialogueLine l = kind("BG");
  l.bgIndex = n;
  return l;
}

TEST(ScriptLine, EveryKindMakesItsRecord) {
  struct Case {
    const char* line;
    DialogueLine record;
  };
  // Keywords match by exact case, so "options" is taken as a speaker. Numbers may have blanks
  // around them, while texts keep theirs, as " spaced " and "R " show. Surplus fields are dropped,
  // but a closing semicolon on an Options line adds an empty option. The third field of an
  // Animation line counts only for ClockAnimation. AutoJump, Item and EndChapter keep their number
  // as text, so a bad one passes here.
  const std::vector<Case> cases = {
      {"Options", choice({})},
      {"Options;", choice({""})},
      {"Options;Yes:line,3;No:line,5;", choice({"Yes:line,3", "No:line,5", ""})},
      {"BG;7", background(7)},
      {"BG; 12 ", background(12)},
      {"BG;\t-3\r\n", background(-3)},
      {"BG;+5;ignored", background(5)},
      {"Animation;ClockAnimation;Two hours", kind("Animation", "ClockAnimation", 0, "Two hours")},
      {"Animation;ClockAnimation;", kind("Animation", "ClockAnimation", 0, "")},
      {"Animation;Sparkle", kind("Animation", "Sparkle")},
      {"Animation;ScreenWrapUpLeft;not a label", kind("Animation", "ScreenWrapUpLeft")},
      {"AutoJump;12", kind("AutoJump", "12")},
      {"AutoJump;twelve", kind("AutoJump", "twelve")},  // parsed when played
      {"Item;3", kind("Item", "3")},
      {"EndChapter;", kind("EndChapter", "")},
      {"EndChapter;4;x", kind("EndChapter", "4")},
      {"Dress;Kate;1000", kind("Dress", "Kate", 1000)},
      {"Sound;BGM;2", kind("Sound", "BGM", 2)},
      {"Sound;OneShot; 1", kind("Sound", "OneShot", 1)},
      {"Emma;Hello;4;L;Dialogue", speech("Emma", "Hello", 4, "L", "Dialogue")},
      {"Emma; spaced ; 2 ;R ;Thinking", speech("Emma", " spaced ", 2, "R ", "Thinking")},
      {"Mark;Six fields;0;R;Dialogue;extra;more", speech("Mark", "Six fields", 0, "R", "Dialogue")},
      {"System;;0;;", speech("System", "", 0, "", "")},
      {"options;A:line,1;3;L;Dialogue", speech("options", "A:line,1", 3, "L", "Dialogue")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    DialogueLine got;
    // The assignment sits inside the assertion, so a line that throws stops the test before an
    // empty record is compared.
    ASSERT_NO_THROW(got = parseScriptLine(c.line));
    EXPECT_EQ(got, c.record);
  }
}

TEST(ScriptLine, TooFewFieldsOrABadNumberStopsWithTheReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // Messages are matched by a part of their text, which lets "bg;3" appear twice: once for the
  // missing fields and once for the hint about the keyword's case. 2147483648 is one more than a
  // 32-bit integer holds and is refused, not wrapped round to a negative number.
  const std::vector<Case> cases = {
      {"BG", "a BG line needs 2 fields (BG;number), this one has 1"},
      {"BG;x", "the background number 'x' is not a whole number"},
      {"BG;", "the background number '' is not a whole number"},
      {"BG;1 2", "the background number '1 2' is not a whole number"},
      {"BG;2147483648", "the background number '2147483648' is not a whole number"},
      {"BG;0x10", "is not a whole number"},
      {"bg;3", "a speech line needs 5 fields"},
      {"bg;3", "'bg' is not the keyword 'BG'"},
      {"Animation", "an Animation line needs 2 fields"},
      {"Animation;ClockAnimation", "a ClockAnimation line needs 3 fields"},
      {"AutoJump", "an AutoJump line needs 2 fields"},
      {"Item", "an Item line needs 2 fields"},
      {"EndChapter", "an EndChapter line needs 2 fields"},
      {"Dress;Kate", "a Dress line needs 3 fields"},
      {"Dress;Kate;new", "the dress number 'new' is not a whole number"},
      {"Sound;OneShot", "a Sound line needs 3 fields"},
      {"Sound;BGM;loud", "the sound number 'loud' is not a whole number"},
      {"Emma;Hello;4;L",
       "a speech line needs 5 fields (speaker;text;expression;position;box "
       "style), this one has 4"},
      {"Emma;Hello;happy;L;Dialogue", "the expression 'happy' is not a whole number"},
      {"", "a blank line"},
      {"   \t", "a blank line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Reaching the line after the call means nothing was thrown, which is itself a failure. Just
    // LineError is caught, so an exception of another type fails the test as well.
    try {
      parseScriptLine(c.line);
      ADD_FAILURE() << "loaded";
    } catch (const LineError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

// Accepted are blanks at either end, one optional sign and ASCII digits within the 32-bit range.
// An empty result means refused, which keeps a bad text apart from a genuine 0. Both limits are
// tried together with the first value beyond them, and a digit from another script does not count.
TEST(ScriptLine, IntegersFollowTheDecimalRule) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> value;
  };
  const std::vector<Case> cases = {
      {"0", 0},
      {"-0", 0},
      {" 42 ", 42},
      {"\t\n\v\f\r7\r", 7},
      {"+2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"99999999999", {}},
      {"", {}},
      {" ", {}},
      {"-", {}},
      {"4 2", {}},
      {"4.0", {}},
      {"٣", {}},
      {"+-1", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseScriptInt(c.text), c.value) << "'" << c.text << "'";
}

// The three lines of a small script in every encoding and with every line ending.
TEST(ScriptReader, ByteOrderMarksAndEveryLineEnding) {
  // The middle line mixes characters of one to four UTF-8 bytes. The emoji lies above U+FFFF and
  // so also needs two units in UTF-16.
  const Lines logical = {"BG;1", "Emma;Hé, 你好 😊;0;L;Dialogue", "EndChapter;1"};
  // Builds the file's bytes from the UTF-8 text. Plain "utf8" is the one form written without a
  // byte order mark; the reader has to recognise the others by theirs.
  auto encode = [](const std::string& utf8, const std::string& enc) {
    std::u32string cps = decodeUtf8(utf8);
    std::string out;
    // Writes one 16-bit unit, high byte first for big endian: U+FEFF becomes FE FF, or FF FE in
    // the other order.
    auto put16 = [&](char16_t u, bool be) {
      out.push_back(static_cast<char>(be ? u >> 8 : u & 0xFF));
      out.push_back(static_cast<char>(be ? u & 0xFF : u >> 8));
    };
    if (enc == "utf8" || enc == "utf8-bom") {
      out = (enc == "utf8-bom" ? "\xEF\xBB\xBF" : "") + utf8;
    } else if (enc == "utf16le" || enc == "utf16be") {
      const bool be = enc == "utf16be";
      put16(0xFEFF, be);
      for (char32_t c : cps) {
        // Code points above U+FFFF are split into a surrogate pair. For U+1F60A the remainder is
        // F60A; its upper bits give D83D and its lower ten DE0A.
        if (c >= 0x10000) {
          put16(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), be);
          put16(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)), be);
        } else {
          put16(static_cast<char16_t>(c), be);
        }
      }
    } else {
      const bool be = enc == "utf32be";
      // Four bytes per code point, mark included, with shifts of 24, 16, 8, 0 for big endian and
      // the reverse for little. The little endian mark FF FE 00 00 begins like the UTF-16 one, so
      // a reader has to test for the longer mark first.
      for (char32_t c : U"\uFEFF" + cps)
        for (int k = 0; k < 4; ++k)
          out.push_back(static_cast<char>((c >> (8 * (be ? 3 - k : k))) & 0xFF));
    }
    return out;
  };
  ScratchDir dir;
  for (const char* enc : {"utf8", "utf8-bom", "utf16le", "utf16be", "utf32le", "utf32be"}) {
    for (const char* eol : {"\n", "\r", "\r\n"}) {
      for (bool finalBreak : {false, true}) {
        std::string text;
        // A break at the very end closes the last line and must not add an empty one, so both
        // variants expect the same three lines.
        for (std::size_t i = 0; i < logical.size(); ++i)
          text += logical[i] + (i + 1 < logical.size() || finalBreak ? eol : "");
        // For a lone "\r" the second character is the terminating zero, which is how CR is told
        // from CRLF in the trace.
        SCOPED_TRACE(std::string(enc) + " eol " + (eol[0] == '\r' ? eol[1] ? "CRLF" : "CR" : "LF") +
                     (finalBreak ? " final break" : ""));
        dir.write("Dialogue1.txt", encode(text, enc));
        Lines got = splitScriptLines(scriptTextToUtf8(dir.read("Dialogue1.txt")));
        EXPECT_EQ(got, logical);
      }
    }
  }
}

// An empty line between two breaks is kept, while a final break adds none, so "\n" is one empty
// line and an empty file has no lines. Damaged input is not refused: each bad byte or unit becomes
// the replacement character EF BF BD. The encoded surrogate therefore yields three of them, one
// per byte.
TEST(ScriptReader, LinesAndDamagedBytes) {
  struct Case {
    std::string bytes;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"\n", {""}},
      {"a\n\nb", {"a", "", "b"}},
      {"a\r\rb\r\n", {"a", "", "b"}},
      {"a\n\r\nb\r", {"a", "", "b"}},
      {"\xEF\xBB\xBF", {}},
      {"x\xFFy", {"x\xEF\xBF\xBDy"}},                                   // a stray byte
      {"\xC3", {"\xEF\xBF\xBD"}},                                       // a cut sequence
      {"\xED\xA0\x80", {"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}},       // an encoded surrogate
      {std::string("\xFF\xFE\x41\x00\x00\xD8", 6), {"A\xEF\xBF\xBD"}},  // a lone surrogate
      {std::string("\xFE\xFF\x00", 3), {"\xEF\xBF\xBD"}},               // half a unit
  };
  for (const Case& c : cases) {
    // Prints the bytes in escaped form, since some of them are not valid text.
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    EXPECT_EQ(splitScriptLines(scriptTextToUtf8(c.bytes)), c.lines);
  }
}

// The three platforms are expected to share one layout below the game folder. The language value
// "Flipino" is stored in that spelling while its folder is called Filipino, so value and folder
// must not be used for each other.
TEST(ScriptPath, EachPlatformBranchAndTheLanguageFolders) {
  Assets assets("/games/fc");
  EXPECT_EQ(DialogueParser::scriptPath(DevicePlatform::Other, assets, "English", 3),
            "/games/fc/Data/StreamingAssets/English/Dialogue3.txt");
  EXPECT_EQ(DialogueParser::scriptPath(DevicePlatform::IPhone, assets, "Russia", 15),
            "/games/fc/Data/StreamingAssets/Russia/Dialogue15.txt");
  EXPECT_EQ(DialogueParser::scriptPath(DevicePlatform::Android, assets, "Flipino", 1),
            "/games/fc/Data/StreamingAssets/Filipino/Dialogue1.txt");
  const Lines values = {"English", "Portuguese", "French",  "Spanish", "Italian", "Turkish",
                        "Arabic",  "Russia",     "Chinese", "Flipino", "Polish"};
  // Same order as the values above, as the loop compares them by index. The closing slash belongs
  // to the folder text, so callers can append the file name directly.
  const Lines folders = {"English/", "Portuguese/", "French/",  "Spanish/",  "Italian/", "Turkish/",
                         "Arabic/",  "Russia/",     "Chinese/", "Filipino/", "Polish/"};
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(std::string(DialogueParser::languageFolder(values[i])), folders[i]);
  // The folder's own spelling is not a language value, and case matters. A null answer is how a
  // caller learns that a language has no scripts.
  EXPECT_EQ(DialogueParser::languageFolder("Filipino"), nullptr);
  EXPECT_EQ(DialogueParser::languageFolder("english"), nullptr);
}

// Runs the whole game on the fixture scripts, so a start goes through the real loader, screens and
// log.
class DialogueParserGame : public GameFixture {
 protected:
  DialogueParserGame() : GameFixture(true, FC_FIXTURES_DIR "/story") { d.advance(0.2); }
  DialogueParser& parser() { return *DialogueParser::Instance(d.rt()); }
  // The path as the loader should report it. The folder is given with its slash, as in
  // script("English/", 9).
  std::string script(const std::string& folder, int n) {
    return std::string(FC_FIXTURES_DIR) + "/story/Data/StreamingAssets/" + folder + "Dialogue" +
           std::to_string(n) + ".txt";
  }
};

TEST_F(DialogueParserGame, TheParserIsTheMainSceneObjectNamedDialogueParser) {
  Object* o = d.rt().find("DialogueParser");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->getComponent<DialogueParser>(), DialogueParser::Instance(d.rt()));
  EXPECT_EQ(parser().file, "");
}

// Loading fails on the script's third line. The log counts lines from 1 and says 3, whereas the
// records count from 0, so the two that loaded are 0 and 1.
TEST_F(DialogueParserGame, ABadLineLeavesThePlayerWhereTheyWereWithOneLogLineNamingIt) {
  // Puts the player on a known screen first, so that staying there can be told apart from merely
  // not having moved since launch.
  mm().PushMenu(GameState::LevelSelection);
  d.advance(0.1);
  d.log().clear();
  EXPECT_FALSE(parser().StartChapter(9));
  // Gives a wrongly requested screen change time to take effect before the state is looked at.
  d.advance(0.1);
  EXPECT_EQ(gm().currentState, GameState::LevelSelection);
  // The chapter number is recorded although the load failed, so it does not prove that a chapter
  // is running.
  EXPECT_EQ(gm().currentLevelID, 9);
  const std::string expected =
      script("English/", 9) +
      ":3: a speech line needs 5 fields (speaker;text;expression;position;" +
      "box style), this one has 3 fields";
  EXPECT_EQ(d.log().lines(), Lines{expected});
  // The records before the bad line stay.
  ASSERT_EQ(parser().lines.size(), 2u);
  EXPECT_EQ(parser().GetContent(1), "A line that loads.");
  EXPECT_EQ(d.rt().errorCount(), 0u);
}

TEST_F(DialogueParserGame, AMissingScriptNamesTheFile) {
  d.log().clear();
  EXPECT_FALSE(parser().StartChapter(14));
  ASSERT_EQ(d.log().lines().size(), 1u);
  // A search limited to position 0 tests for a prefix. The reason that follows comes from the
  // failed read, so its wording is left open.
  EXPECT_EQ(d.log().lines()[0].rfind(script("English/", 14) + ": cannot read the script: ", 0), 0u)
      << d.log().lines()[0];
  EXPECT_EQ(gm().currentState, GameState::LoadingPanel);
}

// The failed chapter 9 leaves two records behind. The next start has to discard them: the new
// script has three, and five would mean it was appended.
TEST_F(DialogueParserGame, FlipinoReadsTheFilipinoFolderAndAStartDiscardsTheLastScript) {
  ASSERT_FALSE(parser().StartChapter(9));
  ASSERT_EQ(parser().lines.size(), 2u);
  // The language is looked up when a chapter starts, so changing it here is enough to switch the
  // folder.
  pd().CurrentLanguage("Flipino");
  ASSERT_TRUE(parser().StartChapter(1));
  EXPECT_EQ(parser().file, script("Filipino/", 1));
  ASSERT_EQ(parser().lines.size(), 3u);
  EXPECT_EQ(parser().GetContent(0), "Filipino na linya.");
  EXPECT_EQ(parser().GetName(2), "EndChapter");
  d.advance(0.1);
  EXPECT_EQ(gm().currentState, GameState::GameplayScreen);
}

// The script has three lines, which makes 2 the last valid index and 3 the first one past the end.
// Negative indexes are treated the same way, so a caller may run off either end and get empty
// texts, 0 or no options.
TEST_F(DialogueParserGame, GettersPastTheEndOrBelowZeroAnswerEmpty) {
  pd().CurrentLanguage("Flipino");
  ASSERT_TRUE(parser().StartChapter(1));
  for (int n : {3, 4, 1000, -1, -1000}) {
    EXPECT_EQ(parser().GetName(n), "");
    EXPECT_EQ(parser().GetContent(n), "");
    EXPECT_EQ(parser().GetPosition(n), "");
    EXPECT_EQ(parser().GetPopupType(n), "");
    EXPECT_EQ(parser().GetExpression(n), 0);
    EXPECT_EQ(parser().GetBGIndex(n), 0);
    EXPECT_TRUE(parser().GetOptions(n).empty());
  }
}

TEST_F(DialogueParserGame, ALanguageOutsideTheElevenReadsEnglish) {
  pd().CurrentLanguage("Klingon");
  d.log().clear();
  // The result is not checked, as chapter 9 fails on its bad line in any case. What counts is the
  // script that was opened, and the log is searched instead of compared because the bad line is
  // reported there too.
  parser().StartChapter(9);
  EXPECT_TRUE(
      d.log().contains("DialogueParser: no scripts for the language 'Klingon'; reading "
                       "the English ones"));
  EXPECT_EQ(parser().file, script("English/", 9));
}

}  // namespace
}  // namespace fc::test

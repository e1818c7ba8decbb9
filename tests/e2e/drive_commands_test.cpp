// Drive commands run on a game in this process: what a line does with hostile input, numbers
// out of range and a disk that cannot take a screenshot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "game/command_line.h"
#include "game/drive_mode.h"
#include "game/driver.h"
#include "platform/ui/text.h"
#include "support/case_name.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

struct Bytes {
  const char* name;
  std::string text;   // as a player could type it, or a stored name could hold it
  std::string shown;  // as the dump shows it
  // gtest finds this friend through argument-dependent lookup when it prints a parameter, so a
  // failure shows the case's name instead of the struct's raw bytes.
  friend void PrintTo(const Bytes& b, std::ostream* os) { *os << b.name; }
};

class DumpOfText : public testing::TestWithParam<Bytes> {};

TEST_P(DumpOfText, ShowsBytesThatAreNotUtf8AsReplacementCharacters) {
  Driver d({});
  d.advance(0.2);
  // Created without a parent, so its path in the dump is just its name, which the loop below looks
  // for.
  d.rt().createObject("Typed")->addComponent<Text>()->setText(GetParam().text);
  std::ostringstream out;
  std::string error;
  ASSERT_TRUE(runDriveCommand(d, "dump", out, error)) << error;
  // parse throws on malformed JSON and on invalid UTF-8 inside a string, so a raw bad byte in the
  // dump fails here, before any text is compared.
  nlohmann::json dump = nlohmann::json::parse(out.str());
  bool found = false;
  for (const auto& t : dump["texts"])
    if (t["path"] == "Typed") {
      found = true;
      EXPECT_EQ(t["text"], GetParam().shown);
    }
  // Without this, a dump that left the object out would pass, as the comparison in the loop would
  // never run.
  EXPECT_TRUE(found) << out.str();
}

// The number of U+FFFD follows how far a sequence is valid. ED cannot be followed by A0, so ED A0
// 80 gives three; C0 never starts a character, so C0 AF gives two; E2 82 is a correct beginning
// cut short, so it gives one.
INSTANTIATE_TEST_SUITE_P(
    Texts, DumpOfText,
    testing::Values(Bytes{"ValidUtf8", "Kate \xE2\x99\xA5", "Kate \xE2\x99\xA5"},
                    Bytes{"TypedByteFF", "Kat\xFF", "Kat\xEF\xBF\xBD"},
                    Bytes{"EncodedSurrogate", "a\xED\xA0\x80z",
                          "a\xEF\xBF\xBD\xEF\xBF\xBD"
                          "\xEF\xBF\xBDz"},
                    Bytes{"OverlongSlash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                    Bytes{"CutAtTheEnd", "ok\xE2\x82", "ok\xEF\xBF\xBD"}),
    CaseName());

struct Advance {
  const char* name;
  // Kept as text because it is pasted into the command line and must come back unchanged in the
  // error: 1e9 is quoted as '1e9', not as 1000000000.
  const char* seconds;
  bool runs;
  friend void PrintTo(const Advance& a, std::ostream* os) { *os << a.name; }
};

class AdvanceSeconds : public testing::TestWithParam<Advance> {};

TEST_P(AdvanceSeconds, AreMoreThanZeroAndAtMostAnHour) {
  Driver d({});
  const double before = d.rt().unscaledTime();
  std::ostringstream out;
  std::string error;
  const bool ran = runDriveCommand(d, std::string("advance ") + GetParam().seconds, out, error);
  EXPECT_EQ(ran, GetParam().runs) << error;
  if (!GetParam().runs) {
    EXPECT_EQ(error, std::string("advance takes more than 0 and at most 3600 seconds, not '") +
                         GetParam().seconds + "'");
    // Exact equality is meant: a refused line must not move the clock at all.
    EXPECT_EQ(d.rt().unscaledTime(), before);
  } else {
    EXPECT_GT(d.rt().unscaledTime(), before);
  }
}

// 3600.5 lies just above the limit, while 1e9 and 1e308 are valid doubles that must be refused by
// range and not by parsing.
INSTANTIATE_TEST_SUITE_P(Amounts, AdvanceSeconds,
                         testing::Values(Advance{"AFrame", "0.001", true},
                                         Advance{"Zero", "0", false},
                                         Advance{"Negative", "-1", false},
                                         Advance{"MoreThanAnHour", "3600.5", false},
                                         Advance{"ABillion", "1e9", false},
                                         Advance{"NearTheLargestDouble", "1e308", false}),
                         CaseName());

TEST(DriveCommands, AShotThatCannotBeWrittenFailsTheLine) {
  ScratchDir dir;
  // On Linux, /dev/full can be opened but every write to it fails with "no space left", so the
  // failure comes while writing and not while opening.
  std::filesystem::create_symlink("/dev/full", dir / "full.png");
  Driver d({});
  installDrawing(d);
  d.advance(0.2);
  std::ostringstream out;
  std::string error;
  bool workFailed = false;
  EXPECT_FALSE(runDriveCommand(d, "shot " + (dir / "full.png").string(), out, error, &workFailed));
  EXPECT_EQ(error, "could not write " + (dir / "full.png").string());
  EXPECT_TRUE(workFailed);
  EXPECT_EQ(out.str(), "");

  // Reset so that the value left by the failed shot cannot reach the check below. The second shot
  // uses the same driver, which shows that a failed one leaves it able to draw and write.
  workFailed = false;
  EXPECT_TRUE(runDriveCommand(d, "shot " + (dir / "fine.png").string(), out, error, &workFailed));
  EXPECT_FALSE(workFailed);
  EXPECT_GT(std::filesystem::file_size(dir / "fine.png"), 1000u);
}

}  // namespace
}  // namespace fc::test

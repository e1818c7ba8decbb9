// The desktop program's conventions: --help, --version, one line and exit code 2 for a bad
// command line, and an install into a prefix that runs from there without --assets.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/process.h"
#include "support/scratch_dir.h"

namespace fc::test {
namespace {

// Counts line breaks, not lines: a message without a final '\n' gives 0, so an expected count of 1
// also fails for an unterminated message.
std::size_t lineCount(const std::string& s) {
  return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

// Without a display: a bad option must be named before the window is missed.
ProcessResult chapters(const std::string& program, std::vector<std::string> args) {
  // env drops the two variables, then runs the first argument that is not its own option, so the
  // program must come last in the inserted part. {"--help"} becomes: env -u DISPLAY -u
  // WAYLAND_DISPLAY program --help.
  args.insert(args.begin(), {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", program});
  return runProgram("/usr/bin/env", args, "");
}

TEST(CommandLine, HelpAndVersionAnswerAndABadLineGetsOneLineAndExitCode2) {
  ScratchDir dir;
  struct Case {
    std::vector<std::string> args;
    int exitCode;
    // A part of the output, not the whole of it: the usage and version texts may grow without
    // breaking a case.
    std::string says;  // on standard output for 0, on standard error otherwise
  } cases[] = {
      {{"--help"}, 0, "usage: chapters"},
      {{"-h"}, 0, "--data-dir DIR"},
      {{"drive", "--help"}, 0, "usage: chapters"},
      {{"--version"}, 0, "chapters (Fifteen Chapters) "},
      {{"--bogus"}, 2, "chapters: unknown option '--bogus'"},
      {{"stray"}, 2, "unknown option 'stray'"},
      {{"--data-dir"}, 2, "--data-dir needs a value"},
      {{"--warp", "16"}, 2, "--warp takes a chapter from 1 to 15"},
      {{"--language", "French"}, 2, "--language goes with --warp"},
      {{"drive", "--fps", "fast"}, 2, "--fps takes a number"},
      {{"drive", "--nope", "1"}, 2, "unknown option '--nope'"},
      {{"shot"}, 2, "usage: chapters shot"},
      {{"shot", "--out", (dir / "x").string(), "--languages", "English,Elvish"}, 2, "'Elvish'"},
  };
  // The cases use EXPECT, so one bad command line does not hide the others; `what` names the
  // arguments in each failure. The stream that should stay silent is compared with the empty
  // string, which catches a message sent to the wrong one.
  for (const Case& c : cases) {
    ProcessResult r = chapters(FC_CHAPTERS_BIN, c.args);
    const std::string what = ::testing::PrintToString(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << what << "\n" << r.err;
    if (c.exitCode == 0) {
      EXPECT_NE(r.out.find(c.says), std::string::npos) << what << "\n" << r.out;
      EXPECT_EQ(r.err, "") << what;
    } else {
      EXPECT_NE(r.err.find(c.says), std::string::npos) << what << "\n" << r.err;
      EXPECT_EQ(lineCount(r.err), 1u) << what << "\n" << r.err;
      EXPECT_EQ(r.out, "") << what;
    }
  }
}

TEST(Install, AnInstalledGameRunsFromItsPrefixWithoutAssets) {
  ScratchDir dir;
  const std::filesystem::path prefix = dir / "prefix";
  // --prefix sends the installed files under the scratch folder, whatever prefix the build was
  // configured with.
  ProcessResult install =
      runProgram(FC_CMAKE_COMMAND, {"--install", FC_TOOLS_DIR, "--prefix", prefix.string()}, "");
  // Stops the test here, since everything below reads or runs the installed files.
  ASSERT_EQ(install.exitCode, 0) << install.out << install.err;
  for (const char* file :
       {"bin/chapters", "share/fifteen-chapters/Data/StreamingAssets/English/Dialogue1.txt",
        "share/fifteen-chapters/Data/Resources/Ui/Logo.svg",
        "share/fifteen-chapters/layouts/Scenes/Startup.json",
        "share/applications/fifteen-chapters.desktop",
        "share/icons/hicolor/scalable/apps/fifteen-chapters.svg"})
    EXPECT_TRUE(std::filesystem::exists(prefix / file)) << file;
  std::ifstream in(prefix / "share/applications/fifteen-chapters.desktop");
  // The {} is a default iterator, which marks the end of the stream, so the whole file is read. If
  // the file could not be opened, the string is empty and each search below fails.
  const std::string entry((std::istreambuf_iterator<char>(in)), {});
  for (const char* line : {"[Desktop Entry]", "Type=Application", "Name=Fifteen Chapters",
                           "Exec=chapters", "Icon=fifteen-chapters", "Categories=Game;"})
    EXPECT_NE(entry.find(line), std::string::npos) << line;

  // From here on the installed copy runs, not FC_CHAPTERS_BIN, and no call passes --assets. The
  // help text names the default folder, so the choice can be checked before a game is started.
  const std::string program = (prefix / "bin/chapters").string();
  ProcessResult help = chapters(program, {"--help"});
  EXPECT_NE(help.out.find("(default " + (prefix / "share/fifteen-chapters").string() + ")"),
            std::string::npos)
      << help.out;
  // A first start from there: the consent popup, in the installed layouts and pictures.
  ProcessResult run = runProgram(program, {"drive", "--data-dir", (dir / "data").string()},
                                 "advance 1\ndump\nshot " + (dir / "first.png").string() + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Cut at the first line break because the dump is one line of JSON and parse would reject
  // further text after it. Without a line break, find gives npos and substr keeps everything.
  const nlohmann::json dump = nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
  // Path and text must match in the same entry; the right title at another path does not count.
  bool title = false;
  for (const auto& t : dump["texts"])
    title = title || (t["path"] == "Canvas/GDPRPopup/Window/Title" && t["text"] == "Your privacy");
  EXPECT_TRUE(title) << dump["texts"];
  EXPECT_EQ(run.err.find("no sprite"), std::string::npos) << run.err;
  // file_size throws when the picture is missing, which also fails the test. The lower bound
  // catches an empty or nearly empty file but says nothing about what the picture shows.
  EXPECT_GT(std::filesystem::file_size(dir / "first.png"), 10000u);
}

}  // namespace
}  // namespace fc::test

// chapters: the game. `chapters` plays in a window; `chapters drive` runs it headless from
// commands on standard input; `chapters shot --out DIR` writes a screenshot of every screen;
// `chapters lint` and `chapters autoplay` are the story author's check and playthrough.
// `--help` and `--version` answer and exit 0; an unknown option or a bad value gets one line
// on standard error and exit code 2.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "game/autoplay.h"
#include "game/drive_mode.h"
#include "game/game.h"
#include "game/lint.h"
#include "game/shot_mode.h"
#include "game/window_mode.h"

#ifndef FC_VERSION
// Applies when the build has not defined the macro already. A value given by the build should be a
// quoted string literal, like this one, since main() streams it as it stands: a bare 1.2.3 would
// not compile.
#define FC_VERSION "0"
#endif

namespace {

// The text is written by hand, apart from the two default directories, which are asked for at run
// time. An option added to a mode has to be added here too.
void printHelp() {
  // The paths go through string() because streaming a std::filesystem::path directly would print
  // it in quotes.
  std::cout
      << "Fifteen Chapters, an interactive romance story in 15 chapters.\n"
         "\n"
         "usage: chapters [--data-dir DIR] [--assets DIR] [--remote-config FILE] [--trace]\n"
         "                [--trace-frames FILE] [--warp N[:LINE] [--language L]]\n"
         "       chapters drive [--data-dir DIR] [--assets DIR] [--fps N] [--remote-config "
         "FILE]\n"
         "                [--warp N[:LINE] [--language L]]\n"
         "       chapters shot --out DIR [--assets DIR] [--languages L,...]\n"
         "       chapters lint [--assets DIR] [--strict]\n"
         "       chapters autoplay [--assets DIR] [--language L] [--chapters A-B] [--seed S]\n"
         "                         [--runs N] [--name NAME]\n"
         "       chapters --help | --version\n"
         "\n"
         "  --data-dir DIR      where the saves are (default "
      << fc::defaultDataDir().string()
      << ")\n"
         "  --assets DIR        the game's files (default "
      << fc::Assets::defaultRoot().string()
      << ")\n"
         "  --remote-config FILE\n"
         "                      remote values as a JSON object ({\"AdDelay\": 30})\n"
         "  --trace             log pointer events, frames drawn, pauses and resumes\n"
         "  --trace-frames FILE one line per drawn frame: MS STATE LINENUM LETTERS\n"
         "  --warp N[:LINE]     open chapter N (1 to 15) at LINE (0-based, as jumps count), or\n"
         "                      where the chapter list would, straight from start-up; the\n"
         "                      consent popup and the first-run screens are skipped for this\n"
         "                      run only\n"
         "  --language L        the story's language for this run (with --warp): English,\n"
         "                      Portuguese, French, Spanish, Italian, Turkish, Arabic, Russia,\n"
         "                      Chinese, Flipino, Polish\n"
         "  --fps N             drive mode: frames per second of its fixed frame time\n"
         "  --out DIR           shot mode: where the pictures go\n"
         "  --languages L,...   shot mode: the languages to play the first start through\n"
         "                      (default all eleven)\n"
         "\n"
         "  lint                checks every script of every language: FILE:LINE: message,\n"
         "                      one per bad line; exit 1 on an error (--strict: a warning)\n"
         "  autoplay            plays the chapters headless, answering by the seed; reports\n"
         "                      the lines reached, the answers, every error and any stuck\n"
         "                      point; exit 1 on any; --runs N plays seeds S to S+N-1 and lists\n"
         "                      the lines none reached\n";
}

// True if any argument equals `a` or, when given, `b`. The match is on the whole word at any
// position, so `lint --strict -h` counts as asking for help but `--help=x` does not. `b` is tested
// before it is compared, because comparing a std::string with a null pointer is undefined.
bool asks(const std::vector<std::string>& args, const char* a, const char* b = nullptr) {
  for (const auto& s : args)
    if (s == a || (b && s == b)) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Asked before any mode is chosen, so `drive --help` prints the help and never starts the mode.
  // With both --help and --version, help wins.
  if (asks(args, "--help", "-h")) {
    printHelp();
    return 0;
  }
  if (asks(args, "--version")) {
    std::cout << "chapters (Fifteen Chapters) " << FC_VERSION << "\n";
    return 0;
  }
  // A mode word counts only as the first argument. The empty() test has to come first, since
  // args[0] does not exist when the program is run bare.
  if (!args.empty() && args[0] == "drive") {
    // Drops the mode word, so the mode gets its own options only: `lint --strict` arrives as just
    // `--strict`.
    args.erase(args.begin());
    return fc::runDriveMode(args, std::cin, std::cout);
  }
  if (!args.empty() && args[0] == "autoplay") {
    args.erase(args.begin());
    // The last argument is true when standard output is a terminal, and false when it is piped or
    // sent to a file.
    return fc::runAutoplayMode(args, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
  }
  if (!args.empty() && args[0] == "lint") {
    args.erase(args.begin());
    return fc::runLintMode(args, std::cout, std::cerr);
  }
  if (!args.empty() && args[0] == "shot") {
    args.erase(args.begin());
    return fc::runShotMode(args);
  }
  // Reached with no arguments or with a first word that names no mode; the list is passed on
  // whole, so that word is still in it.
  return fc::runWindow(args);
}

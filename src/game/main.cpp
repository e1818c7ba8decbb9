// chapters: the game. `chapters` plays in a window; `chapters drive` runs it headless from
// commands on standard input; `chapters shot --out DIR` writes a screenshot of every screen;
// `chapters lint` and `chapters autoplay` are the story author's check and playthrough.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "game/autoplay.h"
#include "game/drive_mode.h"
#include "game/lint.h"
#include "game/shot_mode.h"
#include "game/window_mode.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "drive") {
    args.erase(args.begin());
    return fc::runDriveMode(args, std::cin, std::cout);
  }
  if (!args.empty() && args[0] == "autoplay") {
    args.erase(args.begin());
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
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout
        << "usage: chapters [--data-dir DIR] [--assets DIR] [--remote-config FILE] [--trace]\n"
           "                [--trace-frames FILE] [--warp N[:LINE] [--language L]]\n"
           "       chapters drive [--data-dir DIR] [--assets DIR] [--fps N] [--remote-config "
           "FILE]\n"
           "                [--warp N[:LINE] [--language L]]\n"
           "       chapters shot --out DIR [--assets DIR]\n"
           "       chapters lint [--assets DIR] [--strict]\n"
           "       chapters autoplay [--assets DIR] [--language L] [--chapters A-B] [--seed S]\n"
           "                         [--runs N] [--name NAME]\n"
           "\n"
           "  --warp N[:LINE]     open chapter N (1 to 15) at LINE (0-based, as jumps count), or\n"
           "                      where the chapter list would, straight from start-up; the\n"
           "                      first-run screens are skipped for this run only\n"
           "  --language L        the story's language for this run (with --warp): English,\n"
           "                      Portuguese, French, Spanish, Italian, Turkish, Arabic, Russia,\n"
           "                      Chinese, Flipino, Polish\n"
           "  --trace-frames FILE one line per drawn frame: MS STATE LINENUM LETTERS\n"
           "\n"
           "  lint                checks every script of every language: FILE:LINE: message,\n"
           "                      one per bad line; exit 1 on an error (--strict: a warning)\n"
           "  autoplay            plays the chapters headless, answering by the seed; reports\n"
           "                      the lines reached, the answers, every error and any stuck\n"
           "                      point; exit 1 on any; --runs N plays seeds S to S+N-1 and lists\n"
           "                      the lines none reached\n";
    return 0;
  }
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland)) {
    std::cerr << "chapters: no display to open a window on; use 'chapters drive' (commands on "
                 "standard input) or run under xvfb-run\n";
    return 1;
  }
  return fc::runWindow(args);
}

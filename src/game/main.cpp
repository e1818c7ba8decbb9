// chapters: the game. `chapters` plays in a window; `chapters drive` runs it headless from
// commands on standard input; `chapters shot --out DIR` writes a screenshot of every screen.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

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
           "\n"
           "  --warp N[:LINE]     open chapter N (1 to 15) at LINE (0-based, as jumps count), or\n"
           "                      where the chapter list would, straight from start-up; the\n"
           "                      first-run screens are skipped for this run only\n"
           "  --language L        the story's language for this run (with --warp): English,\n"
           "                      Portuguese, French, Spanish, Italian, Turkish, Arabic, Russia,\n"
           "                      Chinese, Flipino, Polish\n"
           "  --trace-frames FILE one line per drawn frame: MS STATE LINENUM LETTERS\n";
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

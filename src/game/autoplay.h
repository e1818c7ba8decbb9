// The author's playthrough: `chapters autoplay [--assets DIR] [--language L] [--chapters A-B]
// [--seed S] [--runs N] [--name NAME]`.
//
// Plays the real game headless (the Driver, an in-memory store: the player's saves are not
// touched), one game per language and seed, through the game's own screens. The first seed of
// each language starts as a first-time player: the consent popup accepted, the language picked
// on the language screen, the synopsis skipped, the tutorial played (a tap whenever its hand
// shows, a dress picked by the seed, the heroine's name NAME typed, "Anna" unless given, the
// closing question accepted) and the hub's what's-new popup closed. The later seeds start on
// the store that first start leaves, through the synopsis of a later start. On the chapter hub
// each chapter from A to B in order is opened by a press on its play button (on its restart
// button and the confirmation's yes when the hub offers only that), read to its end by tapping
// on the stage whenever the story waits for a tap, answering each choice by the seed, and left
// through the chapter complete screen (after chapter 15 through the game end screen) back to
// the hub, whose popups (rate us, what's new, the name entry...) are closed or answered as a
// player would. Every press is a pointer press and release at the middle of the element's
// rectangle, once it stands still, with the chapter list wheeled to show it. A chapter 5 or 15
// played without its chapter 4 or 14 in the same run opens as the seed answered that chapter.
//
// Fast: between taps the game is stepped straight to its next delayed call or routine, so the
// game's own waits (typing, breaks, wrap-ups, the clock card) pass in as few frames as the
// game allows.
//
// Reported per chapter: the lines reached, the answers picked, every error the game logged
// (by the script line then playing), a text or answer that shows one of the heroine's script
// names instead of the player's, a press that lands on another element, a screen that does not
// come (which one, after which step, what the game shows instead: every wait has a bound in
// game time and in frames), and after an ended chapter a hub that does not offer the next
// chapter to play (its lock still shown, no play button; after chapter 15 the game not marked
// completed), and any point where the story cannot go on: nothing moves on for 60 s of game
// time, the story runs past the last line or round without end, the chapter does not start or
// does not end with its own number. What goes wrong before the hub is reported as the
// language's "first start" (chapter 0). Exit code non-zero on any of them. With --runs N the
// seeds S to S+N-1 are played and the lines no run reached are listed (not an error: a chance
// of the seeds).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fc {

struct AutoplayOptions {
  std::filesystem::path assetsRoot;
  std::vector<std::string> languages;  // language values; empty: every language present
  int firstChapter = 1, lastChapter = 15;
  std::uint64_t seed = 1;
  int runs = 1;
  std::string playerName = "Anna";
};

struct ChapterPlay {
  std::string language;
  int chapter = 0;
  std::uint64_t seed = 0;
  std::string file;           // the script
  std::vector<bool> reached;  // per line of the script
  struct Answer {
    int line = 0;  // the choice line, from 0
    int index = 0;
    std::string label;
    std::string target;
  };
  std::vector<Answer> answers;
  struct Problem {
    int line = -1;  // the script line then playing, from 0; -1: none
    std::string message;
  };
  std::vector<Problem> problems;
  bool ended = false;
  double gameSeconds = 0;
  int linesReached() const;
};

struct AutoplayResult {
  std::vector<ChapterPlay> chapters;
  std::vector<std::string> languages;
  bool ok() const;
};

// Plays; onChapter is told before each chapter starts (for a progress line) and after it ends.
AutoplayResult autoplay(const AutoplayOptions& options,
                        const std::function<void(const ChapterPlay&, bool done)>& onChapter = {});

// The subcommand: the report on `out` (a progress line per chapter too when `out` is a
// terminal), usage errors on `err`. 0: every chapter ended without a problem; 1: problems;
// 2: a bad command line.
int runAutoplayMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    bool terminal);

}  // namespace fc

// The author's playthrough: `chapters autoplay [--assets DIR] [--language L] [--chapters A-B]
// [--seed S] [--runs N] [--name NAME]`.
//
// Plays the real game headless (the Driver, an in-memory store: the player's saves are not
// touched), one language after another, from the state the first-run screens leave (language
// picked, consent given, tutorial done, the heroine named NAME, "Anna" unless given): each
// chapter from A to B in order is opened from the chapter list, read to its end by tapping on
// the stage whenever the story waits for a tap, answering each choice by the seed, and left
// through the chapter complete screen (after chapter 15 through the game end screen). A
// chapter 5 or 15 played without its chapter 4 or 14 in the same run opens as the seed
// answered that chapter.
//
// Fast: between taps the game is stepped straight to its next delayed call or routine, so the
// game's own waits (typing, breaks, wrap-ups, the clock card) pass in as few frames as the
// game allows.
//
// Reported per chapter: the lines reached, the answers picked, every error the game logged
// (by the script line then playing), a text or answer that shows one of the heroine's script
// names instead of the player's, and any point where the story cannot go on: nothing moves on
// for 60 s of game time, the story runs past the last line or round without end, the chapter
// does not start or does not end with its own number. Exit code non-zero on any of them. With
// --runs N the seeds S to S+N-1 are played and the lines no run reached are listed (not an
// error: a chance of the seeds).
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

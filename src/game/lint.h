// The author's check of the story: `chapters lint [--assets DIR] [--strict]`.
//
// Reads every dialogue script of every language folder present (StreamingAssets/<folder>/
// Dialogue1..15.txt) exactly as the loader does (script_reader.h), then checks what the loader
// leaves to play time, against the game's own data: the chapter's level data (the background
// and phone screen numbers), the sound manager (music table, effect count), the character
// table and the face and dress sprites. Then the story's rules (docs/story.md): choices, the
// heroine's names, text lengths, the branch openings of chapters 5 and 15 and the answers of
// chapters 4 and 14 that decide them, lines no path reaches, paths that never reach the
// chapter's end, and every translation line for line against English.
//
// A finding is one line "FILE:LINE: message" (LINE from 1, as editors count; a file missing
// altogether has no line). Every bad line is reported, not only the first of a file. Errors
// are what plays wrong or breaks a rule of the story; warnings ("FILE:LINE: warning: ...")
// are style (a long answer label, a stage left empty) and fail only with --strict.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace fc {

struct LintFinding {
  std::string file;
  int line = 0;  // from 1; 0: the file as a whole
  std::string message;
  bool warning = false;

  std::string text() const;
};

struct LintResult {
  std::vector<LintFinding> findings;   // by file, then line, in the order found
  std::vector<std::string> languages;  // the language values present, in the game's order
  int scripts = 0;                     // scripts read

  std::size_t errors() const;
  std::size_t warnings() const;
};

LintResult lintStory(const std::filesystem::path& assetsRoot);

// The subcommand: findings on `out`, a summary line on `err`. 0: no error (no warning either
// with --strict); 1: findings; 2: a bad command line.
int runLintMode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace fc

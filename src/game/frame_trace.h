// FrameTrace: `--trace-frames FILE`, one line per drawn frame, so start-up and the time from a
// tap to its first letter can be measured from outside on a real window:
//
//   MS STATE LINENUM LETTERS
//
// MS: milliseconds since the process started (its start as the system records it, to 10 ms,
// plus a steady clock from then on); STATE: the current game state's name; LINENUM: the
// playback's lineNum, -1 without a gameplay screen; LETTERS: the letters (characters) of the
// line's text shown so far. Each line is flushed as it is written.
#pragma once

#include <fstream>
#include <string>

namespace fc {

class Runtime;

// Milliseconds since this process started.
double msSinceProcessStart();

class FrameTrace {
 public:
  explicit FrameTrace(const std::string& file) : out_(file, std::ios::trunc) {}
  bool isOpen() const { return out_.is_open(); }
  void frameDrawn(Runtime& rt);
  // The line for the current frame, without the time.
  static std::string state(Runtime& rt);

 private:
  std::ofstream out_;
};

}  // namespace fc

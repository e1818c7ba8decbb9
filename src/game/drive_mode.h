// The drive mode: `chapters drive [--data-dir DIR] [--assets DIR] [--fps N]
// [--remote-config FILE]` runs the game headless and reads commands, one per line, from
// standard input:
//
//   advance SECONDS          run frames for that much unscaled time (the UTC clock too);
//                            more than 0 and at most 3600
//   tap | tap X Y            primary pointer pressed in the next frame, released the frame after
//   drag X1 Y1 X2 Y2 [S]     pressed at X1 Y1, moved to X2 Y2 over S seconds (0.3), released
//   wheel X Y NOTCHES        the mouse wheel turned over X Y (positive: away from the user)
//   click PATH               press and release on the button at PATH
//   back                     the back key
//   type PATH TEXT           set an input field's text
//   pause | resume           application pause and resume
//   call PATH OP[:ARG]       run a named operation of a component
//   set-int KEY N            write the settings store directly
//   set-text KEY TEXT
//   dump                     one JSON object, one line, on standard output (bytes of a text
//                            that are not UTF-8 shown as U+FFFD)
//   shot FILE.png            a screenshot
//   wait-log TEXT            wait (real time, 10 s at most) for a log line holding TEXT among
//                            the newest 10,000, for work that ends on another thread (the
//                            remote values' fetch)
//
// A bad line gets one error line on standard error naming its number and is skipped. A shot
// that cannot be written is named the same way and makes the exit code 1. Before the first
// line: a missing assets folder exits 2, a data folder another instance holds and a startup
// scene that could not be built exit 1, each with one line saying so.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace fc {

class Driver;

// Runs one command line; false (with `error` set) when it is unknown, malformed or failed.
// A failure of the work itself (a shot not written) also sets *workFailed.
bool runDriveCommand(Driver& d, const std::string& line, std::ostream& out, std::string& error,
                     bool* workFailed = nullptr);
int runDriveMode(const std::vector<std::string>& args, std::istream& in, std::ostream& out);

}  // namespace fc

/*
 * Runs a headless game from text commands. runDriveMode checks the options, claims the data folder
 * and builds the Driver, then hands each input line to runDriveCommand, which splits it into words
 * and calls the Driver. Replies such as dumps go to `out`, while a bad line's reason comes back in
 * `error` and is printed on standard error, so the two streams stay apart. A bad line does not
 * stop the run.
 */
#include "game/drive_mode.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <sstream>

#include "game/chapter_warp.h"
#include "game/command_line.h"
#include "game/driver.h"
#include "game/run_checks.h"
#include "platform/system/settings_store.h"

namespace fc {

namespace {

// An hour of frames at most: a number the run can finish.
constexpr double kLongestAdvance = 3600;
// The drive mode's log keeps the newest lines only; wait-log looks among them.
constexpr std::size_t kKeptLogLines = 10000;

// stod throws on text that is no number or is out of range, hence the catch. The length check
// refuses "1.5s", and isfinite refuses "nan" and "inf", which stod accepts, so callers can compare
// the result with their limits.
bool parseDouble(const std::string& s, double& out) {
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (const std::exception&) {
    return false;
  }
}

// An empty text or one past 32 bits, such as 2147483648, fails through `ec`; "12a" fails the end
// check.
bool parseInt(const std::string& s, std::int32_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// The rest of the line after the first n words (texts may hold spaces).
std::string restAfterWords(const std::string& line, int n) {
  std::size_t i = 0;
  for (int w = 0; w < n; ++w) {
    while (i < line.size() && line[i] == ' ') ++i;
    while (i < line.size() && line[i] != ' ') ++i;
  }
  // Just one separating space is dropped; further ones belong to the text. With n = 2, "type A/B
  // hi" (two spaces) gives " hi", and "type A/B" gives an empty text.
  if (i < line.size() && line[i] == ' ') ++i;
  return line.substr(std::min(i, line.size()));
}

}  // namespace

bool runDriveCommand(Driver& d, const std::string& line, std::ostream& out, std::string& error,
                     bool* workFailed) {
  std::istringstream ss(line);
  std::vector<std::string> w;
  for (std::string word; ss >> word;) w.push_back(word);
  // Blank lines and # lines succeed without doing anything. Extraction never yields an empty word,
  // so w[0][0] exists once `w` is not empty.
  if (w.empty() || w[0][0] == '#') return true;
  const std::string& cmd = w[0];
  // `n` counts the command word too: need(2, ...) means one argument. Paths checked this way
  // therefore cannot hold spaces.
  auto need = [&](std::size_t n, const char* usage) {
    if (w.size() == n) return true;
    error = std::string("usage: ") + usage;
    return false;
  };
  if (cmd == "advance") {
    double s;
    if (!need(2, "advance SECONDS")) return false;
    if (!parseDouble(w[1], s)) {
      error = "advance takes a number of seconds, not '" + w[1] + "'";
      return false;
    }
    if (s <= 0 || s > kLongestAdvance) {
      error = "advance takes more than 0 and at most 3600 seconds, not '" + w[1] + "'";
      return false;
    }
    d.advance(s);
  } else if (cmd == "tap") {
    if (w.size() == 1) {
      d.tap();
    } else {
      double x, y;
      if (w.size() != 3 || !parseDouble(w[1], x) || !parseDouble(w[2], y)) {
        error = "usage: tap | tap X Y";
        return false;
      }
      d.tap({static_cast<float>(x), static_cast<float>(y)});
    }
  } else if (cmd == "drag") {
    // The fifth slot starts with the default duration. Word i goes to v[i - 1], so "drag 0 0 100
    // 50" fills four slots and keeps 0.3 s; a sixth word replaces it.
    double v[5] = {0, 0, 0, 0, 0.3};
    bool ok = w.size() == 5 || w.size() == 6;
    for (std::size_t i = 1; ok && i < w.size(); ++i) ok = parseDouble(w[i], v[i - 1]);
    if (!ok || v[4] < 0) {
      error = "usage: drag X1 Y1 X2 Y2 [SECONDS]";
      return false;
    }
    d.drag({static_cast<float>(v[0]), static_cast<float>(v[1])},
           {static_cast<float>(v[2]), static_cast<float>(v[3])}, v[4]);
  } else if (cmd == "wheel") {
    double x, y, n;
    if (w.size() != 4 || !parseDouble(w[1], x) || !parseDouble(w[2], y) || !parseDouble(w[3], n)) {
      error = "usage: wheel X Y NOTCHES";
      return false;
    }
    d.wheel({static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(n));
  } else if (cmd == "click") {
    if (!need(2, "click PATH")) return false;
    if (!d.click(w[1])) {
      error = "no object at '" + w[1] + "'";
      return false;
    }
  } else if (cmd == "back") {
    if (!need(1, "back")) return false;
    d.back();
  } else if (cmd == "type") {
    // Two words are enough: a missing TEXT sets the field to an empty text.
    if (w.size() < 2) {
      error = "usage: type PATH TEXT";
      return false;
    }
    if (!d.type(w[1], restAfterWords(line, 2))) {
      error = "no input field at '" + w[1] + "'";
      return false;
    }
  } else if (cmd == "pause" || cmd == "resume") {
    if (!need(1, cmd.c_str())) return false;
    cmd == "pause" ? d.pause() : d.resume();
  } else if (cmd == "call") {
    if (!need(3, "call PATH OPERATION[:ARG]")) return false;
    // Resolved first only to tell a wrong path from an operation that could not be called.
    if (!d.resolve(w[1])) {
      error = "no object at '" + w[1] + "'";
      return false;
    }
    if (!d.call(w[1], w[2])) {
      error = "'" + w[2] + "' could not be called on '" + w[1] + "'";
      return false;
    }
  } else if (cmd == "set-int") {
    std::int32_t v;
    if (!need(3, "set-int KEY N")) return false;
    if (!parseInt(w[2], v)) {
      error = "set-int takes a 32-bit integer, not '" + w[2] + "'";
      return false;
    }
    d.game().settings().setInt(w[1], v);
  } else if (cmd == "set-text") {
    if (w.size() < 2) {
      error = "usage: set-text KEY TEXT";
      return false;
    }
    d.game().settings().setText(w[1], restAfterWords(line, 2));
  } else if (cmd == "wait-log") {
    // Background work (the remote values' fetch) ends on its own thread, in real time.
    if (w.size() < 2) {
      error = "usage: wait-log TEXT";
      return false;
    }
    std::string text = restAfterWords(line, 1);
    // The limit is on the steady clock, so a change of the system time cannot stretch or cut the
    // wait.
    if (!d.log().waitForLine(text, std::chrono::steady_clock::now() + std::chrono::seconds(10))) {
      error = "no log line with '" + text + "' within 10 s";
      return false;
    }
  } else if (cmd == "dump") {
    if (!need(1, "dump")) return false;
    // Texts a player typed may hold any bytes; they are shown, never fatal.
    out << d.dump().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n'
        << std::flush;
  } else if (cmd == "shot") {
    if (!need(2, "shot FILE.png")) return false;
    // The function is empty when installDrawing sets none. That counts as a success, so the same
    // script runs with or without drawing.
    if (!d.screenshot) {
      out << "not available\n" << std::flush;
    } else if (!d.screenshot(w[1])) {
      error = "could not write " + w[1];
      // The only failure that reaches the exit code; the caller may pass null when it does not
      // need to know.
      if (workFailed) *workFailed = true;
      return false;
    }
  } else {
    error = "unknown command '" + cmd + "'";
    return false;
  }
  return true;
}

int runDriveMode(const std::vector<std::string>& args, std::istream& in, std::ostream& out) {
  CommandLine cl;
  std::string err;
  if (!cl.parse(args,
                {"--data-dir", "--assets", "--fps", "--remote-config", "--warp", "--language"},
                err)) {
    std::cerr << "chapters drive: " << err << "\n";
    return 2;
  }
  std::optional<WarpTarget> warp;
  if (!parseWarpOptions(cl, warp, err)) {
    std::cerr << "chapters drive: " << err << "\n";
    return 2;
  }
  Driver::Options o;
  o.echoLog = true;
  o.dataDir = cl.value("--data-dir") ? std::optional<std::filesystem::path>(*cl.value("--data-dir"))
                                     : std::optional<std::filesystem::path>(defaultDataDir());
  if (auto a = cl.value("--assets")) o.assetsRoot = *a;
  if (auto r = cl.value("--remote-config")) o.remoteConfig = *r;
  if (auto f = cl.value("--fps")) {
    double fps;
    if (!parseDouble(*f, fps) || fps <= 0 || fps > 1000) {
      std::cerr << "chapters drive: --fps takes a number of frames per second\n";
      return 2;
    }
    o.fps = fps;
  }
  // Checked before the folder is claimed and the Driver built, so a wrong path ends the run early.
  if (!assetsFound(o.assetsRoot, "chapters drive")) return 2;
  // Held in a local declared before the Driver, so it is destroyed after it: the claim lasts until
  // the game is gone.
  auto lock = claimDataFolder(*o.dataDir, "chapters drive");
  if (!lock) return 1;
  Driver d(o);
  // No command has run yet, so an error counted here comes from start-up; a scene without root
  // objects is refused as well.
  if (d.rt().errorCount() > 0 || d.rt().roots().empty()) {
    std::cerr << "chapters drive: the startup scene could not be built (see the lines above)\n";
    return 1;
  }
  d.log().setCaptureLimit(kKeptLogLines);
  installDrawing(d);
  // Installed before the first command is read, so the chapter opens while the script's own
  // commands run frames.
  if (warp) installWarp(d.game(), *warp);
  std::string line;
  bool failed = false;
  // Counts from 1 and includes blank and comment lines, so the number in a message matches the
  // line of the script.
  for (int n = 1; std::getline(in, line); ++n) {
    std::string error;
    // `failed` is shared by all lines and never reset, so one unwritten shot decides the exit code
    // even when later lines succeed.
    if (!runDriveCommand(d, line, out, error, &failed))
      std::cerr << "drive: line " << n << ": " << error << "\n";
  }
  return failed ? 1 : 0;
}

}  // namespace fc

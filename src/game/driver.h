// Driver: the game run headless on a fixed frame time, with injected input — the drive mode's
// engine and the end-to-end tests' harness.
//
//   Driver d({});                       // in-memory settings, settable clock, captured log
//   d.advance(1.0);                     // 60 frames; the UTC clock moves with them
//   d.click("Canvas/LevelSelectionPanel/Chapter1");
//   nlohmann::json state = d.dump();
//
// A PATH is an object path from a scene root ("Canvas/LoadingPanel/Dots") or the name of a
// component class, meaning the active object that carries it ("MenuManager").
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace fc {

class Driver {
 public:
  struct Options {
    std::optional<std::filesystem::path> dataDir;  // none: in-memory settings store
    std::filesystem::path assetsRoot = Assets::defaultRoot();
    std::optional<std::filesystem::path> remoteConfig;
    std::chrono::milliseconds remoteConfigDelay{0};
    double fps = 60;
    bool echoLog = false;
    bool start = true;                      // build the startup scene at once
    std::optional<OutsideClients> outside;  // none: the local clients
  };
  explicit Driver(Options options);

  Game& game() { return game_; }
  Runtime& rt() { return game_.runtime(); }
  Debug& log() { return game_.debug(); }

  // Runs frames for `seconds` of unscaled time (at least one frame for any positive value).
  void advance(double seconds);
  void frame();
  // One frame of `seconds` (0 or more) instead of the fixed frame time: the autoplay steps
  // straight to the next delayed call or routine.
  void frame(double seconds);
  void tap();  // centre of the canvas
  void tap(Vec2 p);
  // A press at `from`, moves to `to` over `seconds` (one a frame), and the release there: the
  // frames run meanwhile.
  void drag(Vec2 from, Vec2 to, double seconds);
  // The pointer moves to `at` and the wheel turns `notches` (positive away from the user) in
  // the next frame.
  void wheel(Vec2 at, float notches);
  bool click(std::string_view path);
  void back();
  bool type(std::string_view path, const std::string& text);
  void pause();
  void resume();
  // "Operation" or "Operation:argument" on the component of `path` that has the operation.
  bool call(std::string_view path, std::string_view opAndArg);

  Object* resolve(std::string_view path) const;
  nlohmann::json dump() const;
  // Extra fields for dump(), added by the layers that have them (the gameplay screen).
  std::vector<std::function<void(const Driver&, nlohmann::json&)>> dumpHooks;

  // Writes a PNG of what the window would show; false when drawing is not available.
  std::function<bool(const std::string& file)> screenshot;
  // The words of the frame that do not sit well in their boxes (cut, too big, too small to
  // read), one line each naming the object; `draw`: the current frame is drawn first, else
  // the frame of the last screenshot is meant. Empty when drawing is not available.
  std::function<std::vector<std::string>(bool draw)> textFaults;

 private:
  Options options_;
  mutable Game game_;
  bool releasePending_ = false;
  Vec2 releaseAt_{};
};

}  // namespace fc

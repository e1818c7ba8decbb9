/*
 * Turns the arguments into a running game and refuses early: options, trace file, display, assets
 * and data folder are settled in turn, and only then are Game and Window built. The order of the
 * locals matters too. They are destroyed in reverse, so the window goes before the game it refers
 * to, and the game before the data folder's lock and the trace.
 */
#include "game/window_mode.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "game/chapter_warp.h"
#include "game/command_line.h"
#include "game/frame_trace.h"
#include "game/game.h"
#include "game/run_checks.h"
#include "platform/audio/sdl_audio_backend.h"
#include "platform/render/window.h"

namespace fc {

int runWindow(const std::vector<std::string>& args) {
  CommandLine cl;
  std::string err;
  std::vector<std::string> rest;
  Window::Options wo;
  for (const auto& a : args) {
    // Taken out before the parse, since it stands alone while the options listed below are read by
    // value.
    if (a == "--trace") {
      wo.trace = true;
    } else {
      rest.push_back(a);
    }
  }
  if (!cl.parse(
          rest,
          {"--data-dir", "--assets", "--remote-config", "--warp", "--language", "--trace-frames"},
          err)) {
    std::cerr << "chapters: " << err << "\n";
    return 2;
  }
  std::optional<WarpTarget> warp;
  if (!parseWarpOptions(cl, warp, err)) {
    std::cerr << "chapters: " << err << "\n";
    return 2;
  }
  std::unique_ptr<FrameTrace> trace;
  if (auto file = cl.value("--trace-frames")) {
    trace = std::make_unique<FrameTrace>(*file);
    if (!trace->isOpen()) {
      std::cerr << "chapters: cannot write the frame trace " << *file << "\n";
      return 2;
    }
  }
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable set to an empty string counts as not set; either one with a value is enough.
  if ((!display || !*display) && (!wayland || !*wayland)) {
    std::cerr << "chapters: no display to open a window on; use 'chapters drive' (commands on "
                 "standard input) or run under xvfb-run\n";
    return 1;
  }
  GameOptions o;
  o.dataDir =
      cl.value("--data-dir") ? std::filesystem::path(*cl.value("--data-dir")) : defaultDataDir();
  if (auto a = cl.value("--assets")) o.assetsRoot = *a;
  if (auto r = cl.value("--remote-config")) o.remoteConfig = *r;
  if (!assetsFound(o.assetsRoot, "chapters")) return 2;
  auto lock = claimDataFolder(*o.dataDir, "chapters");
  if (!lock) return 1;
  Game game(o);
  game.setAudio(std::make_unique<SdlAudioBackend>(game.debug(), &game.assets()));
  // Must be set before wo goes to the Window below; trace and game are captured by reference and
  // outlive it.
  if (trace) wo.onFrameDrawn = [&trace, &game] { trace->frameDrawn(game.runtime()); };
  Window window(game.runtime(), game.assets(), game.debug(), wo);
  if (!window.isOpen()) return 1;
  game.start();
  if (warp) installWarp(game, *warp);
  return window.run([&game] { return game.device().quitRequested(); });
}

}  // namespace fc

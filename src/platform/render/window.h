// Window: the game in a desktop window — the window's event loop around a Runtime.
//
// Opens a resizable portrait window (9:16, as large as fits the screen's usable height, or the
// size given) with an accelerated, vsynced SDL renderer, or a software one where there is no
// GPU. run() goes on until the window is closed or quit() returns true: each turn feeds the
// events of the moment to the runtime (mouse and touch as the pointer, in canvas coordinates,
// with their moves; the mouse wheel; Escape or a phone's back key as back; Space or Enter as
// a tap at the canvas centre; typed text, Backspace as "\b"; minimizing as pause, restoring
// as resume; F11 toggles full screen), steps it by the real time passed (at most 0.5 s a
// frame, the longest idle wait) and draws a frame when something visible changed
// (Renderer::drawIfChanged). The first finger is the pointer; the mouse events SDL makes from
// touches, and the touches it makes from mouse clicks (SDL_HINT_MOUSE_TOUCH_EVENTS, on by
// default on phones), are dropped so a tap is not seen twice.
//
// Ending: closing the window, SIGTERM and SIGINT (SDL turns them into a quit event) and
// SIGHUP (unless it is ignored, as under nohup) end the program the way a phone sends an app
// to the background: the runtime is told the
// application pauses (unless it was paused already) and runs one more frame, so whatever the
// game saves on pause is saved, and run() returns 0. quit() returning true ends it at once.
//
// Idle: after a frame that drew nothing, it sleeps in the event queue until the next delayed
// call or routine is due (or 0.5 s at most), so a still screen costs no measurable CPU; while
// anything moves it runs about 60 turns a second.
//
// Leaving: however run() ends (the window closed, SIGTERM or SIGINT, which SDL turns into a
// quit, or the game quitting), the runtime is told the application goes to the background and
// steps once, so everything that saves on a pause saves.
//
// Errors: a window that cannot be opened logs one line; isOpen() is then false and run()
// returns 1 at once. Main thread only; one per process.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/geometry.h"

struct SDL_Window;
struct SDL_Renderer;

namespace fc {

class Assets;
class Debug;
class Renderer;
class Runtime;

class Window {
 public:
  struct Options {
    std::string title = "Fifteen Chapters";
    int width = 0;  // 0: as large as fits the screen
    int height = 0;
    // Log pointer events (canvas coordinates), every frame drawn, and each pause and resume
    // the components are told of (a kept object "WindowTrace" hears them as they do).
    bool trace = false;
    std::function<void()> onFrameDrawn = {};  // after each frame drawn (the frame trace)
  };

  Window(Runtime& rt, const Assets& assets, Debug& debug, Options options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool isOpen() const { return renderer_ != nullptr; }
  int run(const std::function<bool()>& quit);
  Renderer* renderer() { return renderer_.get(); }

 private:
  Vec2 canvasPoint(int windowX, int windowY) const;
  bool handleEvents(bool& releaseTap);
  void pause(bool paused);
  void pointer(bool down, Vec2 canvas);
  void toggleFullscreen();

  Runtime& rt_;
  Debug& debug_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  bool videoStarted_ = false;
  bool trace_ = false;
  // The finger that is the pointer, while it is down, and its touch device (finger ids are
  // only unique per device).
  std::int64_t touch_ = -1;
  std::int64_t finger_ = -1;
  bool paused_ = false;  // the runtime was told the application is in the background
  std::unique_ptr<Renderer> renderer_;
  std::function<void()> onFrameDrawn_;
};

}  // namespace fc

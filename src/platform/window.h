// Window: the game in a desktop window — the window's event loop around a Runtime.
//
// Opens a resizable portrait window (9:16, as large as fits the screen's usable height, or the
// size given) with an accelerated, vsynced SDL renderer, or a software one where there is no
// GPU. run() goes on until the window is closed or quit() returns true: each turn feeds the
// events of the moment to the runtime (mouse and touch as the pointer, in canvas coordinates;
// Escape or a phone's back key as back; Space or Enter as a tap at the canvas centre; typed
// text, Backspace as "\b"; minimizing as pause, restoring as resume), steps it by the real
// time passed (at most 0.1 s a frame) and draws a frame when something visible changed
// (Renderer::drawIfChanged). Between frames it sleeps in the event queue, about 60 turns a
// second.
//
// Errors: a window that cannot be opened logs one line; isOpen() is then false and run()
// returns 1 at once. Main thread only; one per process.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/geometry.h"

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

  Runtime& rt_;
  Debug& debug_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  bool videoStarted_ = false;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace fc

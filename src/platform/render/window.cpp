#include "platform/render/window.h"

#include <SDL.h>
#include <signal.h>

#include <algorithm>
#include <csignal>

#include "platform/core/debug.h"
#include "platform/core/runtime.h"
#include "platform/render/renderer.h"
#include "platform/ui/pointer_input.h"

namespace fc {

namespace {

// SIGHUP (the terminal closed, a session ended) ends the program in order, as SIGTERM does;
// SDL turns only SIGINT and SIGTERM into a quit event. A handler may only set a flag.
volatile std::sig_atomic_t hangUp = 0;

void onHangUp(int) {
  hangUp = 1;
}

// Unless the hang-up is ignored on purpose (nohup).
void hearHangUps() {
  struct sigaction old {};
  if (sigaction(SIGHUP, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return;
  struct sigaction on {};
  on.sa_handler = onHangUp;
  sigemptyset(&on.sa_mask);
  sigaction(SIGHUP, &on, nullptr);
}

// Hears the pauses and resumes as every component does, for --trace.
class PauseTrace : public Component {
 public:
  void onApplicationPause(bool paused) override {
    debug().Log(std::string("Window: onApplicationPause(") + (paused ? "true" : "false") + ")");
  }
};

}  // namespace

Window::Window(Runtime& rt, const Assets& assets, Debug& debug, Options options)
    : rt_(rt),
      debug_(debug),
      trace_(options.trace),
      onFrameDrawn_(std::move(options.onFrameDrawn)) {
  // SIGINT and SIGTERM become a quit event, which ends the program in order (see run()).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
  hearHangUps();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    debug_.Log(std::string("Window: no video: ") + SDL_GetError());
    return;
  }
  videoStarted_ = true;
  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 540, 1000};
    SDL_GetDisplayUsableBounds(0, &usable);
    h = std::max(480, usable.h * 9 / 10);
    w = h * 9 / 16;
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    debug_.Log(std::string("Window: cannot open a window: ") + SDL_GetError());
    return;
  }
  target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (target_ == nullptr) target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (target_ == nullptr) {
    debug_.Log(std::string("Window: no renderer for the window: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<Renderer>(rt_, assets, debug_, target_);
  SDL_StopTextInput();  // until a field has the focus (a phone shows its keyboard meanwhile)
  if (trace_) {
    Object* o = rt_.createObject("WindowTrace");
    rt_.keepAcrossLoads(o);
    o->addComponent<PauseTrace>();
  }
}

Window::~Window() {
  renderer_.reset();  // its textures before the SDL renderer
  if (target_ != nullptr) SDL_DestroyRenderer(target_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 Window::canvasPoint(int windowX, int windowY) const {
  // Events come in window points; the renderer draws in output pixels (HiDPI: more).
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(target_, &ow, &oh);
  return renderer_->toCanvas({windowX * static_cast<float>(ow) / std::max(1, ww),
                              windowY * static_cast<float>(oh) / std::max(1, wh)});
}

bool Window::handleEvents(bool& releaseTap) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        return false;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // The touch itself is the pointer, not the mouse events SDL makes of it.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          pointer(e.type == SDL_MOUSEBUTTONDOWN, canvasPoint(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          rt_.queuePointerMove(canvasPoint(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEWHEEL: {
        const float notches = static_cast<float>(e.wheel.y);
        rt_.queueWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
        break;
      }
      case SDL_FINGERMOTION:
        if (e.tfinger.touchId == touch_ && e.tfinger.fingerId == finger_) {
          int ww = 1, wh = 1;
          SDL_GetWindowSize(window_, &ww, &wh);
          rt_.queuePointerMove(
              canvasPoint(static_cast<int>(e.tfinger.x * ww), static_cast<int>(e.tfinger.y * wh)));
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP: {
        // Where SDL makes touches of mouse clicks (a phone's default), the click itself is
        // the pointer already.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        // Touch positions are fractions of the window.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        Vec2 p =
            canvasPoint(static_cast<int>(e.tfinger.x * ww), static_cast<int>(e.tfinger.y * wh));
        if (e.type == SDL_FINGERDOWN && finger_ < 0) {
          touch_ = e.tfinger.touchId;
          finger_ = e.tfinger.fingerId;
          pointer(true, p);
        } else if (e.type == SDL_FINGERUP && e.tfinger.touchId == touch_ &&
                   e.tfinger.fingerId == finger_) {
          finger_ = -1;
          pointer(false, p);
        }
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.repeat != 0) break;
        switch (e.key.keysym.sym) {
          case SDLK_ESCAPE:
          case SDLK_AC_BACK:
            rt_.queueBack();
            break;
          case SDLK_SPACE:
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
            // A focused field takes a space as typed text (a tap would move the focus away).
            if (PointerInput::of(rt_).textInputWanted()) break;
            rt_.queuePointerDown({kCanvasWidth / 2, kCanvasHeight / 2});
            releaseTap = true;
            break;
          case SDLK_BACKSPACE:
            rt_.queueText("\b");
            break;
          case SDLK_F11:
            toggleFullscreen();
            break;
          default:
            break;
        }
        break;
      case SDL_TEXTINPUT:
        // Space taps unless a field has the focus; it is not typed as well.
        if (std::string(e.text.text) != " " || PointerInput::of(rt_).textInputWanted())
          rt_.queueText(e.text.text);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) pause(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) pause(false);
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          renderer_->invalidate();
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        pause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        pause(false);
        break;
      default:
        break;
    }
  }
  return true;
}

void Window::pause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  rt_.queuePause(paused);
}

void Window::pointer(bool down, Vec2 p) {
  if (trace_)
    debug_.Log(std::string("Window: pointer ") + (down ? "down" : "up") + " at " +
               std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
  down ? rt_.queuePointerDown(p) : rt_.queuePointerUp(p);
}

void Window::toggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  renderer_->invalidate();
}

int Window::run(const std::function<bool()>& quit) {
  if (!isOpen()) return 1;
  constexpr double kFrame = 1.0 / 60;
  constexpr double kIdleWait = 0.5;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool releaseTap = false;
  while (true) {
    // The desktop ends the program: as when a phone sends the app to the background, then one
    // more frame to hear it.
    // A hang-up is seen at the latest when the idle wait ends (0.5 s).
    const bool ending = !handleEvents(releaseTap) || hangUp != 0;
    if (ending) pause(true);
    if (!ending && quit && quit()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    // A long sleep counts as time passed, so a call due after it runs on waking.
    const double dt = std::min(kIdleWait, static_cast<double>(now - last) / ticks);
    last = now;
    rt_.step(dt);
    const bool wantText = PointerInput::of(rt_).textInputWanted();
    if (wantText != (SDL_IsTextInputActive() == SDL_TRUE))
      wantText ? SDL_StartTextInput() : SDL_StopTextInput();
    if (releaseTap) {
      releaseTap = false;
      rt_.queuePointerUp({kCanvasWidth / 2, kCanvasHeight / 2});
    }
    const bool drew = renderer_->drawIfChanged();
    if (drew && trace_)
      debug_.Log("Window: frame " + std::to_string(renderer_->framesDrawn()) + " drawn");
    if (drew && onFrameDrawn_) onFrameDrawn_();
    if (ending) break;
    // Sleep for the rest of the frame; after a still frame, until the next call is due.
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticks;
    double wait = kFrame - spent;
    if (!drew && !releaseTap && !rt_.input().pointerHeld) {
      double due = rt_.nextWakeTime() - rt_.time();
      double untilDue = rt_.timeScale() > 0 ? due / rt_.timeScale() : kIdleWait;
      wait = std::clamp(untilDue, wait, kIdleWait);
    }
    const int waitMs = static_cast<int>(wait * 1000);
    if (waitMs > 0) SDL_WaitEventTimeout(nullptr, waitMs);  // an event ends the wait early
  }
  // Leaving is going to the background for good: whatever saves on a pause saves now (once:
  // an ending window has already said so above).
  if (!paused_) {
    pause(true);
    rt_.step(0);
  }
  if (trace_) debug_.Log("Window: " + std::to_string(renderer_->framesDrawn()) + " frames drawn");
  return 0;
}

}  // namespace fc

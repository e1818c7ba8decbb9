// Routine: a C++20 coroutine owned by a component, resumed by the runtime on game time.
//
//   Routine TypeText() {
//     for (char c : text_) { label_->append(c); co_await wait(0.05); }
//   }
//   startRoutine("TypeText", TypeText());
//
// startRoutine runs the body at once up to its first co_await. `co_await wait(s)` resumes in
// step 5 of the first later frame whose game time has reached now + s (wait(0): the next
// frame). A routine ends when its body returns, when it is stopped by name, or when its
// object is deactivated or destroyed. An exception leaving the body ends it with one log line.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace fc {

class Routine {
 public:
  struct promise_type {
    double waitSeconds = 0;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() { reset(); }

  Handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_{};
};

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitSeconds = seconds; }
  void await_resume() const noexcept {}
};

// Suspends the routine for `seconds` of game time (at least until the next frame).
inline WaitSeconds wait(double seconds) {
  return {seconds};
}

}  // namespace fc

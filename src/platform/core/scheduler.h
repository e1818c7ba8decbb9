// Scheduler: the delayed calls by name and the routines of one runtime, on its game time.
// The runtime runs the due calls in step 4 of a frame and the due routines in step 5; a
// component reaches its own through Component::invoke and Component::startRoutine.
//
// Delayed calls: `invoke` runs a named operation of the component's class after a delay,
// `every` >= 0 makes it repeat. Due calls run in due order (ties in the order they were
// asked for); a call made while step 4 runs waits for the next frame, and so does the next
// turn of a repeating call. Calls run while their object is hidden and end when it is
// destroyed.
//
// Routines: `startRoutine` runs the body at once up to its first co_await (routine.h); a
// routine waiting on `wait(s)` resumes in step 5 of the first later frame whose game time has
// reached its due time. It ends when its body returns, when stopped by name, or when its
// object is deactivated or destroyed; an exception leaving the body ends it with one log line
// ("Error in routine <name>: <what>") and counts as an error of the runtime.
//
// Game time is a sum of frame times: a call or wait due within 1e-9 s of now is due now, so a
// call due at 1.0 s does not slip a frame because ten steps of 0.1 s add up to 0.9999999.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace fc {

class Component;
class Runtime;

class Scheduler {
 public:
  explicit Scheduler(Runtime& rt) : rt_(rt) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // every < 0: once. An operation the class does not have logs one line instead.
  void invoke(Component& c, std::string_view op, double delay, double every, std::string arg);
  void cancelInvoke(const Component& c, std::string_view op);  // empty op: all of c's calls
  bool isInvoking(const Component& c, std::string_view op) const;

  void startRoutine(Component& c, std::string name, Routine routine);
  void stopRoutines(const Component& c, std::string_view name);  // empty name: all
  bool isRoutineRunning(const Component& c, std::string_view name) const;

  // Ends every routine and drops every call (the runtime's end, before its objects go).
  void clear();

  void runDueCalls();     // step 4
  void runDueRoutines();  // step 5
  // Game time at which the next call or routine is due; infinity when none waits.
  double nextDueTime() const;

 private:
  struct Call {
    Handle comp;
    std::string op;
    std::string arg;
    double due;
    double every;  // < 0: once
    std::uint64_t seq;
    bool cancelled = false;
  };
  struct RoutineEntry {
    Handle comp;
    std::string name;
    Routine::Handle h;
    double resumeAt;
    std::uint64_t suspendedFrame;
    bool stopped = false;
    bool running = false;
  };

  void resume(RoutineEntry& r);
  void destroyStoppedFrames();

  Runtime& rt_;
  std::vector<Call> calls_;
  std::uint64_t seq_ = 0;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
};

}  // namespace fc

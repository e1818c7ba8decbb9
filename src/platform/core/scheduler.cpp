/*
 * Runs named component operations and coroutines once game time reaches their due times. Entries
 * hold component handles, which are looked up again in each pass, so an entry whose component is
 * gone is dropped instead of run. Cancelling or stopping only flags an entry, and the pass that
 * runs once a frame erases it, so callbacks may stop or add work in the middle of a pass. Sequence
 * and frame numbers hold work created during a pass back until a later frame.
 */
#include "platform/core/scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/core/class_registry.h"
#include "platform/core/component.h"
#include "platform/core/debug.h"
#include "platform/core/runtime.h"

namespace fc {

namespace {
// Slack for rounding in summed frame times: ten steps of 0.1 add up to just under 1.0, and a call
// due at 1.0 should still run in that frame.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Scheduler::~Scheduler() {
  clear();
}

void Scheduler::clear() {
  // A Routine handle does not free its frame by itself, so each one still held is destroyed here
  // before its entry goes.
  for (auto& r : routines_)
    if (r->h) r->h.destroy();
  routines_.clear();
  calls_.clear();
}

// --- delayed calls ------------------------------------------------------------------------

void Scheduler::invoke(Component& c, std::string_view op, double delay, double every,
                       std::string arg) {
  if (!c.classInfo().findOp(op)) {
    rt_.debug().Log("Trying to invoke " + c.classInfo().name + "." + std::string(op) +
                    " which has no such operation");
    return;
  }
  // A negative delay counts as zero, and a negative interval marks a call that runs once.
  calls_.push_back({c.handle(), std::string(op), std::move(arg), rt_.time() + std::max(0.0, delay),
                    every, seq_++});
}

void Scheduler::cancelInvoke(const Component& c, std::string_view op) {
  for (auto& call : calls_)
    if (call.comp == c.handle() && (op.empty() || call.op == op)) call.cancelled = true;
}

bool Scheduler::isInvoking(const Component& c, std::string_view op) const {
  for (const auto& call : calls_)
    if (!call.cancelled && call.comp == c.handle() && (op.empty() || call.op == op)) return true;
  return false;
}

void Scheduler::runDueCalls() {
  const std::uint64_t seqLimit = seq_;
  const double now = rt_.time() + kTimeEpsilon;
  // Due calls in due order; calls made meanwhile wait for the next frame.
  for (;;) {
    Call* next = nullptr;
    // Searches afresh after each call, since the operation may have added or cancelled entries.
    // Equal due times run in sequence order.
    for (auto& call : calls_)
      if (!call.cancelled && call.seq < seqLimit && call.due <= now &&
          (!next || call.due < next->due || (call.due == next->due && call.seq < next->seq)))
        next = &call;
    if (!next) break;
    Component* c = rt_.handles().component(next->comp);
    if (!c) {
      next->cancelled = true;
      continue;
    }
    // Copied because the operation may grow calls_ and move the entry these strings live in.
    std::string op = next->op, arg = next->arg;
    if (next->every >= 0) {
      // Advances from the old due time, not from now: a 0.5 repeat due at 1.0 but run at 1.7 is
      // next due at 1.5, so it catches up one run a frame.
      next->due += next->every > 0 ? next->every : kTimeEpsilon;
      next->seq = seq_++;  // a repeat is due no earlier than the next frame
    } else {
      next->cancelled = true;
    }
    c->call(op, arg);  // may add calls: `next` is not used after this
  }
  std::erase_if(calls_, [](const Call& call) { return call.cancelled; });
}

// --- routines -----------------------------------------------------------------------------

void Scheduler::startRoutine(Component& c, std::string name, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  if (!c.isActive()) {  // a routine cannot start on a hidden object
    h.destroy();
    rt_.debug().Log("Routine " + name + " of " + c.classInfo().name +
                    " not started: object inactive");
    return;
  }
  // Entries are allocated singly so that the reference held by resume stays valid when the body
  // starts another routine and the list grows.
  routines_.push_back(std::make_unique<RoutineEntry>(
      RoutineEntry{c.handle(), std::move(name), h, rt_.time(), rt_.frame(), false, false}));
  resume(*routines_.back());
}

void Scheduler::resume(RoutineEntry& r) {
  // Keeps destroyStoppedFrames from freeing the frame while its body runs, as when a routine stops
  // itself.
  r.running = true;
  r.h.resume();
  r.running = false;
  if (r.h.done()) {
    if (auto e = r.h.promise().error) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        rt_.countError("Error in routine " + r.name + ": " + ex.what());
      } catch (...) {
        rt_.countError("Error in routine " + r.name);
      }
    }
    r.stopped = true;
    return;
  }
  // wait(0.05) at time 2.0 gives 2.05; wait(0) is due at once, and the frame number holds it until
  // the next frame.
  r.resumeAt = rt_.time() + std::max(0.0, r.h.promise().waitSeconds);
  r.suspendedFrame = rt_.frame();
}

void Scheduler::stopRoutines(const Component& c, std::string_view name) {
  for (auto& r : routines_)
    if (r->comp == c.handle() && (name.empty() || r->name == name)) r->stopped = true;
  destroyStoppedFrames();
}

void Scheduler::destroyStoppedFrames() {
  // Frames not on the call stack can go now; a running one goes when it suspends.
  for (auto& r : routines_)
    if (r->stopped && !r->running && r->h) {
      r->h.destroy();
      r->h = {};
    }
}

bool Scheduler::isRoutineRunning(const Component& c, std::string_view name) const {
  for (const auto& r : routines_)
    if (!r->stopped && r->comp == c.handle() && (name.empty() || r->name == name)) return true;
  return false;
}

void Scheduler::runDueRoutines() {
  // Routines started by a resumed body land past this count and have already run to their first
  // wait.
  const std::size_t n = routines_.size();
  const double now = rt_.time() + kTimeEpsilon;
  for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
    RoutineEntry& r = *routines_[i];
    if (r.stopped) continue;
    Component* c = rt_.handles().component(r.comp);
    // Hiding the object ends the routine for good; showing it again does not resume it.
    if (!c || !c->isActive()) {
      r.stopped = true;
      continue;
    }
    if (r.suspendedFrame < rt_.frame() && r.resumeAt <= now) resume(r);
  }
  destroyStoppedFrames();
  std::erase_if(routines_, [](const auto& r) { return r->stopped; });
}

double Scheduler::nextDueTime() const {
  double t = std::numeric_limits<double>::infinity();
  for (const auto& call : calls_)
    if (!call.cancelled) t = std::min(t, call.due);
  for (const auto& r : routines_)
    if (!r->stopped) t = std::min(t, r->resumeAt);
  return t;
}

}  // namespace fc

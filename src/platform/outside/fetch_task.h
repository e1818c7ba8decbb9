// FetchTask: the shared handle of one remote configuration fetch.
//
// A task starts Running and ends exactly once: Canceled, Faulted (with an error text) or
// Completed. Copies share one state. onEnd attaches a continuation: it is called on the thread
// that ends the task (the fetch worker), or at once on the caller's thread when the task has
// already ended. Continuations run outside the task's lock, so they may read the task and
// call into the service.
//
// What it does not: no result value (the fetched values live in the service), no
// cancellation request from the caller (the service cancels when it shuts down).
// Threading: every operation is safe from any thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace fc {

enum class FetchTaskState { Running, Canceled, Faulted, Completed };

class FetchTask {
 public:
  using Continuation = std::function<void(const FetchTask&)>;

  FetchTask();  // a new Running task

  FetchTaskState state() const;
  bool isEnded() const { return state() != FetchTaskState::Running; }
  bool isCanceled() const { return state() == FetchTaskState::Canceled; }
  bool isFaulted() const { return state() == FetchTaskState::Faulted; }
  bool isCompleted() const { return state() == FetchTaskState::Completed; }  // ran to the end
  std::string error() const;  // why it faulted; empty otherwise

  void onEnd(Continuation continuation) const;

  // Blocks until the task has ended and every continuation has returned, or the timeout
  // passes; true when it ended. For shutdown and tests, never the main loop.
  bool waitFor(std::chrono::milliseconds timeout) const;

  // The service's side: ends the task and runs the continuations on this thread. A second end
  // is ignored (returns false). Every continuation runs even if one throws; the first
  // exception is rethrown afterwards.
  bool end(FetchTaskState outcome, std::string error = {}) const;

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable ended;
    FetchTaskState state = FetchTaskState::Running;
    bool continuationsDone = false;
    std::string error;
    std::vector<Continuation> continuations;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace fc

/*
 * Implements a one-shot task whose copies share state under one mutex. end() records the outcome,
 * runs the stored continuations and then releases the waiters.
 */
#include "platform/outside/fetch_task.h"

#include <exception>

namespace fc {

FetchTask::FetchTask() : shared_(std::make_shared<Shared>()) {}

FetchTaskState FetchTask::state() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->state;
}

std::string FetchTask::error() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->error;
}

void FetchTask::onEnd(Continuation continuation) const {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->state == FetchTaskState::Running) {
      shared_->continuations.push_back(std::move(continuation));
      return;
    }
  }
  // Reached with the lock released: std::mutex is not recursive, and the continuation may call
  // state() or error().
  continuation(*this);
}

bool FetchTask::waitFor(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(shared_->mutex);
  // Waits for continuationsDone, not for the state, so a continuation waiting on its own task
  // would run into the timeout.
  return shared_->ended.wait_for(lock, timeout, [&] { return shared_->continuationsDone; });
}

bool FetchTask::end(FetchTaskState outcome, std::string error) const {
  if (outcome == FetchTaskState::Running) return false;
  std::vector<Continuation> continuations;
  {
    std::lock_guard lock(shared_->mutex);
    // When two threads race to end the task, the later one changes nothing.
    if (shared_->state != FetchTaskState::Running) return false;
    shared_->state = outcome;
    shared_->error = std::move(error);
    // Taken out under the lock; a continuation attached from now on runs at once on its caller's
    // thread.
    continuations.swap(shared_->continuations);
  }
  // A throwing continuation must not keep the others from running or leave waiters hanging;
  // the first error goes on to whoever ended the task.
  std::exception_ptr firstError;
  for (auto& c : continuations) {
    try {
      c(*this);
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  {
    std::lock_guard lock(shared_->mutex);
    shared_->continuationsDone = true;
  }
  shared_->ended.notify_all();
  if (firstError) std::rethrow_exception(firstError);
  return true;
}

}  // namespace fc

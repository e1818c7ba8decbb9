/*
 * Checks the handle of an asynchronous fetch: ending it once, running its continuations and
 * releasing its waiters. Copies share one state, so a continuation added through one handle runs
 * when another is ended. It runs on the thread that calls end, or inside onEnd when the task has
 * already ended.
 */
#include "platform/outside/fetch_task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace fc {
namespace {

TEST(FetchTask, ContinuationRunsOnTheEndingThreadOrAtOnceWhenAlreadyEnded) {
  FetchTask task;
  std::thread::id ranOn;
  task.onEnd([&](const FetchTask& t) {
    ranOn = std::this_thread::get_id();
    EXPECT_TRUE(t.isFaulted());  // the state is visible inside the continuation
  });
  std::thread ender([&] { task.end(FetchTaskState::Faulted, "boom"); });
  std::thread::id enderId = ender.get_id();
  // The join also makes it safe to read ranOn, which the other thread wrote.
  ender.join();
  EXPECT_EQ(ranOn, enderId);
  EXPECT_EQ(task.error(), "boom");

  bool late = false;
  task.onEnd([&](const FetchTask&) { late = true; });
  EXPECT_TRUE(late);
}

TEST(FetchTask, EndsOnceAndCopiesShareTheState) {
  FetchTask task;
  FetchTask copy = task;
  int calls = 0;
  copy.onEnd([&](const FetchTask&) { ++calls; });
  EXPECT_TRUE(task.end(FetchTaskState::Canceled));
  EXPECT_FALSE(task.end(FetchTaskState::Completed));
  EXPECT_TRUE(copy.isCanceled());
  EXPECT_FALSE(copy.isCompleted());
  EXPECT_EQ(calls, 1);
}

TEST(FetchTask, AThrowingContinuationDoesNotStopTheOthersOrTheWaiters) {
  FetchTask task;
  std::vector<int> ran;
  task.onEnd([&](const FetchTask&) {
    ran.push_back(1);
    throw std::runtime_error("first");
  });
  task.onEnd([&](const FetchTask&) { ran.push_back(2); });
  // end runs both continuations in order and lets the exception out only afterwards.
  EXPECT_THROW(task.end(FetchTaskState::Completed), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(task.waitFor(std::chrono::milliseconds(0)));
}

}  // namespace
}  // namespace fc

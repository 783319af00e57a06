#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

/// Something that a task can `co_await`. It is asked once a frame whether the wait is over.
class Wait {
 public:
  virtual bool IsOver() = 0;

  bool await_ready() { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> task) {
    task.promise().wait = this;
  }
  void await_resume() {}

 protected:
  ~Wait() = default;
};

class NextFrame final : public Wait {
 public:
  bool IsOver() override { return true; }
};

/// Waits at least one frame, until a clock has advanced by a span.
template <double (*Now)()>
class ClockWait final : public Wait {
 public:
  explicit ClockWait(double seconds) : end_(Now() + seconds) {}
  bool IsOver() override { return !(Now() < end_); }

 private:
  double end_;
};

using Seconds = ClockWait<Time::now>;
using RealSeconds = ClockWait<Time::realNow>;

/// Waits until a condition holds, and not at all when it holds already. Capture by reference: the task's locals live.
template <class Condition>
class Until final : public Wait {
 public:
  explicit Until(Condition condition) : condition_(std::move(condition)) {}
  bool IsOver() override { return condition_(); }
  bool await_ready() { return IsOver(); }

 private:
  Condition condition_;
};

/// A waitable task: a coroutine that does nothing until it is stepped, usually by `Behaviour::StartTask`.
/// It may await a `Wait`, another `Task`, or anything with `isDone()`, such as a `TaskHandle` or a request.
/// Coroutines take their arguments by value and are never capturing lambdas.
class [[nodiscard]] Task {
 public:
  struct promise_type;

  /// A task that has already finished.
  Task() = default;
  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Task& operator=(Task other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

  /// Runs on to the next wait, if the present one is over. False once finished. An error in the task is rethrown.
  bool Step();

 private:
  class Nested;

  explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

  std::coroutine_handle<promise_type> coroutine_;
};

/// Runs a task inside the one that awaits it. Its first step runs at once, and its errors surface at the `co_await`.
class Task::Nested final : public Wait {
 public:
  explicit Nested(Task task) : task_(std::move(task)) {}
  bool IsOver() override;
  bool await_ready() { return IsOver(); }
  void await_resume() {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  Task task_;
  std::exception_ptr error_;
};

struct Task::promise_type {
  Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  template <std::derived_from<Wait> W>
  W await_transform(W awaited) {
    return awaited;
  }
  Nested await_transform(Task&& task) { return Nested(std::move(task)); }
  template <class Request>
    requires requires(Request& request) { request.isDone(); }
  auto await_transform(Request&& request) {
    return Until([&request] { return request.isDone(); });
  }

  Wait* wait = nullptr;
  std::exception_ptr error;
};

/// Refers to a started task. Dropping it leaves the task running.
class TaskHandle {
 public:
  /// True when the task has finished, failed or been stopped, and for a handle never set.
  bool isDone() const;
  /// Ends the task and runs its destructors. A task that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class TaskScheduler;
  struct Run;

  std::weak_ptr<Run> run_;
};

/// Steps the started tasks once a frame, in start order.
class TaskScheduler {
 public:
  /// Runs the first step at once. Errors are logged against `owner`, who must stop the task before it goes.
  TaskHandle Start(Task task, Object* owner = nullptr);
  void Step();
  /// Stops the tasks of one owner, or everyone's.
  void StopAll(const Object* owner = nullptr);

 private:
  static void Step(TaskHandle::Run& run);

  std::vector<std::shared_ptr<TaskHandle::Run>> runs_;
};

}  // namespace engine

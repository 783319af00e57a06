/*
 * Advances coroutines frame by frame. The scheduler steps a run, the run steps its task, and a
 * task that awaits another steps it by asking whether the wait is over.
 */
#include "engine/core/Task.h"

namespace engine {

struct TaskHandle::Run {
  void End() {
    isDone = true;
    // A coroutine must not be destroyed while it runs, so during a step the run is only marked,
    // and the scheduler ends it afterwards.
    if (!isStepping) task = {};
  }

  Task task;
  Handle<Object> owner;
  std::int64_t steppedFrame = 0;
  bool isStepping = false;
  bool isDone = false;
};

namespace {

/// Whether the started task that is being stepped has been stopped, in which case none of its nested tasks goes on.
const bool* isStopped = nullptr;

}  // namespace

bool Task::Step() {
  if (!coroutine_ || coroutine_.done()) return false;
  promise_type& promise = coroutine_.promise();
  if (promise.wait && !promise.wait->IsOver()) return true;
  // Tested after the wait, because a nested task may have stopped the run while it was asked.
  if (isStopped && *isStopped) return true;

  promise.wait = nullptr;
  coroutine_.resume();
  if (promise.error) std::rethrow_exception(promise.error);
  return !coroutine_.done();
}

bool Task::Nested::IsOver() {
  try {
    return !task_.Step() && !(isStopped && *isStopped);
  } catch (...) {
    error_ = std::current_exception();
    return true;
  }
}

bool TaskHandle::isDone() const {
  const auto run = run_.lock();
  return !run || run->isDone;
}

void TaskHandle::Stop() const {
  if (const auto run = run_.lock()) run->End();
}

TaskHandle TaskScheduler::Start(Task task, Object* owner) {
  // A copy of the pointer, since the first step may start more tasks and reallocate the vector.
  const auto run = runs_.emplace_back(std::make_shared<TaskHandle::Run>(std::move(task), owner));
  Step(*run);
  TaskHandle handle;
  handle.run_ = run;
  return handle;
}

void TaskScheduler::Step() {
  // Indexed because steps may append runs; one started this frame has already had its step.
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    if (!runs_[i]->isDone && runs_[i]->steppedFrame != Time::frame()) Step(*runs_[i]);
  }
  std::erase_if(runs_, [](const auto& run) { return run->isDone; });
}

void TaskScheduler::StopAll(const Object* owner) {
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    if (!owner || runs_[i]->owner.id() == owner->id()) runs_[i]->End();
  }
}

void TaskScheduler::Step(TaskHandle::Run& run) {
  const bool* outer = std::exchange(isStopped, &run.isDone);
  run.steppedFrame = Time::frame();
  run.isStepping = true;
  bool goesOn = false;
  Guard(run.owner.get(), [&] { goesOn = run.task.Step(); });
  run.isStepping = false;
  // Restored because Start may be called from within another task's step.
  isStopped = outer;
  if (!goesOn || run.isDone) run.End();
}

}  // namespace engine

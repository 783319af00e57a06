#include "level/hud/TaskRunner.h"

#include "engine/core/ScopeExit.h"

namespace Kestrova {

void TaskRunner::Enqueue(Kind kind, engine::Task task) {
  queue_.push_back({kind, std::move(task)});
  if (!isRunning_) host_.StartTask(RunTasks());
}

void TaskRunner::Abort() {
  std::erase_if(queue_, [](const Entry& entry) { return entry.kind == Kind::Abortable; });
  if (currentKind_ == Kind::Abortable) current_.Stop();
}

engine::Task TaskRunner::RunTasks() {
  // A flag, not the runner's handle: a task may enqueue another, or all may end, before there is a handle to store.
  isRunning_ = true;
  const engine::ScopeExit end([this] { isRunning_ = false; });

  while (!queue_.empty()) {
    Entry next = std::move(queue_.front());
    queue_.pop_front();
    currentKind_ = next.kind;
    current_ = host_.StartTask(std::move(next.task));
    co_await current_;
  }
}

}  // namespace Kestrova

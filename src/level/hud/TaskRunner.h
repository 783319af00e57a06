#pragma once

#include <deque>

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Runs a behaviour's tasks one after another. One that fails is logged, and the next goes on.
class TaskRunner {
 public:
  /// Whether a task outlasts `Abort`.
  enum class Kind { Lasting, Abortable };

  explicit TaskRunner(engine::Behaviour& host) : host_(host) {}

  /// With nothing ahead of it, the task takes its first step at once.
  void Enqueue(Kind kind, engine::Task task);
  /// Ends the abortable tasks, running or waiting.
  void Abort();

 private:
  struct Entry {
    Kind kind;
    engine::Task task;
  };

  engine::Task RunTasks();

  engine::Behaviour& host_;
  std::deque<Entry> queue_;
  engine::TaskHandle current_;
  Kind currentKind_ = Kind::Lasting;
  bool isRunning_ = false;
};

}  // namespace Kestrova

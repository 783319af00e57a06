#pragma once

#include <memory>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Makes many copies of an object over some frames. They all enter the scene together, at the earliest in the next
/// frame. Destroying the batch before then cancels it.
class CloneBatch {
 public:
  CloneBatch(Handle<SceneObject> original, int count, Handle<SceneObject> parent = {});
  ~CloneBatch();
  CloneBatch(const CloneBatch&) = delete;
  CloneBatch& operator=(const CloneBatch&) = delete;

  bool isDone() const { return task_.isDone(); }
  /// Empty until done, and when the original or the parent went away meanwhile.
  const std::vector<Handle<SceneObject>>& copies() const { return copies_; }

 private:
  Task Run(Handle<SceneObject> original, int count, Handle<SceneObject> parent);

  std::vector<Handle<SceneObject>> copies_;
  TaskHandle task_;
};

}  // namespace engine

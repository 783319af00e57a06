#pragma once

#include "engine/ecs/Commands.h"
#include "engine/ecs/ParallelQueue.h"
#include "engine/ecs/World.h"

namespace engine::ecs {

/// Holds the deferred commands of all buffers until they are played.
class CommandLog {
 public:
  ~CommandLog();

  /// On the main thread. Systems open theirs through their Context.
  Commands OpenBuffer() { return {*this, bufferCount_++, 0}; }
  void Play(World& world);

 private:
  friend class Commands;

  struct Command {
    int buffer;
    int sortKey;
    Commands::Operation operation;
    Entity target;
    Entity original;
    ComponentValue component;
  };

  struct Recorder {
    Arena values;
    /// What each of this worker's placeholders has become.
    std::vector<Entity> created;
  };

  Entity NewPlaceholder();
  Entity* FindCreated(Entity placeholder);
  Entity Resolve(Entity entity);
  void Execute(const Command& command, World& world);
  void Release(std::span<const Command> commands);

  ParallelQueue<Command> commands_;
  PerWorker<Recorder> recorders_;
  int bufferCount_ = 0;
};

}  // namespace engine::ecs

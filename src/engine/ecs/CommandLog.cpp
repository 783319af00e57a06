/*
 * Collects world changes from several workers and later applies them in a settled order. Recording
 * moves a component's value into the worker's own arena and pushes a command onto a shared queue.
 * Play drains that queue, sorts it and executes each command, turning placeholders into the
 * entities created so far. Release then destroys the kept values and empties the recorders for the
 * next round.
 */
#include "engine/ecs/CommandLog.h"

#include <tuple>

#include "engine/core/Object.h"

namespace engine::ecs {

Entity Commands::Create() const {
  const Entity placeholder = log_->NewPlaceholder();
  Record(Operation::Create, placeholder);
  return placeholder;
}

Entity Commands::Instantiate(Entity original) const {
  const Entity placeholder = log_->NewPlaceholder();
  Record(Operation::Instantiate, placeholder, {}, original);
  return placeholder;
}

void Commands::Destroy(Entity entity) const { Record(Operation::Destroy, entity); }

void Commands::SetEnabled(Entity entity, bool enabled) const {
  Record(enabled ? Operation::Enable : Operation::Disable, entity);
}

void Commands::Record(Operation operation, Entity target, ComponentValue component, Entity original) const {
  // The value belongs to the caller and may be gone when this returns, so it is moved to memory
  // that lasts until Release.
  if (component.value) {
    void* kept = log_->recorders_.mine().values.Allocate(component.type->size);
    component.type->MoveConstruct(kept, component.value);
    component.value = kept;
  }
  log_->commands_.Push({buffer_, sortKey_, operation, target, original, component});
}

// Commands that were never played still hold values to destroy.
CommandLog::~CommandLog() { Release(commands_.Drain()); }

void CommandLog::Play(World& world) {
  const std::span<const Command> commands = commands_.Drain();
  ScratchVector<const Command*> sorted;
  sorted.reserve(commands.size());
  for (const Command& command : commands) sorted.push_back(&command);
  // Sorting pointers leaves the commands in place, so their addresses break ties: equal buffers
  // and keys play in drained order.
  std::ranges::sort(sorted, {},
                    [](const Command* command) { return std::tuple(command->buffer, command->sortKey, command); });
  for (const Command* command : sorted) Guard(nullptr, [&] { Execute(*command, world); });
  Release(commands);
}

Entity CommandLog::NewPlaceholder() {
  std::vector<Entity>& created = recorders_.mine().created;
  // The slot stays a default Entity until the creating command has played; a command that plays
  // sooner resolves to that.
  created.emplace_back();
  // The index packs slot and worker: the third placeholder of worker 5 gets 2 * kMaxWorkers + 5,
  // which FindCreated splits back into slot 2 and worker 5.
  return {static_cast<int>(created.size() - 1) * kMaxWorkers + WorkerIndex(), Entity::kPlaceholderGeneration};
}

Entity* CommandLog::FindCreated(Entity placeholder) {
  std::vector<Entity>& created = recorders_[placeholder.index % kMaxWorkers].created;
  const int index = placeholder.index / kMaxWorkers;
  return index < std::ssize(created) ? &created[index] : nullptr;
}

Entity CommandLog::Resolve(Entity entity) {
  if (!entity.isPlaceholder()) return entity;
  const Entity* created = FindCreated(entity);
  return created ? *created : Entity();
}

void CommandLog::Execute(const Command& command, World& world) {
  const Entity target = Resolve(command.target);
  const auto [type, value] = command.component;
  // Entity fields inside the value must be resolved before the world takes it over below.
  if (value && type->visitEntities) type->visitEntities(value, [this](Entity& field) { field = Resolve(field); });

  switch (command.operation) {
    using enum Commands::Operation;
    case Create:
      *FindCreated(command.target) = world.Create();
      break;
    case Instantiate:
      *FindCreated(command.target) = world.Instantiate(Resolve(command.original));
      break;
    case Destroy:
      world.Destroy(target);
      break;
    case Enable:
    case Disable:
      world.SetEnabled(target, command.operation == Enable);
      break;
    case AddIfAbsent:
      // A component that is already there keeps its value; otherwise the recorded default is
      // added.
      if (world.Has(target, *type)) break;
      [[fallthrough]];
    case Add:
      world.AddFrom(target, {&command.component, 1});
      break;
    case Set:
      world.SetFrom(target, command.component);
      break;
    case Remove:
      world.Remove(target, *type);
      break;
    case SwitchOn:
    case SwitchOff:
      world.Switch(target, *type, command.operation == SwitchOn);
      break;
  }
}

// Values the world has moved from still need their destructor, and it must run before Reset gives
// up the arena memory they lie in.
void CommandLog::Release(std::span<const Command> commands) {
  for (const Command& command : commands) {
    if (command.component.value) command.component.type->Destroy(command.component.value);
  }
  recorders_.ForEach([](Recorder& recorder) {
    recorder.values.Reset();
    recorder.created.clear();
  });
  bufferCount_ = 0;
}

}  // namespace engine::ecs

#pragma once

#include "engine/ecs/ComponentType.h"

namespace engine::ecs {

class CommandLog;

/// Records changes that are made when the next frame begins; each means what World's function of its name does. It is a
/// small value that jobs may share. Buffers play in the order they were opened, their commands by sort key, and equal
/// keys in the order one thread would have recorded them. A command on an entity that is dead by then does nothing.
class Commands {
 public:
  /// The same buffer, recording under another sort key. A new buffer's is 0.
  [[nodiscard]] Commands WithKey(int sortKey) const { return {*log_, buffer_, sortKey}; }

  /// These answer a placeholder, which later commands take as a target and in a component's `kEntityFields`.
  Entity Create() const;
  Entity Instantiate(Entity original) const;

  void Destroy(Entity entity) const;
  void SetEnabled(Entity entity, bool enabled) const;

  template <class T>
  void Add(Entity entity, T value) const {
    Record(Operation::Add, entity, ValueOf(value));
  }
  template <class T>
  void Add(Entity entity) const {
    Stored<T> value{};
    Record(Operation::AddIfAbsent, entity, ValueOf(value));
  }
  template <class T>
  void Set(Entity entity, T value) const {
    Record(Operation::Set, entity, ValueOf(value));
  }
  template <class T>
  void Remove(Entity entity) const {
    Record(Operation::Remove, entity, {&ComponentTypeOf<T>()});
  }
  template <class T>
  void Switch(Entity entity, bool on) const {
    static_assert(kKindOf<T>.Has(kToggle), "Only a toggle can be switched.");
    Record(on ? Operation::SwitchOn : Operation::SwitchOff, entity, {&ComponentTypeOf<T>()});
  }

 private:
  friend class CommandLog;

  enum class Operation {
    Create,
    Instantiate,
    Destroy,
    Enable,
    Disable,
    Add,
    AddIfAbsent,
    Set,
    Remove,
    SwitchOn,
    SwitchOff
  };

  Commands(CommandLog& log, int buffer, int sortKey) : log_(&log), buffer_(buffer), sortKey_(sortKey) {}
  void Record(Operation operation, Entity target, ComponentValue component = {}, Entity original = {}) const;

  CommandLog* log_;
  int buffer_;
  int sortKey_;
};

}  // namespace engine::ecs

/*
 * Keeps component values outside any world, each in a heap block that its box builds, copies and
 * destroys through the functions of its ComponentType. A baker edits the boxes of one entity,
 * whose placeholder index picks the list; a lookup walks that list and compares type addresses.
 */
#include "engine/ecs/Baker.h"

#include "engine/core/Error.h"

namespace engine::ecs {

// The spare byte gives a tag, whose size counts as 0, an address to be built at.
ComponentBox::ComponentBox(const ComponentType& type) : type_(&type), memory_(new std::byte[type.size + 1]) {
  type.construct(memory_.get());
}

ComponentBox::ComponentBox(const ComponentBox& other)
    : isOn(other.isOn), type_(other.type_), memory_(new std::byte[type_->size + 1]) {
  type_->CopyConstruct(memory_.get(), other.memory_.get());
}

ComponentBox::~ComponentBox() {
  // A box that was moved from has no memory left and so nothing to destroy.
  if (memory_) type_->Destroy(memory_.get());
}

Baker Baker::For(Entity other) const {
  if (!other.isPlaceholder()) throw Error("an entity of the same scene or template is needed");
  return {entities_, other};
}

void Baker::Remove(const ComponentType& type) const {
  // A box can be moved into a new place but not assigned, which erasing from the vector would
  // need.
  std::vector<ComponentBox> kept;
  for (ComponentBox& box : entities_[entity_.index]) {
    if (box.value().type != &type) kept.push_back(std::move(box));
  }
  entities_[entity_.index] = std::move(kept);
}

ComponentBox* Baker::Find(const ComponentType& type) const {
  for (ComponentBox& box : entities_[entity_.index]) {
    if (box.value().type == &type) return &box;
  }
  return nullptr;
}

// The reference holds only until the entity's list next grows or is rebuilt.
ComponentBox& Baker::FindOrAdd(const ComponentType& type) const {
  ComponentBox* box = Find(type);
  return box ? *box : entities_[entity_.index].emplace_back(type);
}

}  // namespace engine::ecs

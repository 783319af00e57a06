/*
 * Keeps one object per name for the component managers, resolving wrappers at lookup rather than
 * when they are published.
 */
#include "framework/ComponentManager.h"

namespace Nerq {

engine::Object* ComponentRegistry::Find(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return nullptr;
  auto* wrapper = found->second.As<IComponentWrapper>();
  return wrapper ? wrapper->As(name) : found->second.get();
}

void ComponentRegistry::Publish(const std::string& name, engine::Object* object) { values_[name] = object; }

// If A and then B publish one name, A's withdrawal meets B's id and leaves the entry alone.
bool ComponentRegistry::Withdraw(const std::string& name, const engine::HandleBase& object) {
  const auto found = values_.find(name);
  if (found == values_.end() || found->second.id() != object.id()) return false;
  values_.erase(found);
  return true;
}

}  // namespace Nerq

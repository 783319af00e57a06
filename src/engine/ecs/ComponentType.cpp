/*
 * Supplies the parts of component types that need no template: names, ids and the copy error.
 */
#include "engine/ecs/ComponentType.h"

#include <atomic>

#include "engine/core/Error.h"
#include "engine/core/TypeInfo.h"

namespace engine::ecs {

std::string ComponentType::name() const { return TypeInfo::Of(*info).name; }

int detail::NextComponentId() {
  // Several threads may first use different types at once, hence the atomic. Ids run from 0 to
  // 511.
  static std::atomic<int> nextId = 0;
  const int id = nextId++;
  if (id >= kMaxComponentTypes) throw Error("there are more than {} component types", kMaxComponentTypes);
  return id;
}

void detail::ThrowNotCopyable(const std::type_info& info) {
  throw Error("the component {} cannot be copied", TypeInfo::Of(info).name);
}

}  // namespace engine::ecs

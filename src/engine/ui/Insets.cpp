/*
 * Reads insets from content: four numbers set low and high apart, while anything else becomes one
 * pair for both, so [8, 4] means 8 at the sides and 4 at the ends.
 */
#include "engine/ui/Insets.h"

#include "engine/core/Type.h"

namespace engine::ui {

void Insets::Describe(Type<Insets>& type) {
  type.Field("low", &Insets::low).Field("high", &Insets::high).ReadWith(&Insets::Read);
}

void Insets::Read(const Node& node, Reader& reader) {
  if (node.isList() && node.items().size() == 4) {
    const auto sides = ReadAs<glm::vec4>(node, reader);
    low = {sides.x, sides.y};
    high = {sides.z, sides.w};
  } else {
    low = high = ReadAs<glm::vec2>(node, reader);
  }
}

}  // namespace engine::ui

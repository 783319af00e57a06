/*
 * Stores shader values as a flat list of id and value pairs, searched from the front, and fills it
 * from content. Both setters replace the value of an id that is already there, so an id occurs
 * once. Reading picks a value's type from how its entry is written.
 */
#include "engine/render/ShaderValues.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

bool IsColorText(const Node& node) { return node.isText() && node.text().starts_with('#'); }

bool IsColor(const Node& node) {
  return IsColorText(node) || (node.isList() && !node.items().empty() && IsColorText(node.items().front()));
}

glm::vec4 ReadVector(const Node& node, Reader& reader) {
  const auto components = ReadAs<std::vector<float>>(node, reader);
  // Must precede the copy, which would otherwise write past the vector's end.
  if (components.size() > 4) throw ContentError(node, "a vector has at most four numbers");
  glm::vec4 vector;
  std::ranges::copy(components, &vector.x);
  return vector;
}

void ReadPicture(const Node& node, ShaderValues& values, Reader& reader) {
  const auto sprite = ReadAs<std::shared_ptr<Sprite>>(node, reader);
  values.Set(PropertyId(node.key), sprite->texture);
  // A uv with size (0.5, 1) and min (0.5, 0) gives the tiling (0.5, 1, 0.5, 0).
  if (PropertyId(node.key) == kTextureId) values.Set(kTilingId, glm::vec4(sprite->uv.size(), sprite->uv.min));
}

}  // namespace

void ShaderValues::Set(PropertyId id, ShaderValue value) {
  const auto found = std::ranges::find(values_, id, &Entry::first);
  if (found == values_.end()) {
    values_.emplace_back(id, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

void ShaderValues::SetArray(PropertyId id, const std::vector<glm::vec4>& array) {
  const auto found = std::ranges::find(values_, id, &Entry::first);
  if (found == values_.end()) return Set(id, array);
  found->second = array;
}

// The pointer leads into the list, so adding another id may invalidate it.
const ShaderValue* ShaderValues::Find(PropertyId id) const {
  const auto found = std::ranges::find(values_, id, &Entry::first);
  return found == values_.end() ? nullptr : &found->second;
}

void Codec<ShaderValues>::Read(const Node& node, ShaderValues& values, Reader& reader) {
  for (const Node& entry : node.entries()) {
    const PropertyId id(entry.key);
    // Colours are tested first because a list that begins with one would otherwise be read as a
    // vector.
    if (IsColor(entry)) {
      values.Set(id, ReadAs<Color>(entry, reader));
    } else if (entry.isList()) {
      values.Set(id, ReadVector(entry, reader));
    } else if (const auto number = TryParse<float>(entry.text())) {
      values.Set(id, *number);
    } else {
      ReadPicture(entry, values, reader);
    }
  }
}

}  // namespace engine

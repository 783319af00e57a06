#pragma once

#include <compare>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/TypeInfo.h"

namespace packer {

/// What the loader reads a map as where it stands.
struct Shape {
  enum class Kind { Object, Entity, Record, Value };

  Kind kind;
  /// The type whose fields a `Record` gives.
  const engine::TypeInfo* record = nullptr;
  /// The value of a field that a `Value` is.
  const engine::ValueOperations* value = nullptr;

  auto operator<=>(const Shape&) const = default;
};

/// A template, by its name as written, laid under a map of a known shape.
struct TemplateUse {
  std::string name;
  Shape shape;

  auto operator<=>(const TemplateUse&) const = default;
};

/// Goes through an expanded asset as the loader would and refuses a `$none` under a key that the game would not read
/// where it stands: a behaviour or component that no type is, or a field that its record lacks, at any depth. Left
/// out, such a key would never meet the loader. Adds to `uses` each template that a map was made from. Throws
/// `ContentError`.
void CheckSchema(const engine::Node& asset, std::set<TemplateUse>& uses);

/// Reads each value that a template gives, as the game would read it, for content that is never loaded whole: an
/// abstract template, where its users may replace every value. With a `shape`, the template is read as a map that
/// stands there; without, as an asset of its own type, a typeless one as a scene object, though it may be meant as
/// anything else. Refuses a removal as `CheckSchema` does, where the shape is sure, and adds to `uses` likewise.
void CheckValues(const engine::Node& part, const std::optional<Shape>& shape, std::set<std::string>& failures,
                 std::set<TemplateUse>& uses);

}  // namespace packer

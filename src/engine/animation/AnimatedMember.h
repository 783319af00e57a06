#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Argument.h"

namespace engine {

class SceneObject;
struct FieldInfo;
struct MethodInfo;

/// One value that clips can move, seen as four floats: an object's `position`, `rotation` in degrees, `scale` or
/// `active`, or a described setter or field of one of its behaviours.
class AnimatedMember {
 public:
  /// `target` is "member", "Path.member", "Path.Type.member" or, for a member of a record field,
  /// "Path.Type.field.member". The path leads down from `root`.
  static std::optional<AnimatedMember> Find(SceneObject& root, std::string_view target);

  /// None for a setter without a field of the same name, and once the owner is gone.
  std::optional<glm::vec4> Read() const;
  void Write(glm::vec4 value) const;

  /// Angles read back from a rotation may be other angles than were written.
  bool readsBackAsWritten() const { return part_ != Part::rotation; }

  bool operator==(const AnimatedMember&) const = default;

 private:
  /// Spelled as content spells them.
  enum class Part { position, rotation, scale, active };

  static std::optional<AnimatedMember> FindOn(Object& behaviour, std::span<const std::string> names);
  void* FieldAddress() const;

  Handle<Object> owner_;
  /// Set when the owner is a scene object.
  std::optional<Part> part_;
  const FieldInfo* field_ = nullptr;
  /// Of the field, from the start of the owner.
  std::ptrdiff_t offset_ = 0;
  const MethodInfo* setter_ = nullptr;
};

}  // namespace engine

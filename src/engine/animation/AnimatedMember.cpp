/*
 * Binds a dotted text target to something that can be animated, and passes its value as a vec4
 * whatever its real type. Find resolves the object and then a built-in part or, through FindOn, a
 * reflected field or setter of a behaviour. The member it returns has an owner and at least one of
 * part, field and setter, which Read and Write rely on. Write prefers the setter, while Read needs
 * a field or a part.
 */
#include "engine/animation/AnimatedMember.h"

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectPath.h"

namespace engine {
namespace {

// FindOn tries the kinds in this order, so where a name has setters for both Vector and Float, the
// Vector one is bound.
constexpr ArgumentKind kNumericKinds[] = {ArgumentKind::Color, ArgumentKind::Vector, ArgumentKind::Point,
                                          ArgumentKind::Float, ArgumentKind::Int,    ArgumentKind::Bool};

// Animated values pass through fractions, so a flag flips halfway: 0.4 is off and 0.5 is on.
bool IsOn(glm::vec4 value) { return value.x >= 0.5f; }

Argument ToArgument(glm::vec4 value, ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::Color:
      return Color::FromVector(value);
    case ArgumentKind::Vector:
      return glm::vec3(value);
    case ArgumentKind::Point:
      return glm::vec2(value);
    case ArgumentKind::Int:
      return RoundToInt(value.x);
    case ArgumentKind::Bool:
      return IsOn(value);
    default:
      return value.x;
  }
}

glm::vec4 FromArgument(const Argument& argument) {
  switch (KindOf(argument)) {
    case ArgumentKind::Color:
      return std::get<Color>(argument).ToVector();
    case ArgumentKind::Vector:
      return {std::get<glm::vec3>(argument), 1};
    case ArgumentKind::Point:
      return {std::get<glm::vec2>(argument), 0, 1};
    case ArgumentKind::Int:
      // A scalar fills all four components, and ToArgument reads back x alone, so 3 becomes (3, 3,
      // 3, 3) and then 3 again.
      return glm::vec4(std::get<int>(argument));
    case ArgumentKind::Bool:
      return glm::vec4(std::get<bool>(argument));
    default:
      return glm::vec4(std::get<float>(argument));
  }
}

}  // namespace

std::optional<AnimatedMember> AnimatedMember::Find(SceneObject& root, std::string_view target) {
  const std::vector<std::string> words = Split(target, '.');
  // A lone word names a member of the root itself. Otherwise the first word is a path below the
  // root, and with three or more words the second is a behaviour: "Door.Lamp.data.color" looks for
  // data.color on the Lamp of Door.
  SceneObject* object = words.size() == 1 ? &root : FollowObjectPath(&root, "this/" + words.front());
  if (!object) return {};

  const std::string& name = words.back();
  if (words.size() >= 3) {
    Behaviour* behaviour = object->Get(words[1]);
    return behaviour ? FindOn(*behaviour, std::span(words).subspan(2)) : std::nullopt;
  }
  // Built-in parts are tried first, so a behaviour's member called "position" is reached only by
  // naming the behaviour. After that, the first behaviour with a match wins.
  if (const std::optional<Part> part = ParseEnum<Part>(name)) {
    AnimatedMember member;
    member.owner_ = object;
    member.part_ = part;
    return member;
  }
  for (Behaviour& behaviour : object->behaviours()) {
    if (const auto member = FindOn(behaviour, std::span(&name, 1))) return member;
  }
  return {};
}

std::optional<AnimatedMember> AnimatedMember::FindOn(Object& behaviour, std::span<const std::string> names) {
  // The members of a record field are reached through it, as in "data.fogColor"; only the behaviour has setters.
  const TypeInfo* record = &behaviour.type();
  std::ptrdiff_t offset = 0;
  for (const std::string& name : names.first(names.size() - 1)) {
    const FieldInfo* field = record->FindField(name);
    if (!field || !field->value->record) return {};
    // Offsets add up along the path: a record at 16 with a member at 8 gives 24. A step that is
    // missing or is not a record ends the search.
    offset += field->offset;
    record = &field->value->record();
  }
  const std::string& name = names.back();
  const FieldInfo* field = record->FindField(name);
  for (const ArgumentKind kind : kNumericKinds) {
    const MethodInfo* method = names.size() == 1 ? behaviour.type().FindMethod(name, kind) : nullptr;
    AnimatedMember member;
    member.owner_ = &behaviour;
    if (field && field->value->kind == kind) {
      member.field_ = field;
      member.offset_ = offset + field->offset;
    }
    if (method && method->parameter == kind) member.setter_ = method;
    // Field and setter are paired only if they have the same kind. A setter of an earlier kind is
    // returned without the field, and such a member can be written but not read.
    if (member.field_ || member.setter_) return member;
  }
  return {};
}

std::optional<glm::vec4> AnimatedMember::Read() const {
  if (!owner_ || !(part_ || field_)) return {};
  if (field_) return FromArgument(field_->value->get(FieldAddress()));

  // The cast holds because a part is set only by Find, whose owner is then a SceneObject.
  const auto& object = static_cast<const SceneObject&>(*owner_);
  switch (*part_) {
    case Part::position:
      return FromArgument(object.transform().localPosition());
    case Part::rotation:
      return FromArgument(ToEulerDegrees(object.transform().localRotation()));
    case Part::scale:
      return FromArgument(object.transform().localScale());
    case Part::active:
      break;
  }
  return FromArgument(object.activeSelf());
}

void AnimatedMember::Write(glm::vec4 value) const {
  if (!owner_) return;
  // The setter goes before the field, so that a behaviour with both gets the call instead of a
  // silent change to its memory.
  if (setter_) return setter_->invoke(*owner_, ToArgument(value, setter_->parameter));
  if (field_) return field_->value->set(FieldAddress(), ToArgument(value, field_->value->kind));

  auto& object = static_cast<SceneObject&>(*owner_);
  switch (*part_) {
    case Part::position:
      return object.transform().set_localPosition(value);
    case Part::rotation:
      return object.transform().set_localRotation(FromEulerDegrees(value));
    case Part::scale:
      return object.transform().set_localScale(value);
    case Part::active:
      return object.SetActive(IsOn(value));
  }
}

// Casting to void* dynamically gives the start of the complete object, from which the offsets
// count; the Object base may lie at another address.
void* AnimatedMember::FieldAddress() const { return static_cast<char*>(dynamic_cast<void*>(owner_.get())) + offset_; }

}  // namespace engine

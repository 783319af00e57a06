#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ecs/Entity.h"

namespace engine::ecs {

/// The name of an entity template, loaded or not. It is as cheap as a pointer to copy, compare and hash.
class TemplateRef {
 public:
  TemplateRef() = default;
  /// On the main thread. An empty name gives the empty reference.
  explicit TemplateRef(std::string_view name);

  explicit operator bool() const { return name_ != nullptr; }
  std::string_view name() const { return name_ ? *name_ : std::string_view(); }

  bool operator==(const TemplateRef&) const = default;
  std::strong_ordering operator<=>(const TemplateRef& other) const { return name() <=> other.name(); }

 private:
  friend struct std::hash<TemplateRef>;

  const std::string* name_ = nullptr;
};

/// While some entity has this component, the TemplateLibrary loads the template and keeps it.
struct TemplateRequest {
  TemplateRef reference;
};

}  // namespace engine::ecs

template <>
struct std::hash<ecs::TemplateRef> {
  std::size_t operator()(ecs::TemplateRef reference) const noexcept {
    return std::hash<const void*>()(reference.name_);
  }
};

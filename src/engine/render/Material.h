#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Shader.h"

namespace engine {

// Renderers are drawn by ascending queue: up to kLastOpaqueQueue nearest first, above it farthest first.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

/// A shader with its values and keywords. One from content is shared by all its users: copy it to change it for one.
class Material : public Asset {
 public:
  static void Describe(Type<Material>& type);

  /// A new material for a shader of the asset library. Throws when there is none of that name.
  static std::shared_ptr<Material> WithShaderNamed(std::string_view name);

  Material() = default;
  explicit Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}

  /// Without one, nothing is drawn.
  const std::shared_ptr<const Shader>& shader() const { return shader_; }

  /// Unless content says otherwise, transparent when the shader's first pass blends and opaque when not.
  int queue() const;

  /// Each is a macro that is defined for the shader.
  const std::vector<std::string>& keywords() const { return keywords_; }
  void SetKeyword(std::string_view keyword, bool isOn);

  ShaderValues values;

 private:
  std::shared_ptr<const Shader> shader_;
  std::optional<int> queue_;
  std::vector<std::string> keywords_;
};

}  // namespace engine

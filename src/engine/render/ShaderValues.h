#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/NameId.h"

namespace engine {

class Node;
class Reader;
class Texture;
template <class T>
struct Codec;

/// The name of a shader's uniform or constant block.
using PropertyId = NameId;

/// The main picture of a material or a blit; white when there is none.
inline constexpr PropertyId kTextureId = "_Texture";
/// The main picture's scale in xy and offset in zw.
inline constexpr PropertyId kTilingId = "_Tiling";

/// A vec2 or vec3 uniform takes the first components of a vec4.
using ShaderValue =
    std::variant<float, int, glm::vec4, Color, glm::mat4, std::vector<glm::vec4>, std::shared_ptr<const Texture>>;

/// Values for a shader's uniforms: those of a material, of one renderer, or the global ones.
class ShaderValues {
 public:
  void Set(PropertyId id, ShaderValue value);
  /// Reuses the memory of the array that is there.
  void SetArray(PropertyId id, const std::vector<glm::vec4>& array);
  const ShaderValue* Find(PropertyId id) const;

  /// The fallback stands in for a value that is missing or of another type.
  template <class T>
  T Get(PropertyId id, T fallback = {}) const {
    const T* value = std::get_if<T>(Find(id));
    return value ? *value : fallback;
  }

 private:
  using Entry = std::pair<PropertyId, ShaderValue>;

  std::vector<Entry> values_;
};

/// A map from names to numbers, colours, vectors and pictures.
template <>
struct Codec<ShaderValues> {
  static void Read(const Node& node, ShaderValues& values, Reader& reader);
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>

#include "engine/core/FixedString.h"
#include "engine/ecs/Baker.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Nerq {

/// Draws a mesh at its entity, in one call with all others of the same mesh and material.
struct RenderAuthoring {
  /// One of the entity's components, for the shader to read from a uniform block.
  struct Constants {
    static void Describe(engine::Type<Constants>& type);

    engine::FixedString128 bufferName;
    std::string component;
  };

  static void Describe(engine::Type<RenderAuthoring>& type);

  void Bake(ecs::Baker& baker) const;

  std::shared_ptr<const engine::Mesh> mesh;
  /// The lit one, if none is given.
  std::shared_ptr<const engine::Material> material;
  /// Within the material's queue, lower orders are drawn first.
  std::uint32_t order = 0;
  std::optional<Constants> constants;
};

/// One of the materials that ship with the program.
std::shared_ptr<const engine::Material> StandardMaterial(std::string_view name);

}  // namespace Nerq

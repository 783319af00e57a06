#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Reader.h"

namespace engine::physics {

/// An asset that names the bits of a mask, such as the collision layers, lowest bit first.
class LayerNames final : public Asset {
 public:
  static void Describe(Type<LayerNames>& type);

  /// Reads a name from the given asset, "All", a number, or a list of these. `kind` says in errors what is named.
  static std::uint32_t ReadMask(const Node& node, Reader& reader, std::string_view asset, std::string_view kind);

  std::vector<std::string> names;
};

}  // namespace engine::physics

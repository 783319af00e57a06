#pragma once

#include "engine/core/Asset.h"

namespace engine::physics {

/// The asset that names the collision layers, lowest bit first.
class LayerNames final : public Asset {
 public:
  static void Describe(Type<LayerNames>& type);

  std::vector<std::string> names;
};

}  // namespace engine::physics

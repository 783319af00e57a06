#pragma once

namespace Nerq {

/// Draws the instanced entities for every camera, between its opaque and its transparent renderers.
class RenderInstancesPassFeature {
 public:
  RenderInstancesPassFeature();
};

}  // namespace Nerq

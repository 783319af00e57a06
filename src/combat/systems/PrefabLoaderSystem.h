#pragma once

#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/ecs/System.h"
#include "engine/ecs/TemplateRef.h"

namespace Kestrova {

/// Turns what the PrefabLoader was asked since the last frame into loads and releases.
class PrefabLoaderSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  /// A template that is held, until `time`, by a request entity.
  struct Instance {
    ecs::TemplateRef entityPrefabReference;
    double time;
    ecs::Entity entity;
  };

  void ReleaseExpired(ecs::Context& context);

  /// A level uses a few dozen templates, which a list searches as fast as a table does, and in a repeatable order.
  std::vector<Instance> instances_;
};

}  // namespace Kestrova

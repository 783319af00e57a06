#pragma once

#include "combat/components/Bullet.h"
#include "engine/ecs/System.h"

namespace Kestrova {

/// Destroys the bullets whose emitter is gone. It looks for them only when the emitters have changed.
class BulletEntitySystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  ecs::Query<BulletEntity> bullets_;
  std::uint32_t version_ = 0;
};

}  // namespace Kestrova

/*
 * Places the circle and the arrow by the hero's position, which they read in each late update from
 * the shared PlayerPosition handle. Either one stays as it is while a marker that it needs is
 * missing.
 */
#include "presentation/players/PlayerMarkers.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/FindBelow.h"

namespace Kestrova {
namespace {

/// Nearer than this, the hero is on no side of the centre.
constexpr float kLeastDistance = 1e-5f;

}  // namespace

void PlayerLookAt::OnEnable() {
  if (!instance()) instance() = this;
}

void PlayerLookAt::OnDisable() {
  // Only the current holder clears the handle, so disabling a later PlayerLookAt leaves the first
  // in charge.
  if (instance().get() == this) instance() = nullptr;
}

void PlayerCircle::Describe(engine::Type<PlayerCircle>& type) { type.Field("radius", &PlayerCircle::radius); }

void PlayerCircle::OnLateUpdate() {
  if (!PlayerPosition::instance() || !PlayerLookAt::instance()) return;
  const glm::vec3 center = PlayerLookAt::instance()->transform().position();
  const glm::vec3 toHero = PlayerPosition::instance()->transform().position() - center;
  // A zero vector cannot be normalized, so a hero at the centre puts the circle there too. With
  // the centre at the origin, the hero at (3, 0, 4) and a radius of 2, the circle goes to (1.2, 0,
  // 1.6).
  const glm::vec3 side = glm::length(toHero) > kLeastDistance ? glm::normalize(toHero) : glm::vec3();
  transform().SetPose(center + side * radius, engine::LookRotationSafe({-toHero.x, 0, -toHero.z}));
}

void PlayerArrow::Describe(engine::Type<PlayerArrow>& type) {
  type.Field("_offsetSpeed", &PlayerArrow::_offsetSpeed).AfterLoad([](PlayerArrow& arrow) {
    if (!arrow.renderer().material) throw engine::Error("the arrow's renderer needs a material");
  });
}

void PlayerArrow::OnLateUpdate() {
  if (!PlayerPosition::instance()) return;
  engine::ShaderValues& values = renderer().OwnMaterial()->values;
  glm::vec4 tiling = values.Get(engine::kTilingId, glm::vec4(1, 1, 0, 0));

  const glm::vec3 toHero =
      engine::ProjectOnPlane(PlayerPosition::instance()->transform().position() - transform().position(), engine::kUp);
  if (engine::IsSet(engine::LengthSquared(toHero))) {
    const float length = glm::length(toHero);
    transform().set_rotation(engine::LookRotationSafe(toHero));
    transform().set_localScale({glm::vec2(transform().localScale()), length});
    // The tiling follows the length: for a hero 4 units away, both the depth scale and the repeat
    // count become 4. The offset in z and w is kept, so the scrolling does not jump.
    tiling = {1, length, tiling.z, tiling.w};
  }
  values.Set(engine::kTilingId, tiling + glm::vec4(0, 0, _offsetSpeed * engine::Time::delta()));
}

engine::Renderer& PlayerArrow::renderer() { return FindBelow(*this, renderer_); }

}  // namespace Kestrova

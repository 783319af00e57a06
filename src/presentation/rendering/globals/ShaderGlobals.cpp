/*
 * Writes the fields of several independent behaviours into the shader values shared by the whole
 * renderer. Most do so in each update, so a value stays in force until something writes it again;
 * where that matters, OnDisable resets it. One behaviour only keeps a global count of its enabled
 * instances.
 */
#include "presentation/rendering/globals/ShaderGlobals.h"

#include "engine/core/Type.h"
#include "engine/render/Graphics.h"

namespace {

engine::ShaderValues& Globals() { return engine::Get<engine::Graphics>().globals; }

constexpr engine::PropertyId kWindSpeedId = "g_Windspeed";

struct Raindrops {
  int count = 0;
};

}  // namespace

namespace Kestrova {

void FogFactor::Describe(engine::Type<FogFactor>& type) {
  type.Field("value", &FogFactor::value).Field("min", &FogFactor::min).Field("max", &FogFactor::max);
}

// With `min` at 0.5 and `max` at 1, a wanted 0.7 gives 0.3, while 0.2 is raised to 0.5 and gives
// 0.5.
void FogFactor::Write(float wanted) const { Globals().Set("g_FogFactor", 1 - engine::Clamp(wanted, min, max)); }

void WindSpeed::Describe(engine::Type<WindSpeed>& type) {
  type.Field("value", &WindSpeed::value)
      .Field("direction", &WindSpeed::direction)
      .Field("speed", &WindSpeed::speed)
      .Field("positionScale", &WindSpeed::positionScale);
}

void WindSpeed::OnUpdate() {
  Globals().Set(kWindSpeedId, value);
  Globals().Set("g_WindParams", glm::vec4(direction, speed, positionScale));
}

// Only the bend is reset; g_WindParams keeps its last values.
void WindSpeed::OnDisable() { Globals().Set(kWindSpeedId, 0.f); }

}  // namespace Kestrova

namespace Nerq {

void Grass::Obstacle::Describe(engine::Type<Obstacle>& type) {
  type.Required("radius", &Obstacle::radius)
      .Field("center", &Obstacle::center)
      .Field("transform", &Obstacle::transform);
}

void Grass::Describe(engine::Type<Grass>& type) {
  type.Field("minDistance", &Grass::minDistance)
      .Field("maxDistance", &Grass::maxDistance)
      .Field("_maxCount", &Grass::_maxCount)
      .Field("obstacles", &Grass::obstacles);
}

void Grass::OnUpdate() {
  // The size is fixed by the first positive `_maxCount`; later changes to it have no effect. A
  // negative one counts as 0.
  if (obstacles_.empty()) obstacles_.resize(std::max(_maxCount, 0));
  int count = 0;
  for (const auto& [radius, center, object] : obstacles) {
    // Skipped obstacles leave no gap: if the second of three is gone, the others fill slots 0 and
    // 1 and the count is 2. The second test keeps writes inside the array.
    if (!object || count == std::ssize(obstacles_)) continue;
    obstacles_[count++] = {center + object->transform().position(), radius};
  }
  Globals().Set("g_GrassMinDistance", static_cast<float>(minDistance));
  Globals().Set("g_GrassMaxDistance", static_cast<float>(maxDistance));
  Globals().Set("g_GrassObstacleCount", count);
  // The whole array is sent, and slots from `count` on may hold obstacles of earlier frames, so
  // the count must go with it.
  Globals().SetArray("g_GrassObstacles", obstacles_);
}

int RenderRaindrop::count() { return engine::Global<Raindrops>().count; }

void RenderRaindrop::OnEnable() { ++engine::Global<Raindrops>().count; }

void RenderRaindrop::OnDisable() { --engine::Global<Raindrops>().count; }

}  // namespace Nerq

namespace Nerq::Effects {

void Clip::Describe(engine::Type<Clip>& type) {
  type.Field("distance", &Clip::distance)
      .Field("near", &Clip::near)
      .Field("far", &Clip::far)
      .Field("target", &Clip::target)
      .AfterLoad([](const Clip& clip) {
        // OnUpdate divides by the distance.
        if (!engine::IsSet(clip.distance)) throw engine::Error("the distance must be above 0");
      });
}

engine::Handle<Clip>& Clip::instance() { return engine::Global<engine::Handle<Clip>>(); }

void Clip::OnUpdate() {
  // The defaults 5, 1 and 60 give 0.2, 0.2 and 12.
  Globals().Set("g_ClipInvDist", 1 / distance);
  Globals().Set("g_ClipNearDivDist", near / distance);
  Globals().Set("g_ClipFarDivDist", far / distance);
  // Without a target, the last position written stays in force.
  if (target) Globals().Set("g_ClipTargetPosition", glm::vec4(target->transform().position(), 0));
}

void Clip::OnDisable() {
  // If a second one was enabled later, disabling the first leaves the second in place.
  if (instance().get() == this) instance() = nullptr;
}

}  // namespace Nerq::Effects

#pragma once

#include "engine/core/Flags.h"
#include "engine/render/RenderSettings.h"

namespace Nerq {

/// Pushes each value of `data` into the scene's render settings when it changes. Those it starts with are not pushed.
class RenderSettingsBehaviour final : public engine::Behaviour {
 public:
  enum class AlwaysUpdate {
    AmbientEquatorColor = 1 << 0,
    AmbientGroundColor = 1 << 1,
    AmbientIntensity = 1 << 2,
    AmbientLight = 1 << 3,
    AmbientSkyColor = 1 << 4,
    FlareFadeSpeed = 1 << 5,
    FlareStrength = 1 << 6,
    FogColor = 1 << 7,
    FogDensity = 1 << 8,
    FogEndDistance = 1 << 9,
    FogStartDistance = 1 << 10,
    HaloStrength = 1 << 11,
    ReflectionBounces = 1 << 12,
    ReflectionIntensity = 1 << 13,
  };

  /// Only the settings that AlwaysUpdate names count.
  struct Data : engine::RenderSettings {
    static void Describe(engine::Type<Data>& type);
  };

  static void Describe(engine::Type<RenderSettingsBehaviour>& type);

  /// The values that are pushed in every frame.
  engine::Flags<AlwaysUpdate> alwaysUpdate;
  Data data;

 private:
  void OnStart() override { data_ = data; }
  void OnUpdate() override;

  /// As last pushed.
  Data data_;
};

}  // namespace Nerq

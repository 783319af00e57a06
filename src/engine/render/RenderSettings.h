#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class ShaderValues;

/// The light and air of the scene. The defaults are a clear, sunny day.
struct RenderSettings {
  static void Describe(Type<RenderSettings>& type);

  /// Sets the globals that lit shaders read.
  void WriteTo(ShaderValues& globals) const;

  /// The way the light travels; of any length.
  glm::vec3 sunDirection{0.45f, -0.8f, 0.4f};
  Color sunColor{0.58f, 0.52f, 0.4f};
  /// Lights the edges that turn away from the camera.
  Color rimColor{0.2f, 0.2f, 0.23f};
  Color ambientSkyColor{0.52f, 0.57f, 0.67f};
  Color ambientEquatorColor{0.48f, 0.49f, 0.61f};
  Color ambientGroundColor{0.34f, 0.3f, 0.42f};
  float ambientIntensity = 1;
  /// Its alpha is how thick the fog gets.
  Color fogColor{0.75f, 0.86f, 0.95f};
  float fogStartDistance = 60;
  float fogEndDistance = 200;

  // No shader of ours reads the rest.
  Color ambientLight = kBlack;
  float fogDensity = 0;
  float flareFadeSpeed = 0;
  float flareStrength = 0;
  float haloStrength = 0;
  int reflectionBounces = 0;
  float reflectionIntensity = 0;
};

/// Puts its scene's render settings in force while it is enabled.
class Lighting final : public Behaviour {
 public:
  static void Describe(Type<Lighting>& type);

  RenderSettings settings;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

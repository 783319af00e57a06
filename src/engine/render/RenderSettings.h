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
  Color rimColor{0.3f, 0.3f, 0.32f};
  Color ambientSkyColor{0.6f, 0.64f, 0.72f};
  Color ambientEquatorColor{0.56f, 0.56f, 0.66f};
  Color ambientGroundColor{0.4f, 0.36f, 0.46f};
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

/*
 * Carries scene lighting from content to shaders: an enabled Lighting copies its settings into
 * Graphics, which writes them to the globals each drawn frame.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Type.h"
#include "engine/render/Graphics.h"

namespace engine {

void RenderSettings::Describe(Type<RenderSettings>& type) {
  using Self = RenderSettings;
  type.Field("sunDirection", &Self::sunDirection).Field("sunColor", &Self::sunColor).Field("rimColor", &Self::rimColor);
  type.Field("ambientSkyColor", &Self::ambientSkyColor).Field("ambientEquatorColor", &Self::ambientEquatorColor);
  type.Field("ambientGroundColor", &Self::ambientGroundColor).Field("ambientIntensity", &Self::ambientIntensity);
  type.Field("fogColor", &Self::fogColor).Field("fogStartDistance", &Self::fogStartDistance);
  type.Field("fogEndDistance", &Self::fogEndDistance);
}

void RenderSettings::WriteTo(ShaderValues& globals) const {
  // Shaders get the way towards the sun, hence the minus; w is 0 because it is a direction and
  // must not be translated.
  globals.Set("g_ToSun", glm::vec4(-NormalizeSafe(sunDirection), 0));
  globals.Set("g_SunColor", sunColor);
  globals.Set("g_RimColor", rimColor);
  globals.Set("g_SkyColor", ambientSkyColor.ToVector() * ambientIntensity);
  globals.Set("g_EquatorColor", ambientEquatorColor.ToVector() * ambientIntensity);
  globals.Set("g_GroundColor", ambientGroundColor.ToVector() * ambientIntensity);
  globals.Set("g_FogColor", fogColor);
  globals.Set("g_FogStart", fogStartDistance);
  // The defaults give 1 / 140 per unit of distance. The lower limit keeps an end at or before the
  // start from dividing by zero or turning negative; it gives about 1000.
  globals.Set("g_FogPerMeter", 1 / std::max(fogEndDistance - fogStartDistance, 0.001f));
}

void Lighting::Describe(Type<Lighting>& type) { type.Field("settings", &Lighting::settings); }

// This is a copy, so later changes to the component's settings wait until it is enabled again.
void Lighting::OnEnable() { Get<Graphics>().settings = settings; }

// Restores the defaults, not the settings that were in force before.
void Lighting::OnDisable() { Get<Graphics>().settings = {}; }

}  // namespace engine

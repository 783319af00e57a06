/*
 * Copies chosen render settings from a behaviour's data to the global ones, once in every update.
 * One table of names, members and bits serves both the description of the data and the copying, so
 * a setting added there takes part in both. What was last pushed is remembered and decides whether
 * a value has changed.
 */
#include "presentation/rendering/globals/RenderSettingsBehaviour.h"

#include "engine/core/Type.h"
#include "engine/render/Graphics.h"

namespace Nerq {
namespace {

/// Calls `visit(name, member, bit)` for each setting that can be pushed.
void ForEachSetting(const auto& visit) {
  using enum RenderSettingsBehaviour::AlwaysUpdate;
  using Settings = engine::RenderSettings;
  visit("ambientEquatorColor", &Settings::ambientEquatorColor, AmbientEquatorColor);
  visit("ambientGroundColor", &Settings::ambientGroundColor, AmbientGroundColor);
  visit("ambientIntensity", &Settings::ambientIntensity, AmbientIntensity);
  visit("ambientLight", &Settings::ambientLight, AmbientLight);
  visit("ambientSkyColor", &Settings::ambientSkyColor, AmbientSkyColor);
  visit("flareFadeSpeed", &Settings::flareFadeSpeed, FlareFadeSpeed);
  visit("flareStrength", &Settings::flareStrength, FlareStrength);
  visit("fogColor", &Settings::fogColor, FogColor);
  visit("fogDensity", &Settings::fogDensity, FogDensity);
  visit("fogEndDistance", &Settings::fogEndDistance, FogEndDistance);
  visit("fogStartDistance", &Settings::fogStartDistance, FogStartDistance);
  visit("haloStrength", &Settings::haloStrength, HaloStrength);
  visit("reflectionBounces", &Settings::reflectionBounces, ReflectionBounces);
  visit("reflectionIntensity", &Settings::reflectionIntensity, ReflectionIntensity);
}

bool Differ(auto a, auto b) { return a != b; }

// Colours count as equal when they lie less than about 0.00001 apart. A channel going from 0.5 to
// 0.500001 is no change, but one going to 0.50002 is. The negated test makes a colour with a NaN
// differ.
bool Differ(engine::Color a, engine::Color b) {
  return !(engine::LengthSquared(a.ToVector() - b.ToVector()) < 9.9999994e-11f);
}

}  // namespace

void RenderSettingsBehaviour::Data::Describe(engine::Type<Data>& type) {
  ForEachSetting([&](const char* name, auto member, AlwaysUpdate) { type.Field(name, member); });
}

void RenderSettingsBehaviour::Describe(engine::Type<RenderSettingsBehaviour>& type) {
  type.Field("alwaysUpdate", &RenderSettingsBehaviour::alwaysUpdate).Field("data", &RenderSettingsBehaviour::data);
}

void RenderSettingsBehaviour::OnUpdate() {
  engine::RenderSettings& settings = engine::Get<engine::Graphics>().settings;
  ForEachSetting([&](const char*, auto member, AlwaysUpdate bit) {
    // The comparison is with the last pushed value, not with the live setting, so what other code
    // writes there stays until `data` changes or the bit is set. Small colour steps are not
    // remembered, and so add up until they count.
    if (alwaysUpdate.Has(bit) || Differ(data.*member, data_.*member)) settings.*member = data_.*member = data.*member;
  });
}

}  // namespace Nerq

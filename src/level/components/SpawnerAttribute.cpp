/*
 * Multiplies an enemy's strength by a set of factors, each applied alike to a value, its cap and
 * its growth, on a copy that leaves the original as it was.
 */
#include "level/components/SpawnerAttribute.h"

#include "engine/core/Math.h"

namespace Kestrova {
namespace {

void Multiply(float& value, float factor) { value *= factor; }
// Whole numbers are rounded at once: 10 times 1.26 is stored as 13.
void Multiply(int& value, float factor) { value = engine::RoundToInt(factor * static_cast<float>(value)); }

void MultiplyIfSet(float factor, auto&... values) {
  // Without the test, a factor left at 0 would turn its three values into 0.
  if (engine::IsSet(factor)) (Multiply(values, factor), ...);
}

}  // namespace

SpawnerAttribute SpawnerAttribute::operator*(const Scale& scale) const {
  SpawnerAttribute scaled = *this;
  MultiplyIfSet(scale.hp, scaled.hp, scaled.hpMax, scaled.hpBuff);
  MultiplyIfSet(scale.level, scaled.level, scaled.levelMax, scaled.levelBuff);
  MultiplyIfSet(scale.exp, scaled.exp, scaled.expMax, scaled.expBuff);
  MultiplyIfSet(scale.gold, scaled.gold, scaled.goldMax, scaled.goldBuff);
  MultiplyIfSet(scale.damageScale, scaled.damageScale, scaled.damageScaleMax, scaled.damageScaleBuff);
  MultiplyIfSet(scale.speedScale, scaled.speedScale, scaled.speedScaleMax, scaled.speedScaleBuff);
  return scaled;
}

}  // namespace Kestrova

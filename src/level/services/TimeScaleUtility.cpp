/*
 * Adding multiplies the current scale by the new factor, while removing multiplies the factors
 * still held afresh, because a factor of 0 could not be divided out again.
 */
#include "level/services/TimeScaleUtility.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/Pool.h"

namespace Kestrova::TimeScaleUtility {
namespace {

struct Factors {
  Nerq::Pool<float> values;
};

}  // namespace

int Add(float value) {
  engine::Time::set_scale(engine::Time::scale() * value);
  return engine::Global<Factors>().values.Add(value);
}

void Remove(int index) {
  Nerq::Pool<float>& values = engine::Global<Factors>().values;
  if (!values.RemoveAt(index)) return;

  // With 0.5 and 0 held, removing the 0 gives 0.5.
  float product = 1;
  for (const float value : values) product *= value;
  engine::Time::set_scale(product);
}

}  // namespace Kestrova::TimeScaleUtility

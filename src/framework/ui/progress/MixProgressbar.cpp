/*
 * Hands each value to a list of bars and then to its own base, so the bars have taken it by the
 * time this one's listeners run.
 */
#include "framework/ui/progress/MixProgressbar.h"

#include "engine/core/Type.h"

namespace Nerq::UI {

void MixProgressbar::Describe(engine::Type<MixProgressbar>& type) {
  type.Base<Progressbar>().Field("instances", &MixProgressbar::instances).Shorthand("instances");
  // A bar in its own list would call itself without end, so such content is refused at load.
  type.AfterLoad([](MixProgressbar& mix) {
    for (const auto& instance : mix.instances) {
      if (instance.get() == &mix) throw engine::Error("a bar cannot be one of its own instances");
    }
  });
}

void MixProgressbar::set_value(float value) {
  for (const auto& instance : instances) {
    if (instance) instance->set_value(value);
  }
  Progressbar::set_value(value);
}

void MixProgressbar::Reset(float value) {
  for (const auto& instance : instances) {
    if (instance) instance->Reset(value);
  }
  Progressbar::Reset(value);
}

}  // namespace Nerq::UI

#pragma once

#include "framework/ui/progress/Progressbar.h"

namespace Nerq::UI {

/// Passes its value on to several bars, before its own events are raised.
class MixProgressbar final : public Progressbar {
 public:
  static void Describe(engine::Type<MixProgressbar>& type);

  void set_value(float value) override;
  void Reset(float value) override;

  std::vector<engine::Handle<Progressbar>> instances;
};

}  // namespace Nerq::UI

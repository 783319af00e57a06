/*
 * Declares the interface for haptic patterns and the one global handle through which callers reach
 * its implementation.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Kestrova {

enum class VibrationType { Pop, Peek, Nope };

/// Plays short haptic patterns.
class IVibration {
 public:
  static engine::Handle<IVibration>& instance() { return engine::Global<engine::Handle<IVibration>>(); }

  virtual void Apply(VibrationType type) = 0;

 protected:
  // Not virtual but protected, so that code holding only the interface cannot delete the
  // implementation.
  ~IVibration() = default;
};

}  // namespace Kestrova

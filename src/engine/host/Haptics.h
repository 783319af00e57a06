#pragma once

#include <functional>

namespace engine {

enum class Vibration { Plain, Pop, Peek, Nope };

/// The device's vibration motor. A desktop has none, so nothing happens until someone stands in for it.
class Haptics {
 public:
  /// Readies the three short patterns; `Plain` needs no preparation. It may be called any number of times.
  void Init() { isReady_ = true; }

  void Play(Vibration vibration) const {
    if (isOn && motor && (isReady_ || vibration == Vibration::Plain)) motor(vibration);
  }

  std::function<void(Vibration)> motor;
  /// The player's setting.
  bool isOn = true;

 private:
  bool isReady_ = false;
};

}  // namespace engine

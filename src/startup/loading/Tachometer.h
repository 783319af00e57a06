#pragma once

#include <cstdint>

#include "engine/core/Time.h"

namespace Kestrova {

/// Measures a transfer's speed over spans of real time long enough to read steadily.
class Tachometer {
 public:
  static constexpr double DELTA_TIME = 1;

  /// In bytes a second.
  float value() const { return value_; }

  /// Starts on a new transfer. The last speed stands until there is another.
  void Reset() {
    time_ = engine::Time::realNow();
    totalBytesDownload_ = 0;
  }

  float Measure(std::uint64_t totalBytesDownload) {
    const double elapsed = engine::Time::realNow() - time_;
    if (totalBytesDownload > totalBytesDownload_ && elapsed > DELTA_TIME) {
      value_ = static_cast<float>(static_cast<double>(totalBytesDownload - totalBytesDownload_) / elapsed);
      time_ = engine::Time::realNow();
      totalBytesDownload_ = totalBytesDownload;
    }
    return value_;
  }

 private:
  float value_ = 0;
  double time_ = 0;
  std::uint64_t totalBytesDownload_ = 0;
};

}  // namespace Kestrova

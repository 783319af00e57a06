#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "framework/DateTimeUtility.h"
#include "playerdata/stored/Stored.h"

namespace Kestrova {

/// How long a stamped value counts. Every write restamps it, so a day ends 24 hours after the last one.
enum class Period { Day, Week, Month };

bool IsCurrent(Period period, std::uint32_t stamp);

/// A value with the time of its last write.
template <class T>
struct Stamped {
  std::uint32_t seconds = 0;
  T value{};
};

template <class T>
struct TextForm<Stamped<T>> {
  static std::optional<Stamped<T>> Read(std::span<const std::string> parts) {
    const auto seconds = engine::TryParse<std::uint32_t>(parts.front());
    const auto value = TextForm<T>::Read(parts.subspan(1));
    if (!seconds || !value) return std::nullopt;
    return Stamped<T>{*seconds, *value};
  }

  static TextParts Write(const Stamped<T>& stamped) {
    TextParts parts = TextForm<T>::Write(stamped.value);
    parts.insert(parts.begin(), fmt::to_string(stamped.seconds));
    return parts;
  }
};

/// A value that reads as zero once the period of its last write is over.
template <class T>
class StoredForPeriod {
 public:
  StoredForPeriod(std::string key, Period period) : record_(std::move(key)), period_(period) {}

  T value() const {
    const auto stamped = record_.value();
    return stamped && IsCurrent(period_, stamped->seconds) ? stamped->value : T();
  }

  void set_value(const T& value) const { record_.set_value({Nerq::DateTimeUtility::GetSeconds(), value}); }
  /// Stops at the limits of an int.
  void Add(std::int64_t amount) const { set_value(engine::SaturateToInt(value() + amount)); }

 private:
  StoredRecord<Stamped<T>> record_;
  Period period_;
};

}  // namespace Kestrova

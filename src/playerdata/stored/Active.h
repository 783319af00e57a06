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

/// How long a value counts; `Achievement` is for life. Every write restamps it, so a day ends 24 hours after the last.
enum class ActiveType { Day, Week, Month, Achievement };

bool IsCurrent(ActiveType period, std::uint32_t stamp);

/// A value with the time of its last write.
template <class T>
struct Active {
  std::uint32_t seconds = 0;
  T value{};
};

template <class T>
struct TextForm<Active<T>> {
  static std::optional<Active<T>> Read(std::span<const std::string> parts) {
    const auto seconds = engine::TryParse<std::uint32_t>(parts.front());
    const auto value = TextForm<T>::Read(parts.subspan(1));
    if (!seconds || !value) return std::nullopt;
    return Active<T>{*seconds, *value};
  }

  static TextParts Write(const Active<T>& stamped) {
    TextParts parts = TextForm<T>::Write(stamped.value);
    parts.insert(parts.begin(), fmt::to_string(stamped.seconds));
    return parts;
  }
};

/// A value that reads as zero once the period of its last write is over.
template <class T>
class StoredForPeriod {
 public:
  StoredForPeriod(std::string key, ActiveType period) : record_(std::move(key)), period_(period) {}

  T value() const {
    const auto stamped = record_.value();
    return stamped && IsCurrent(period_, stamped->seconds) ? stamped->value : T();
  }

  void set_value(const T& value) const { record_.set_value({Nerq::DateTimeUtility::GetSeconds(), value}); }
  /// Stops at the limits of an int.
  void Add(std::int64_t amount) const { set_value(engine::SaturateToInt(value() + amount)); }

 private:
  StoredRecord<Active<T>> record_;
  ActiveType period_;
};

}  // namespace Kestrova

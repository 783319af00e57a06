/*
 * Keeps the purchase ledger in stored values for each offer: units bought, units consumed, pay
 * time and deadline. The static methods work at once; the two task overloads call them one frame
 * later and report the answer. Buy raises the bought count, Exchange raises the consumed count
 * towards it, and IsValid weighs one against the other.
 */
#include "playerdata/PurchaseData.h"

#include "engine/core/Calendar.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "framework/DateTimeUtility.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

/// A deadline, read as an instant after 1970, with one more period of the type; absent where there is no period.
std::optional<engine::DateTime> Extend(engine::DateTime deadline, PurchaseType type) {
  constexpr int kCardDays = 30;
  const auto& calendar = engine::Global<engine::Calendar>();
  switch (type) {
    case PurchaseType::MonthlyCard:
    case PurchaseType::SweepCard:
      return deadline.AddDays(kCardDays);
    case PurchaseType::Pass:
      // Months differ in length: where local time is UTC, a first pass adds January's 31 days and
      // a second February's 28.
      return calendar.ToUtc(calendar.ToLocal(deadline).AddMonths(1));
    case PurchaseType::GoldBank:
      return calendar.ToUtc(calendar.ToLocal(deadline).AddDays(1));
    default:
      return std::nullopt;
  }
}

}  // namespace

IPurchaseData::Output PurchaseData::Query(Input offer) {
  const std::uint32_t payTime = saved::PayTime(offer).value();
  return {.times = saved::UnitsBought(offer).value(),
          .deadline = saved::Deadline(offer).value(),
          .ticks = payTime == 0 ? 0 : engine::DateTime::FromUnixSeconds(payTime).ticks};
}

std::int64_t PurchaseData::Buy(Input offer) {
  saved::UnitsBought(offer).Add(1);
  saved::PayTime(offer).set_value(Nerq::DateTimeUtility::GetSeconds());

  const StoredInt deadline = saved::Deadline(offer);
  // The stored deadline is a length in seconds, read as a date from 1970 so that calendar periods
  // can be added. A first monthly card turns 0 into 2,592,000, and a second makes it 5,184,000.
  const auto extended = Extend(engine::DateTime::FromUnixSeconds(deadline.value()), offer.type);
  // The count and the pay time are already stored here, so a type without a period still has its
  // purchase recorded.
  if (!extended) return 0;
  deadline.set_value(engine::SaturateToInt(extended->unixSeconds()));
  return engine::DateTime::FromUnixSeconds(deadline.value()).ticks;
}

bool PurchaseData::IsValid(Input offer) { return Query(offer).IsValid(saved::UnitsConsumed(offer).value()); }

bool PurchaseData::Exchange(Input offer) { return saved::UnitsConsumed(offer).RaiseBelow(Query(offer).times); }

engine::Task PurchaseData::Query(std::uint32_t /*userID*/, std::vector<Input> inputs,
                                 Callback<std::vector<Output>> onComplete) {
  return AfterOneFrame([=] {
    std::vector<Output> outputs;
    for (const Input& offer : inputs) outputs.push_back(Query(offer));
    Report(onComplete, std::move(outputs));
  });
}

engine::Task PurchaseData::Buy(std::uint32_t /*userID*/, PurchaseType type, int level,
                               Callback<std::optional<std::int64_t>> onComplete) {
  return AfterOneFrame([=] { Report(onComplete, Buy({type, level})); });
}

}  // namespace Kestrova

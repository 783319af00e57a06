#pragma once

#include <cstdint>

#include "playerdata/records/UserQuest.h"
#include "playerdata/stored/Stored.h"

namespace Kestrova {

/// A balance whose every change counts as quest progress.
class Currency {
 public:
  static Currency Gold();
  static Currency Diamond();

  int balance() const { return stored_.value(); }
  /// Stops at the limits of an int.
  void Add(std::int64_t amount) const;
  /// False, and no change, when the balance is short.
  bool TrySpend(std::int64_t price) const;

 private:
  Currency(StoredInt stored, UserQuest::Type gained, UserQuest::Type spent)
      : stored_(std::move(stored)), gained_(gained), spent_(spent) {}

  StoredInt stored_;
  UserQuest::Type gained_;
  UserQuest::Type spent_;
};

}  // namespace Kestrova

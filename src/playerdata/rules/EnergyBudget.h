#pragma once

#include "playerdata/IUserData.h"
#include "playerdata/design/Tables.h"

namespace Kestrova {

/// The energy that starting a run spends, its regeneration and its shop.
class EnergyBudget {
 public:
  explicit EnergyBudget(const design::Tables& tables) : refill_(tables._energy), shop_(tables._energies) {}

  /// As stored, without what has regenerated since.
  UserEnergy userEnergy() const;
  /// Spends energy. False, and no change, when there is too little even after regeneration.
  bool ApplyEnergy(int amount) const;
  /// May lift the energy above its maximum.
  void Add(int amount) const { ApplyEnergy(-amount); }

  IUserData::Energies QueryEnergies() const;
  bool BuyEnergies() const;
  bool BuyEnergiesAd() const;

 private:
  void DeliverPacket() const;

  const design::Refill& refill_;
  const design::Energies& shop_;
};

}  // namespace Kestrova

#pragma once

#include "playerdata/design/Catalog.h"
#include "playerdata/rules/Accessories.h"
#include "playerdata/rules/AccessoryStore.h"
#include "playerdata/rules/Cards.h"
#include "playerdata/rules/EarlierLists.h"
#include "playerdata/rules/EnergyBudget.h"
#include "playerdata/rules/HeroProperty.h"
#include "playerdata/rules/Levels.h"
#include "playerdata/rules/PaidOffers.h"
#include "playerdata/rules/Quests.h"
#include "playerdata/rules/Rewards.h"
#include "playerdata/rules/Roles.h"
#include "playerdata/rules/Shop.h"
#include "playerdata/rules/StageRewards.h"
#include "playerdata/rules/Talents.h"
#include "playerdata/rules/Travel.h"

namespace Kestrova {

/// The rules of the meta-game, topic by topic; each builds only on those above it. They act at once on the saved
/// values, and a command that refuses has changed nothing.
struct Rules {
  /// Throws unless the tables are consistent. They must outlive the rules.
  explicit Rules(const design::Tables& tables) : catalog(tables) {}
  Rules(const Rules&) = delete;
  Rules& operator=(const Rules&) = delete;

  design::Catalog catalog;
  EnergyBudget energy{catalog.tables};
  AccessoryStore accessoryStore{catalog};
  Rewards rewards{catalog, energy, accessoryStore};
  Cards cards{catalog, rewards};
  Talents talents{catalog};
  Accessories accessories{catalog, accessoryStore, rewards};
  Roles roles{catalog, rewards, talents, accessories};
  HeroProperty hero{catalog, accessoryStore, roles, talents, cards};
  StageRewards stageRewards{catalog, rewards};
  EarlierLists earlierLists{catalog};
  Levels levels{catalog, energy, rewards, hero};
  Quests quests{catalog, rewards, accessoryStore};
  Shop shop{catalog, rewards};
  PaidOffers paidOffers{catalog, rewards};
  Travel travel{catalog.tables, energy, rewards};
};

}  // namespace Kestrova

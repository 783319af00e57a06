#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "playerdata/design/Table.h"
#include "playerdata/design/Tables.h"

namespace Kestrova::design {

/// A stage at its place in a level. Several levels may list the same stage.
struct LevelStage {
  const Level& level;
  const Stage& stage;
  /// Within the level.
  int index;
  std::uint32_t id;
  std::uint32_t firstRewardID;
};

/// The card, role or accessory that gives the hero a skill.
using SkillInfo = std::variant<const Card*, const Role*, const Accessory*>;

/// The design tables with their indexes. The tables must outlive it.
class Catalog {
 public:
  /// Throws, naming the fault, unless the tables are consistent.
  explicit Catalog(const Tables& source);

  /// The stages of the first so many levels, in the order of their ids.
  std::span<const LevelStage> Road(int levelCount) const;
  std::span<const LevelStage> StagesOf(const Level& level) const;

  Ladder<CardLevel> CardLevels(std::string_view style) const { return Ladder(cardLevels_[style]); }
  Ladder<AccessoryLevel> SlotLevels(std::string_view style) const { return Ladder(slotLevels_[style]); }
  Ladder<AccessoryStage> StagesOf(const Accessory& kind) const { return Ladder(accessoryStages_[kind.name]); }
  std::span<const AccessorySlot> SlotsOf(std::string_view style) const { return slots_[style]; }

  /// Empty for a skill outside all groups.
  std::string_view GetSkillGroupName(std::string_view skill) const;
  /// All skills of the skill's group, or the skill alone.
  Names GetSkillGroupSkillNames(std::string_view skill) const;
  /// False for a skill that nothing gives, and for the ungrouped skills of roles.
  bool HasSource(const std::string& skill) const { return skillSources_.contains(skill); }
  /// Null unless a row of this table is the skill's source.
  template <class Row>
  const Row* TryGetSkill(const std::string& skill) const {
    const Row* const* row = HasSource(skill) ? std::get_if<const Row*>(&skillSources_.at(skill)) : nullptr;
    return row ? *row : nullptr;
  }

  const Tables& tables;
  const Table<Level> levels{"_levels", tables._levels};
  const Table<Stage> stages{"_stages", tables._stages};
  const Table<UserStage::RewardPool> rewardPools{"_rewardPools", tables._rewardPools};
  const Table<Active> actives{"_actives", tables._actives};
  const Table<Quest> quests{"_quests", tables._quests};
  const Table<Product> products{"_products", tables._products};
  const Table<PurchasePool> purchasePools{"_purchasePools", tables._purchasePools};
  const Table<PurchaseToken> purchaseTokens{"_purchaseTokens", tables._purchaseTokens};
  const Table<Skill> skills{"_skills", tables._skills};
  const Table<Role> roles{"_roles", tables._roles};
  const Table<Named> roleGroups{"_roleGroups", tables._roleGroups};
  const Table<Named> items{"_items", tables._items};
  const Table<Talent> talents{"_talents", tables._talents};
  const Table<Accessory> accessories{"_accessories", tables._accessories};
  const Table<AccessorySlot> accessorySlots{"_accessorySlots", tables._accessorySlots};
  const Table<AccessoryStyle> accessoryStyles{"_accessoryStyles", tables._accessoryStyles};
  const Table<Card> cards{"_cards", tables._cards};
  const Table<Named> cardGroups{"_cardGroups", tables._cardGroups};
  const Table<Named> cardStyles{"_cardStyles", tables._cardStyles};
  const Table<Named> weapons{"_weapons", tables._weapons};

 private:
  void LayOutRoad();
  void IndexSkillSources();
  void AddSkillSource(std::string_view skill, SkillInfo source);

  const RowsByOwner<CardLevel> cardLevels_{tables._cardLevels, &CardLevel::styleName};
  const RowsByOwner<AccessoryLevel> slotLevels_{tables._accessoryLevels, &AccessoryLevel::styleName};
  const RowsByOwner<AccessoryStage> accessoryStages_{tables._accessoryStages, &AccessoryStage::accessoryName};
  const RowsByOwner<AccessorySlot> slots_{tables._accessorySlots, &AccessorySlot::styleName};
  const RowsByOwner<Skill> skillGroups_{tables._skills, &Skill::group};
  std::vector<LevelStage> road_;
  /// Where each level begins on the road, and lastly where the road ends.
  std::vector<std::size_t> levelStarts_{0};
  std::unordered_map<std::string, SkillInfo> skillSources_;
};

}  // namespace Kestrova::design

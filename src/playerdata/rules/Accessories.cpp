/*
 * Answers queries about the player's equipment and carries out the changes to it. The design
 * catalog says which kinds, styles, slots and stages exist, the store says which accessories are
 * owned, and separate saved values hold what each role group wears, the slot levels and the item
 * counts. The commands test their conditions before they write, so a refusal leaves those values
 * as they were. Slots refer to an accessory by its id alone, so one that keeps its id stays
 * equipped.
 */
#include "playerdata/rules/Accessories.h"

#include <unordered_set>

#include "playerdata/rules/QuestCounters.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

UserAccessory::Stage StageRecord(const design::AccessoryStage& stage) {
  return {stage.name, stage.count, stage.property};
}

}  // namespace

void Accessories::GrantDefaults() const {
  for (const design::AccessoryDefault& accessory : catalog_.tables._accessoryDefaults) {
    // The reward's count carries the stage here, and the id it returns is what the slots store. If
    // two defaults share a style, the later one replaces the earlier in its slots.
    const std::uint32_t id = rewards_.ApplyOneReward({accessory.name, UserRewardType::Accessory, accessory.stage})->id;
    for (const design::AccessorySlot& slot : catalog_.SlotsOf(catalog_.accessories[accessory.name].styleName)) {
      for (const design::Named& group : catalog_.roleGroups) {
        saved::EquippedAccessory(group.name, slot.name).set_value(id);
      }
    }
  }
}

std::vector<UserAccessory> Accessories::ListOwned() const {
  std::vector<UserAccessory> list;
  for (const AccessoryInfo& accessory : store_.All()) list.push_back(RecordOf(accessory));
  return list;
}

std::vector<UserAccessorySlot> Accessories::ListSlots() const {
  std::vector<UserAccessorySlot> list;
  for (const design::AccessorySlot& slot : catalog_.accessorySlots) {
    list.push_back({.name = slot.name,
                    .id = catalog_.accessorySlots.IDOf(slot),
                    .styleID = catalog_.accessoryStyles.IDOf(slot.styleName),
                    .level = saved::SlotLevel(slot.name).value()});
  }
  return list;
}

std::vector<UserAccessoryStyle> Accessories::ListStyles() const {
  std::vector<UserAccessoryStyle> list;
  for (const design::AccessoryStyle& style : catalog_.accessoryStyles) {
    list.push_back({style.name, catalog_.accessoryStyles.IDOf(style), style.attributeType});
    for (const design::AccessoryLevel& level : catalog_.SlotLevels(style.name)) {
      list.back().levels.push_back({level.name, level.itemName, level.itemCount, level.attributeValue});
    }
  }
  return list;
}

UserAccessory Accessories::QueryAccessory(std::uint32_t accessoryID) const {
  const auto accessory = store_.TryGetAccessory(accessoryID);
  // An id that is not owned gives a blank record, whose id is 0.
  return accessory ? RecordOf(*accessory) : UserAccessory();
}

std::vector<UserAccessory::Stage> Accessories::QueryAccessoryStages(std::uint32_t accessoryID) const {
  const auto accessory = store_.TryGetAccessory(accessoryID);
  if (!accessory) return {};
  std::vector<UserAccessory::Stage> stages;
  // Lists the stages of the whole kind, including those the accessory has already passed.
  for (const design::AccessoryStage& stage : catalog_.StagesOf(*accessory->kind)) stages.push_back(StageRecord(stage));
  return stages;
}

bool Accessories::SetAccessory(std::uint32_t accessoryID, std::uint32_t groupID, std::uint32_t slotID) const {
  const design::Named* group = catalog_.roleGroups.Find(groupID);
  const design::AccessorySlot* slot = catalog_.accessorySlots.Find(slotID);
  // An id of 0 must be refused here: it would equal the value of an empty slot and be taken below
  // for a request to unequip.
  if (accessoryID == 0 || !group || !slot) return false;

  const StoredUnsigned equipped = saved::EquippedAccessory(group->name, slot->name);
  // Works as a toggle: naming the accessory that is already in the slot takes it out, while
  // another one replaces what was there.
  if (equipped.value() == accessoryID) {
    equipped.Delete();
  } else {
    const auto accessory = store_.TryGetAccessory(accessoryID);
    if (!accessory || accessory->kind->styleName != slot->styleName) return false;
    equipped.set_value(accessoryID);
  }
  saved::Menu().Clear(MenuFlag::RolesUnlockFirst);
  return true;
}

bool Accessories::UpgradeAccessory(std::uint32_t slotID) const {
  const design::AccessorySlot* slot = catalog_.accessorySlots.Find(slotID);
  if (!slot) return false;
  const StoredInt level = saved::SlotLevel(slot->name);
  // There is no next entry at the top level, so the upgrade is refused there.
  const design::AccessoryLevel* price = catalog_.SlotLevels(slot->styleName).After(level.value());
  // With a price of 5 items, holding 4 is refused, while holding 5 leaves 0 and raises the level
  // by one.
  if (!price || saved::ItemCount(price->itemName).value() < price->itemCount) return false;

  saved::ItemCount(price->itemName).Add(-price->itemCount);
  level.Add(1);
  AppendQuest(UserQuest::Type::AccessorySlotToUpgrade);
  return true;
}

std::optional<UserAccessory::Stage> Accessories::UprankAccessory(std::uint32_t destinationID,
                                                                 std::span<const std::uint32_t> sourceIDs) const {
  const auto destination = store_.TryGetAccessory(destinationID);
  if (!destination || !catalog_.StagesOf(*destination->kind).After(destination->stage)) return std::nullopt;
  // How many sources it takes is the smithy screen's to decide.
  const auto sources = FindSources(*destination, sourceIDs);
  if (!sources) return std::nullopt;

  // Keeps the id and raises only the stage, so the slots that hold this id need no change.
  const AccessoryInfo raised{destinationID, destination->kind, destination->stage + 1};
  for (const AccessoryInfo& source : *sources) store_.DeleteAccessory(source);
  // The old entry must go before the new one is created. Both share one id in the store's index,
  // so deleting last would remove the raised accessory from it.
  store_.DeleteAccessory(*destination);
  store_.CreateAccessory(raised);

  // Stage 0 has no grade of its own, so it counts as the plain kind a second time.
  AppendQuest(UserQuest::Type::Accessories, destination->stage == 0 ? 2 : 1);
  // Both this and the count above go by the stage before the uprank; the destination is a copy, so
  // it can still be read after its deletion.
  AppendGradedQuest(UserQuest::Type::Accessories, destination->stage);
  AppendQuest(UserQuest::Type::AccessoryToUprank);
  return NextStageOf(raised);
}

std::optional<std::vector<AccessoryInfo>> Accessories::FindSources(const AccessoryInfo& destination,
                                                                   std::span<const std::uint32_t> ids) const {
  std::vector<AccessoryInfo> sources;
  // Starting with the destination's id keeps it from being its own source. For destination 7, the
  // ids 8, 8 fail at the second 8, and a 7 fails at once.
  std::unordered_set<std::uint32_t> taken{destination.id};
  for (const std::uint32_t id : ids) {
    const auto source = store_.TryGetAccessory(id);
    if (!source || !taken.insert(id).second) return std::nullopt;
    // Styles are compared rather than kinds, so a different kind of the same style will do.
    if (source->stage != destination.stage || source->kind->styleName != destination.kind->styleName) {
      return std::nullopt;
    }
    sources.push_back(*source);
  }
  return sources;
}

UserAccessory Accessories::RecordOf(const AccessoryInfo& accessory) const {
  const design::Accessory& kind = *accessory.kind;
  return {.name = kind.name,
          .id = accessory.id,
          .styleID = catalog_.accessoryStyles.IDOf(kind.styleName),
          .stage = accessory.stage,
          .attributeValue = kind.attributeValue,
          .skillNames = kind.skillName.empty() ? design::Names() : catalog_.GetSkillGroupSkillNames(kind.skillName),
          .property = kind.property,
          .stageDesc = NextStageOf(accessory),
          .groups = PlacesOf(accessory.id)};
}

UserAccessory::Stage Accessories::NextStageOf(const AccessoryInfo& accessory) const {
  // At the top stage there is no next one, and the blank stage tells the reader so.
  const design::AccessoryStage* next = catalog_.StagesOf(*accessory.kind).After(accessory.stage);
  return next ? StageRecord(*next) : UserAccessory::Stage();
}

std::vector<UserAccessory::Group> Accessories::PlacesOf(std::uint32_t accessoryID) const {
  std::vector<UserAccessory::Group> places;
  for (const design::Named& group : catalog_.roleGroups) {
    for (const design::AccessorySlot& slot : catalog_.accessorySlots) {
      if (saved::EquippedAccessory(group.name, slot.name).value() != accessoryID) continue;
      places.push_back({catalog_.roleGroups.IDOf(group), catalog_.accessorySlots.IDOf(slot)});
      // Reports at most one place for each group, the first matching slot in catalog order, even
      // when the accessory fills several slots of that group.
      break;
    }
  }
  return places;
}

}  // namespace Kestrova

/*
 * Fills one cell of a loadout display, and one sprite-with-text item of a tip. SetData stores what
 * the cell stands for, and the three Show methods later open a detail view from that stored state,
 * so a cell has to be filled before its details are requested. The normal kind is looked up among
 * the manager's cards, while the super weapon and role views work from the stored name alone.
 */
#include "screens/economy/stage/MiniStateRewardV1SkillStyle.h"

#include "engine/core/Type.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cards/MiniCarLevelLoginDetial.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova {

void MiniStateRewardV1SkillStyle::Describe(engine::Type<MiniStateRewardV1SkillStyle>& type) {
  type.Base<SkillStyle>()
      .Field("detial", &MiniStateRewardV1SkillStyle::detial)
      .Field("RolePrefabParent", &MiniStateRewardV1SkillStyle::RolePrefabParent)
      .Field("equitEvent", &MiniStateRewardV1SkillStyle::equitEvent)
      .Field("noEquitEvent", &MiniStateRewardV1SkillStyle::noEquitEvent)
      .Field("lockEvent", &MiniStateRewardV1SkillStyle::lockEvent)
      .Field("unLockEvent", &MiniStateRewardV1SkillStyle::unLockEvent)
      .Method("ShowDetial", &MiniStateRewardV1SkillStyle::ShowDetial)
      .Method("ShowSupWeapDetial", &MiniStateRewardV1SkillStyle::ShowSupWeapDetial)
      .Method("ShowRoleDetial", &MiniStateRewardV1SkillStyle::ShowRoleDetial);
}

// The card lookup goes by name, not by skillName. Other kinds, or a null manager, skip it but
// still get both names stored.
void MiniStateRewardV1SkillStyle::SetData(Type cellType, const std::string& name, const std::string& skillName,
                                          MiniCarLevelLoginManager* cards) {
  type = cellType;
  cardManager = cards;
  if (type == Type::normal && cards) {
    if (const MiniCarLevelLoginData* found = cards->dataDic.Find(name)) {
      cardData = *found;
      cards->FindDicCard(cardData, nullptr, false, false);
    }
  }
  cardName = name;
  cardSkillName = skillName;
}

// Keeps no state: true fires lockEvent and false fires unLockEvent, on repeated calls too.
void MiniStateRewardV1SkillStyle::SetLockType(bool isLock) { (isLock ? lockEvent : unLockEvent).Invoke(); }

// Replaces the shown model with a clone placed under RolePrefabParent; null just empties the cell.
void MiniStateRewardV1SkillStyle::SetRolePrefab(const engine::SceneObject* model) {
  if (rolePrefab) rolePrefab->Destroy();
  // Cleared before the null check, so that a call without a model leaves no pointer to the
  // destroyed clone.
  rolePrefab = nullptr;
  if (model) rolePrefab = &model->Clone(RolePrefabParent.get());
}

void MiniStateRewardV1SkillStyle::ShowDetial() {
  if (detial) detial->SetLoginDetialData(cardData, nullptr, false);
}

void MiniStateRewardV1SkillStyle::ShowSupWeapDetial() {
  // Without a tips neighbour the request is dropped silently.
  if (ICardRoleTips* tips = FindNeighbour<ICardRoleTips>()) tips->ShowAccessoryDetailTip(cardName);
}

void MiniStateRewardV1SkillStyle::ShowRoleDetial() {
  if (ICardRoleTips* tips = FindNeighbour<ICardRoleTips>()) tips->ShowRoleDetailTip(cardName);
}

void MiniStateRewardV1TipItemStyle::Describe(engine::Type<MiniStateRewardV1TipItemStyle>& type) {
  type.Field("image", &MiniStateRewardV1TipItemStyle::image)
      .Field("countText", &MiniStateRewardV1TipItemStyle::countText);
}

// Either target may be unset; the other is still updated.
void MiniStateRewardV1TipItemStyle::SetData(std::shared_ptr<engine::Sprite> sprite, const std::string& text) {
  if (image) image->set_sprite(std::move(sprite));
  if (countText) countText->set_text(text);
}

}  // namespace Kestrova

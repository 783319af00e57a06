/*
 * Fills one card tile from a card record and the player's own card, and passes what happens on the
 * tile on to the detail panel and the card screen. SetUserCarData takes the price of the next
 * level from carStyle, so the style has to be in place before it runs. It keeps a copy of the
 * record, which the detail panel, the new tag and the sort order read later. It also sets manager,
 * and until then a cleared tag or an opened detail is reported to no one. The equip and lock
 * switches do nothing on a tile that is not an equip position.
 */
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"

#include <fmt/format.h>

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/progress/MixProgressbar.h"
#include "level/hud/SkillStyle.h"
#include "presentation/activators/TimeActivator.h"
#include "screens/collection/cards/CardTags.h"
#include "screens/collection/cards/MiniCarLevelLoginDetial.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"

namespace Kestrova {
namespace {

// Gives null for a negative index, an index past the end and an empty handle alike, so callers
// need a single test.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

}  // namespace

void MiniTagSchoolLittleStyle::Describe(engine::Type<MiniTagSchoolLittleStyle>& type) {
  type.Field("skillKeyStyle", &MiniTagSchoolLittleStyle::skillKeyStyle)
      .Field("jumpEvent", &MiniTagSchoolLittleStyle::jumpEvent)
      .Field("normalEvent", &MiniTagSchoolLittleStyle::normalEvent);
}

void MiniCarLevelLoginStyle::Describe(engine::Type<MiniCarLevelLoginStyle>& type) {
  type.Field("isEx", &MiniCarLevelLoginStyle::isEx)
      .Field("tagSchoolPrefabs", &MiniCarLevelLoginStyle::tagSchoolPrefabs)
      .Field("mixPro", &MiniCarLevelLoginStyle::mixPro)
      .Field("itemSprite", &MiniCarLevelLoginStyle::itemSprite)
      .Field("nameText", &MiniCarLevelLoginStyle::nameText)
      .Field("level", &MiniCarLevelLoginStyle::level)
      .Field("cardCount", &MiniCarLevelLoginStyle::cardCount)
      .Field("equitEvent", &MiniCarLevelLoginStyle::equitEvent)
      .Field("disEquitEvent", &MiniCarLevelLoginStyle::disEquitEvent)
      .Field("unLockEvent", &MiniCarLevelLoginStyle::unLockEvent)
      .Field("lockEvent", &MiniCarLevelLoginStyle::lockEvent)
      .Field("newTagOpen", &MiniCarLevelLoginStyle::newTagOpen)
      .Field("newTagClose", &MiniCarLevelLoginStyle::newTagClose)
      .Field("cardTeachEventArray", &MiniCarLevelLoginStyle::cardTeachEventArray)
      .Field("cardTeachUpLevelEvent", &MiniCarLevelLoginStyle::cardTeachUpLevelEvent)
      .Field("cardEquitInUpEvent", &MiniCarLevelLoginStyle::cardEquitInUpEvent)
      .Field("cardReplaceShowEvent", &MiniCarLevelLoginStyle::cardReplaceShowEvent)
      .Field("repalceChooseToTeachEvent", &MiniCarLevelLoginStyle::repalceChooseToTeachEvent)
      .Field("replaceTeachNoSameTagEvent", &MiniCarLevelLoginStyle::replaceTeachNoSameTagEvent)
      .Field("heierComponent", &MiniCarLevelLoginStyle::heierComponent)
      .Field("redPoint", &MiniCarLevelLoginStyle::redPoint)
      .Field("bgSprites", &MiniCarLevelLoginStyle::bgSprites)
      .Field("tagSchoolObj", &MiniCarLevelLoginStyle::tagSchoolObj)
      .Method("CloseNewTag", &MiniCarLevelLoginStyle::CloseNewTag)
      .Method("ShowDetial", &MiniCarLevelLoginStyle::ShowDetial)
      .Method("SeExBackgroundSprite", &MiniCarLevelLoginStyle::SeExBackgroundSprite)
      .Method("SetRePointActive", &MiniCarLevelLoginStyle::SetRePointActive);
}

// Two sources meet here: carStyle prices the next step, while the record's level entry gives the
// number shown and the maximum mark. Both are indexed by the card's level.
void MiniCarLevelLoginStyle::SetUserCarData(const MiniCarLevelLoginData& record, MiniCarLevelLoginManager* owner) {
  const UserCard& card = record.cardData;
  const int at = card.level;
  currentCount = card.count;
  // The player's data prices each step to the next level, so the last level has no price: nothing is left to buy.
  const bool isPriced = at >= 0 && at < static_cast<int>(carStyle.levels.size());
  nextNeedCount = isPriced ? carStyle.levels[at].count : 0;
  nextNeedGold = isPriced ? carStyle.levels[at].gold : 0;
  if (nameText) nameText->set_text(record.showName);

  const MiniCarLevelLoginData::CarEveryLevelData entry = record.LevelEntry();
  currentLevel = entry.currentLevel;
  if (level) level->set_text(std::to_string(currentLevel));
  if (entry.isMaxLevel) {
    if (cardCount) cardCount->set_text("MAX!");
    if (mixPro) mixPro->set_value(1);
  } else {
    // With 25 cards and a price of 20 the text reads 25/20, and the share of 1.25 is cut to 1 for
    // the bar. A price of 0 counts as a full bar, which also avoids dividing by zero.
    if (cardCount) cardCount->set_text(fmt::format("{}/{}", currentCount, nextNeedCount));
    const float share = nextNeedCount > 0 ? static_cast<float>(currentCount) / static_cast<float>(nextNeedCount) : 1;
    if (mixPro) mixPro->set_value(std::min(share, 1.0f));
  }
  miniCarLevelLoginData = record;

  // A level needs a price, an entry not marked as the last, and enough of both gold and cards. The
  // gold is read at this moment, so the result does not follow later changes by itself.
  canUpLevel = isPriced && !entry.isMaxLevel && LobbyGold() >= nextNeedGold && currentCount >= nextNeedCount;
  SetRePointActive(canUpLevel);

  ShowTagIcons(
      record.tagSchoolTargetIndexs, static_cast<int>(tagSchoolPrefabs.size()),
      [this](int i) -> engine::SceneObject* { return tagSchoolPrefabs[i] ? &tagSchoolPrefabs[i]->object() : nullptr; },
      [this](int i) -> SkillKeyStyle* {
        return tagSchoolPrefabs[i] ? tagSchoolPrefabs[i]->skillKeyStyle.get() : nullptr;
      });

  // The sprite is asked of the tile's own copy because the lookup stores what it finds, and the
  // record passed in is const. The copy above must therefore come first.
  if (itemSprite) itemSprite->set_sprite(miniCarLevelLoginData.GetItemSprite());
  manager = owner;
}

// Emptying a position also hides its red point; equipping leaves the red point as it is.
void MiniCarLevelLoginStyle::SetExActiveObj(bool value) {
  if (!isEx) return;
  if (value) return equitEvent.Invoke();
  disEquitEvent.Invoke();
  SetRePointActive(false);
}

// isLock is updated either way. Locking hides the red point, but unlocking does not bring it back.
void MiniCarLevelLoginStyle::SetExLockObj(bool isLocked) {
  if (!isEx) return;
  isLock = isLocked;
  if (!isLocked) return unLockEvent.Invoke();
  lockEvent.Invoke();
  SetRePointActive(false);
}

void MiniCarLevelLoginStyle::SeExBackgroundSprite(int index) { SkillStyle::SetActive(bgSprites, index); }

void MiniCarLevelLoginStyle::SetRePointActive(bool value) {
  if (redPoint) redPoint->SetActive(value);
}

void MiniCarLevelLoginStyle::CloseNewTag() { ClearNewTag(miniCarLevelLoginData.cardData.name); }

// The stored key makes this run once per card: if it exists already, neither the close event nor
// the manager is called again.
void MiniCarLevelLoginStyle::ClearNewTag(const std::string& targetName) {
  auto& store = engine::Get<engine::Preferences>();
  const std::string key = MiniCarLevelLoginManager::NewCardKey(targetName);
  if (store.HasKey(key)) return;
  store.SetString(key, targetName);
  newTagClose.Invoke();
  if (manager) manager->ManagerClearNewTag(targetName);
}

// All markers are hidden first, so a tile refilled with another card keeps none of the old ones.
// Indices outside the list are skipped.
void MiniCarLevelLoginStyle::SetTagSchoolIndexObjectOpen(const std::vector<int>& indices) {
  for (const auto& marker : tagSchoolObj)
    if (marker) marker->SetActive(false);
  for (const int index : indices)
    if (engine::SceneObject* marker = At(tagSchoolObj, index)) marker->SetActive(true);
}

// Without a panel the tutorial is not told either. Tutorial steps are matched by the record's
// targetName.
void MiniCarLevelLoginStyle::ShowDetial(MiniCarLevelLoginDetial* detial) {
  if (!detial) return;
  detial->SetLoginDetialData(miniCarLevelLoginData, this, true);
  if (manager) manager->ChosseCardAction(miniCarLevelLoginData.targetName);
}

// The operands are swapped to sort downwards: for frames 3 (x) and 1 (y), 1 <=> 3 is less, so the
// result is -1 and x comes first. Equal frames fall through to the level, and equal levels give 0,
// which keeps the ordering strict for sorting.
int MiniCardStructComparer::Compare(const MiniCarLevelLoginStyle& x, const MiniCarLevelLoginStyle& y) {
  const auto byFrame = y.miniCarLevelLoginData.styleIndex <=> x.miniCarLevelLoginData.styleIndex;
  if (byFrame != 0) return byFrame < 0 ? -1 : 1;
  const auto byLevel = y.miniCarLevelLoginData.cardData.level <=> x.miniCarLevelLoginData.cardData.level;
  return byLevel < 0 ? -1 : byLevel > 0 ? 1 : 0;
}

}  // namespace Kestrova

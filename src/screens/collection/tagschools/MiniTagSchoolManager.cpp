/*
 * Turns what is equipped into tag counts and one fighting value, and shows both.
 * UpdateAlwFightingValue is the hub: it loads the tables once, clears the totals, lets CountCards
 * and CountSlots fill tagSchoolCountList_ and spaceValueList, adds the tags' own rows by count,
 * refreshes the tier cells and folds the spaces into fightingValue. The shown number,
 * lastFightingValue, then jumps or runs towards it through UpdateText. Tags are matched by index,
 * so tagSchoolTargetName_, tagSchoolCountList_, tagSchoolStyle and the rows of the tag-school
 * table must keep the same order.
 */
#include "screens/collection/tagschools/MiniTagSchoolManager.h"

#include <algorithm>
#include <numeric>
#include <set>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "level/hud/SkillManager.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/cards/CardTags.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"
#include "screens/collection/cards/MiniCardLevelDatabase.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/roles/RoleHelpers.h"
#include "screens/collection/tagschools/MiniTagSchoolStyle.h"
#include "screens/collection/tagschools/TagSchoolNeighbours.h"

namespace Kestrova {

void MiniTagSchoolManager::Describe(engine::Type<MiniTagSchoolManager>& type) {
  type.Field("tagSchoolTargetName", &MiniTagSchoolManager::tagSchoolTargetName_)
      .Field("tagSchoolStyle", &MiniTagSchoolManager::tagSchoolStyle)
      .Field("cardDatabase", &MiniTagSchoolManager::cardDatabase)
      .Field("alwFightValueTextOne", &MiniTagSchoolManager::alwFightValueTextOne)
      .Field("calBattleValueText", &MiniTagSchoolManager::calBattleValueText)
      .Field("balttleDifference", &MiniTagSchoolManager::balttleDifference)
      .Field("battleUpEvent", &MiniTagSchoolManager::battleUpEvent)
      .Field("battleDownEvent", &MiniTagSchoolManager::battleDownEvent)
      .Field("waitTimeToChangeBattle", &MiniTagSchoolManager::waitTimeToChangeBattle)
      .Field("timeToUpdateBattle", &MiniTagSchoolManager::timeToUpdateBattle)
      .Field("tagSchoolAddEvent", &MiniTagSchoolManager::tagSchoolAddEvent)
      .Field("noTagSchoolAddEvent", &MiniTagSchoolManager::noTagSchoolAddEvent)
      .Field("levelSkillKeyStyles", &MiniTagSchoolManager::levelSkillKeyStyles)
      .Field("detial", &MiniTagSchoolManager::detial)
      .Field("showDetialEvent", &MiniTagSchoolManager::showDetialEvent)
      .Field("isFirstUpdate", &MiniTagSchoolManager::isFirstUpdate)
      .Method("UpdateAlwFightingValue", &MiniTagSchoolManager::UpdateAlwFightingValue)
      .Method("FirstTagSchoolUpdate", &MiniTagSchoolManager::FirstTagSchoolUpdate);
}

void MiniTagSchoolManager::OnStart() { LoadTables(); }

void MiniTagSchoolManager::LoadTables() {
  // A screen may ask for a recount before this behaviour's own start; the tables are read once, at the first need.
  if (isLoaded_) return;
  isLoaded_ = true;
  // The counts are sized before the database check, so tags can be counted even without a
  // database; AddToSpace then finds no rows and adds nothing.
  tagSchoolCountList_.assign(tagSchoolTargetName_.size(), 0);
  if (!cardDatabase) return;
  for (const auto& row : cardDatabase->_battleValueDatabase) {
    const bool isNew =
        battleValueData.try_emplace(row.targetName, row.targetName, row.name, row.spaceIndex, row.levelFightingValue)
            .second;
    // The first row of a name wins; a repeated one is reported and dropped.
    if (!isNew) engine::LogError("MiniTagSchoolManager: the battle value of {} is listed twice", row.targetName);
  }
  const auto& schools = cardDatabase->_tagSchoolDatabase;
  for (int i = 0; i < static_cast<int>(schools.size()); ++i) {
    const auto& row = schools[i];
    // The row position i becomes targetIndex, which the detail compares with the tag indices of
    // cards. A repeated name keeps its first row here too, without a log line.
    tagDataDic.try_emplace(row.targetName, MiniTagSchoolDetial::MiniTagDetialData{
                                               .targetName = row.targetName,
                                               .showName = row.name,
                                               .targetIndex = i,
                                               .targetVideoName = row.viedoTargetName,
                                               .targetSpriteName = row.viedoUnPrepareSpriteTargetName,
                                               .numConditionArray = row.numConditionArray,
                                               .tagSchoolExpland = row.tagSchoolExpland,
                                           });
  }
}

std::optional<std::string> MiniTagSchoolManager::GetTagSchoolNameByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(tagSchoolTargetName_.size())) return std::nullopt;
  return tagSchoolTargetName_[index];
}

int MiniTagSchoolManager::GetTargetNameCurrentCount(const std::string& name) const {
  const auto found = std::ranges::find(tagSchoolTargetName_, name);
  const auto index = found - tagSchoolTargetName_.begin();
  // The second test covers a call before LoadTables has sized the counts: the name is found, but
  // there is no count to read yet.
  if (found == tagSchoolTargetName_.end() || index >= static_cast<long>(tagSchoolCountList_.size())) {
    engine::Log(engine::LogLevel::Error, "Can Not Find TargetTagName  " + name);
    return 0;
  }
  return tagSchoolCountList_[index];
}

MiniTagSchoolDetial::MiniTagDetialData MiniTagSchoolManager::GetTagSchoolData(const std::string& name) const {
  const auto found = tagDataDic.find(name);
  if (found == tagDataDic.end()) {
    engine::Log(engine::LogLevel::Error, "FindTagSchoolDatabaseFall  " + name);
    return {};
  }
  // The caller gets a copy, so a picture the detail looks up is not stored back in tagDataDic.
  return found->second;
}

void MiniTagSchoolManager::SetHasNewTagActiveLevelAsset(const SkillKeyAsset& asset, int count) {
  // The design data must offer as many announcement cells as tags can rise at once; further rises go unshown.
  if (levelKeyIndex >= 0 && levelKeyIndex < static_cast<int>(levelSkillKeyStyles.size())) {
    if (LevelSkillKeyStyle* cell = levelSkillKeyStyles[levelKeyIndex].get()) {
      cell->object().SetActive(true);
      cell->SetAsset(asset, count, true);
    }
  }
  // The index moves on even when no cell could be used, and ShowTiers later hides the cells from
  // this index on.
  ++levelKeyIndex;
}

void MiniTagSchoolManager::UpdateText(int add) {
  lastFightingValue += add;
  const std::string text = std::to_string(lastFightingValue);
  if (alwFightValueTextOne) alwFightValueTextOne->set_text(text);
  if (calBattleValueText) calBattleValueText->set_text(text);
}

void MiniTagSchoolManager::FirstTagSchoolUpdate() {
  if (!isFirstUpdate) return;
  isFirstUpdate = false;
  UpdateAlwFightingValue(true);
}

// Cards, slots and tags all contribute through here; a name without a row adds nothing. With
// levelFightingValue {0, 5, 12}, spaceIndex 2 and level 1, an empty spaceValueList grows to three
// zeros and its last becomes 5.
void MiniTagSchoolManager::AddToSpace(const std::string& targetName, int level) {
  const auto row = battleValueData.find(targetName);
  if (row == battleValueData.end()) return;
  const MiniTagData& data = row->second;
  // Levels past a row's entries, and negative spaces, are outside the design data and add nothing.
  if (level < 0 || level >= static_cast<int>(data.levelFightingValue.size()) || data.spaceIndex < 0) return;
  if (static_cast<int>(spaceValueList.size()) < data.spaceIndex + 1) spaceValueList.resize(data.spaceIndex + 1, 0.0f);
  spaceValueList[data.spaceIndex] += data.levelFightingValue[level];
}

namespace {

void CountTag(std::vector<int>& counts, int tagIndex) {
  if (tagIndex >= 0 && tagIndex < static_cast<int>(counts.size())) ++counts[tagIndex];
}

}  // namespace

void MiniTagSchoolManager::CountCards() {
  MiniCarLevelLoginManager* cards = Registered<MiniCarLevelLoginManager>();
  if (!cards) return;
  for (const auto& tile : cards->exStyle) {
    if (!tile || !tile->equit) continue;
    const MiniCarLevelLoginData& card = tile->miniCarLevelLoginData;
    AddToSpace(card.targetName, tile->currentLevel);
    // A card counts each of its tags once, however often its row lists it.
    const std::set<int> tags(card.tagSchoolTargetIndexs.begin(), card.tagSchoolTargetIndexs.end());
    for (const int tag : tags) CountTag(tagSchoolCountList_, tag);
  }
}

void MiniTagSchoolManager::CountSlots() {
  Mini_RoleManager* roleCache = Registered<Mini_RoleManager>();
  if (!roleCache) return;
  const auto slots = roleCache->GetSlotData();
  if (!slots) return;
  for (const Mini_RoleManager::SSlotData& slot : *slots) {
    // A stage of -1 passes over the whole slot, so the slot's own level adds nothing either.
    if (slot.stage == -1) continue;
    if (slot.name) AddToSpace(*slot.name, slot.stage);
    if (slot.slotName) AddToSpace(*slot.slotName, slot.level);
    // Unlike a card, an accessory counts a tag as often as it lists it.
    for (const int tag : slot.tagSchoolTargetIndexs) CountTag(tagSchoolCountList_, tag);
  }
}

// Each cell compares its new rank with the one it remembers and, on a rise, calls back
// SetHasNewTagActiveLevelAsset, which advances levelKeyIndex. The index must therefore be 0 before
// the loop, and the leftover cells can be hidden only after it.
void MiniTagSchoolManager::ShowTiers() {
  levelKeyIndex = 0;
  const int tags = static_cast<int>(tagSchoolTargetName_.size());
  bool anyRose = false;
  for (int i = 0; i < static_cast<int>(tagSchoolStyle.size()); ++i) {
    MiniTagSchoolStyle* cell = tagSchoolStyle[i].get();
    if (!cell) continue;
    if (i >= tags) {
      cell->object().SetActive(false);
      continue;
    }
    // The cell is updated for a count of 0 too, although it is hidden below, so that its
    // remembered rank follows and a later rise is noticed again.
    const bool rose = cell->SetLevelSkillKeyData(tagSchoolTargetName_[i], tagSchoolCountList_[i], true);
    anyRose = anyRose || rose;
    cell->object().SetActive(tagSchoolCountList_[i] > 0);
  }
  if (anyRose) {
    tagSchoolAddEvent.Invoke();
  } else {
    noTagSchoolAddEvent.Invoke();
  }
  for (int i = std::max(levelKeyIndex, 0); i < static_cast<int>(levelSkillKeyStyles.size()); ++i) {
    if (levelSkillKeyStyles[i]) levelSkillKeyStyles[i]->object().SetActive(false);
  }
}

// Sorts tag indices by count, highest first, then makes each cell the last child in turn, which
// leaves the siblings in sorted order. Counts of 1, 3 and 3 give the order 1, 2, 0; the stable
// sort keeps tags with equal counts in index order.
void MiniTagSchoolManager::OrderTiers() {
  std::vector<int> order(tagSchoolCountList_.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater<>(), [this](int tag) { return tagSchoolCountList_[tag]; });
  for (const int tag : order) {
    if (tag >= static_cast<int>(tagSchoolStyle.size()) || !tagSchoolStyle[tag]) continue;
    engine::SceneObject& cell = tagSchoolStyle[tag]->object();
    if (const engine::SceneObject* parent = cell.parent()) cell.set_siblingIndex(parent->childCount() - 1);
  }
}

int MiniTagSchoolManager::FoldSpaces() const {
  // The first space is added, every later one multiplies; the running value is cut to an integer after each.
  int value = 0;
  // Sums of 11.5, 1.5 and 2 run 11, 16, 32, where a single cut at the end would give 34. A later
  // space whose sum is 0 makes the whole value 0.
  for (std::size_t s = 0; s < spaceValueList.size(); ++s) {
    const float sum = spaceValueList[s];
    value = engine::TruncateToInt(s == 0 ? sum + static_cast<float>(value) : sum * static_cast<float>(value));
  }
  return value;
}

void MiniTagSchoolManager::ReportCounts() const {
  std::string action = "TagSchoolUpdate";
  for (const int count : tagSchoolCountList_) action += fmt::format("  {}", count);
  PageAction(action);
}

// The parameter hides the field of the same name; FirstTagSchoolUpdate clears that field, and this
// method does not touch it.
void MiniTagSchoolManager::UpdateAlwFightingValue(bool isFirstUpdate) {
  LoadTables();
  std::ranges::fill(spaceValueList, 0.0f);
  std::ranges::fill(tagSchoolCountList_, 0);
  CountCards();
  CountSlots();
  // A tag's count serves as its level here, so this has to wait until cards and slots are both
  // counted.
  for (int i = 0; i < static_cast<int>(tagSchoolTargetName_.size()); ++i) {
    AddToSpace(tagSchoolTargetName_[i], tagSchoolCountList_[i]);
  }
  ShowTiers();
  OrderTiers();

  const ITagSchoolTalents* talents = FindNeighbour<ITagSchoolTalents>();
  fightingValue = FoldSpaces() + (talents ? talents->GetTalentAlwBattleValue() : 0);

  // A new recount takes over from a count still running, from the value it has shown so far.
  change_.Stop();
  // An inactive manager cannot run the count, so it shows the value at once.
  if (isFirstUpdate || !object().activeInHierarchy()) {
    // UpdateText takes a step, not a target, so the full remaining gap is handed over.
    UpdateText(fightingValue - lastFightingValue);
  } else {
    change_ = StartTask(WaitTimeToChangeBattle());
  }
  ReportCounts();
}

engine::Task MiniTagSchoolManager::WaitTimeToChangeBattle() {
  // The gap is measured from the number on display, so after an interrupted count it covers only
  // what is left: shown 130 and computed 150 gives 20.
  const int difference = fightingValue - lastFightingValue;
  if (difference != 0) {
    if (balttleDifference) balttleDifference->set_text(std::to_string(difference));
    if (difference < 0) {
      battleDownEvent.Invoke();
    } else {
      battleUpEvent.Invoke();
    }
  }
  if (waitTimeToChangeBattle > 0) co_await engine::Seconds(waitTimeToChangeBattle);
  if (difference == 0) co_return;
  engine::Task count = TweenAddOnlyCoroutine([this](int add) { UpdateText(add); }, {}, difference, timeToUpdateBattle);
  // The count is awaited here, so it runs as part of the task that change_ holds.
  co_await std::move(count);
}

void MiniTagSchoolManager::TweenInt(std::function<void(int)> adder, std::function<void()> onComplete, int total,
                                    float duration) {
  StartTask(TweenAddOnlyCoroutine(std::move(adder), std::move(onComplete), total, duration));
}

// Tracks what has been handed out and passes on only the difference, so rounding does not
// accumulate. A total of 100 over 1 second at 0.25 seconds a frame gives four steps of 25; a
// negative total counts down the same way.
engine::Task MiniTagSchoolManager::TweenAddOnlyCoroutine(std::function<void(int)> adder,
                                                         std::function<void()> onComplete, int total, float duration) {
  float elapsed = 0;
  int applied = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::delta();
    const float t = engine::Clamp01(elapsed / duration);
    const int target = engine::RoundToInt(t * static_cast<float>(total));
    if (target != applied) {
      adder(target - applied);
      applied = target;
    }
    co_await engine::NextFrame();
  }
  // Hands over the whole total when the duration is 0 or less and the loop never ran, or any
  // remainder left by float rounding.
  if (applied != total) adder(total - applied);
  if (onComplete) onComplete();
}

}  // namespace Kestrova

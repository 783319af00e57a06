/*
 * Runs the panel that merges accessories to raise one of them a stage, as a small state machine
 * over one list of cells. In Stage1 a click chooses an accessory and lists the candidates for it;
 * in Stage2 clicks on those fill the slots, and a click on a filled slot empties it. UpStage sends
 * the chosen id and the fed ids to the role cache, while UpStageFull sends no choice. Both lead
 * back to Show, which starts again at Stage1. The fed ids, filled slots and masked cells must
 * agree, so Feed and TakeOut change them together.
 */
#include "screens/collection/roles/Mini_URoleSmithy.h"

#include <algorithm>
#include <set>

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "screens/collection/cells/Mini_URoleItemStyle.h"
#include "screens/collection/roles/Mini_URole.h"
#include "screens/collection/roles/Mini_URole_TipUpGrade.h"
#include "screens/collection/roles/RoleHelpers.h"
#include "screens/services/Mini_Database.h"

namespace Kestrova {

namespace {

using roles::ItemSprite;
using roles::ReplaceClick;
using roles::TagIcons;

// OnEnable and OnDisable pass the same name, so the hide matches the show.
constexpr char kPage[] = "Smithy";

/// What every cell of the panel shows of an accessory at a stage.
Mini_URoleItemStyle::Data CellData(const Mini_RoleManager::SAccessory_Smithy& record, int stage) {
  // The stage comes from the argument and not from the record, so one record at stage 2 can fill
  // both the current cell (2) and the preview cell (3).
  return {.isHideLevel = true,
          .name = record.accessory.name,
          .stage = stage,
          .slotId = record.slotId,
          .sprite = ItemSprite(record.accessory.name),
          .entrySprite = TagIcons(record.entryIndexs)};
}

}  // namespace

void Mini_URoleSmithy::Describe(engine::Type<Mini_URoleSmithy>& type) {
  type.Field("style", &Mini_URoleSmithy::style_)
      .Field("ts_group", &Mini_URoleSmithy::ts_group_)
      .Field("go_upStageSlot", &Mini_URoleSmithy::go_upStageSlot_)
      .Field("ts_upstageGroup", &Mini_URoleSmithy::ts_upstageGroup_)
      .Field("upStageStyle", &Mini_URoleSmithy::upStageStyle_)
      .Field("nextUpStageStyle", &Mini_URoleSmithy::nextUpStageStyle_)
      .Field("btn_upStage", &Mini_URoleSmithy::btn_upStage_)
      .Field("btn_upStageFull", &Mini_URoleSmithy::btn_upStageFull_)
      .Field("btn_sort", &Mini_URoleSmithy::btn_sort_)
      .Field("tip_upgrade", &Mini_URoleSmithy::tip_upgrade_)
      .Field("tip_upstageFull", &Mini_URoleSmithy::tip_upstageFull_)
      .Field("CanShowRedPoint_UpStage", &Mini_URoleSmithy::CanShowRedPoint_UpStage)
      .Field("CanNotShowRedPoint_UpStage", &Mini_URoleSmithy::CanNotShowRedPoint_UpStage)
      .Field("OnStageShowDetail", &Mini_URoleSmithy::OnStageShowDetail)
      .Field("OnMaxStage", &Mini_URoleSmithy::OnMaxStage)
      .Field("OnExit", &Mini_URoleSmithy::OnExit)
      .Method("Show", &Mini_URoleSmithy::Show)
      .Method("UpStage", &Mini_URoleSmithy::UpStage)
      .Method("UpStageFull", &Mini_URoleSmithy::UpStageFull)
      .Method("SetGuide_UpStage", &Mini_URoleSmithy::SetGuide_UpStage)
      .Method("ChangeState", &Mini_URoleSmithy::ChangeState);
}

void Mini_URoleSmithy::OnEnable() {
  // Must come before Show, which lists nothing without the role cache.
  roleManager_ = Registered<Mini_RoleManager>();
  ReplaceClick(btn_upStage_, this, [this] { UpStage(); });
  ReplaceClick(btn_upStageFull_, this, [this] { UpStageFull(); });
  Show();
  Mini_RoleManager::SetCheckPoint_Show(kPage);
}

void Mini_URoleSmithy::OnDisable() {
  OnExit.Invoke();
  Mini_RoleManager::SetCheckPoint_Hide(kPage);
}

void Mini_URoleSmithy::SetEvent_OnExit(std::function<void()> action) {
  // A fresh event drops the listeners added before, so one exit runs the latest action once,
  // however often a caller sets it.
  OnExit = engine::Event<>();
  OnExit.Add([action = std::move(action)] {
    if (action) action();
  });
}

void Mini_URoleSmithy::SetGuide_UpStage(bool isOn) {
  if (isOn) {
    CanShowRedPoint_UpStage.Invoke();
  } else {
    CanNotShowRedPoint_UpStage.Invoke();
  }
}

void Mini_URoleSmithy::RaiseDetail(int index) const {
  // An index past the end raises nothing, so the list may hold fewer entries than the three
  // details used here: 0 after a reset, 1 while slots are still to fill, 2 when they are full.
  if (index < static_cast<int>(OnStageShowDetail.size())) OnStageShowDetail[index].Invoke();
}

void Mini_URoleSmithy::Show() {
  state_ = State::Stage1;
  ShowAccessorys(roleManager_ ? roleManager_->GetUAccessoryData_Smithy_Stage1()
                              : std::vector<Mini_RoleManager::SAccessory_Smithy>());
}

// Empties the panel but keeps the clones for reuse. It leaves accessory_ alone, because the answer
// to UpStage still reads it after Show has come through here.
void Mini_URoleSmithy::Reset() {
  for (const auto& cell : pool_) {
    if (!cell) continue;
    cell->SetInitState();
    cell->object().SetActive(false);
  }
  accessoryIdArray_ = {};
  if (upStageStyle_) upStageStyle_->SetInitState();
  if (nextUpStageStyle_) nextUpStageStyle_->SetInitState();
  SetSlotActive(false, 0);
  if (btn_upStage_) btn_upStage_->object().SetActive(false);
  RaiseDetail(0);
}

void Mini_URoleSmithy::ShowAccessorys(std::vector<Mini_RoleManager::SAccessory_Smithy> records) {
  Reset();
  std::set<std::uint32_t> equipped;
  if (roleManager_) {
    for (const auto& record : roleManager_->GetURoleAccessoryData(roleManager_->GetGroupId())) {
      equipped.insert(record.accessory.id);
    }
  }
  const auto isEquipped = [&](const Mini_RoleManager::SAccessory_Smithy& record) {
    return equipped.contains(record.accessory.id);
  };
  // The later partition decides first, and both keep the order within their halves: equipped
  // pieces lead, and in each half those that can be staged come first. With A plain, B equipped, C
  // stageable and D both, the first pass gives C, D, A, B and the second D, B, C, A.
  std::ranges::stable_partition(records, &Mini_RoleManager::SAccessory_Smithy::isCanStage);
  std::ranges::stable_partition(records, isEquipped);

  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    // The pool grows by one cell whenever the index reaches its end. With 5 cells and 7 records,
    // two are cloned; with 3 records, the last two cells stay off, as Reset left them.
    if (i == static_cast<int>(pool_.size())) {
      if (!style_) return;
      pool_.emplace_back(style_->object().Clone(ts_group_.get()).Get<Mini_URoleItemStyle>());
    }
    Mini_URoleItemStyle* cell = pool_[i].get();
    if (!cell) continue;
    const auto& record = records[i];
    Mini_URoleItemStyle::Data data = CellData(record, record.accessory.stage);
    data.isShowRedPoint_UpStage = record.isCanStage;
    data.isEquipmentState = isEquipped(record);
    cell->Show(data);

    // The chosen accessory itself: it also fills the current and next stage cells, and its own
    // cell is masked because it cannot feed itself. Clicking the current stage cell drops the
    // choice and returns to Stage1.
    if (record.type == Mini_RoleManager::AccessoryType_Smithy::Self) {
      if (upStageStyle_) {
        upStageStyle_->Show(CellData(record, record.accessory.stage));
        upStageStyle_->SetEvent_Self([this] { Show(); });
      }
      if (nextUpStageStyle_) {
        const int next = record.accessory.stage + 1;
        nextUpStageStyle_->Show(CellData(record, next));
        nextUpStageStyle_->SetEvent_Self([name = record.accessory.name, next] {
          if (Mini_URole* screen = Registered<Mini_URole>()) screen->ShowAccessoryDetailTip(name, next);
        });
      }
      cell->CanShowMask.Invoke();
    } else if (record.type == Mini_RoleManager::AccessoryType_Smithy::Mask) {
      cell->CanShowMask.Invoke();
    }
    // The click holds its own copy of the record, since the list is gone when this method returns,
    // and the index by which Feed finds the cell to mask.
    cell->SetEvent_Self([this, record, i] { CellClick(record, i); });
  }
}

// The record is a copy: listing again replaces the click that called this.
void Mini_URoleSmithy::CellClick(Mini_RoleManager::SAccessory_Smithy record, int cell) {
  switch (state_) {
    case State::Stage1:
      if (record.accessory.stageDesc.count > 0) {
        // Kept as a copy, because it supplies the needed count to Feed and the id and old stage to
        // UpStage once the list has changed.
        accessory_ = record;
        state_ = State::Stage2;
        ShowAccessorys(roleManager_ ? roleManager_->GetUAccessoryData_Smithy_Stage2(record.accessory.id)
                                    : std::vector<Mini_RoleManager::SAccessory_Smithy>());
        // Must follow ShowAccessorys, whose Reset hides the slots and raises detail 0; the slots
        // and detail 1 would otherwise be undone.
        SetSlotActive(true, record.accessory.stageDesc.count);
      } else {
        OnMaxStage.Invoke();
      }
      RaiseDetail(1);
      break;
    case State::Stage2:
      Feed(record, cell);
      break;
    case State::None:
      RaiseDetail(0);
      break;
    case State::Stage3:
    case State::Stage4:
      break;
  }
}

void Mini_URoleSmithy::Feed(Mini_RoleManager::SAccessory_Smithy record, int cell) {
  // Only a piece of the chosen one's stage feeds it, and only once; the chosen one says how many it takes.
  const bool isFeed = record.type == Mini_RoleManager::AccessoryType_Smithy::UpStage &&
                      std::ranges::find(accessoryIdArray_, record.accessory.id) == accessoryIdArray_.end();
  if (!isFeed) return;
  const int needed = accessory_.accessory.stageDesc.count;
  // Only active slots count, since the pool may hold more than this accessory needs. When all are
  // taken, nothing is placed and the ids stay as they are.
  const auto free = std::ranges::find_if(pool_upstage_, [](const engine::Handle<Mini_URoleItemStyle>& slot) {
    return slot && slot->object().activeSelf() && slot->GetStateIsEmpty();
  });
  if (free != pool_upstage_.end()) {
    Mini_URoleItemStyle& slot = **free;
    slot.Show(CellData(record, record.accessory.stage));
    if (Mini_URoleItemStyle* listed = pool_[cell].get()) listed->CanShowMask.Invoke();
    accessoryIdArray_.push_back(record.accessory.id);
    // The reference is to the cell and not to its handle in the pool, so it stays good when the
    // pool's vector grows.
    slot.SetEvent_Self([this, &slot, cell, id = record.accessory.id] { TakeOut(slot, cell, id); });
  }
  // With 2 needed, the first piece leaves the button off and raises detail 1; the second switches
  // it on and raises detail 2.
  const bool isFull = static_cast<int>(accessoryIdArray_.size()) == needed;
  if (btn_upStage_) btn_upStage_->object().SetActive(isFull);
  RaiseDetail(isFull ? 2 : 1);
}

// Undoes one Feed: the slot is emptied, the listed cell unmasked and the id removed, so the same
// piece can be fed again. The id comes by value because the click that carried it is replaced on
// the way.
void Mini_URoleSmithy::TakeOut(Mini_URoleItemStyle& slot, int cell, std::uint32_t accessoryId) {
  slot.SetInitState();
  // An emptied slot does nothing when clicked until it is fed again.
  slot.SetEvent_Self({});
  if (cell < static_cast<int>(pool_.size()) && pool_[cell]) pool_[cell]->CanNotShowMask.Invoke();
  // One piece fewer is always short of the needed count, so the button goes off without counting.
  if (btn_upStage_) btn_upStage_->object().SetActive(false);
  if (const auto placed = std::ranges::find(accessoryIdArray_, accessoryId); placed != accessoryIdArray_.end()) {
    accessoryIdArray_.erase(placed);
  }
  RaiseDetail(1);
}

void Mini_URoleSmithy::SetSlotActive(bool isTrue, int count) {
  if (isTrue) {
    // Slots left from an earlier choice go off first: after one that took 3, a choice that takes 2
    // must not leave a third for Feed to find.
    for (const auto& slot : pool_upstage_) {
      if (slot) slot->object().SetActive(false);
    }
    for (int i = 0; i < count; ++i) {
      if (i == static_cast<int>(pool_upstage_.size())) {
        if (!style_) break;
        pool_upstage_.emplace_back(style_->object().Clone(ts_upstageGroup_.get()).Get<Mini_URoleItemStyle>());
      }
      Mini_URoleItemStyle* slot = pool_upstage_[i].get();
      if (!slot) continue;
      slot->SetInitState();
      slot->SetEvent_Self({});
      slot->object().SetActive(true);
    }
  }
  if (go_upStageSlot_) go_upStageSlot_->SetActive(isTrue);
}

void Mini_URoleSmithy::UpStage() {
  if (!roleManager_) return;
  // The answer may come after the panel is gone; the merge itself is the cache's to keep.
  roleManager_->UpStage(accessory_.accessory.id, accessoryIdArray_,
                        [self = engine::Handle<Mini_URoleSmithy>(this), stage = accessory_.accessory.stage] {
                          if (!self) return;
                          // Lists again before the check, so a refused merge also returns the
                          // panel to Stage1 with no pieces fed.
                          self->Show();
                          // A refused merge leaves the stage where it was, and shows no result.
                          if (self->roleManager_->GetAccessoryData(self->accessory_.accessory.id).stage > stage)
                            self->ShowUpStageResult();
                        });
}

void Mini_URoleSmithy::ShowUpStageResult() {
  if (!tip_upgrade_ || !roleManager_) return;
  const std::string& name = accessory_.accessory.name;
  // The lookup by name supplies the level and the tags; the accessory part is then replaced by the
  // one with the merged id, unless the cache answers with id 0.
  Mini_RoleManager::SAccessory record = roleManager_->GetURoleAccessoryData(name);
  // Other accessories of the name may come first in the cache; the tip shows the stage of the one merged into.
  if (const UserAccessory merged = roleManager_->GetAccessoryData(accessory_.accessory.id); merged.id != 0) {
    record.accessory = merged;
  }
  std::vector<Mini_URole_TipDetail_DamageStyle::Data> styleData;
  Mini_Database* tables = Registered<Mini_Database>();
  const Mini_Database::RoleItem row = tables ? tables->GetRoleItem(name) : Mini_Database::RoleItem();
  // The level is an index into the table row, so it is checked at both ends. Without a matching
  // entry the tip opens with no detail line.
  if (record.level >= 0 && record.level < static_cast<int>(row.item.size()) && !row.item[record.level].item.empty()) {
    const Mini_Database::Item& first = row.item[record.level].item.front();
    styleData.push_back({tables->GetItemSprite(first.spriteName), first.titleName, first.detail});
  }
  tip_upgrade_->Show({.sprite = ItemSprite(name),
                      .name = name,
                      .rarity = record.accessory.stage,
                      .styleData = std::move(styleData),
                      .entrySprite = TagIcons(record.item.entryIndexs)});
}

void Mini_URoleSmithy::UpStageFull() {
  if (!roleManager_) return;
  roleManager_->UpStageFull([this](std::vector<Mini_RoleManager::SUpStageResult> merges) {
    // Without the tip there is no exit to wait for, so the list is refreshed at once; otherwise it
    // is refreshed when the tip is left.
    if (!tip_upstageFull_) return Show();
    std::vector<Mini_URole_TipReward::Data> entries;
    for (const auto& merge : merges) {
      entries.push_back({merge.name, merge.stage, ItemSprite(merge.name), TagIcons(merge.entryIndexs)});
    }
    // Set before the tip opens, so that leaving it finds the refresh already in place.
    tip_upstageFull_->SetEvent_Exit([this] { Show(); });
    tip_upstageFull_->Show(entries);
  });
}

}  // namespace Kestrova

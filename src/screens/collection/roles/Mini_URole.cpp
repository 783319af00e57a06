/*
 * Drives the role page: group buttons, worn gear, inventory, items, the role panel and the tips
 * opened from them. Show binds the group buttons and presses the current one, which runs
 * ClickGroup; that selects the group in the manager and redraws each section from fresh records.
 * Cell clicks open tips whose buttons send requests to the manager, and successful answers lead
 * back into Refresh or ShowRole_Panel. Cells and models are pooled and reused, so a redraw hides
 * or resets them and binds their clicks again. Answers can arrive late, so those callbacks hold a
 * handle to the page and check it first.
 */
#include "screens/collection/roles/Mini_URole.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/hud/SkillManager.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/cells/Mini_URoleItemStyle.h"
#include "screens/collection/roles/Mini_URoleRoleStyle.h"
#include "screens/collection/roles/Mini_URoleSmithy.h"
#include "screens/collection/roles/Mini_URole_TipRoleDetail.h"
#include "screens/collection/roles/Mini_URole_TipUpGrade.h"
#include "screens/collection/roles/RoleHelpers.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_Guide.h"

namespace Kestrova {
namespace {

using Record = Mini_RoleManager::SAccessory;
using EquipType = Mini_URole_TipDetail::EquipType;
using roles::ItemSprite;
using roles::Raise;
using roles::ReplaceClick;
using roles::SetText;
using roles::TagIcons;

Mini_Database* Tables() { return Registered<Mini_Database>(); }

// Fills what worn and stored gear have in common; the red point and the new mark differ between
// the two lists and are left to the caller.
Mini_URoleItemStyle::Data CellData(const Record& record) {
  Mini_URoleItemStyle::Data data;
  data.name = record.accessory.name;
  data.level = record.level;
  data.stage = record.accessory.stage;
  data.slotId = static_cast<int>(record.slotId);
  data.sprite = ItemSprite(record.accessory.name);
  data.entrySprite = TagIcons(record.item.entryIndexs);
  return data;
}

/// The accessory tip's data for a record of the screen, with the buttons of its place.
Mini_URole_TipDetail::Data TipData(const Record& record, EquipType type) {
  Mini_URole_TipDetail::Data data = Mini_URole_TipDetail::OnlyData(record);
  data.isEquip = type;
  const Mini_RoleManager* cache = Registered<Mini_RoleManager>();
  // The gain is worked out for worn gear with a next step; an empty item name means MakeAccessory
  // found no row to price. A value going from 0.10 to 0.15 is passed on as a share of 0.05.
  if (type == EquipType::Equip && cache && !record.needItemName.empty()) {
    data.gain = cache->GetGainText(record.attributeType, record.nextAttributeValue - record.attributeValue);
  }
  return data;
}

bool IsLocked(const Mini_RoleManager::SRole& role) { return role.role.skillGroupDamage == -1; }

/// A pooled cell, cloned from the template under the parent when the pool is short.
template <class T>
T* PooledCell(std::vector<engine::Handle<T>>& pool, int index, const engine::Handle<T>& cellTemplate,
              const engine::Handle<engine::SceneObject>& parent) {
  // Clones until the index exists, so asking for index 3 with one cell in the pool makes three
  // more. Null comes back without a template or when the pooled handle is empty, and callers stop
  // drawing there.
  while (static_cast<int>(pool.size()) <= index) {
    if (!cellTemplate) return nullptr;
    pool.emplace_back(&engine::Clone(*cellTemplate, parent ? parent.get() : cellTemplate->object().parent()));
  }
  return pool[index].get();
}

/// What the role detail tip shows of a role; read-only, it hides the use button.
Mini_URole_TipRoleDetail::Data RoleDetail(const Mini_RoleManager::SRole& record, bool isOnlyData, int level) {
  return {.isOnlyData = isOnlyData,
          .currName = record.role.name,
          .name = record.role.name,
          .attack = record.attack,
          .defence = record.defence,
          .hp = record.hp,
          .level = level,
          .skillDetail = record.skillDetail,
          .entry = TagEntries(record.entryIndexs)};
}

}  // namespace

void Mini_URole::SAccessory::Describe(engine::Type<SAccessory>& type) {
  type.Field("slotId", &SAccessory::slotId)
      .Field("itemName", &SAccessory::itemName)
      .Field("type", &SAccessory::type)
      .Field("style", &SAccessory::style);
}

void Mini_URole::SRole::Describe(engine::Type<SRole>& type) {
  type.Field("style", &SRole::style_)
      .Field("ts_roleGroup", &SRole::ts_roleGroup_)
      .Field("name", &SRole::name_)
      .Field("btn_role", &SRole::btn_role_)
      .Field("img_skillIcon", &SRole::img_skillIcon_)
      .Field("txt_skillDetail", &SRole::txt_skillDetail_);
}

// ShowAccessoryDetailTip has two overloads, so its address needs the cast to select the one that
// takes just a name.
void Mini_URole::Describe(engine::Type<Mini_URole>& type) {
  type.Field("role", &Mini_URole::role_)
      .Field("accessory", &Mini_URole::accessory)
      .Field("btn_group", &Mini_URole::btn_group_)
      .Field("go_btnGroupEffect", &Mini_URole::go_btnGroupEffect_)
      .Field("txt_effectValue", &Mini_URole::txt_effectValue_)
      .Field("btn_icon", &Mini_URole::btn_icon_)
      .Field("ts_roleGroup", &Mini_URole::ts_roleGroup_)
      .Field("style", &Mini_URole::style_)
      .Field("ts_accessoryGroup", &Mini_URole::ts_accessoryGroup_)
      .Field("itemStyle", &Mini_URole::itemStyle_)
      .Field("ts_itemGroup", &Mini_URole::ts_itemGroup_)
      .Field("btn_sort", &Mini_URole::btn_sort_)
      .Field("go_sortEffect", &Mini_URole::go_sortEffect_)
      .Field("btn_equipment", &Mini_URole::btn_equipment_)
      .Field("btn_smithy", &Mini_URole::btn_smithy_)
      .Field("smithy", &Mini_URole::smithy_)
      .Field("tip_accessoryDetail", &Mini_URole::tip_accessoryDetail_)
      .Field("tip_roleDetail", &Mini_URole::tip_roleDetail_)
      .Field("tip_upgrade", &Mini_URole::tip_upgrade_)
      .Field("MainPanel_FirstUnLockRole", &Mini_URole::MainPanel_FirstUnLockRole)
      .Field("MainPanel_UnFirstUnLockRole", &Mini_URole::MainPanel_UnFirstUnLockRole)
      .Field("MainPanel_CanShowRedPoint_NewGet", &Mini_URole::MainPanel_CanShowRedPoint_NewGet)
      .Field("MainPanel_CanNotShowRedPoint_NewGet", &Mini_URole::MainPanel_CanNotShowRedPoint_NewGet)
      .Field("MainPanel_CanShowRedPoint_UpGrade", &Mini_URole::MainPanel_CanShowRedPoint_UpGrade)
      .Field("MainPanel_CanNotShowRedPoint_UpGrade", &Mini_URole::MainPanel_CanNotShowRedPoint_UpGrade)
      .Field("MainPanel_CanShowRedPoint_UpStage", &Mini_URole::MainPanel_CanShowRedPoint_UpStage)
      .Field("MainPanel_CanNotShowRedPoint_UpStage", &Mini_URole::MainPanel_CanNotShowRedPoint_UpStage)
      .Field("CanShowTip_Item", &Mini_URole::CanShowTip_Item)
      .Field("CanNotShowTip_Item", &Mini_URole::CanNotShowTip_Item)
      .Field("CanShowTip_Accessory", &Mini_URole::CanShowTip_Accessory)
      .Field("CanNotShowTip_Accessory", &Mini_URole::CanNotShowTip_Accessory)
      .Field("CanShowSetRoleSuccess", &Mini_URole::CanShowSetRoleSuccess)
      .Field("CanShowSetRoleFail", &Mini_URole::CanShowSetRoleFail)
      .Method("Show", &Mini_URole::Show)
      .Method("SetGuide_UnLockRole", &Mini_URole::SetGuide_UnLockRole)
      .Method("SetGuide_GetNew", &Mini_URole::SetGuide_GetNew)
      .Method("SetGuide_UpGrade", &Mini_URole::SetGuide_UpGrade)
      .Method("SetGuide_UpStage", &Mini_URole::SetGuide_UpStage)
      .Method("ShowRoleDetailTip", &Mini_URole::ShowRoleDetailTip)
      .Method("ShowAccessoryDetailTip",
              static_cast<void (Mini_URole::*)(const std::string&)>(&Mini_URole::ShowAccessoryDetailTip));
}

// The manager is looked up on first use, and again on later calls as long as none was found.
// Callers must therefore be ready for null.
Mini_RoleManager* Mini_URole::Roles() {
  if (!roleManager_) roleManager_ = Registered<Mini_RoleManager>();
  return roleManager_.get();
}

// Binds the page's buttons and draws at once from the cached data, so the page does not wait for
// the catch-up, which may draw it a second time.
void Mini_URole::OnEnable() {
  if (ICardTagSchools* schools = FindNeighbour<ICardTagSchools>()) schools->FirstTagSchoolUpdate();
  Mini_RoleManager::SetCheckPoint_Show("Role");

  if (smithy_) {
    // The smithy may call this after the page is gone, hence the handle. Merging changes the gear,
    // so the page is redrawn and the merge red point checked again.
    smithy_->SetEvent_OnExit([self = engine::Handle<Mini_URole>(this)] {
      if (!self) return;
      self->Show();
      if (Mini_RoleManager* cache = self->Roles()) cache->CheckUpStage();
    });
  }
  ReplaceClick(role_.btn_role_, this, [this] {
    const Mini_RoleManager* cache = Roles();
    // Group 0 stands in when there is no manager; ShowRole_Panel then returns without drawing.
    ShowRole_Panel(cache ? cache->GetGroupId() : 0);
    Mini_RoleManager::SetCheckPoint_Show("RoleDetail");
  });
  ReplaceClick(btn_equipment_, this, [this] {
    Show();
    Mini_RoleManager::SetCheckPoint_Show("EquipmentDetail");
  });
  // Opening the page lowers the new-gear mark; SetGuide_GetNew can raise it again.
  MainPanel_CanNotShowRedPoint_NewGet.Invoke();
  Show();
  // Gear may have come by a way that told the cache nothing; the page is drawn again once it has caught up.
  if (Mini_RoleManager* cache = Roles()) {
    // The answer can come after the page was closed or destroyed. A closed page is skipped,
    // because its next OnEnable draws it anyway.
    cache->CatchUp([self = engine::Handle<Mini_URole>(this)] {
      if (self && self->object().activeInHierarchy()) self->Show();
    });
  }
}

void Mini_URole::OnDisable() { Mini_RoleManager::SetCheckPoint_Hide("Role"); }

// The slot ids must be set first, since SlotCell finds cells by them, and the clicks must be bound
// before the current button is pressed. Group ids start at 1: group 3 presses button index 2,
// while group 0 gives -1 and presses nothing.
void Mini_URole::Show() {
  Mini_RoleManager* cache = Roles();
  if (!cache) return;
  for (SAccessory& entry : accessory) entry.slotId = cache->GetUSlot(engine::EnumName(entry.type));
  for (int i = 0; i < static_cast<int>(btn_group_.size()); ++i)
    ReplaceClick(btn_group_[i], this, [this, i] { ClickGroup(i); });
  const int current = static_cast<int>(cache->GetGroupId()) - 1;
  if (current >= 0 && current < static_cast<int>(btn_group_.size()) && btn_group_[current])
    btn_group_[current]->onClick.Invoke();
}

// Button index 0 stands for group 1. Sort has to come before the sort button is pressed, because
// it binds the handler which that press runs.
void Mini_URole::ClickGroup(int index) {
  Mini_RoleManager* cache = Roles();
  if (!cache) return;
  const auto groupId = static_cast<std::uint32_t>(index + 1);
  // The stats count the current group's gear, so the group becomes current before anything is drawn.
  cache->SetGroupId(groupId);
  SetBtnGroupEffect(index);
  ShowRole(groupId);
  ShowRoleAccessory(groupId);
  ShowAccessory(groupId);
  ShowItem();
  Sort(groupId);
  // This press already moves the fresh mode on from 0, so with two or more sort marks each group
  // click starts in mode 1. The inventory is drawn again when the manager reports the sort done.
  if (btn_sort_) btn_sort_->onClick.Invoke();
  Mini_RoleManager::SetCheckPoint_Show(fmt::format("RoleGroup{}", groupId));
}

// Redraws the sections after a change of gear without touching the sort mode, the group mark or
// the page marks. ShowRole is included because the gear feeds the stats.
void Mini_URole::Refresh(std::uint32_t groupId) {
  ShowRoleAccessory(groupId);
  ShowAccessory(groupId);
  ShowItem();
  ShowRole(groupId);
}

// The texts are filled in the fixed order attack, defence, hit points, and the loop stops at the
// shorter of the list and three. The icon click keeps a copy of this record, so it opens with the
// figures drawn here.
void Mini_URole::ShowRole(std::uint32_t groupId) {
  const Mini_RoleManager* cache = Roles();
  if (!cache) return;
  const Mini_RoleManager::SRole record = cache->GetURoleData(groupId);
  const float values[] = {record.attack, record.defence, record.hp};
  for (int i = 0; i < static_cast<int>(txt_effectValue_.size()) && i < 3; ++i)
    SetText(txt_effectValue_[i], fmt::format("{}", values[i]));
  ReplaceClick(btn_icon_, this, [this, record] { OpenRoleDetail(record, true); });
  ShowRoleGameObject(record.role.name);
}

// Switches the pooled models so that just the named one is active, cloning it on first use. A name
// without a model returns early and leaves the current one on display.
void Mini_URole::ShowRoleGameObject(const std::string& roleName) {
  Mini_Database* tables = Tables();
  const engine::SceneObject* model = tables ? tables->GetGameObject(roleName) : nullptr;
  if (!model) return;
  bool isMade = false;
  for (const auto& made : rolePool_) {
    if (!made) continue;
    const bool isThis = made->name() == model->name();
    made->SetActive(isThis);
    isMade = isMade || isThis;
  }
  if (isMade) return;
  engine::SceneObject& copy = model->Clone(ts_roleGroup_.get());
  // Pool lookups compare object names, so the copy must carry exactly the model's name; otherwise
  // the next call would not find it and would clone again.
  copy.set_name(model->name());
  copy.SetActive(true);
  rolePool_.emplace_back(&copy);
}

// Depends on the slot ids that Show has filled in. Null means that no entry has this slot or that
// its cell is not set.
Mini_URoleItemStyle* Mini_URole::SlotCell(std::uint32_t slotId) const {
  for (const SAccessory& entry : accessory)
    if (entry.slotId == slotId) return entry.style.get();
  return nullptr;
}

// All cells are reset first, since the records cover worn gear only and an emptied slot would
// otherwise keep its old picture.
void Mini_URole::ShowRoleAccessory(std::uint32_t groupId) {
  const Mini_RoleManager* cache = Roles();
  if (!cache) return;
  for (const SAccessory& entry : accessory)
    if (entry.style) entry.style->SetInitState();
  for (const Record& record : cache->GetURoleAccessoryData(groupId)) {
    Mini_URoleItemStyle* cell = SlotCell(record.slotId);
    if (!cell) continue;
    Mini_URoleItemStyle::Data data = CellData(record);
    // The shown level starts at 1, so with 10 rows a slot at level 8 shows 9 and can still be
    // marked, while one at level 9 shows 10 and cannot. This matches the limit in CheckUpGrade.
    data.isShowRedPoint = record.level < record.maxLevel && record.hasItemCount >= record.needItemCount;
    cell->Show(data);
    cell->SetEvent_Self([this, record, groupId] { OpenSlotTip(record, groupId); });
  }
}

// Shows the tip for worn gear and wires its three buttons. The handlers keep copies of the record
// and group, because the tip stays open after this call returns, and they check the handle before
// using the page.
void Mini_URole::OpenSlotTip(const Record& record, std::uint32_t groupId) {
  Mini_URole_TipDetail* tip = tip_accessoryDetail_.get();
  if (!tip) return;
  tip->Show(TipData(record, EquipType::Equip));
  const engine::Handle<Mini_URole> self(this);
  // Single and full upgrades share this answer, so both report failure or redraw in the same way.
  const auto answer = [self, record, groupId](bool isDone) {
    if (self) self->UpGradeAnswer(isDone, record, groupId);
  };
  tip->SetEvent_Upgrade([self, record, groupId, answer] {
    if (Mini_RoleManager* cache = self ? self->Roles() : nullptr)
      cache->UpGrade(record.slotId, record.accessory.id, groupId, answer);
  });
  tip->SetEvent_UpGradeFull([self, record, groupId, answer] {
    if (Mini_RoleManager* cache = self ? self->Roles() : nullptr)
      cache->UpGradeFull(record.slotId, record.accessory.id, groupId, answer);
  });
  // For worn gear the tip's equip button takes the piece off, which is what the false passed to
  // SetAccessory asks for.
  tip->SetEvent_Equip([self, record, groupId] {
    Mini_RoleManager* cache = self ? self->Roles() : nullptr;
    if (!cache) return;
    cache->SetAccessory(record.accessory.id, groupId, record.slotId, false, [self, record, groupId](bool isDone) {
      if (!self) return;
      if (!isDone) return engine::LogError("卸下装备失败");
      self->Refresh(groupId);
      // Refresh binds clicks for filled slots only, so the emptied cell's old click, which would
      // open the tip of the removed piece, is dropped here.
      if (Mini_URoleItemStyle* cell = self->SlotCell(record.slotId)) cell->SetEvent_Self({});
    });
  });
}

// On failure only the tip is told and nothing is redrawn. On success Refresh has to run before the
// cell's click is invoked: it binds a click holding the new record, and an earlier press would
// reopen the tip with the old numbers.
void Mini_URole::UpGradeAnswer(bool isDone, const Record& record, std::uint32_t groupId) {
  Mini_URole_TipDetail* tip = tip_accessoryDetail_.get();
  if (!isDone) {
    if (tip) tip->SetEvent_UpGradeFail();
    return;
  }
  ShowUpGradeResult(record);
  if (tip) tip->SetEvent_UpGradeSuccess();
  Refresh(groupId);
  // Reopens the tip with the new numbers.
  if (Mini_URoleItemStyle* cell = SlotCell(record.slotId)) cell->SetEventInvoke_Self();
}

// For a slot at level 2 the old record says 3, which is also the slot's level once one upgrade is
// done, so it goes to UnlockedLines unchanged.
void Mini_URole::ShowUpGradeResult(const Record& record) {
  if (!tip_upgrade_) return;
  // The record is from before the upgrade: its 1-based level is the 0-based entry of the level reached.
  tip_upgrade_->Show({.sprite = ItemSprite(record.accessory.name),
                      .name = record.accessory.name,
                      .rarity = record.accessory.stage,
                      .styleData = Mini_URole_TipUpGrade::UnlockedLines(record.accessory.name, record.level),
                      .entrySprite = TagIcons(record.item.entryIndexs)});
}

// Draws the gear that this group does not use. The pooled cells are hidden first, because a
// shorter list than last time would leave old cells visible at the end.
void Mini_URole::ShowAccessory(std::uint32_t groupId) {
  Mini_RoleManager* cache = Roles();
  if (!cache) return;
  for (const auto& cell : pool_accessory_)
    if (cell) cell->SetActive(false);
  const std::vector<Record> records = cache->GetUAccessoryData(groupId);
  if (!records.empty()) {
    CanShowTip_Accessory.Invoke();
  } else {
    for (const auto& cell : pool_accessory_)
      if (cell) cell->SetActive_Effect();
    CanNotShowTip_Accessory.Invoke();
  }
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    Mini_URoleItemStyle* cell = PooledCell(pool_accessory_, i, style_, ts_accessoryGroup_);
    if (!cell) break;
    const Record& record = records[i];
    Mini_URoleItemStyle::Data data = CellData(record);
    data.isNewGet = record.isNewGet;
    // The red point marks gear that could fill a slot still free in this group; it has nothing to
    // do with upgrades here.
    data.isShowRedPoint = !record.theSlotHasAccessory;
    cell->Show(data);
    cell->SetEvent_Self([this, record, groupId] { OpenInventoryTip(record, groupId); });
  }
}

// The piece is reported to SetNewAccessoryGuide even when there is no tip to show. From the
// inventory the tip's equip button puts the gear on, hence the true passed to SetAccessory.
void Mini_URole::OpenInventoryTip(const Record& record, std::uint32_t groupId) {
  if (Mini_RoleManager* cache = Roles()) cache->SetNewAccessoryGuide(record.accessory.id);
  Mini_URole_TipDetail* tip = tip_accessoryDetail_.get();
  if (!tip) return;
  tip->Show(TipData(record, EquipType::Remove));
  tip->SetEvent_Equip([self = engine::Handle<Mini_URole>(this), record, groupId] {
    Mini_RoleManager* cache = self ? self->Roles() : nullptr;
    if (!cache) return;
    cache->SetAccessory(record.accessory.id, groupId, record.slotId, true, [self, groupId](bool isDone) {
      if (!self) return;
      if (!isDone) return engine::LogError("装载装备失败");
      self->Refresh(groupId);
    });
  });
}

// Draws the owned items in the manager's order, reusing pooled cells as ShowAccessory does.
// Without the database the detail text is empty, but the cell is still shown.
void Mini_URole::ShowItem() {
  const Mini_RoleManager* cache = Roles();
  if (!cache) return;
  for (const auto& cell : pool_item_)
    if (cell) cell->SetActive(false);
  const std::vector<UserItem> items = cache->GetUItem();
  Mini_Database* tables = Tables();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    Mini_URoleItemStyle_Item* cell = PooledCell(pool_item_, i, itemStyle_, ts_itemGroup_);
    if (!cell) break;
    Mini_URoleItemStyle_Item::Data data;
    data.name = items[i].name;
    data.detail = tables ? tables->GetRoleItem(items[i].name).detail : std::string();
    data.count = items[i].count;
    data.sprite = ItemSprite(items[i].name);
    // The mark of the first slot that the item upgrades; an item that no slot names shows the first mark.
    data.slotId = 1;
    for (int s = 0; s < static_cast<int>(accessory.size()); ++s) {
      if (accessory[s].itemName != items[i].name) continue;
      // Marks count from 1, so an item named by the third accessory entry gets 3, and the break
      // keeps the first match.
      data.slotId = s + 1;
      break;
    }
    cell->Show(data);
  }
  Raise(!items.empty(), CanShowTip_Item, CanNotShowTip_Item);
}

// Each call starts a new mode at 0, and the shared pointer lets all copies of the click handler
// advance the same counter. With three sort marks, successive presses give 1, 2, 0, 1.
void Mini_URole::Sort(std::uint32_t groupId) {
  auto mode = std::make_shared<int>(0);
  ReplaceClick(btn_sort_, this, [this, mode, groupId] {
    *mode += 1;
    if (*mode >= static_cast<int>(go_sortEffect_.size())) *mode = 0;
    SetSortEffect(*mode);
    // The sorted order lives in the manager, so the inventory is redrawn from its callback and not
    // right after the call.
    if (Mini_RoleManager* cache = Roles()) cache->Sort(*mode, [this, groupId] { ShowAccessory(groupId); });
  });
}

void Mini_URole::SetSortEffect(int index) { SkillStyle::SetActive(go_sortEffect_, index); }

void Mini_URole::SetBtnGroupEffect(int index) { SkillStyle::SetActive(go_btnGroupEffect_, index); }

// Raises the first event for on and the second for off, as the setters below do, and also passes
// the state to the guide service if there is one.
void Mini_URole::SetGuide_UnLockRole(bool isOn) {
  Mini_Guide* guide = Registered<Mini_Guide>();
  Raise(isOn, MainPanel_FirstUnLockRole, MainPanel_UnFirstUnLockRole);
  if (guide) guide->SetGuide_UnLockRole(isOn);
}

void Mini_URole::SetGuide_GetNew(bool isOn) {
  Raise(isOn, MainPanel_CanShowRedPoint_NewGet, MainPanel_CanNotShowRedPoint_NewGet);
}

void Mini_URole::SetGuide_UpGrade(bool isOn) {
  Raise(isOn, MainPanel_CanShowRedPoint_UpGrade, MainPanel_CanNotShowRedPoint_UpGrade);
}

// The smithy has its own mark for merging, so the state is handed on to it as well.
void Mini_URole::SetGuide_UpStage(bool isOn) {
  Raise(isOn, MainPanel_CanShowRedPoint_UpStage, MainPanel_CanNotShowRedPoint_UpStage);
  if (smithy_) smithy_->SetGuide_UpStage(isOn);
}

// The main page passes true and the role panel passes false; only the main page reports a page
// mark. That mark names the owned role with the record's id, or the first owned role if none
// matches, and is skipped when no role is owned.
void Mini_URole::OpenRoleDetail(const Mini_RoleManager::SRole& record, bool isScreen) {
  Mini_RoleManager* cache = Roles();
  if (!cache) return;
  cache->SetNewRoleGuide(record.role.id);
  if (tip_roleDetail_) tip_roleDetail_->Show(RoleDetail(record, false, cache->GetTalentIndex()));
  if (!isScreen) return;
  const std::vector<Mini_RoleManager::SRole> owned = cache->GetUAllRoleData_UnLock();
  const Mini_RoleManager::SRole* named = nullptr;
  for (const auto& role : owned)
    if (!named && role.role.id == record.role.id) named = &role;
  if (!named && !owned.empty()) named = &owned.front();
  if (named) Mini_RoleManager::SetCheckPoint_Show(named->role.name);
}

// Opens the tip as read-only information with level 0 instead of the talent index, using the
// figures from the lookup by name.
void Mini_URole::ShowRoleDetailTip(const std::string& name) {
  const Mini_RoleManager* cache = Roles();
  if (!cache || !tip_roleDetail_) return;
  tip_roleDetail_->Show(RoleDetail(cache->GetURoleData(name), true, 0));
}

// Takes the stage from the owned accessory of this name; if none is owned, it is the stage of a
// default record.
void Mini_URole::ShowAccessoryDetailTip(const std::string& name) {
  const Mini_RoleManager* cache = Roles();
  if (!cache) return;
  ShowAccessoryDetailTip(name, cache->GetURoleAccessoryData(name).accessory.stage);
}

void Mini_URole::ShowAccessoryDetailTip(const std::string& name, int stage) {
  const Mini_RoleManager* cache = Roles();
  if (!cache || !tip_accessoryDetail_) return;
  tip_accessoryDetail_->Show(Mini_URole_TipDetail::OnlyData(cache->GetURoleAccessoryData(name), stage));
}

// With a role name the panel previews that role, otherwise it shows the group's own. The tiles
// list owned roles first and locked ones after them, and the group's real holder stays marked as
// equipped during a preview.
void Mini_URole::ShowRole_Panel(std::uint32_t groupId, std::optional<std::string> roleName) {
  Mini_RoleManager* cache = Roles();
  if (!cache) return;
  const Mini_RoleManager::SRole shown = roleName ? cache->GetURoleData(*roleName) : cache->GetURoleData(groupId);

  // A role without skills shows no skill.
  const auto skill = shown.skillDetail.empty() ? nullptr : SkillManager::TryGetAsset(shown.skillDetail.front());
  if (role_.img_skillIcon_) role_.img_skillIcon_->set_sprite(skill ? skill->value.sprite : nullptr);
  SetText(role_.txt_skillDetail_, skill ? skill->value.detail : std::string());
  SetText(role_.name_, shown.role.name);
  ShowRoleGameObject(shown.role.name);

  std::vector<Mini_RoleManager::SRole> list = cache->GetUAllRoleData_UnLock();
  for (Mini_RoleManager::SRole& locked : cache->GetUAllRolesData_Lock()) list.push_back(std::move(locked));
  // Kept apart from the shown role, because a preview must not move the equipped mark.
  const Mini_RoleManager::SRole current = cache->GetURoleData(groupId);

  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    Mini_URoleRoleStyle* tile = PooledCell(pool_role_, i, role_.style_, role_.ts_roleGroup_);
    if (!tile) break;
    const Mini_RoleManager::SRole& entry = list[i];
    Mini_URoleRoleStyle::Data data;
    data.isUnLock = !IsLocked(entry);
    // A locked record has no id of its own and a group without a role gives id 0, so comparing ids
    // alone could mark a locked tile as equipped.
    data.isEquip = data.isUnLock && entry.role.id == current.role.id;
    data.isNew = entry.isNew;
    data.name = entry.role.name;
    data.sprite = ItemSprite(entry.role.name);
    data.rarity = 0;
    data.entrySprite = TagIcons(entry.entryIndexs);
    tile->Show(data);
    // Each tile keeps its own copy of the list, so the index still names the same role if the
    // manager's data changes before the click.
    tile->SetEvent_Self([this, i, list] { SelectRole(i, list); });
    tile->SetEvent_Change([this, groupId, entry] { ChangeRole(groupId, entry); });
  }
  // Takes the icon click over from ShowRole, so that it opens the role now in the panel; the next
  // ShowRole binds it back.
  ReplaceClick(btn_icon_, this, [this, shown] { OpenRoleDetail(shown, false); });
}

// The list is taken by value because ShowRole_Panel replaces the tile handlers, including the one
// now running, whose captured list could go with it. The select effects are set after the panel is
// drawn, since drawing shows each tile anew.
void Mini_URole::SelectRole(int index, std::vector<Mini_RoleManager::SRole> list) {
  Mini_RoleManager* cache = Roles();
  if (!cache || index >= static_cast<int>(list.size())) return;
  const std::uint32_t groupId = cache->GetGroupId();
  ShowRole_Panel(groupId, list[index].role.name);
  const std::string current = cache->GetURoleData(groupId).role.name;
  const bool isUnLock = !IsLocked(list[index]);
  for (int j = 0; j < static_cast<int>(pool_role_.size()); ++j) {
    if (!pool_role_[j]) continue;
    // The pool can hold more tiles than the list has entries, so the bound is tested before the
    // name is read. The lock state passed along is the selected role's, the same for all tiles.
    const bool isEquip = j < static_cast<int>(list.size()) && list[j].role.name == current;
    pool_role_[j]->SetSelectEffect(j == index, isEquip, isUnLock);
  }
}

// Locked roles are ignored without an event. The panel is redrawn before the success event is
// raised, so listeners find the new role already in place; a failed answer raises the fail event
// and leaves the panel as it was.
void Mini_URole::ChangeRole(std::uint32_t groupId, const Mini_RoleManager::SRole& entry) {
  Mini_RoleManager* cache = Roles();
  if (!cache || IsLocked(entry)) return;
  cache->SetRole(entry.role.id, groupId, [self = engine::Handle<Mini_URole>(this), groupId](bool isDone) {
    if (!self) return;
    if (!isDone) return self->CanShowSetRoleFail.Invoke();
    self->ShowRole_Panel(groupId);
    self->CanShowSetRoleSuccess.Invoke();
  });
}

}  // namespace Kestrova

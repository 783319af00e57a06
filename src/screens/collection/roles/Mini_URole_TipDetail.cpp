/*
 * Fills and opens the accessory tip, and supplies the tag lookup and pooled effect lines that it
 * draws with. Show writes the texts and picture, lets ShowRow fetch the content row with its film
 * and effect lines, then sets the upgrade look and buttons, and activates the object last. That
 * order matters because OnEnable takes the checkpoint page from the name text, and OnDisable
 * closes the page under the stored name. The unlock-role tutorial flag is read on opening and
 * cleared by the first press of the main button.
 */
#include "screens/collection/roles/Mini_URole_TipDetail.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VideoPlayer.h"
#include "framework/ui/scroll/ScrollRectComponentEx.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/roles/RoleHelpers.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_Guide.h"

namespace Kestrova {

namespace {

using roles::ItemSprite;
using roles::ReplaceClick;
using roles::SetText;

void ShowButton(const engine::Handle<engine::ui::Button>& button, bool active) {
  if (button) button->object().SetActive(active);
}

void ShowObject(const engine::Handle<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// Both lists gain one element per index, even for an unknown tag, so they stay aligned. The name
// and count ranges are checked separately: with 5 names and 3 counts, tag 4 keeps its name but
// gets a count of 0, while tag 9 gets an empty name and 0.
TagEntry TagEntries(const std::vector<int>& tagIndices) {
  const ICardTagSchools* schools = FindNeighbour<ICardTagSchools>();
  TagEntry entry;
  for (const int tag : tagIndices) {
    const bool isKnown = schools && tag >= 0 && tag < static_cast<int>(schools->tagSchoolTargetName().size());
    entry.first.push_back(isKnown ? schools->tagSchoolTargetName()[tag] : std::string());
    const bool isCounted = schools && tag >= 0 && tag < static_cast<int>(schools->tagSchoolCountList().size());
    entry.second.push_back(isCounted ? schools->tagSchoolCountList()[tag] : 0);
  }
  return entry;
}

void Mini_URole_TipDetail_DamageStyle::Describe(engine::Type<Mini_URole_TipDetail_DamageStyle>& type) {
  type.Field("img_icon", &Mini_URole_TipDetail_DamageStyle::img_icon_)
      .Field("txt_name", &Mini_URole_TipDetail_DamageStyle::txt_name_)
      .Field("txt_detail", &Mini_URole_TipDetail_DamageStyle::txt_detail_)
      .Field("UnLockStage", &Mini_URole_TipDetail_DamageStyle::UnLockStage)
      .Field("LockStage", &Mini_URole_TipDetail_DamageStyle::LockStage)
      .Method("SetEvent_UnLock", &Mini_URole_TipDetail_DamageStyle::SetEvent_UnLock)
      .Method("SetEvent_Lock", &Mini_URole_TipDetail_DamageStyle::SetEvent_Lock);
}

// The lock flag is stored before the object is activated, because OnEnable picks its event from
// that flag.
void Mini_URole_TipDetail_DamageStyle::Show(const Data& data) {
  if (img_icon_) img_icon_->set_sprite(data.sprite);
  SetText(txt_name_, data.name);
  SetText(txt_detail_, data.detail);
  isHas_ = data.detail.find("<style") != std::string::npos;
  if (isHas_) {
    UnLockStage.Invoke();
  } else {
    LockStage.Invoke();
  }
  object().SetActive(true);
}

// Raises the event again from the stored flag, so a line that was hidden and is activated again
// regains its look without a refill. A line not yet filled counts as locked.
void Mini_URole_TipDetail_DamageStyle::OnEnable() {
  if (isHas_) {
    UnLockStage.Invoke();
  } else {
    LockStage.Invoke();
  }
}

// The pool only grows. With 2 pooled lines and 3 to show, the third is cloned at i = 2; a later
// call with 1 line reuses the first and hides the other two.
void ShowEffectLines(const std::vector<Mini_URole_TipDetail_DamageStyle::Data>& lines,
                     const engine::Handle<Mini_URole_TipDetail_DamageStyle>& style,
                     std::vector<engine::Handle<Mini_URole_TipDetail_DamageStyle>>& pool) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == pool.size()) {
      // Without a template the rest of the lines are dropped. Nothing is left to hide here, since
      // i equals the pool size and each pooled line has already been filled.
      if (!style) return;
      // The template itself does not join the pool; its clones do. The result of Get is stored
      // even if empty, so pool positions keep matching line positions.
      engine::SceneObject& copy = style->object().Clone(style->object().parent());
      pool.emplace_back(copy.Get<Mini_URole_TipDetail_DamageStyle>());
    }
    if (pool[i]) pool[i]->Show(lines[i]);
  }
  for (std::size_t i = lines.size(); i < pool.size(); ++i) {
    if (pool[i]) pool[i]->object().SetActive(false);
  }
}

void Mini_URole_TipDetail::SType::Describe(engine::Type<SType>& type) {
  type.Field("type", &SType::type).Field("action", &SType::action);
}

// The registered names are separate strings without the trailing underscore of the members, so
// renaming a member here does not rename its entry.
void Mini_URole_TipDetail::Describe(engine::Type<Mini_URole_TipDetail>& type) {
  type.Field("img_icon", &Mini_URole_TipDetail::img_icon_)
      .Field("txt_name", &Mini_URole_TipDetail::txt_name_)
      .Field("entryIcon", &Mini_URole_TipDetail::entryIcon_)
      .Field("video_icon", &Mini_URole_TipDetail::video_icon_)
      .Field("img_waitVideoIcon", &Mini_URole_TipDetail::img_waitVideoIcon_)
      .Field("detail", &Mini_URole_TipDetail::detail_)
      .Field("damageStyle", &Mini_URole_TipDetail::damageStyle_)
      .Field("btn_upgrade", &Mini_URole_TipDetail::btn_upgrade_)
      .Field("btn_gradeFull", &Mini_URole_TipDetail::btn_gradeFull_)
      .Field("btn_equip", &Mini_URole_TipDetail::btn_equip_)
      .Field("go_equip", &Mini_URole_TipDetail::go_equip_)
      .Field("go_remove", &Mini_URole_TipDetail::go_remove_)
      .Field("go_replace", &Mini_URole_TipDetail::go_replace_)
      .Field("img_upgradeItemIcon", &Mini_URole_TipDetail::img_upgradeItemIcon_)
      .Field("txt_needCount", &Mini_URole_TipDetail::txt_needCount_)
      .Field("txt_hasCount", &Mini_URole_TipDetail::txt_hasCount_)
      .Field("txt_gain", &Mini_URole_TipDetail::txt_gain_)
      .Field("scrollRectComponentEx", &Mini_URole_TipDetail::scrollRectComponentEx_)
      .Field("CanShow4Type", &Mini_URole_TipDetail::CanShow4Type)
      .Field("IsCanUpGrade", &Mini_URole_TipDetail::IsCanUpGrade)
      .Field("IsCanNotUpGrade_MaxLevel", &Mini_URole_TipDetail::IsCanNotUpGrade_MaxLevel)
      .Field("IsCanNotUpGrade_InsufficientItems", &Mini_URole_TipDetail::IsCanNotUpGrade_InsufficientItems)
      .Field("IsUpGradeSuccess", &Mini_URole_TipDetail::IsUpGradeSuccess)
      .Field("IsUpGradeFail", &Mini_URole_TipDetail::IsUpGradeFail)
      .Field("FirstUnLockRole", &Mini_URole_TipDetail::FirstUnLockRole)
      .Field("UnFirstUnLockRole", &Mini_URole_TipDetail::UnFirstUnLockRole)
      .Field("FirstUnLockRole_Attack", &Mini_URole_TipDetail::FirstUnLockRole_Attack)
      .Field("UnFirstUnLockRole_Attack", &Mini_URole_TipDetail::UnFirstUnLockRole_Attack)
      .Field("ShowSkillDetail", &Mini_URole_TipDetail::ShowSkillDetail)
      .Field("UnShowSkillDetail", &Mini_URole_TipDetail::UnShowSkillDetail)
      .Method("SetScroolReset", &Mini_URole_TipDetail::SetScroolReset)
      .Method("SetEvent_UpGradeSuccess", &Mini_URole_TipDetail::SetEvent_UpGradeSuccess)
      .Method("SetEvent_UpGradeFail", &Mini_URole_TipDetail::SetEvent_UpGradeFail)
      .Method("SetInitState", &Mini_URole_TipDetail::SetInitState)
      .Method("SetGuide_FirstUnLockRole", &Mini_URole_TipDetail::SetGuide_FirstUnLockRole)
      .Method("SetActive", &Mini_URole_TipDetail::SetActive);
}

// A given stage of 0 is used as it stands; only an absent one falls back to the accessory's own
// stage. The gain text is left empty, which makes Show hide that line.
Mini_URole_TipDetail::Data Mini_URole_TipDetail::OnlyData(const Mini_RoleManager::SAccessory& record,
                                                          std::optional<int> stage) {
  Data data{
      .isEquip = EquipType::OnlyData,
      .name = record.accessory.name,
      .sprite = ItemSprite(record.accessory.name),
      .level = record.level,
      .maxLevel = record.maxLevel,
      .needItemSprite = ItemSprite(record.needItemName),
      .needItemCount = record.needItemCount,
      .hasItemCount = record.hasItemCount,
      .stage = stage.value_or(record.accessory.stage),
      .stages = record.stages,
      .attributeType = record.attributeType,
      .attributeValue = record.attributeValue,
  };
  data.entry = TagEntries(record.item.entryIndexs);
  return data;
}

void Mini_URole_TipDetail::Show(const Data& data) {
  // Puts the upgrade look back to its default first. SetUpGradeEffect below then raises the event
  // that fits this accessory, so an upgradeable one raises IsCanUpGrade twice in one fill.
  SetInitState();
  SetText(txt_name_, data.name);
  if (img_icon_) img_icon_->set_sprite(data.sprite);

  const auto& [names, counts] = data.entry;
  // The loop runs over the cells, not the names: 4 cells with 2 names fill cells 0 and 1 and hide
  // the others, while names beyond the last cell are not shown.
  for (int i = 0; i < static_cast<int>(entryIcon_.size()); ++i) {
    engine::SceneObject* cell = entryIcon_[i].get();
    if (!cell) continue;
    const bool isShown = i < static_cast<int>(names.size());
    if (isShown) {
      const int count = i < static_cast<int>(counts.size()) ? counts[i] : 0;
      if (auto* tier = cell->Get<ICardTagSchoolCell>()) tier->SetLevelSkillKeyData(names[i], count, false);
    }
    cell->SetActive(isShown);
  }

  UnShowSkillDetail.Invoke();
  // Must come before ShowRow, which returns early when no row is found or the level has no entry;
  // otherwise the effect lines of the previous accessory would stay visible.
  for (const auto& line : damagePool_) {
    if (line) line->object().SetActive(false);
  }
  ShowRow(data);

  if (img_upgradeItemIcon_) img_upgradeItemIcon_->set_sprite(data.needItemSprite);
  SetText(txt_needCount_, std::to_string(data.needItemCount));
  SetText(txt_hasCount_, std::to_string(data.hasItemCount));
  if (txt_gain_) {
    SetText(txt_gain_, data.gain);
    txt_gain_->object().SetActive(!data.gain.empty());
  }
  SetUpGradeEffect(data.level, data.maxLevel, data.needItemCount, data.hasItemCount);

  // Only the first entry of the matching type is raised; a second one with the same type is
  // ignored.
  for (const SType& entry : CanShow4Type) {
    if (entry.type != data.isEquip) continue;
    entry.action.Invoke();
    break;
  }
  const bool isUpgradeable = data.isEquip == EquipType::Equip;
  ShowButton(btn_upgrade_, isUpgradeable);
  ShowButton(btn_gradeFull_, isUpgradeable);
  // SetEquipEffect turns the main button on, so the read-only tip has to bypass it. Opened from an
  // equipped slot the button gets the remove look, from the inventory the equip look.
  if (data.isEquip == EquipType::OnlyData) {
    ShowButton(btn_equip_, false);
  } else {
    SetEquipEffect(isUpgradeable);
  }

  // The name text must be filled by now, because OnEnable reads it as the page name.
  SetActive(true);
  SetGuide_FirstUnLockRole();
  SetScroolReset();
}

// Finds the content row by the accessory's name together with the name of its stage. A stage
// outside the list, or a missing database, gives an empty row instead of an out-of-range access.
void Mini_URole_TipDetail::ShowRow(const Data& data) {
  Mini_Database* tables = Registered<Mini_Database>();
  const bool hasStage = data.stage >= 0 && data.stage < static_cast<int>(data.stages.size());
  const Mini_Database::RoleItem row =
      tables && hasStage ? tables->GetRoleItem(data.name, data.stages[data.stage].name) : Mini_Database::RoleItem();
  const bool isFound = !row.name.empty();
  // Written before the early return, so the text of the previous accessory does not remain when no
  // row is found. Past that return the database pointer is set, since an empty row has no name.
  SetText(detail_, row.detail);
  if (!isFound) return;

  // The still picture stands in for the film until VideoPrepareComplete hides it.
  if (img_waitVideoIcon_) {
    img_waitVideoIcon_->object().SetActive(true);
    img_waitVideoIcon_->set_sprite(tables->GetItemSprite(row.waitVideoName));
  }
  if (video_icon_) {
    const Mini_Database::VideoResult video = tables->GetItemVideo(row.videoName);
    // The clip is assigned even when null, which clears the one from an earlier fill; the address
    // is used only when there is no clip.
    video_icon_->clip = video.clip;
    if (!video.clip) video_icon_->url = video.url;
    // One handler however often the tip is filled, so that a prepared film starts once.
    video_icon_->prepareCompleted.Remove(this, &Mini_URole_TipDetail::VideoPrepareComplete);
    video_icon_->prepareCompleted.Add(this, &Mini_URole_TipDetail::VideoPrepareComplete);
    // Prepare comes after the handler is attached, so its completion cannot be missed.
    video_icon_->Prepare();
  }

  // Levels count from 1 and the row's entries from 0, so level 3 reads entry 2. Level 0, or one
  // past the last entry, leaves the lines hidden as Show left them.
  if (data.level < 1 || data.level > static_cast<int>(row.item.size())) return;
  std::vector<Mini_URole_TipDetail_DamageStyle::Data> lines;
  for (const Mini_Database::Item& item : row.item[data.level - 1].item) {
    lines.push_back({tables->GetItemSprite(item.spriteName), item.titleName, item.detail});
  }
  ShowEffectLines(lines, damageStyle_, damagePool_);
}

void Mini_URole_TipDetail::VideoPrepareComplete(Nerq::UI::VideoPlayer* player) {
  if (player) player->Play();
  if (img_waitVideoIcon_) img_waitVideoIcon_->object().SetActive(false);
}

void Mini_URole_TipDetail::SetEvent_Upgrade(std::function<void()> action) {
  ReplaceClick(btn_upgrade_, this, std::move(action));
}

void Mini_URole_TipDetail::SetEvent_UpGradeFull(std::function<void()> action) {
  ReplaceClick(btn_gradeFull_, this, std::move(action));
}

// The tutorial step runs first, so the action already finds the tutorial flag cleared. The action
// is checked because calling an empty std::function throws.
void Mini_URole_TipDetail::SetEvent_Equip(std::function<void()> action) {
  ReplaceClick(btn_equip_, this, [this, action = std::move(action)] {
    RunAttackStep();
    if (action) action();
  });
}

// Clearing the flag makes this a one-time step: the next press, and the next opening through
// SetGuide_FirstUnLockRole, take the other branch. A missing guide counts as a finished tutorial.
void Mini_URole_TipDetail::RunAttackStep() {
  Mini_Guide* guide = Registered<Mini_Guide>();
  if (guide && guide->GetGuide_UnLockRole()) {
    FirstUnLockRole_Attack.Invoke();
    guide->SetGuide_UnLockRole(false);
  } else {
    UnFirstUnLockRole_Attack.Invoke();
  }
}

void Mini_URole_TipDetail::SetScroolReset() {
  if (scrollRectComponentEx_) scrollRectComponentEx_->SetTo(0);
}

// Holding exactly the needed amount is enough. At level 3 of 5 with 10 of 10 the upgrade is
// possible; at 5 of 5 with 4 of 10 the material event is raised; at 5 of 5 with 10 of 10 the
// top-level one.
void Mini_URole_TipDetail::SetUpGradeEffect(int level, int maxLevel, int needCount, int hasCount) {
  if (level < maxLevel && hasCount >= needCount) {
    IsCanUpGrade.Invoke();
  } else if (hasCount < needCount) {
    IsCanNotUpGrade_InsufficientItems.Invoke();
  } else {
    IsCanNotUpGrade_MaxLevel.Invoke();
  }
}

void Mini_URole_TipDetail::SetEquipEffect(bool isRemoveLook) {
  ShowButton(btn_equip_, true);
  ShowObject(go_equip_, !isRemoveLook);
  ShowObject(go_remove_, isRemoveLook);
}

void Mini_URole_TipDetail::SetInitState() {
  if (btn_upgrade_) btn_upgrade_->set_interactable(true);
  IsCanUpGrade.Invoke();
}

// Only reads the flag, so reopening the tip repeats the tutorial event until the main button is
// pressed.
void Mini_URole_TipDetail::SetGuide_FirstUnLockRole() {
  const Mini_Guide* guide = Registered<Mini_Guide>();
  if (guide && guide->GetGuide_UnLockRole()) {
    FirstUnLockRole.Invoke();
  } else {
    UnFirstUnLockRole.Invoke();
  }
}

void Mini_URole_TipDetail::SetActive(bool value) {
  if (object().activeSelf() != value) object().SetActive(value);
}

// The name is kept in page_ because the text may change while the tip is open, and the hide call
// must close the same page that was begun here.
void Mini_URole_TipDetail::OnEnable() {
  page_ = txt_name_ ? txt_name_->text() : std::string();
  Mini_RoleManager::SetCheckPoint_Show(page_);
}

void Mini_URole_TipDetail::OnDisable() {
  Mini_RoleManager::SetCheckPoint_Hide(page_);
  // Detached on closing, so a film that finishes preparing afterwards does not start playing
  // behind a closed tip.
  if (video_icon_) video_icon_->prepareCompleted.Remove(this, &Mini_URole_TipDetail::VideoPrepareComplete);
}

}  // namespace Kestrova

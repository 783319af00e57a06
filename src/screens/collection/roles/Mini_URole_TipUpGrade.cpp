/*
 * Fills three tips and opens each by activating its object once its widgets are written. The
 * upgrade tip can also work out from the content tables which effect lines a level brings, but its
 * Show only draws the lines it is handed. The reward tip clones cells into a pool that it empties
 * on closing, and the item tip marks a page as shown while it is open.
 */
#include "screens/collection/roles/Mini_URole_TipUpGrade.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cells/Mini_URoleItemStyle.h"
#include "screens/collection/roles/RoleHelpers.h"
#include "screens/services/Mini_Database.h"

namespace Kestrova {

void Mini_URole_TipUpGrade::Describe(engine::Type<Mini_URole_TipUpGrade>& type) {
  type.Field("entryIcon", &Mini_URole_TipUpGrade::entryIcon_)
      .Field("img_icon", &Mini_URole_TipUpGrade::img_icon_)
      .Field("txt_name", &Mini_URole_TipUpGrade::txt_name_)
      .Field("style", &Mini_URole_TipUpGrade::style_)
      .Field("go_rarity", &Mini_URole_TipUpGrade::go_rarity_);
}

std::vector<Mini_URole_TipDetail_DamageStyle::Data> Mini_URole_TipUpGrade::UnlockedLines(const std::string& name,
                                                                                         int oldLevel) {
  Mini_Database* tables = Registered<Mini_Database>();
  if (!tables) return {};
  const Mini_Database::RoleItem row = tables->GetRoleItem(name);
  // The old 1-based level is the position of the new level's entry.
  if (oldLevel < 0 || oldLevel >= static_cast<int>(row.item.size())) return {};
  // Going from level 2 to 3 reads item[2], the third entry; with three entries, an old level of 3
  // gives no lines.
  std::vector<Mini_URole_TipDetail_DamageStyle::Data> lines;
  for (const Mini_Database::Item& item : row.item[oldLevel].item) {
    // Only an item whose detail holds the start of a style tag becomes a line.
    if (item.detail.find("<style") == std::string::npos) continue;
    lines.push_back({tables->GetItemSprite(item.spriteName), item.titleName, item.detail});
  }
  return lines;
}

void Mini_URole_TipUpGrade::Show(const Data& data) {
  SkillKeyStyle::ShowAll(entryIcon_, data.entrySprite);
  if (img_icon_) img_icon_->set_sprite(data.sprite);
  if (txt_name_) txt_name_->set_text(data.name);
  SkillStyle::SetActive(go_rarity_, data.rarity);
  ShowEffectLines(data.styleData, style_, pool_);
  object().SetActive(true);
}

void Mini_URole_TipUpGrade::OnDisable() {
  if (ICardTagSchools* schools = FindNeighbour<ICardTagSchools>()) schools->UpdateAlwFightingValue(false);
}

void Mini_URole_TipReward::Describe(engine::Type<Mini_URole_TipReward>& type) {
  type.Field("style", &Mini_URole_TipReward::style_)
      .Field("ts_group", &Mini_URole_TipReward::ts_group_)
      .Field("OnExit", &Mini_URole_TipReward::OnExit);
}

void Mini_URole_TipReward::Show(const std::vector<Data>& data) {
  // Old cells are hidden first, so that two entries shown after five leave cells 2 to 4 hidden.
  for (const auto& cell : pool_) {
    if (cell) cell->object().SetActive(false);
  }
  for (std::size_t i = 0; i < data.size(); ++i) {
    // The pool grows by one cell at most per entry, so pool_[i] exists below. Without a template
    // the list stops at the cells already there.
    if (i == pool_.size()) {
      if (!style_) break;
      engine::SceneObject& copy = style_->object().Clone(ts_group_.get());
      pool_.emplace_back(copy.Get<Mini_URoleItemStyle>());
    }
    // A copy without the cell component keeps its empty place, so later entries still match their
    // index.
    if (!pool_[i]) continue;
    pool_[i]->Show({.isHideLevel = true,
                    .name = data[i].name,
                    .stage = data[i].stage,
                    .sprite = data[i].sprite,
                    .entrySprite = data[i].entrySprite});
  }
  object().SetActive(true);
}

void Mini_URole_TipReward::SetEvent_Exit(std::function<void()> action) {
  OnExit = engine::Event<>();
  OnExit.Add([action = std::move(action)] {
    // Calling an empty std::function throws, so an empty action is passed over.
    if (action) action();
  });
}

void Mini_URole_TipReward::OnDisable() {
  // The exit action runs while the cells still exist; clearing the pool afterwards makes the next
  // Show clone new ones.
  OnExit.Invoke();
  for (const auto& cell : pool_) {
    if (cell) cell->object().Destroy();
  }
  pool_.clear();
}

void Mini_URole_TipItemDetail::Describe(engine::Type<Mini_URole_TipItemDetail>& type) {
  type.Field("txt_name", &Mini_URole_TipItemDetail::txt_name_)
      .Field("txt_detail", &Mini_URole_TipItemDetail::txt_detail_);
}

void Mini_URole_TipItemDetail::Show(const std::string& name, const std::string& detail) {
  if (txt_name_) txt_name_->set_text(name);
  if (txt_detail_) txt_detail_->set_text(detail);
  // Activation comes last because OnEnable takes the page name from the text just written.
  object().SetActive(true);
}

void Mini_URole_TipItemDetail::OnEnable() {
  page_ = txt_name_ ? txt_name_->text() : std::string();
  Mini_RoleManager::SetCheckPoint_Show(page_);
}

// Uses the name kept at opening, so the same page ends even if the text has changed since.
void Mini_URole_TipItemDetail::OnDisable() { Mini_RoleManager::SetCheckPoint_Hide(page_); }

}  // namespace Kestrova

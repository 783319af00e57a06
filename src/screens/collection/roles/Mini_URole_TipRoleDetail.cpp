/*
 * Fills the role tip with figures, chart, tags, effect lines, film and skills, and runs the panel
 * in which a skill tile opens the detail lines of its group. Show writes everything before it
 * activates the object, because OnEnable reads the name text as the checkpoint page. Effect lines
 * go through the same pooled ShowEffectLines as the accessory tip. Closing ends the page, raises
 * the exit event and detaches the film handler.
 */
#include "screens/collection/roles/Mini_URole_TipRoleDetail.h"

#include <fmt/format.h>

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/StyleUtility.h"
#include "framework/ui/VideoPlayer.h"
#include "framework/ui/scroll/ScrollRectComponentEx.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/roles/RoleHelpers.h"
#include "screens/services/Mini_Database.h"

namespace Kestrova {
namespace {

using roles::ReplaceClick;
using roles::SetText;

void SetActiveIfAny(const engine::Handle<engine::SceneObject>& object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

void Mini_URole_SkillLevelStyle::Describe(engine::Type<Mini_URole_SkillLevelStyle>& type) {
  type.Base<SkillStyle>().Field("btn_self", &Mini_URole_SkillLevelStyle::btn_self_);
}

void Mini_URole_SkillLevelStyle::SetEvent_Self(std::function<void()> action) {
  ReplaceClick(btn_self_, this, std::move(action));
}

void Mini_URole_SkillLevelDetailStyle::Describe(engine::Type<Mini_URole_SkillLevelDetailStyle>& type) {
  type.Base<SkillStyle>();
}

void Mini_URole_SkillLevel::SType::Describe(engine::Type<SType>& type) {
  type.Field("index", &SType::index).Field("prefab", &SType::prefab);
}

void Mini_URole_SkillLevel::Describe(engine::Type<Mini_URole_SkillLevel>& type) {
  type.Field("data", &Mini_URole_SkillLevel::data_)
      .Field("style", &Mini_URole_SkillLevel::style_)
      .Method("OpenGroup", &Mini_URole_SkillLevel::OpenGroup);
}

// The list is stored because OpenGroup looks skills up in it later, on a click. An empty list
// returns before anything changes.
void Mini_URole_SkillLevel::Show(std::vector<SkillEntry> skills) {
  const int count = static_cast<int>(skills.size());
  if (count == 0) return;
  skills_ = std::move(skills);

  // The tiles run as far as the group that the list ends in: every group whose running total falls short of the
  // list, and the one after.
  int reached = 0, total = 0;
  // With three groups of 3 and 7 skills the totals are 3, 6 and 9; two fall short of 7, so tiles 0
  // to 2 are filled. With 3 skills no total falls short, and only tile 0 is.
  for (const SType& group : data_) {
    total += static_cast<int>(group.index.size());
    if (total < count) ++reached;
  }
  for (int k = 0; k <= reached && k < static_cast<int>(data_.size()); ++k) {
    Mini_URole_SkillLevelStyle* tile = data_[k].prefab.get();
    if (!tile || k >= count) continue;
    tile->SetAsset(skills_[k].first, skills_[k].second);
    // The group number is captured by value, since the loop variable has moved on by the time of
    // the click.
    tile->SetEvent_Self([this, k] { OpenGroup(k); });
  }
}

// Hides the lines of the group opened before, then shows those of group k. An invalid k therefore
// just closes the open group.
void Mini_URole_SkillLevel::OpenGroup(int k) {
  for (const auto& line : levelPool_)
    if (line) line->object().SetActive(false);
  if (k < 0 || k >= static_cast<int>(data_.size())) return;
  const int count = static_cast<int>(skills_.size());
  const std::vector<int>& positions = data_[k].index;
  // The bound on 3 * p also limits the lines: with 7 skills p runs from 0 to 2 at most.
  for (int p = 0; p < static_cast<int>(positions.size()) && 3 * p <= count; ++p) {
    const int at = positions[p];
    // The group's numbers are positions in the skill list. One outside the list is skipped, and
    // its line is not handed to the next position, as line p belongs to position p.
    if (at < 0 || at >= count) continue;
    // A loop and not a single step, because skipped positions can leave the pool more than one
    // short: if position 0 was skipped on an empty pool, p = 1 needs two new lines.
    while (static_cast<int>(levelPool_.size()) <= p && style_)
      levelPool_.push_back(Nerq::StyleUtility::Instantiate(style_));
    if (p >= static_cast<int>(levelPool_.size()) || !levelPool_[p]) return;
    levelPool_[p]->object().SetActive(true);
    levelPool_[p]->SetAsset(skills_[at].first, skills_[at].second);
  }
}

void Mini_URole_TipRoleDetail::Describe(engine::Type<Mini_URole_TipRoleDetail>& type) {
  type.Field("txt_name", &Mini_URole_TipRoleDetail::txt_name_)
      .Field("txt_attack", &Mini_URole_TipRoleDetail::txt_attack_)
      .Field("txt_defence", &Mini_URole_TipRoleDetail::txt_defence_)
      .Field("txt_hp", &Mini_URole_TipRoleDetail::txt_hp_)
      .Field("chart", &Mini_URole_TipRoleDetail::chart_)
      .Field("chartFull", &Mini_URole_TipRoleDetail::chartFull_)
      .Field("entryIcons", &Mini_URole_TipRoleDetail::entryIcons_)
      .Field("damageStyle", &Mini_URole_TipRoleDetail::damageStyle_)
      .Field("btn_use", &Mini_URole_TipRoleDetail::btn_use_)
      .Field("go_use", &Mini_URole_TipRoleDetail::go_use_)
      .Field("go_using", &Mini_URole_TipRoleDetail::go_using_)
      .Field("levelDetailStyle", &Mini_URole_TipRoleDetail::levelDetailStyle)
      .Field("video_icon", &Mini_URole_TipRoleDetail::video_icon_)
      .Field("img_waitVideoIcon", &Mini_URole_TipRoleDetail::img_waitVideoIcon_)
      .Field("scrollRectComponentEx", &Mini_URole_TipRoleDetail::scrollRectComponentEx_)
      .Field("Exit", &Mini_URole_TipRoleDetail::Exit_)
      .Method("SetUsing", &Mini_URole_TipRoleDetail::SetUsing)
      .Method("SetScroolReset", &Mini_URole_TipRoleDetail::SetScroolReset);
}

// Each corner shows a figure as a share of its full value, in the order attack, defence, health. A
// figure of 50 against 200 gives 0.25 and 300 against 200 is held at 1; a full value of 0 gives 0,
// which avoids the division.
void Mini_URole_TipRoleDetail::ShowChart(const Data& data) {
  if (!chart_) return;
  std::vector<Nerq::UI::PropertyCircle::Property>& corners = chart_->Begin();
  const float figures[] = {data.attack, data.defence, data.hp};
  for (std::size_t i = 0; i < corners.size() && i < 3; ++i) {
    corners[i].value = chartFull_[i] > 0 ? std::clamp(figures[i] / chartFull_[i], 0.0f, 1.0f) : 0;
  }
  chart_->End();
}

void Mini_URole_TipRoleDetail::Show(const Data& data) {
  const std::vector<std::string>& tagNames = data.entry.first;
  const std::vector<int>& tagCounts = data.entry.second;
  for (int i = 0; i < static_cast<int>(entryIcons_.size()); ++i) {
    engine::SceneObject* cell = entryIcons_[i].get();
    if (!cell) continue;
    const bool isShown = i < static_cast<int>(tagNames.size());
    if (isShown) {
      const int count = i < static_cast<int>(tagCounts.size()) ? tagCounts[i] : 0;
      if (auto* tier = cell->Get<ICardTagSchoolCell>()) tier->SetLevelSkillKeyData(tagNames[i], count, false);
    }
    cell->SetActive(isShown);
  }

  SetText(txt_name_, data.name);
  SetText(txt_attack_, fmt::format("{}", data.attack));
  SetText(txt_defence_, fmt::format("{}", data.defence));
  SetText(txt_hp_, fmt::format("{}", data.hp));
  ShowChart(data);
  // The role counts as in use when its name equals the current one, which disables the use button.
  SetUsing(data.name == data.currName);

  Mini_Database* tables = Registered<Mini_Database>();
  const Mini_Database::RoleItem row = tables ? tables->GetRoleItem(data.name) : Mini_Database::RoleItem();
  ShowLines(row, data.level);
  ShowVideo(data.name, row.waitVideoName);

  if (levelDetailStyle) {
    std::vector<SkillEntry> skills;
    // Names without a skill asset are dropped and the later ones move up: if the second of three
    // is unknown, the third lands at position 1. The group positions in the skill panel count in
    // this shortened list.
    for (const std::string& skillName : data.skillDetail) {
      if (const auto skill = SkillManager::TryGetAsset(skillName)) skills.emplace_back(skill->value, skill->keyIcons);
    }
    levelDetailStyle->Show(std::move(skills));
  }

  if (btn_use_) btn_use_->object().SetActive(!data.isOnlyData);
  // Comes after the name text is set, for OnEnable's sake.
  object().SetActive(true);
  SetScroolReset();
}

// A level below 1 is shown as level 1, so 0 and 1 both read entry 0 and level 3 reads entry 2. A
// level past the last entry gives an empty list, which still goes to ShowEffectLines so that the
// lines of the previous role are hidden.
void Mini_URole_TipRoleDetail::ShowLines(const Mini_Database::RoleItem& row, int level) {
  Mini_Database* tables = Registered<Mini_Database>();
  const int at = level < 1 ? 0 : level - 1;
  std::vector<Mini_URole_TipDetail_DamageStyle::Data> lines;
  if (tables && at < static_cast<int>(row.item.size())) {
    for (const Mini_Database::Item& item : row.item[at].item)
      lines.push_back({tables->GetItemSprite(item.spriteName), item.titleName, item.detail});
  }
  ShowEffectLines(lines, damageStyle_, damagePool_);
}

// The still picture is shown first and stays until OnVideoPrepared hides it. Without a database
// both the picture and the clip are cleared.
void Mini_URole_TipRoleDetail::ShowVideo(const std::string& name, const std::string& waitVideoName) {
  Mini_Database* tables = Registered<Mini_Database>();
  if (img_waitVideoIcon_) {
    img_waitVideoIcon_->object().SetActive(true);
    img_waitVideoIcon_->set_sprite(tables ? tables->GetItemSprite(waitVideoName) : nullptr);
  }
  if (!video_icon_) return;
  // The film is found by the role's own name, not by the row's film name.
  const Mini_Database::VideoResult video = tables ? tables->GetItemVideo(name) : Mini_Database::VideoResult();
  // Assigned even when null, so an earlier role's clip does not take the place of the address.
  video_icon_->clip = video.clip;
  if (!video.clip) video_icon_->url = video.url;
  // One handler is enough however often the tip opens; closing the tip detaches it.
  video_icon_->prepareCompleted.Remove(this, &Mini_URole_TipRoleDetail::OnVideoPrepared);
  video_icon_->prepareCompleted.Add(this, &Mini_URole_TipRoleDetail::OnVideoPrepared);
  video_icon_->Prepare();
}

// The picture is hidden even when no player is passed.
void Mini_URole_TipRoleDetail::OnVideoPrepared(Nerq::UI::VideoPlayer* player) {
  if (player) player->Play();
  if (img_waitVideoIcon_) img_waitVideoIcon_->object().SetActive(false);
}

void Mini_URole_TipRoleDetail::SetUsing(bool isUsing) {
  if (btn_use_) btn_use_->set_interactable(!isUsing);
  SetActiveIfAny(go_using_, isUsing);
  SetActiveIfAny(go_use_, !isUsing);
}

// Both the added handlers and the wired ones are cleared, so repeated calls leave one action on
// the button. An empty action makes the click do nothing.
void Mini_URole_TipRoleDetail::SetEvent_Use(std::function<void()> action) {
  if (!btn_use_) return;
  btn_use_->onClick.RemoveAll();
  btn_use_->onClick.set_wired({});
  btn_use_->onClick.Add(this, [action = std::move(action)] {
    if (action) action();
  });
}

// Replaces whatever was attached to the exit event, in the same way as the use button. OnDisable
// raises the event, so the action runs however the tip gets closed.
void Mini_URole_TipRoleDetail::SetEvent_Exit(std::function<void()> action) {
  Exit_.RemoveAll();
  Exit_.set_wired({});
  Exit_.Add(this, [action = std::move(action)] {
    if (action) action();
  });
}

void Mini_URole_TipRoleDetail::SetScroolReset() {
  if (scrollRectComponentEx_) scrollRectComponentEx_->SetTo(0);
}

// The name is stored so that the hide call ends the same page even if the tip is refilled while
// open.
void Mini_URole_TipRoleDetail::OnEnable() {
  page_ = txt_name_ ? txt_name_->text() : std::string();
  Mini_RoleManager::SetCheckPoint_Show(page_);
}

// The page is ended before the exit action runs, so a page begun by that action comes after this
// one has closed.
void Mini_URole_TipRoleDetail::OnDisable() {
  Mini_RoleManager::SetCheckPoint_Hide(page_);
  Exit_.Invoke();
  if (video_icon_) video_icon_->prepareCompleted.Remove(this, &Mini_URole_TipRoleDetail::OnVideoPrepared);
}

}  // namespace Kestrova

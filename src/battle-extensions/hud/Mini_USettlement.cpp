/*
 * Shows the hero's damage per skill group in lists that refresh by request and answer. A panel
 * asks the installed source for a sample when it is enabled and again at its interval; the sample
 * comes back through the HUD's main object, which hands it to its panels. Each panel turns it into
 * rows, drops the empty ones, remembers the rest by skill and writes them into row objects that it
 * reuses.
 */
#include "battle-extensions/hud/Mini_USettlement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/progress/MixProgressbar.h"
#include "level/hud/SkillManager.h"

namespace Kestrova {
namespace {

using Data = Mini_USettlementStyle::Data;

void SetText(const engine::Handle<engine::ui::Text>& text, int value) {
  if (text) text->set_text(std::to_string(value));
}

/// The rows of a sample's groups, before those without damage are dropped.
std::vector<Data> Rows(const SettlementSample& sample) {
  std::vector<Data> rows;
  for (const SettlementSample::Group& group : sample.groups) {
    Data row{.isShow = group.isShow};
    for (const SettlementSample::Entry& entry : sample.entries) {
      if (std::ranges::find(group.skills, entry.skillIndex) == group.skills.end()) continue;
      row.value += entry.bulletValue;
      row.valueAll += entry.count;
      // The last entry with damage gives the row its name, icon and rarity; a group without damage
      // stays at index 0, and Show drops it.
      if (entry.bulletValue > 0) row.index = entry.skillIndex;
    }
    // Two entries of 60 and 90 make 150: over 20 s that is 7 per second, and of a total of 300 it
    // is 50 percent. Both casts cut off the fraction.
    row.value4s = sample.seconds > 0 ? static_cast<int>(row.value / sample.seconds) : 0;
    // A total of 0 leaves every share at 0 rather than dividing by it.
    row.progressValue = row.value == 0 || sample.total == 0
                            ? 0
                            : static_cast<int>(static_cast<float>(row.value) / static_cast<float>(sample.total) * 100);
    // An index without a name, or a name without an asset, leaves the row's name empty, and
    // SetMessage does not switch such a row on.
    if (row.index >= 0 && row.index < std::ssize(sample.skillNames)) {
      if (const auto asset = SkillManager::TryGetAsset(sample.skillNames[row.index])) {
        row.name = asset->value.name;
        row.sprite = asset->value.sprite;
        row.ratity = asset->value.rarity;
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

// Returns a reference, so that assigning to it installs the source. The pointer is raw, and this
// code does not delete it.
ISettlementSource*& ISettlementSource::instance() { return engine::Global<ISettlementSource*>(); }

void Mini_USettlementStyle::Describe(engine::Type<Mini_USettlementStyle>& type) {
  using T = Mini_USettlementStyle;
  type.Field("__txt_name", &T::txt_name_)
      .Field("__txt_value", &T::txt_value_)
      .Field("__txt_value4s", &T::txt_value4s_)
      .Field("__txt_valueAll", &T::txt_valueAll_)
      .Field("__txt_progressValue", &T::txt_progressValue_)
      .Field("__img_progress", &T::img_progress_)
      .Field("__img_icon", &T::img_icon_)
      .Field("__rarity", &T::rarity_)
      .Method("SetActive", &T::SetActive);
}

void Mini_USettlementStyle::SetMessage(const Data& data) {
  if (txt_name_) txt_name_->set_text(data.name);
  SetText(txt_value_, data.value);
  SetText(txt_progressValue_, data.progressValue);
  if (img_progress_) img_progress_->set_value(static_cast<float>(data.progressValue) * 0.01f);
  SetText(txt_value4s_, data.value4s);
  SetText(txt_valueAll_, data.valueAll);
  if (img_icon_ && data.sprite) img_icon_->set_sprite(data.sprite);
  SetRarity(data.ratity);
  if (!data.name.empty()) SetActive(true);
}

// A rarity outside the list switches all of the objects off.
void Mini_USettlementStyle::SetRarity(int rarity) {
  for (std::size_t i = 0; i < rarity_.size(); ++i) {
    if (rarity_[i]) rarity_[i]->SetActive(static_cast<int>(i) == rarity);
  }
}

void Mini_USettlementStyle::SetActive(bool active) {
  if (object().activeSelf() != active) object().SetActive(active);
}

void Mini_USettlement::Describe(engine::Type<Mini_USettlement>& type) {
  using T = Mini_USettlement;
  type.Required("__style", &T::style_)
      .Field("__group", &T::group_)
      .Field("__txt_timer", &T::txt_timer_)
      .Field("__txt_damage", &T::txt_damage_)
      .Field("__time", &T::time_)
      .Field("OnHasData", &T::OnHasData)
      .Field("OnUnHasData", &T::OnUnHasData)
      .Method("ShowOldRecordData", &T::ShowOldRecordData)
      .Method("OnExit", &T::OnExit);
}

void Mini_USettlement::Use() {
  if (ISettlementSource* source = ISettlementSource::instance()) source->Use();
}

void Mini_USettlement::OnEnable() { Use(); }

// Keeps the interval, because OnUpdate counts `time_` itself down.
void Mini_USettlement::OnStart() { resetTime_ = time_; }

void Mini_USettlement::OnUpdate() {
  // With an interval of 0 the timer text stands still too, not just the sampling.
  if (resetTime_ <= 0) return;
  timer_ = static_cast<float>(engine::Time::now());
  if (txt_timer_) txt_timer_->set_text(std::to_string(static_cast<int>(timer_)));
  time_ -= engine::Time::delta();
  if (time_ <= 0) {
    Use();
    time_ = resetTime_;
  }
}

void Mini_USettlement::Show(const SettlementSample& sample) {
  std::vector<Data> rows = Rows(sample);
  std::erase_if(rows, [](const Data& row) { return row.value <= 0 || row.isShow <= 0; });
  if (rows.empty()) {
    OnUnHasData.Invoke();
  } else {
    OnHasData.Invoke();
  }
  // A skill that is missing from later samples keeps its last row here. Rows are keyed by the
  // skill shown, so of two groups that show the same skill the later one stays.
  for (const Data& row : rows) recordData_[row.index] = row;

  std::size_t shown = 0;
  if (isShowOldRecordData_) {
    for (const auto& [index, row] : recordData_) Row(shown++).SetMessage(row);
  } else {
    for (const Data& row : rows) Row(shown++).SetMessage(row);
  }
  // The total covers the damage of dropped groups as well, so the rows on show may add up to less.
  if (txt_damage_) txt_damage_->set_text(std::to_string(sample.total));
}

// Grows the pool until it reaches `index`, and replaces a row whose object is gone. Needs `style_`
// as the template; without `group_` the copies go under the template's own parent.
Mini_USettlementStyle& Mini_USettlement::Row(std::size_t index) {
  while (pool_.size() <= index || !pool_[index]) {
    auto& row = engine::Clone(*style_, group_ ? group_.get() : style_->object().parent());
    if (pool_.size() <= index) {
      pool_.push_back(&row);
    } else {
      pool_[index] = &row;
    }
  }
  return *pool_[index];
}

// Show only switches rows on, so the rows of the other mode have to be hidden here; the next
// sample brings back those it fills.
void Mini_USettlement::ShowOldRecordData(bool show) {
  isShowOldRecordData_ = show;
  HideAll();
}

void Mini_USettlement::OnExit() { HideAll(); }

void Mini_USettlement::HideAll() {
  for (const auto& row : pool_) {
    if (row) row->SetActive(false);
  }
}

void Mini_UMainInside::Describe(engine::Type<Mini_UMainInside>& type) {
  type.Field("__settlements", &Mini_UMainInside::settlements_);
}

engine::Handle<Mini_UMainInside>& Mini_UMainInside::Instance() {
  return engine::Global<engine::Handle<Mini_UMainInside>>();
}

void Mini_UMainInside::OnCreate() { Instance() = this; }

// A request does not say which panel made it, so one panel's request refreshes them all.
void Mini_UMainInside::SetSettlement(const SettlementSample& sample) {
  for (const auto& settlement : settlements_) {
    if (settlement) settlement->Show(sample);
  }
}

}  // namespace Kestrova

/*
 * Draws a row of treasure boxes with a bar of the period's points, and collects a box when its
 * button is tapped. The controller keeps no data of its own: it reads the model handed to OnStart,
 * so Show draws nothing before that call and before the model has an answer. Show turns the
 * model's boxes into plain records for the view, whose buttons lead back to Collect. A granted
 * collect marks the box in that shared model, redraws the row and hands the rewards on.
 */
#include "screens/economy/activities/Mini_CActiveTreasureBox.h"

#include <algorithm>
#include <string>

#include "engine/core/Type.h"
#include "screens/economy/activities/Mini_CDailyActive.h"
#include "screens/economy/activities/RewardPopup.h"

namespace Kestrova {

void Mini_VActiveTreasureBox::Describe(engine::Type<Mini_VActiveTreasureBox>& type) {
  type.Field("type", &Mini_VActiveTreasureBox::type_)
      .Field("style", &Mini_VActiveTreasureBox::style_)
      .Field("group", &Mini_VActiveTreasureBox::group_)
      .Field("count", &Mini_VActiveTreasureBox::count_)
      .Field("time", &Mini_VActiveTreasureBox::time_)
      .Field("progressbar", &Mini_VActiveTreasureBox::progressbar_);
}

void Mini_VActiveTreasureBox::Show(const Data& data) {
  HideRows(pool_);
  // Seeds the pool with the placed rows in their order, so box i lands on placed row i. Later
  // calls find the pool filled and reuse it.
  if (pool_.empty()) {
    for (const auto& row : style_) pool_.emplace_back(row.get());
  }
  // The bar runs up to the last box; a period without boxes has nothing to measure against.
  const int last = data.data.empty() ? 0 : data.data.back().count;
  // The cast comes before the division: 30 points against a last box of 120 give 0.25, where
  // integer division would give 0.
  if (progressbar_)
    progressbar_->set_value(data.sum == 0 || last == 0 ? 0.0f
                                                       : static_cast<float>(data.sum) / static_cast<float>(last));
  count_.Invoke(std::to_string(data.sum));

  const Mini_ActiveStyle* first = style_.empty() ? nullptr : style_.front().get();
  for (std::size_t i = 0; i < data.data.size(); ++i) {
    if (!first && (i >= pool_.size() || !pool_[i])) return;
    Mini_ActiveStyle& row = PooledRow(pool_, i, *first, group_.get());
    row.Show({.count = data.data[i].count, .isCanCollect = data.data[i].type});
    row.SetEvent_BtnCollect(data.data[i].action);
  }
}

void Mini_CActiveTreasureBox::Describe(engine::Type<Mini_CActiveTreasureBox>& type) {
  type.Field("type", &Mini_CActiveTreasureBox::type_).Field("view", &Mini_CActiveTreasureBox::view_);
}

void Mini_CActiveTreasureBox::OnStart(Mini_MDailyActive& model) { model_ = &model; }

void Mini_CActiveTreasureBox::Show() {
  const IUserData::Actives* answer = model_ ? model_->GetActiveData() : nullptr;
  if (!answer || !view_) return;
  Mini_VActiveTreasureBox::Data boxes{.sum = answer->exp};
  for (const UserActive& box : answer->actives) {
    // The action copies the id, because `box` refers into the model's answer, which a later query
    // may replace before the tap comes.
    boxes.data.push_back(
        {.count = box.exp, .type = BoxState(box, answer->exp), .action = [this, id = box.id] { Collect(id); }});
  }
  view_->Show(boxes);
}

void Mini_CActiveTreasureBox::Collect(std::uint32_t activeID) {
  if (!model_) return;
  ShowLoading();
  StartTask(CallUserData([this, activeID](IUserData& service, std::uint32_t) {
    return service.CollectActive(model_->UserId(), activeID, model_->Type(),
                                 [this, activeID](const UserRewards& granted) {
                                   // A box the service refuses stays as the service has it.
                                   if (granted) OnCollected(activeID, *granted);
                                   // Runs for a refusal as well as for a grant, to match the
                                   // ShowLoading in Collect.
                                   HideLoading();
                                 });
  }));
}

void Mini_CActiveTreasureBox::OnCollected(std::uint32_t activeID, std::span<const UserReward> granted) {
  // The model is read afresh here, as a new answer may have replaced the boxes while the request
  // was under way.
  IUserData::Actives* answer = model_->GetActiveData();
  if (!answer) return;
  auto& boxes = answer->actives;
  const auto box = std::ranges::find(boxes, activeID, &UserActive::id);
  // The flag is set before Show, which works out each box's state from the box itself. The panel's
  // red point check reads the same model and sees the change too.
  if (box != boxes.end()) box->flag.Set(UserActive::Flag::Collected);
  Show();
  // The popup shows the box's first designed reward; the rest of what it gave reaches the purse and the caches.
  const std::vector<UserRewardData>* rewards =
      activeID == 0 || activeID > boxes.size() ? nullptr : &boxes[activeID - 1].rewards;
  ApplyActivityRewards(rewards && !rewards->empty() ? &rewards->front() : nullptr, granted);
}

}  // namespace Kestrova

/*
 * Shows the week's sign-in days and collects their rewards. OnStart makes the model, and OnUserID
 * fills it once the user is known and again after each level listing. Show turns each day into a
 * row whose button leads to Collect, and a grant comes back through OnCollected, which marks the
 * current day, redraws and passes on the rewards. OnUpdate derives the red point from the same
 * model.
 */
#include "screens/economy/activities/Mini_CSignIn.h"

#include "engine/core/Type.h"
#include "screens/economy/activities/RewardPopup.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

/// How many of a day's gift the row shows: a piece of gear or a hero counts its stage, not how many come.
int ShownCount(const UserRewardData& reward) {
  // A hero with a count of 3 is shown as 1, while a reward of another type with a count of 3 is
  // shown as 3.
  const bool isOne = reward.type == UserRewardType::Accessory || reward.type == UserRewardType::Role;
  return isOne ? 1 : reward.count;
}

}  // namespace

void Mini_VSignIn::Describe(engine::Type<Mini_VSignIn>& type) {
  type.Field("styles", &Mini_VSignIn::styles_).Field("group", &Mini_VSignIn::group_);
}

void Mini_VSignIn::Show(const std::vector<Data>& rows) {
  // Rows from an earlier, longer list would stay visible without this, as the loop touches only as
  // many rows as there are records.
  HideRows(pool_);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Picks the template by position: with seven rows, i = 6 gives 6 + 1 == 7 and so template 1,
    // and the six before it use template 0. A single row counts as the last.
    const std::size_t kind = i + 1 == rows.size() ? 1 : 0;
    const Mini_ActiveStyle* style = kind < styles_.size() ? styles_[kind].get() : nullptr;
    if (!style && (i >= pool_.size() || !pool_[i])) return;
    const Data& data = rows[i];
    Mini_ActiveStyle& row = PooledRow(pool_, i, *style, group_.get());
    row.Show({.icon = data.sprite,
              .count = data.count,
              .rarity = data.rarity,
              .tip = data.tip,
              .isCanCollect = data.isCanCollect});
    row.SetEvent_BtnCollect(data.onCollect);
  }
}

void Mini_CSignIn::Describe(engine::Type<Mini_CSignIn>& type) {
  type.Field("view", &Mini_CSignIn::view_)
      .Field("CanShowRedPoint", &Mini_CSignIn::CanShowRedPoint)
      .Field("CanNotShowRedPoint", &Mini_CSignIn::CanNotShowRedPoint);
}

// Checks the days at each update, so neither a new answer nor a collect has to raise the events
// itself. Nothing is raised before the first answer, when it is not known whether a reward waits.
void Mini_CSignIn::OnUpdate() {
  const IUserData::SignIn* week = model_ ? model_->GetSigninData() : nullptr;
  if (!week) return;
  bool isWaiting = false;
  for (std::size_t i = 0; i < week->actives.size(); ++i)
    isWaiting =
        isWaiting || SignInDayState(week->actives[i], i, week->day) == Mini_ActiveStyle::CollectType::canCollect;
  ShowRedPoint(isRedPointShown_, isWaiting, CanShowRedPoint, CanNotShowRedPoint);
}

void Mini_CSignIn::OnStart() {
  // Made before anything that can lead to OnUserID, which uses the model unchecked.
  model_ = std::make_unique<Mini_MSignIn>();
  // The view may outlive its controller.
  if (view_)
    view_->SetEvent_OnShow([self = engine::Handle<Mini_CSignIn>(this)] {
      if (self) self->Show();
    });
  StartTask(WaitForUserID([this](std::uint32_t id) { OnUserID(id); }));
  // The lobby counts the day's login when it lists the levels, so the week's logins and the day's tasks are asked
  // again after each listing; a lobby entered again past midnight would show yesterday's otherwise.
  levelsToken_ = LoginManager::onLevelLoaded().Add(this, [this](const IUserData::Levels&) {
    // Refreshes the model only; the rows are drawn from it at the next Show, while OnUpdate picks
    // the change up by itself.
    if (const std::optional<std::uint32_t> id = LoginManager::userID()) OnUserID(*id);
  });
}

// The listener captures `this` and must not outlast the object.
void Mini_CSignIn::OnDestroy() { LoginManager::onLevelLoaded().Remove(levelsToken_); }

// The user is stored first because the request reads it from the model. The answer replaces the
// whole week, including flags set locally by OnCollected.
void Mini_CSignIn::OnUserID(std::uint32_t id) {
  model_->set_UserId(id);
  StartTask(CallUserData([this](IUserData& service, std::uint32_t) {
    return service.QuerySignIn(model_->UserId(),
                               [this](IUserData::SignIn answer) { model_->SetSinginData(std::move(answer)); });
  }));
}

void Mini_CSignIn::Show() {
  const IUserData::SignIn* week = model_ ? model_->GetSigninData() : nullptr;
  if (!week || !view_) return;
  // May be null, in which case the rows are still drawn, without pictures.
  Mini_Database* database = Registered<Mini_Database>();
  using CollectType = Mini_ActiveStyle::CollectType;
  std::vector<Mini_VSignIn::Data> rows;
  for (std::size_t i = 0; i < week->actives.size(); ++i) {
    const UserActive& day = week->actives[i];
    const UserRewardData* first = day.rewards.empty() ? nullptr : &day.rewards.front();
    // The index counts from 0 but the week's day counts from 1, so the two are passed on as they
    // are and must not be compared directly.
    const CollectType state = SignInDayState(day, i, week->day);
    // A day without rewards still gets its row, with a count of 0, no name and no picture. The
    // action carries no day, as the service decides what a collect grants.
    rows.push_back({.tip = day.name,
                    .sprite = first && database ? database->GetItemSprite(first->name) : nullptr,
                    .name = first ? first->name : std::string(),
                    .count = first ? ShownCount(*first) : 0,
                    .isCanCollect = state,
                    .onCollect = [this] { Collect(); }});
  }
  view_->Show(rows);
}

void Mini_CSignIn::Collect() {
  if (!model_) return;
  // A refusal changes nothing: the model, the rows and the red point stay as they were.
  StartTask(CallUserData([this](IUserData& service, std::uint32_t) {
    return service.CollectSignIn(model_->UserId(), [this](const UserRewards& granted) {
      if (granted) OnCollected(*granted);
    });
  }));
}

void Mini_CSignIn::OnCollected(std::span<const UserReward> granted) {
  IUserData::SignIn* week = model_->GetSigninData();
  // Turns the day, counted from 1, into an index: day 3 of seven is index 2. Day 0, or day 8 of
  // seven, gives null; then no day is marked or redrawn, but the granted rewards are still
  // applied, with no reward to show.
  UserActive* today = week && week->day >= 1 && week->day <= static_cast<int>(week->actives.size())
                          ? &week->actives[week->day - 1]
                          : nullptr;
  if (today) {
    // Marked before Show, which derives the row's state from the day, and OnUpdate then sees that
    // this day no longer waits.
    today->flag.Set(UserActive::Flag::Collected);
    Show();
  }
  // Other days the service granted with today's are not shown, but reach the purse and the caches all the same.
  ApplyActivityRewards(today && !today->rewards.empty() ? &today->rewards.front() : nullptr, granted);
}

}  // namespace Kestrova

/*
 * Turns a draw from a reward pool into cards on the screen. RewardController passes a pool name to
 * the global RewardManager, whose Draw task hands it to IRewardData; the granted rewards come back
 * through a callback to Show, which looks them up in the database and makes the cards. OnCreate
 * sets the global handle, so the manager must exist before a controller applies anything.
 */
#include "level/hud/RewardManager.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "framework/NameHelper.h"
#include "framework/StyleUtility.h"
#include "level/hud/SkillStyle.h"

namespace Kestrova {

void RewardDatabase::Reward::Describe(engine::Type<Reward>& type) {
  type.Required("name", &Reward::name)
      .Field("title", &Reward::title)
      .Field("sprite", &Reward::sprite)
      .Field("rank", &Reward::rank);
}

void RewardDatabase::Describe(engine::Type<RewardDatabase>& type) { type.Field("_rewards", &RewardDatabase::_rewards); }

const RewardDatabase::Reward* RewardDatabase::Find(std::string_view name) const {
  // Searches from the back, so a later entry overrides an earlier one of the same name. The
  // pointer leads into _rewards and holds only while that vector stays unchanged.
  const auto found = std::ranges::find(_rewards.rbegin(), _rewards.rend(), name, &Reward::name);
  return found == _rewards.rend() ? nullptr : &*found;
}

void RewardStyle::Describe(engine::Type<RewardStyle>& type) {
  type.Field("isDestroyOnDisable", &RewardStyle::isDestroyOnDisable)
      .Field("onSprite", &RewardStyle::onSprite)
      .Field("onTitle", &RewardStyle::onTitle)
      .Field("onCount", &RewardStyle::onCount)
      .Field("ranks", &RewardStyle::ranks);
}

// Fills the card before switching it on. A rank beyond the list, such as 3 with three objects,
// leaves all of them off.
void RewardStyle::Show(const RewardDatabase::Reward& reward, int count) {
  onSprite.Invoke(reward.sprite);
  onTitle.Invoke(reward.title);
  onCount.Invoke(fmt::to_string(count));
  SkillStyle::SetActive(ranks, reward.rank);
  object().SetActive(true);
}

void RewardStyle::OnDisable() {
  // With the flag set, hiding the card is enough to remove it.
  if (isDestroyOnDisable) object().Destroy();
}

void RewardManager::Style::Describe(engine::Type<Style>& type) {
  type.Field("name", &Style::name).Required("value", &Style::value).Shorthand("value");
}

void RewardManager::Pool::Describe(engine::Type<Pool>& type) {
  type.Required("name", &Pool::name).Field("styles", &Pool::styles);
}

void RewardManager::Describe(engine::Type<RewardManager>& type) {
  type.Required("_database", &RewardManager::_database)
      .Field("_pools", &RewardManager::_pools)
      .Method("Apply", &RewardManager::Apply)
      .AfterLoad([](RewardManager& manager) { Nerq::NameHelper::RequireUnique(manager._pools); });
}

engine::Handle<RewardManager>& RewardManager::instance() { return engine::Global<engine::Handle<RewardManager>>(); }

void RewardManager::Apply(std::string poolName) {
  if (const auto& rewardData = IRewardData::instance()) StartTask(Draw(rewardData, std::move(poolName)));
}

// The service is held by value, so it lives until the draw is over even if the global instance
// changes.
engine::Task RewardManager::Draw(std::shared_ptr<IRewardData> rewardData, std::string poolName) {
  engine::Task draw = rewardData->ApplyReward(poolName, [this](const IRewardData::Rewards& rewards) { Show(rewards); });
  co_await std::move(draw);
}

void RewardManager::Show(const IRewardData::Rewards& rewards) {
  // An empty draw leaves before the pool is looked up, so it logs no error.
  if (rewards.values.empty()) return;
  const auto pool = std::ranges::find(_pools, rewards.poolName, &Pool::name);
  if (pool == _pools.end()) return engine::LogError("No cards are set for the reward pool \"{}\"", rewards.poolName);

  for (const IRewardData::Reward& granted : rewards.values) {
    const RewardDatabase::Reward* reward = _database->Find(granted.name);
    // A reward that the database does not know is passed over, and the rest still show.
    if (!reward) continue;
    // Three known rewards in a pool with two styles make six cards.
    for (const Style& style : pool->styles) Nerq::StyleUtility::Instantiate(style.value)->Show(*reward, granted.count);
  }
}

void RewardController::Describe(engine::Type<RewardController>& type) {
  type.Method("Apply", &RewardController::Apply);
}

}  // namespace Kestrova

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/scene/Behaviour.h"
#include "framework/Events.h"
#include "level/services/IRewardData.h"

namespace Kestrova {

/// What the player sees of the rewards that a level can grant.
class RewardDatabase final : public engine::Asset {
 public:
  struct Reward {
    static void Describe(engine::Type<Reward>& type);

    std::string name, title;
    std::shared_ptr<engine::Sprite> sprite;
    /// Into the `ranks` of a card.
    int rank = 0;
  };

  static void Describe(engine::Type<RewardDatabase>& type);

  /// The last of that name, or null.
  const Reward* Find(std::string_view name) const;

 private:
  std::vector<Reward> _rewards;
};

/// A card that shows one granted reward.
class RewardStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<RewardStyle>& type);

  void Show(const RewardDatabase::Reward& reward, int count);

  bool isDestroyOnDisable = false;
  Nerq::UI::SpriteEvent onSprite;
  Nerq::UI::StringEvent onTitle, onCount;
  std::vector<engine::Handle<engine::SceneObject>> ranks;

 private:
  void OnDisable() override;
};

/// The reward pop-up of a level: draws from a pool and shows cards for what was granted.
class RewardManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<RewardManager>& type);
  static engine::Handle<RewardManager>& instance();

  /// Does nothing without an IRewardData.
  void Apply(std::string poolName);

 private:
  struct Style {
    static void Describe(engine::Type<Style>& type);

    std::string name;
    engine::Handle<RewardStyle> value;
  };

  /// Each reward from the pool gets a card of every style.
  struct Pool {
    static void Describe(engine::Type<Pool>& type);

    std::string name;
    std::vector<Style> styles;
  };

  void OnCreate() override { instance() = this; }
  engine::Task Draw(std::shared_ptr<IRewardData> rewardData, std::string poolName);
  void Show(const IRewardData::Rewards& rewards);

  std::shared_ptr<RewardDatabase> _database;
  std::vector<Pool> _pools;
};

/// Lets a control anywhere in the scene start a draw.
class RewardController final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<RewardController>& type);

  void Apply(std::string poolName) { RewardManager::instance()->Apply(std::move(poolName)); }
};

}  // namespace Kestrova

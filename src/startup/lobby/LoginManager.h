#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/OrderedMap.h"
#include "playerdata/IUserData.h"
#include "startup/lobby/LevelStyle.h"

namespace Kestrova {

/// The lobby: it pays out the last run, shows gold, energy, levels and stages, and starts the selected one.
/// Its figures only mirror the player-data service's, so a screen that changes one there also sets it here.
class LoginManager final : public engine::Behaviour {
 public:
  /// An area of a level, which is loaded as one scene.
  struct Scene {
    static void Describe(engine::Type<Scene>& type);

    /// The archive to load, such as "Scenes/Level1.scene".
    std::string name;
    /// Its picture in the level's cell.
    engine::Handle<engine::SceneObject> prefab;
    /// Its stages, by their places in the level. They are numbered in this order.
    std::vector<unsigned> stageIndices;
  };

  /// How the level of that name in the player-data service is shown.
  struct Level {
    static void Describe(engine::Type<Level>& type);

    std::string name;
    std::string title;
    std::vector<Scene> scenes;
  };

  /// The icon of the reward of that name.
  struct Reward {
    static void Describe(engine::Type<Reward>& type);

    std::string name;
    std::shared_ptr<engine::Sprite> sprite;
  };

  /// The selected stage: its number within its scene, its level's title, and its id in the service.
  struct Stage {
    std::string name;
    std::string levelName;
    std::uint32_t id = 0;
  };

  static void Describe(engine::Type<LoginManager>& type);

  static engine::Handle<LoginManager>& instance();
  /// Absent until a lobby has first asked for the player. Screens wait for it.
  static std::optional<std::uint32_t> userID();
  /// Carries the pay of the last run, which the figures include by then; empty when there was none.
  static engine::Event<std::span<const UserRewardData>>& onAwake();
  static engine::Event<const IUserData::Levels&>& onLevelLoaded();
  static engine::Event<const Stage&>& onStageChanged();

  int gold() const { return gold_; }
  void set_gold(int gold);
  int energy() const { return energy_; }
  void set_energy(int energy);
  int energyMax() const { return energyMax_; }
  void set_energyMax(int energyMax);
  /// The price of what is selected, and whether the player can pay it.
  int selectedEnergy() const { return selectedEnergy_; }
  void set_selectedEnergy(int price);
  bool isEnergyActive() const { return isEnergyActive_; }
  void set_isEnergyActive(bool isActive);
  /// Which of the designed levels are shown.
  std::vector<int> levelIndices() const;

  /// Pays for the selected level and starts it anew, or continues the selected stage's saved run. Once a start has
  /// been granted, this lobby takes no other.
  void ApplyStart(bool isRestart);
  void CollectAndQueryLevels() { StartTask(CollectAndList()); }
  /// Ends one first-time presentation. After the last, the lists move on to the newest level and stage.
  void RefreshLevel();
  /// Selects the last stage that is in view and unlocked.
  void RefreshStages();

  /// Carries the gold as text.
  Nerq::UI::StringEvent& onGoldChanged() { return _onGold; }
  engine::Event<int> onEnergyChanged;

 private:
  struct LevelCell;
  using Cell = std::shared_ptr<LevelCell>;

  struct Selection {
    std::string levelName;
    std::string sceneName;
    std::uint32_t userLevelID = 0;
    std::uint32_t userStageID = 0;
    int stageIndex = 0;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  engine::Task Open();
  engine::Task CollectAndList();
  void ApplyEnergy(const User& user, const UserEnergy& stored);
  void IncreaseEnergy();
  void ApplyRewards(const UserRewards& granted);
  void AddPresentation() { sceneActiveDepth_ = std::max(sceneActiveDepth_ + 1, 1); }

  void Restart() { ApplyStart(true); }
  engine::Task Start(bool isRestart, Selection selection);

  void ApplyLevels(const IUserData::Levels& answer);
  void CreateLevelCell(int position, const UserLevel& level);
  int LevelToOpenAt() const;
  void ScrollTo(int index) const;

  void ToggleLevel(const Cell& cell, bool isOn);
  void DestroyStages();
  void CreateStageCell(const Cell& cell, int index);
  void CreateRewards(const StageStyle& style, std::span<const UserRewardData> rewards);
  /// The icon of the reward of that name, or null.
  std::shared_ptr<engine::Sprite> IconOf(std::string_view reward) const;
  void SelectStage(const LevelCell& cell, int index);
  void OfferScenes(const Cell& cell);
  void ShowScene(LevelCell& cell, int scene);

  float _startTime = 0.5f;
  float _stageStyleDestroyTime = 0;
  float _rewardStyleDestroyTime = 0;
  std::string _energyTimeFormat = R"(mm\'ss\'\')";
  engine::Event<> _onStageFailed, _onStart, _onHotEnable, _onHotDisable, _onEnergyEnable, _onEnergyDisable;
  Nerq::UI::StringEvent _onGold, _onEnergyMax, _onEnergy, _onEnergyTime;
  engine::Handle<Nerq::UI::Progressbar> _energy;
  engine::Handle<LevelStyle> _style;
  std::vector<Level> _levels;
  std::vector<Reward> _rewards;

  int gold_ = 0;
  int energy_ = 0;
  int energyMax_ = 0;
  int selectedEnergy_ = 0;
  bool isEnergyActive_ = true;
  /// Seconds for each point, and until the next. The first is 0 where energy does not come back by itself.
  float energyUnitTime_ = 0;
  float energyNextTime_ = 0;

  /// By their places in `_levels`.
  engine::OrderedMap<int, Cell> levelStyles_;
  std::vector<engine::Handle<StageStyle>> stageStyles_;
  std::vector<engine::Handle<StageRewardStyle>> rewardStyles_;
  Selection selection_;
  /// The first-time presentations still to end; meanwhile the lists stay where the player last played.
  /// It is -1 once a scene has been shown for the first time.
  int sceneActiveDepth_ = 0;
  bool isStart_ = false;
};

}  // namespace Kestrova

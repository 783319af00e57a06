#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "playerdata/IUserData.h"
#include "screens/collection/cards/MiniCardLevelDatabase.h"
#include "screens/collection/roles/RoleNeighbours.h"
#include "screens/services/popup/Mini_UnLockSkill.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {

class MiniCarLevelLoginManager;
class MiniCarLevelLoginStyle;
class MiniStateRewardV1SkillStyle;
class MiniStateRewardV1Style;
class IStoreMirrors;

/// The lobby's stage panel: the selected stage's reward rows, its saved run with the loadout it was played with, and
/// the energy prices of continuing that run or starting afresh. It also drives the first-time hints of the first
/// saved run and of the first collectable stage reward.
class MiniStateRewardV1Manager final : public engine::Behaviour, public IRoleStagePanel {
 public:
  using MiniStateSkillStyleType = MiniCardLevelDatabase::MiniStateSkillStyleType;

  /// What a skill of a saved run stands for: a card, a super weapon, the role or the package, by its design name.
  struct MiniSkillStyleData {
    std::string cardName;
    MiniStateSkillStyleType type = MiniStateSkillStyleType::None;
  };

  static void Describe(engine::Type<MiniStateRewardV1Manager>& type);

  /// Controls.
  void CollectRewards();
  /// Starts the saved run (false) or a fresh one (true) when the lobby holds the continue price.
  void ApplyStart(bool isRestart);
  void CheckExStyleFullInPlayButton();
  void CheckExStyleFullInContinueButton();
  void ClearSaveRedpoint();
  void CheckSetRedPointOpen();
  void AnalyticsStateReward(bool active);
  void AnalyticsStateContinue(bool active);

  /// A row was collected.
  void ClearRewardRePoint(std::uint32_t rewardId);
  /// The first-saved-run hint, once the role cache has its data.
  void FirstEventStartUpdate() override;
  void ShowCollectRewardItem(const std::vector<Mini_UnLockSkill::Skill>& entries);

  bool GetStateRewardCanCheck() const { return canStateRewardCheck; }
  const engine::OrderedMap<std::string, MiniSkillStyleData>& GetSkillStyleData() const { return skillStyleDataDic; }
  const std::string& GetContinueRoleSkillName() const { return continueRoleName; }
  std::shared_ptr<engine::Sprite> GetDataSprite(const std::string& name) const;
  void ShowLoading();
  void HideLoading();
  /// The shop of the scene's reference; null leaves the registry's to the reward chain.
  IStoreMirrors* StoreMirrors() const;

  engine::Handle<MiniStateRewardV1Style> rewardStyle;
  std::vector<engine::Handle<MiniStateRewardV1SkillStyle>> sixNormalWeapStyles, twoSupWeapStyles;
  engine::Handle<MiniStateRewardV1SkillStyle> packageStyle, charaStyle;
  engine::Handle<engine::ui::Text> saveTitle, LevelSaveTitle, keepStartCostEnergyText, restCostEnergyText;
  engine::Handle<MiniCardLevelDatabase> db;
  engine::Handle<MiniCarLevelLoginManager> cardManager;
  /// The shop, whose diamond and key mirrors the grants update.
  engine::Handle<engine::Behaviour> storeManager;
  engine::Handle<Mini_LockSkill> lockSkill;
  engine::Handle<engine::SceneObject> loading;
  /// The level titles on which the first-saved-run hint may start.
  std::vector<std::string> canActiveFirstSaveEventStageLevelTitle;
  engine::Event<> hasRewardEvent, noRewardEvent, collectReward, redpointRewardOpen, redpointRewardClose,
      repointSaveOpen, repointSaveClose, haveKeepStartEvent, noKeepStartEvent, hasEnageButtonChangeEvent,
      unHasEnageButtonChangeEvent, firstHasSaveEvent, firstRepointStateEvent, ExStyleSameSkillStyle,
      ExStyleDifenceSkillStyle, ExStyleFullEvent, ExStyleNoFullEvent, WeaponFullEvent, WeaponNoFullEvent;

  /// The rows shown, in reward order, and the hidden ones kept for the next stage.
  std::vector<engine::Handle<MiniStateRewardV1Style>> hasActiveStyles, unActiverStyles;
  engine::OrderedMap<std::string, MiniSkillStyleData> skillStyleDataDic;
  /// The rows that can be collected now.
  std::vector<std::uint32_t> rewardRepointList;
  LoginManager::Stage currentStageId;
  int keepStartNeedEngey = 0;
  /// The energy of a fresh run from the stage.
  int restartNeedEnergy_ = 0;
  std::vector<std::string> cahsSkills;
  std::string continueRoleName, currentPackageName;
  int currentNormalCount = 0, currentSupCount = 0;
  bool fistSaveEnvetActiveUpdate = false;
  /// False from the arrival of a stage answer until it has been handled.
  bool canStateRewardCheck = false;
  bool StateRewardLoginOpen = false, stateContinueOpen = false, hasAddEnergeChange = false;

  static constexpr char kSaveKey[] = "MiniSaveId";
  static constexpr char kFirstRewardKey[] = "MiniFirstRepoindState";
  static constexpr char kFirstSaveKey[] = "MiniFirstSave";

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  void OnStageChanged(const LoginManager::Stage& stage);
  void OnEnergyChanged(int energy);
  engine::Task WatchEnergy();
  engine::Task RedPointTutorial();

  void ApplyStage(const LoginManager::Stage& stage, const IUserData::Stage& answer);
  void ShowRows(const std::vector<UserStageReward>& rewards);
  void ShowSavedRun(const LoginManager::Stage& stage, const IUserData::StageCache& cache);
  void OnCollectedAll(const UserRewards& granted);

  /// The skill's table entry, when its display asset exists too.
  const MiniSkillStyleData* Known(const std::string& skillName) const;
  /// Whether the card at an equip position is the one a saved skill stands for: one of its own skills, or a level of
  /// one that the run reached, which the table gives the same card.
  bool IsCardOf(const MiniCarLevelLoginStyle& position, const std::string& skillName) const;
  /// Shows the skill's asset on a cell, its design name, and its equipped state.
  void Fill(MiniStateRewardV1SkillStyle& cell, const std::string& skillName, const MiniSkillStyleData& data);
  void FillCard(int index, const std::string& skillName, const MiniSkillStyleData& data);
  void FillRole(const std::string& skillName, const MiniSkillStyleData& data);
  /// The lock state of the equip position with that index.
  bool PositionLocked(int index) const;
  void FillFromCache(bool cardsAndRoleOnly);
  void CompleteCards();
  void ClearCardsFrom(int index);
  void ContinueUpdate();
  void NewContinue();
  bool AllPositionsEquipped() const;

  engine::ListenerToken stageToken_{}, energyToken_{};
};

}  // namespace Kestrova

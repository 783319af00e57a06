#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/IUserData.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/roles/RoleNeighbours.h"
#include "screens/services/CollectTaskData.h"
#include "screens/services/Mini_Guide.h"
#include "tests/support/TestEngine.h"

namespace Kestrova {

/// Everything the role cache told the screens around it, as text, in order.
struct PeerLog {
  std::vector<std::string> lines;
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class RoleMenu;

/// Stands in for every screen around the role cache: it writes what the cache tells them to the menu's `peers` and
/// answers from its own fields and the menu's talent bonuses.
class RoleNeighbours final : public engine::Behaviour,
                             public IRoleGuides,
                             public ICardTagSchools,
                             public IRoleTalents,
                             public IRoleStore,
                             public IRoleCards,
                             public IRoleStagePanel {
 public:
  static void Describe(engine::Type<RoleNeighbours>&) {}

  void SetGuide_UpGrade(bool isOn) override;
  void SetGuide_UpStage(bool isOn) override;
  void SetGuide_UnLockRole(bool isOn) override;
  void SetGuide_GetNew(bool isOn) override;

  const std::vector<std::string>& tagSchoolTargetName() const override { return tagNames; }
  const std::vector<int>& tagSchoolCountList() const override { return tagCounts; }
  std::optional<std::string> GetTagSchoolNameByIndex(int index) const override;
  void FirstTagSchoolUpdate() override {}
  void UpdateAlwFightingValue(bool isFirstUpdate) override;

  float GetTalentValue(UserAttributeType type) const override;
  bool GetCanCheckTalentTeach() const override { return isTalentsReady; }
  void FistTalentTeachOpen() override;
  bool GetStoreCanCheck() const override { return isStoreReady; }
  void FirstStoreUpdateEvent() override;
  bool GetCardCanCheck() const override { return isCardsReady; }
  void FirstActiveCardUpdateEvent() override;
  void FirstEventStartUpdate() override;

  /// Null once the menu is going, so that the scene's last callbacks write nowhere.
  RoleMenu* menu = nullptr;
  std::vector<std::string> tagNames;
  std::vector<int> tagCounts;
  bool isStoreReady = false, isCardsReady = false, isTalentsReady = false;

 private:
  void Note(std::string line);
};

/// A menu scene with the lobby, the registry, its services and the role cache, over the real player-data service
/// on a fresh store. One `RoleNeighbours` stands in for the role screen (unless the menu has its own), the tag schools
/// and the talents; `StandIn` puts it in place of further screens.
class RoleMenu {
 public:
  /// `tables` replaces some of the service's design tables; `database` fills the menu's design tables. Without
  /// `isAnalytics` the menu has no analytics service. `screen`, when given, adds objects to the menu, among them
  /// the role screen on an object named Screen, with the types that `standIns` registers.
  explicit RoleMenu(const std::string& tables = "", const std::string& database = "", bool isAnalytics = true,
                    const std::string& screen = "", engine::Engine::Registration standIns = nullptr);
  /// Silences the stand-in first: the scene's last callbacks come after the log is gone.
  ~RoleMenu();

  /// Lets the lobby log in and the cache load, and comes to rest.
  void Load();
  /// Runs frames until the service has answered everything asked so far.
  void Settle(int frames = 6) { device.Step(frames); }

  /// Grants through the service as a reward screen would, and answers the granted ids.
  std::vector<std::uint32_t> Grant(UserRewardType type, int count, const std::string& name);
  /// The service's own answer, to compare the cache with.
  IUserData::Roles Stored();

  std::uint32_t SlotId(const std::string& name) const { return roles().GetUSlot(name); }
  std::uint32_t AccessoryId(const std::string& name, int nth = 0) const;
  std::uint32_t RoleId(const std::string& name) const;
  bool isLoading() const;

  Mini_RoleManager& roles() const { return *roles_; }
  Mini_Guide& guide() const { return *guide_; }
  engine::SceneObject& menu() const { return *menu_; }
  RoleNeighbours& neighbours() const { return *neighbours_; }
  /// Registers the stand-in under that screen's type name.
  void StandIn(std::string_view screen);

  std::int64_t now = 1'930'305'600;
  test::TestEngine device;
  PeerLog peers;
  std::vector<CollectTaskData> quests;
  /// The analytics pages, as "begin NAME", "end NAME" and "action NAME".
  std::vector<std::string> pages;
  float talentHp = 0, talentAttack = 0, talentDefence = 0;

 private:
  Mini_RoleManager* roles_ = nullptr;
  Mini_Guide* guide_ = nullptr;
  engine::SceneObject* menu_ = nullptr;
  engine::Handle<RoleNeighbours> neighbours_;
};

}  // namespace Kestrova

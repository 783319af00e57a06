#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ecs/EntityTemplate.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/IUserData.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/services/MenuCalls.h"
#include "screens/services/Mini_Database.h"

namespace Kestrova {

/// The menu's copy of the player's roles, accessories, accessory slots and styles, items and loadout groups.
///
/// The player-data service is the authority. The copy is filled once by a chain of queries; after that the screens'
/// questions are answered from it, a command that the service accepts repeats its change here, and a grant queries
/// only the granted records. Every service task runs on the registry's task host, so it outlives a closed screen.
/// The service's own values win at the next start.
class Mini_RoleManager final : public engine::Behaviour, public ICardRoleSprites {
 public:
  struct SGroupData {
    std::uint32_t groupId = 0;
    /// The last role in cache order that holds the group; 0 when none does.
    std::uint32_t roleId = 0;
    /// Each accessory with a place in the group, once, in cache order.
    std::vector<std::uint32_t> accessoryIds;
  };

  /// One upgrade cost.
  struct SUpgrade {
    std::uint32_t accessoryId = 0;
    std::string itemName;
    int count = 0;
  };

  /// One up-stage check.
  struct SUpStage {
    std::uint32_t accessoryId = 0;
    std::string name;
    int count = 0;
    bool isTrue = false;
  };

  /// An accessory card with the cost and the values of its slot's next level.
  struct SAccessory {
    bool isNewGet = false;
    bool theSlotHasAccessory = false;
    /// The slot's level + 1.
    int level = 0;
    std::uint32_t slotId = 0;
    /// The number of levels of the style.
    int maxLevel = 0;
    /// Empty, with all the numbers 0, past the style's last level.
    std::string needItemName;
    int needItemCount = 0;
    int hasItemCount = 0;
    UserAttributeType attributeType{};
    /// What the slot's level gives it now, as a run counts it; its stage's modifiers come on top of the sums.
    float attributeValue = 0;
    /// What it would give after the slot's next level; 0 past the last level.
    float nextAttributeValue = 0;
    UserAccessory accessory;
    Mini_Database::RoleItem item;
    std::vector<UserAccessory::Stage> stages;
  };

  /// A role card.
  struct SRole {
    bool isNew = false;
    float attack = 0;
    float defence = 0;
    float hp = 0;
    UserRole role;
    /// Skill details, or skill names where the operation says so.
    std::vector<std::string> skillDetail;
    /// Tag-school indices.
    std::vector<int> entryIndexs;
  };

  /// A slot of the selected group, for the fighting value.
  struct SSlotData {
    std::uint32_t id = 0;
    /// -1 while the slot is empty.
    int stage = -1;
    int level = 0;
    std::vector<int> tagSchoolTargetIndexs;
    std::optional<std::string> slotName;
    /// The equipped accessory's.
    std::optional<std::string> name;
  };

  /// What one piece of the loadout gives a tag school.
  struct STagSchool {
    std::shared_ptr<engine::Sprite> sprite;
    int stage = 0;
    std::vector<int> entryIndexs;
  };

  enum class AccessoryType_Smithy { None, Self, UpStage, Mask };

  /// An accessory in the smithy's lists.
  struct SAccessory_Smithy {
    bool isCanStage = false;
    /// The slot named as the accessory is; 0 when none is.
    int slotId = 0;
    AccessoryType_Smithy type = AccessoryType_Smithy::None;
    UserAccessory accessory;
    std::vector<int> entryIndexs;
  };

  /// A merge that `UpStageFull` started: the accessory's name, the stage it reaches and its tag indices.
  struct SUpStageResult {
    std::string name;
    int stage = 0;
    std::vector<int> entryIndexs;

    bool operator==(const SUpStageResult&) const = default;
  };

  static void Describe(engine::Type<Mini_RoleManager>& type);

  // Loading and tasks.

  /// The first load, which the reward popup starts once the login rewards are shown. Content knows it as `OnStart`.
  void StartFirstLoad();
  /// Loads the whole copy again, then calls `complete` if given.
  void GetData(std::function<void()> complete = {});
  /// Takes in what was granted past the reward dispatch since the copy was made (by a run's goals, say): roles and
  /// accessories it does not hold yet, marked new as any grant is, and the items as the service counts them. When
  /// anything changed it then checks the red points and calls `complete`. Nothing happens before the first load.
  void CatchUp(std::function<void()> complete);
  /// Runs a task on the registry's task host.
  void RunCoroutine(engine::Task task);
  /// Waits, frame by frame, for the lobby's player id and hands it over.
  static engine::Task GetUserId(std::function<void(std::uint32_t)> complete) {
    return WaitForUserID(std::move(complete));
  }
  /// The start-up tutorial chain, again; the reward popup calls it when it closes.
  void SetStoreRewardV1();
  /// Fires the stage panel's first-time event once the load has started.
  void SetStateRewardV1Manager();

  // Grants, from the reward dispatch.

  void SetGainAccessory(std::vector<std::uint32_t> accessoryId);
  void SetGainRole(std::vector<std::uint32_t> roleId);
  void SetGainItem(std::vector<UserItem> items);

  /// The role screen has shown the new mark.
  void SetNewAccessoryGuide(std::uint32_t accessoryId);
  void SetNewRoleGuide(std::uint32_t roleId);

  // Lookups: copies from the cache, zeroed or false for an id that is not in it.

  UserRole GetRoleData(std::uint32_t roleId) const;
  UserAccessory GetAccessoryData(std::uint32_t accessoryId) const;
  UserAccessorySlot GetAccessorySlotData(std::uint32_t accessorySlotId) const;
  /// The first slot of the style.
  UserAccessorySlot GetAccessorySlotData4StyleId(std::uint32_t accessoryStyleId) const;
  UserAccessorySlot GetAccessorySlotData4Name(std::string_view name) const;
  UserAccessoryStyle GetAccessoryStyleData(std::uint32_t accessoryStyleId) const;
  UserItem GetItemData(std::uint32_t itemId) const;
  int GetUItemCount(std::string_view name) const;
  std::vector<UserItem> GetUItem() const { return items_; }
  std::uint32_t GetUSlot(std::string_view name) const;
  SGroupData GetGroupData(std::uint32_t groupId) const;
  bool GetSlotHasAccessory(std::uint32_t slotId, std::uint32_t groupId) const;
  bool CheckAccessoryEquip(std::uint32_t accessoryId, std::uint32_t groupId) const;
  bool ChectRoleEquip(std::uint32_t roleId, std::uint32_t groupId) const;
  std::uint32_t GetRoleId() const { return roleId_; }
  std::uint32_t GetUserId() const { return userId_; }
  std::uint32_t GetGroupId() const { return groupId_; }
  /// Makes the group current, and with it the role that holds it.
  void SetGroupId(std::uint32_t groupId);
  int GetTalentIndex() const { return 0; }

  /// Reorders the accessories by stage (0), slot level (1) or style (2); any other index keeps the order.
  /// `complete` is called in every case. Accessories that compare equal may change places.
  void Sort(int index, std::function<void()> complete = {});

  // Commands. Each shows the loading overlay and hides it when the service answers.

  /// Raises the slot one level. On success the cache pays the price and raises the slot.
  void UpGrade(std::uint32_t accessorySlotId, std::uint32_t accessoryId, std::uint32_t groupId,
               std::function<void(bool)> complete = {});
  /// Upgrades as many levels as the owned items pay for, at once; only the last upgrade reports. With nothing
  /// affordable no command starts and `complete` is never called.
  void UpGradeFull(std::uint32_t accessorySlotId, std::uint32_t accessoryId, std::uint32_t groupId,
                   std::function<void(bool)> complete = {});
  /// Merges the sources into the accessory. `complete` runs after the answer, whatever it is.
  void UpStage(std::uint32_t accessoryId, std::vector<std::uint32_t> sourceAccessoryIds,
               std::function<void()> complete = {});
  /// Starts every merge of three that the cache allows and reports them at once, before they are answered.
  void UpStageFull(std::function<void(std::vector<SUpStageResult>)> complete);
  void SetAccessory(std::uint32_t accessoryId, std::uint32_t groupId, std::uint32_t slotId, bool isEquip,
                    std::function<void(bool)> complete = {});
  void SetRole(std::uint32_t roleID, std::uint32_t groupID, std::function<void(bool)> complete = {});

  // View records.

  std::vector<SAccessory> GetURoleAccessoryData(std::uint32_t groupId) const;
  SAccessory GetURoleAccessoryData(std::string_view name) const;
  std::vector<SAccessory> GetUAccessoryData(std::uint32_t groupId) const;
  std::vector<SAccessory> GetUAccessoryData() const;
  /// The summed shares of the selected group's accessories, with their stages' modifiers applied.
  std::map<UserAttributeType, float> GetRoleAccessoryValue() const;
  static float GetTalentValue(UserAttributeType type);
  std::vector<SRole> GetUAllRoleData_UnLock() const;
  std::vector<SRole> GetUAllRolesData_Lock() const;
  SRole GetURoleData(std::uint32_t groupId) const;
  SRole GetURoleData(std::string_view name) const;
  /// Shares of attack, defence or health, added to one another as a run adds them.
  using Shares = std::map<UserAttributeType, float>;
  /// The selected group's role with these shares on top of her talents and gear: what the page would show after a
  /// level-up or a talent. Zeroed when no role holds the group.
  SRole GetURoleDataWith(const Shares& extra) const;
  /// What a share more of attack, defence or health would make of the page's figure, as "Health 105 → 110"; empty
  /// for any other attribute, a share of 0, or a group that no role holds.
  std::string GetGainText(UserAttributeType type, float share) const;
  std::vector<SAccessory_Smithy> GetUAccessoryData_Smithy_Stage1() const;
  std::vector<SAccessory_Smithy> GetUAccessoryData_Smithy_Stage2(std::uint32_t accessoryId) const;
  /// Absent until the roles have been answered.
  std::optional<std::vector<SSlotData>> GetSlotData() const;
  std::vector<STagSchool> GetTagSchool_Accessory(int tagSchoolId) const;
  STagSchool GetTagSchool_Role(int tagSchoolId) const;
  std::vector<std::string> GetRoleSkillNames() const;
  /// The skills of the equipped super weapons for a saved run, by slot kind; an entry is empty when not found.
  std::array<std::string, 3> GetAccessorySkillNames(std::string_view skillName) const;
  /// The icons of the tags of a design role or accessory; null for a tag without one.
  /// The card screens' small item cells ask it too.
  std::vector<std::shared_ptr<engine::Sprite>> GetAccessoryEntrySprite(const std::string& name) override;
  /// Whether a slot is still empty in the selected group.
  bool GetCheckEmptySlot() const;

  // Red points and checkpoints.

  bool CheckUpGrade(std::uint32_t groupId);
  bool CheckUpStage();
  void SetGuide_CanUpGrade(bool isOn);
  void SetGuide_CanUpStage(bool isOn);
  void SetGuide_GetNew();
  void SetGuide_UnlockRole(engine::Flags<IUserData::Roles::Flag> flag);
  static void SetCheckPoint_Show(const std::string& name);
  static void SetCheckPoint_Hide(const std::string& name);
  static void SetCheckPoint_Change(const std::string& name);

  /// Set once the roles have been answered, and once the first load has started; never cleared.
  bool isCanShowRole = false;
  bool isCloseSkill = false;
  /// The hero's attack before her talents and gear.
  float _attack = 10;
  /// The hero's battle template: her health before talents and gear is its hit points, so that the page shows what
  /// she enters a run with. Without one it is 200.
  std::shared_ptr<const engine::ecs::EntityTemplate> _hero;

  /// The cache as it stands, for reading.
  const std::vector<UserRole>& roles() const { return roles_; }
  const std::vector<UserAccessory>& accessorys() const { return accessorys_; }
  const std::vector<UserAccessorySlot>& accessorySlots() const { return accessorySlot_; }
  const std::vector<UserGroup>& groups() const { return groups_; }
  const std::map<std::string, std::vector<UserAccessory::Stage>, std::less<>>& stages() const { return stages_; }

 private:
  /// The style ids of the super weapons' slot kinds for a saved run.
  static constexpr std::uint32_t kFirstSkillStyle = 4, kSecondSkillStyle = 5, kThirdSkillStyle = 6;

  using Stages = std::vector<UserAccessory::Stage>;

  /// Runs one player-data call on the registry's task host, once the service and the player are there.
  void RunAsk(std::function<engine::Task(IUserData&, std::uint32_t)> call) {
    RunCoroutine(CallUserData(std::move(call)));
  }

  /// Her health before talents and gear.
  float BaseHealth() const;

  void TakeRoles(const IUserData::Roles& answer, std::function<void()> complete);
  void TakeGrants(const IUserData::Roles& answer, std::function<void()> complete);
  void QueryStagesOfAll();
  void CheckRedPoints();

  engine::Task SetStoreReward();
  engine::Task SetStateRewardV1ManagerCoroutine();

  const UserAccessorySlot* FirstSlotOfStyle(std::uint32_t styleId) const;
  const UserAccessoryStyle* FindStyle(std::uint32_t styleId) const;
  UserAccessory* FindAccessory(std::uint32_t accessoryId);
  const Stages* StagesOf(std::string_view name) const;
  int SlotLevelOf(const UserAccessory& accessory) const;

  void UpGradeSuccess(std::uint32_t accessoryId, std::uint32_t groupId);
  void UpStageSuccess(std::uint32_t accessoryId, const UserAccessory::Stage& stage,
                      const std::vector<std::uint32_t>& sourceAccessoryIds);
  void SetAccessorySuccess(std::uint32_t accessoryId, std::uint32_t groupId, std::uint32_t slotId);
  void SetRoleSuccess(std::uint32_t roleId, std::uint32_t groupId);
  static void RecountFightingValue();

  /// What an accessory gives on a slot of that level, as a run counts it: its own value on a slot of level 0, and the
  /// slot's n-th level row from level n on (the last row past the table).
  float ValueAt(const UserAccessory& accessory, int slotLevel) const;
  /// The modifiers of its stage's row, as a run takes them: stage n has the n-th row, stage 0 the kind's own.
  const UserAccessory::Property& StageModifiers(const UserAccessory& accessory) const;
  SAccessory MakeAccessory(const UserAccessory& accessory, const UserAccessorySlot& slot) const;
  /// The stats of an owned role with the talents, the selected group's accessories and the extra shares.
  void ApplyRoleStats(SRole& role, const Shares& extra = {}) const;
  SRole LockedRole(const std::string& name, bool isDetail) const;
  SAccessory_Smithy MakeSmithy(const UserAccessory& accessory) const;
  static Mini_Database* Database();

  std::vector<UserRole> roles_;
  std::vector<UserAccessory> accessorys_;
  std::vector<UserAccessorySlot> accessorySlot_;
  std::vector<UserAccessoryStyle> acceessoryStyle_;
  std::vector<UserItem> items_;
  std::vector<UserGroup> groups_;
  std::map<std::string, Stages, std::less<>> stages_;
  std::set<std::uint32_t> newAccessory_;
  std::set<std::uint32_t> newRole_;
  std::uint32_t userId_ = 0;
  std::uint32_t roleId_ = 0;
  std::uint32_t groupId_ = 0;
};

}  // namespace Kestrova

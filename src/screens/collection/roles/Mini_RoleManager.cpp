/*
 * Keeps the menu's cached copy of what the user owns: roles, accessories, slots, items, groups and
 * styles. The first load replaces the cache whole, while catch-ups and grants add to it or merge
 * into it. Answers arrive later through callbacks, which hold a handle to the manager and do
 * nothing once it is gone. Changes to accessories or items are followed by a new check of the red
 * points, and the lookups read the cache alone without asking the service.
 */
#include "screens/collection/roles/Mini_RoleManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "screens/collection/roles/RoleHelpers.h"
#include "screens/collection/roles/RoleNeighbours.h"
#include "screens/services/Mini_Coroutine.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

using roles::Contains;

// Returns a copy, so the result stays valid when the cache changes. A miss gives a
// default-constructed record, not an error, and callers have to recognise it.
template <class Record>
Record FirstWithId(const std::vector<Record>& records, std::uint32_t id) {
  const auto found = std::ranges::find(records, id, &Record::id);
  return found == records.end() ? Record() : *found;
}

// True for a place in any slot of the group.
bool HasPlaceIn(const UserAccessory& accessory, std::uint32_t groupId) {
  return std::ranges::any_of(accessory.groups,
                             [&](const UserAccessory::Group& place) { return place.groupID == groupId; });
}

/// A granted record replaces the cached one of its id, so that a second grant of something owned, which the service
/// answers with the same record, is not listed twice. A record without an id is appended.
template <class Record>
void PutById(std::vector<Record>& cache, const Record& record) {
  const auto cached = record.id == 0 ? cache.end() : std::ranges::find(cache, record.id, &Record::id);
  if (cached == cache.end()) {
    cache.push_back(record);
  } else {
    *cached = record;
  }
}

}  // namespace

// Some registered names differ from the methods behind them: `OnStart` runs `StartFirstLoad`.
void Mini_RoleManager::Describe(engine::Type<Mini_RoleManager>& type) {
  type.Field("isCanShowRole", &Mini_RoleManager::isCanShowRole)
      .Field("isCloseSkill", &Mini_RoleManager::isCloseSkill)
      .Field("_attack", &Mini_RoleManager::_attack)
      .Field("_hero", &Mini_RoleManager::_hero)
      .Method("OnStart", &Mini_RoleManager::StartFirstLoad)
      .Method("SetStoreRewardV1", &Mini_RoleManager::SetStoreRewardV1)
      .Method("SetStateRewardV1Manager", &Mini_RoleManager::SetStateRewardV1Manager)
      .Method("SetNewAccessoryGuide", &Mini_RoleManager::SetNewAccessoryGuide)
      .Method("SetNewRoleGuide", &Mini_RoleManager::SetNewRoleGuide)
      .Method("SetGroupId", &Mini_RoleManager::SetGroupId);
}

// Loading and tasks.

void Mini_RoleManager::StartFirstLoad() {
  // The load brings everything the user owns, so nothing marked as new before it may carry over.
  newAccessory_.clear();
  newRole_.clear();
  GetData();
  StartTask(SetStoreReward());
  // Releases `SetStateRewardV1ManagerCoroutine`, which waits for this flag.
  isCloseSkill = true;
}

// The task normally runs on the menu's shared host. Without one it runs on this object instead, so
// the request is still made.
void Mini_RoleManager::RunCoroutine(engine::Task task) {
  if (Mini_Coroutine* host = Registered<Mini_Coroutine>()) {
    host->Run(std::move(task));
  } else {
    engine::LogError("Mini_RoleManager: the menu has no task host; the task runs on the role cache");
    StartTask(std::move(task));
  }
}

Mini_Database* Mini_RoleManager::Database() { return Registered<Mini_Database>(); }

void Mini_RoleManager::GetData(std::function<void()> complete) {
  // The callbacks can outlive this object, so they capture a handle and test it rather than
  // capture `this`.
  const engine::Handle<Mini_RoleManager> self(this);
  RunCoroutine(GetUserId([self](std::uint32_t id) {
    if (self) self->userId_ = id;
  }));
  RunAsk([self, complete](IUserData& data, std::uint32_t id) {
    return data.QueryRoles(id, [self, complete](const IUserData::Roles& answer) {
      if (self) self->TakeRoles(answer, complete);
    });
  });
}

void Mini_RoleManager::CatchUp(std::function<void()> complete) {
  // Before the first load there is nothing to catch up on: the load brings everything.
  if (!isCanShowRole) return;
  const engine::Handle<Mini_RoleManager> self(this);
  RunAsk([self, complete](IUserData& data, std::uint32_t id) {
    return data.QueryRoles(id, [self, complete](const IUserData::Roles& answer) {
      // Unlike the first load, this answer is merged, so records already in the cache are not
      // overwritten.
      if (self) self->TakeGrants(answer, complete);
    });
  });
}

// The answers come in the order of the calls, so a command answered before this has its change in the answer as
// well, and one answered after it repeats its change on what is taken here.
void Mini_RoleManager::TakeGrants(const IUserData::Roles& answer, std::function<void()> complete) {
  bool isAnyNew = false;
  for (const UserAccessory& accessory : answer.accessories) {
    // Only ids not yet cached are taken. With 1 and 2 cached and 2 and 3 in the answer, 3 is
    // appended and marked new, 2 keeps its cached state, and 1 stays although the answer lacks it.
    if (FindAccessory(accessory.id)) continue;
    accessorys_.push_back(accessory);
    newAccessory_.insert(accessory.id);
    isAnyNew = true;
  }
  for (const UserRole& role : answer.roles) {
    if (std::ranges::find(roles_, role.id, &UserRole::id) != roles_.end()) continue;
    roles_.push_back(role);
    newRole_.insert(role.id);
    isAnyNew = true;
  }
  // Compared before the items are replaced on the next line; afterwards the two would always be
  // equal.
  const bool isChanged = isAnyNew || items_ != answer.items;
  items_ = answer.items;
  if (isAnyNew) {
    QueryStagesOfAll();
    SetGuide_GetNew();
  }
  // With nothing new and the same items, `complete` is not called, so callers must not wait for
  // it.
  if (!isChanged) return;
  CheckRedPoints();
  if (complete) complete();
}

void Mini_RoleManager::TakeRoles(const IUserData::Roles& answer, std::function<void()> complete) {
  roles_ = answer.roles;
  accessorys_ = answer.accessories;
  accessorySlot_ = answer.accessorySlots;
  items_ = answer.items;
  groups_ = answer.groups;
  acceessoryStyle_ = answer.accessoryStyles;
  // Needs the new `roles_`, because it looks up the role of the selected group in them.
  SetGroupId(answer.selectedGroupID);

  QueryStagesOfAll();

  SetGuide_UnlockRole(answer.flag);
  CheckUpGrade(groupId_);
  CheckUpStage();
  if (complete) complete();
}

// Changes the cached selection only and sends nothing to the service.
void Mini_RoleManager::SetGroupId(std::uint32_t groupId) {
  groupId_ = groupId;
  roleId_ = 0;
  for (const UserRole& role : roles_) {
    // There is no early exit, so if several roles list the group the last one wins, as in
    // `GetGroupData`. If none does, the id stays 0.
    if (Contains(role.groupIDs, groupId_)) roleId_ = role.id;
  }
}

// Sends one request per accessory, so its cost grows with the inventory.
void Mini_RoleManager::QueryStagesOfAll() {
  const engine::Handle<Mini_RoleManager> self(this);
  for (const UserAccessory& accessory : accessorys_) {
    // The id and name are copied into the callback because `accessorys_` may be reordered or
    // reallocated before the answer comes.
    RunAsk([self, accessoryId = accessory.id, name = accessory.name](IUserData& data, std::uint32_t id) {
      return data.QueryAccessoryStages(id, accessoryId, [self, name](const Stages& stages) {
        // Keyed by name, not id: accessories of the same name share one entry, and the latest
        // answer replaces it.
        if (self) self->stages_[name] = stages;
      });
    });
  }
}

void Mini_RoleManager::CheckRedPoints() {
  CheckUpGrade(groupId_);
  CheckUpStage();
}

void Mini_RoleManager::SetStoreRewardV1() { StartTask(SetStoreReward()); }

void Mini_RoleManager::SetStateRewardV1Manager() { StartTask(SetStateRewardV1ManagerCoroutine()); }

engine::Task Mini_RoleManager::SetStoreReward() {
  // The screens are looked up every frame: one may come or go while the chain waits, and a missing one is not ready.
  const auto isReady = [] {
    const IRoleStore* store = FindNeighbour<IRoleStore>();
    const IRoleCards* cards = FindNeighbour<IRoleCards>();
    const IRoleTalents* talents = FindNeighbour<IRoleTalents>();
    return store && store->GetStoreCanCheck() && cards && cards->GetCardCanCheck() && talents &&
           talents->GetCanCheckTalentTeach();
  };
  // If everything is ready at once, the calls below run without waiting a frame.
  bool isAllReady = isReady();
  while (!isAllReady) {
    isAllReady = isReady();
    co_await engine::NextFrame();
  }
  // Looked up and tested again, since a frame may have passed since the check and a screen may
  // have gone in the meantime.
  if (IRoleStore* store = FindNeighbour<IRoleStore>()) store->FirstStoreUpdateEvent();
  if (IRoleCards* cards = FindNeighbour<IRoleCards>()) cards->FirstActiveCardUpdateEvent();
  if (IRoleTalents* talents = FindNeighbour<IRoleTalents>()) talents->FistTalentTeachOpen();
}

// Waits for `StartFirstLoad` to set the flag; if it is already set, no frame is waited.
engine::Task Mini_RoleManager::SetStateRewardV1ManagerCoroutine() {
  while (!isCloseSkill) co_await engine::NextFrame();
  if (IRoleStagePanel* panel = FindNeighbour<IRoleStagePanel>()) panel->FirstEventStartUpdate();
}

// Grants.

void Mini_RoleManager::SetGainAccessory(std::vector<std::uint32_t> accessoryId) {
  if (accessoryId.empty()) return;
  const engine::Handle<Mini_RoleManager> self(this);
  for (const std::uint32_t granted : accessoryId) {
    // Marked as new at once, before the record arrives, so for a while an id can be in this set
    // without being in the cache.
    newAccessory_.insert(granted);
    RunAsk([self, granted](IUserData& data, std::uint32_t id) {
      return data.QueryAccessory(id, granted, [self](const UserAccessory& accessory) {
        if (!self) return;
        // Put into the cache as it stands then, so that a command answered meanwhile is not undone.
        PutById(self->accessorys_, accessory);
        // Stages come by a separate request, so those of the new accessory are not known yet when
        // the red points are checked on the next line.
        self->QueryStagesOfAll();
        self->CheckRedPoints();
      });
    });
  }
  // Runs once for the whole grant and does not wait for the answers.
  SetGuide_GetNew();
}

// Works like `SetGainAccessory`, but a role has no stages to ask for and its arrival does not
// recheck the red points.
void Mini_RoleManager::SetGainRole(std::vector<std::uint32_t> roleId) {
  if (roleId.empty()) return;
  const engine::Handle<Mini_RoleManager> self(this);
  for (const std::uint32_t granted : roleId) {
    newRole_.insert(granted);
    RunAsk([self, granted](IUserData& data, std::uint32_t id) {
      return data.QueryRole(id, granted, [self](const UserRole& role) {
        if (self) PutById(self->roles_, role);
      });
    });
  }
  SetGuide_GetNew();
}

// The counts are amounts to add, not new totals, and they are applied to the cache without asking
// the service.
void Mini_RoleManager::SetGainItem(std::vector<UserItem> items) {
  if (items.empty()) return;
  std::vector<UserItem> merged = items_;
  for (const UserItem& granted : items) {
    const auto cached = std::ranges::find(merged, granted.id, &UserItem::id);
    if (cached != merged.end()) {
      // The search covers entries merged earlier in this loop, so repeated ids add up: 5 cached
      // with grants of 2 and 3 gives 10, and an uncached id granted as 2 and 3 ends as one entry
      // of 5.
      cached->count += granted.count;
    } else {
      merged.push_back(granted);
    }
  }
  items_ = std::move(merged);
  CheckRedPoints();
}

void Mini_RoleManager::SetNewAccessoryGuide(std::uint32_t accessoryId) { newAccessory_.erase(accessoryId); }

void Mini_RoleManager::SetNewRoleGuide(std::uint32_t roleId) { newRole_.erase(roleId); }

// Lookups.

UserRole Mini_RoleManager::GetRoleData(std::uint32_t roleId) const { return FirstWithId(roles_, roleId); }

UserAccessory Mini_RoleManager::GetAccessoryData(std::uint32_t accessoryId) const {
  return FirstWithId(accessorys_, accessoryId);
}

UserAccessorySlot Mini_RoleManager::GetAccessorySlotData(std::uint32_t accessorySlotId) const {
  return FirstWithId(accessorySlot_, accessorySlotId);
}

// Several slots may share a style; the first in cache order is returned, the same one that
// `SlotLevelOf` reads.
UserAccessorySlot Mini_RoleManager::GetAccessorySlotData4StyleId(std::uint32_t accessoryStyleId) const {
  const UserAccessorySlot* slot = FirstSlotOfStyle(accessoryStyleId);
  return slot ? *slot : UserAccessorySlot();
}

UserAccessorySlot Mini_RoleManager::GetAccessorySlotData4Name(std::string_view name) const {
  const auto found = std::ranges::find(accessorySlot_, name, &UserAccessorySlot::name);
  return found == accessorySlot_.end() ? UserAccessorySlot() : *found;
}

UserAccessoryStyle Mini_RoleManager::GetAccessoryStyleData(std::uint32_t accessoryStyleId) const {
  return FirstWithId(acceessoryStyle_, accessoryStyleId);
}

UserItem Mini_RoleManager::GetItemData(std::uint32_t itemId) const { return FirstWithId(items_, itemId); }

// An item that is not owned counts as 0.
int Mini_RoleManager::GetUItemCount(std::string_view name) const {
  const auto found = std::ranges::find(items_, name, &UserItem::name);
  return found == items_.end() ? 0 : found->count;
}

// For an unknown name this is the id of a default-constructed slot.
std::uint32_t Mini_RoleManager::GetUSlot(std::string_view name) const { return GetAccessorySlotData4Name(name).id; }

// Put together on each call from the places that roles and accessories record, so it cannot drift
// from them. An unknown group gives its id with no accessories.
Mini_RoleManager::SGroupData Mini_RoleManager::GetGroupData(std::uint32_t groupId) const {
  SGroupData group{.groupId = groupId};
  for (const UserRole& role : roles_) {
    if (Contains(role.groupIDs, groupId)) group.roleId = role.id;
  }
  for (const UserAccessory& accessory : accessorys_) {
    if (HasPlaceIn(accessory, groupId)) group.accessoryIds.push_back(accessory.id);
  }
  return group;
}

bool Mini_RoleManager::GetSlotHasAccessory(std::uint32_t slotId, std::uint32_t groupId) const {
  // Group and slot must match in the same place: an accessory in this slot of another group does
  // not count.
  const UserAccessory::Group place{groupId, slotId};
  return std::ranges::any_of(accessorys_,
                             [&](const UserAccessory& accessory) { return Contains(accessory.groups, place); });
}

bool Mini_RoleManager::CheckAccessoryEquip(std::uint32_t accessoryId, std::uint32_t groupId) const {
  const auto found = std::ranges::find(accessorys_, accessoryId, &UserAccessory::id);
  return found != accessorys_.end() && HasPlaceIn(*found, groupId);
}

bool Mini_RoleManager::ChectRoleEquip(std::uint32_t roleId, std::uint32_t groupId) const {
  const auto found = std::ranges::find(roles_, roleId, &UserRole::id);
  return found != roles_.end() && Contains(found->groupIDs, groupId);
}

// The pointer leads into the vector, so it must not be kept across a change to the cache. The same
// holds for `FindStyle` and `FindAccessory`.
const UserAccessorySlot* Mini_RoleManager::FirstSlotOfStyle(std::uint32_t styleId) const {
  const auto found = std::ranges::find(accessorySlot_, styleId, &UserAccessorySlot::styleID);
  return found == accessorySlot_.end() ? nullptr : &*found;
}

const UserAccessoryStyle* Mini_RoleManager::FindStyle(std::uint32_t styleId) const {
  const auto found = std::ranges::find(acceessoryStyle_, styleId, &UserAccessoryStyle::id);
  return found == acceessoryStyle_.end() ? nullptr : &*found;
}

UserAccessory* Mini_RoleManager::FindAccessory(std::uint32_t accessoryId) {
  const auto found = std::ranges::find(accessorys_, accessoryId, &UserAccessory::id);
  return found == accessorys_.end() ? nullptr : &*found;
}

// Null means that no answer for this name has arrived yet, which is normal shortly after a load or
// a grant.
const Mini_RoleManager::Stages* Mini_RoleManager::StagesOf(std::string_view name) const {
  const auto found = stages_.find(name);
  return found == stages_.end() ? nullptr : &found->second;
}

// The level belongs to the slot, not the accessory, so all accessories of one style share it.
// Without such a slot it is 0.
int Mini_RoleManager::SlotLevelOf(const UserAccessory& accessory) const {
  const UserAccessorySlot* slot = FirstSlotOfStyle(accessory.styleID);
  return slot ? slot->level : 0;
}

// Sorting.

void Mini_RoleManager::Sort(int index, std::function<void()> complete) {
  // Each order is a list of keys; a key answers a negative, zero or positive comparison.
  using Key = int (*)(const Mini_RoleManager&, const UserAccessory&, const UserAccessory&);
  const Key stageDown = [](const Mini_RoleManager&, const UserAccessory& a, const UserAccessory& b) {
    // Higher stages come first: for stages 3 and 1 the result is 1 - 3 = -2, which puts `a` ahead.
    return b.stage - a.stage;
  };
  const Key styleUp = [](const Mini_RoleManager&, const UserAccessory& a, const UserAccessory& b) {
    // Compared rather than subtracted, because style ids are unsigned and a difference could wrap.
    return a.styleID < b.styleID ? -1 : a.styleID > b.styleID ? 1 : 0;
  };
  const Key levelDown = [](const Mini_RoleManager& self, const UserAccessory& a, const UserAccessory& b) {
    return self.SlotLevelOf(b) - self.SlotLevelOf(a);
  };
  // Starts as null keys, so an unknown index leaves the first one null and the order of the cache
  // untouched.
  std::array<Key, 3> keys{};
  switch (index) {
    case 0:
      keys = {stageDown, styleUp, levelDown};
      break;
    case 1:
      keys = {levelDown, styleUp, stageDown};
      break;
    case 2:
      keys = {styleUp, stageDown, levelDown};
      break;
    default:
      break;
  }
  if (keys[0]) {
    // Reorders the cache itself, so later lookups that walk it see the new order. The sort is not
    // stable: accessories equal in all three keys may change places.
    std::ranges::sort(accessorys_, [&](const UserAccessory& a, const UserAccessory& b) {
      for (const Key key : keys) {
        // The first key that tells the two apart decides; later keys only break ties. If all are
        // equal the answer is false, as a strict ordering requires.
        if (const int order = key(*this, a, b); order != 0) return order < 0;
      }
      return false;
    });
  }
  // Runs for an unknown index too.
  if (complete) complete();
}

}  // namespace Kestrova

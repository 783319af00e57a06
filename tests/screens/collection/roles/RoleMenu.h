#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "playerdata/IUserData.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/roles/RolePeers.h"
#include "screens/services/CollectTaskData.h"
#include "screens/services/Mini_Guide.h"
#include "tests/support/TestEngine.h"

namespace Kestrova {

/// Everything the role cache told the screens around it, as text, in order.
struct PeerLog {
  std::vector<std::string> lines;
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

/// A menu scene with the lobby, the registry, its services and the role cache, over the real player-data service
/// on a fresh store. The screens around the cache are stood in for by `RolePeers` entries that write to `peers`.
class RoleMenu {
 public:
  /// `tables` replaces some of the service's design tables; `database` fills the menu's design tables. Without
  /// `isAnalytics` the menu has no analytics service. `screen`, when given, adds objects to the menu, among them
  /// the role screen on an object named Screen, with the types that `standIns` registers.
  explicit RoleMenu(const std::string& tables = "", const std::string& database = "", bool isAnalytics = true,
                    const std::string& screen = "", engine::Engine::Registration standIns = nullptr);
  /// Empties the peer entries first: the scene's last callbacks come after the log is gone.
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
};

}  // namespace Kestrova

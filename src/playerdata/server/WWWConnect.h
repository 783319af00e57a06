#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "playerdata/IUserData.h"
#include "playerdata/server/WWWBase.h"

namespace Kestrova {

class ReplyReader;

/// A client for nine role and accessory operations of a player-data server. It stands beside the service on the
/// device, and the game does not use it. A request that fails is logged and reports nothing.
/// Its A key sends a test query, so keep it out of the game's scenes.
class WWWConnect final : public WWWBase {
 public:
  /// Logs the number that the server answers.
  engine::Task Connect();
  engine::Task QueryRoles(std::uint32_t userID, Callback<IUserData::Roles> onComplete);
  engine::Task QueryRole(std::uint32_t userID, std::uint32_t roleID, Callback<UserRole> onComplete);
  engine::Task SetRole(std::uint32_t userID, std::uint32_t roleID, std::uint32_t groupID, Callback<bool> onComplete);
  engine::Task QueryAccessory(std::uint32_t userID, std::uint32_t accessoryID, Callback<UserAccessory> onComplete);
  engine::Task SetAccessory(std::uint32_t userID, std::uint32_t accessoryID, std::uint32_t groupID,
                            std::uint32_t slotID, Callback<bool> onComplete);
  engine::Task UpgradeAccessory(std::uint32_t userID, std::uint32_t accessorySlotID, Callback<bool> onComplete);

  /// The protocol gives the replies to these three no meaning, so they never report. The first logs its number.
  engine::Task SetRoleGroup(std::uint32_t userID, std::uint32_t groupID, Callback<bool> onComplete);
  engine::Task QueryAccessoryStages(std::uint32_t userID, std::uint32_t accessoryID,
                                    Callback<std::vector<UserAccessory::Stage>> onComplete);
  engine::Task UprankAccessory(std::uint32_t userID, std::uint32_t destinationAccessoryID,
                               std::vector<std::uint32_t> sourceAccessoryIDs,
                               Callback<std::optional<UserAccessory::Stage>> onComplete);

 private:
  enum Function {
    FUNCTION_QUERYROLES = 1,
    FUNCTION_QUERYROLE = 2,
    FUNCTION_SETROLEGROUP = 3,
    FUNCTION_SETROLE = 4,
    FUNCTION_QUERYACCESSORY = 5,
    FUNCTION_QUERYACCESSORYSTAGES = 6,
    FUNCTION_SETACCESSORY = 7,
    FUNCTION_UPGRADEACCESSORY = 8,
    FUNCTION_UPRANKACCESSORY = 9,
  };
  using Fields = std::vector<std::pair<std::string, std::uint32_t>>;

  void OnUpdate() override;
  engine::Task Post(Function function, Fields fields, std::function<void(ReplyReader&)> onReply);
};

}  // namespace Kestrova

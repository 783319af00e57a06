#pragma once

#include <optional>
#include <string>

#include "playerdata/Operation.h"

namespace Kestrova {

/// The account operations of the login flow.
class IGameUserData {
 public:
  enum class UserStatus { Error = 0, Ok = 2, New = 3 };

  /// Answers `New` until a player id is stored. It does not create one.
  virtual engine::Task Check(std::string channel, std::string channelUser, Callback<UserStatus> onComplete) = 0;
  /// Never reports: an account on the device has nothing to bind to.
  virtual engine::Task Bind(int userID, std::string channelUser, std::string channel,
                            Callback<std::optional<bool>> onComplete) = 0;
  /// Never reports.
  virtual engine::Task Unbind(std::string channel, std::string channelUser,
                              Callback<std::optional<bool>> onComplete) = 0;
  /// Runs a task on the service's own object.
  virtual engine::TaskHandle StartCoroutine(engine::Task task) = 0;

 protected:
  ~IGameUserData() = default;
};

}  // namespace Kestrova

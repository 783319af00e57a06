#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// A channel's proof of login. It is a secret: never log or store one.
struct IGameChannelToken {
  virtual ~IGameChannelToken() = default;
};

/// The token of the channels that have nothing to prove.
struct GameChannelToken final : IGameChannelToken {};

/// Who the player is, by the word of a channel.
struct ChannelIdentity {
  /// This device as a user of the named channel.
  static ChannelIdentity OfDevice(std::string channelName);

  int userType = 0;
  std::string channelName;
  /// Absent when the login failed.
  std::optional<std::string> channelUser;
  std::string channelUsername;
  std::shared_ptr<const IGameChannelToken> token;
};

/// Speaks for one platform's account service. This base knows the player by the device, under its object's name.
class GameChannel : public engine::Behaviour {
 public:
  using LoginCallback = std::function<void(ChannelIdentity)>;

  static void Describe(engine::Type<GameChannel>& type);
  /// The one channel of a build that offers no choice.
  static engine::Handle<GameChannel>& singleton();

  virtual std::string language() const;
  virtual bool CanSwitchUser() const { return false; }
  virtual void SwitchUser() {}
  /// Both callbacks may be kept and called at any later time.
  virtual void RequestUserInfo(LoginCallback onLogin, std::function<void()> onLogout);
  /// The login through this channel has succeeded.
  virtual void Activate(const std::string& /*channelUser*/, const std::string& /*channelUsername*/) {}

  /// Raised at creation: whether the player may pick this channel, which is so while there is no singleton.
  engine::Event<bool> onActive;

 protected:
  void OnCreate() override { onActive.Invoke(!singleton()); }
  virtual std::string channelName() const { return name(); }
};

/// Becomes the build's one channel, under the configured name.
class GameChannelSingleton : public GameChannel {
 protected:
  void OnCreate() override;
  std::string channelName() const override;
};

/// Once the configuration is ready, leaves only the children named by its "ChannelAPI" switched on.
class GameChannelSelector final : public engine::Behaviour {
 private:
  void OnStart() override { StartTask(SelectWhenReady()); }
  engine::Task SelectWhenReady();
};

}  // namespace Kestrova

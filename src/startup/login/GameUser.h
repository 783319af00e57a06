#pragma once

#include <vector>

#include "playerdata/IGameUserData.h"
#include "startup/login/GameChannel.h"

namespace Kestrova {

/// Logs the player in: picks a channel, asks it who the player is, and checks that with the account service.
class GameUser : public engine::Behaviour {
 public:
  /// The identity answered last, which lasts for the whole run.
  struct Shared : ChannelIdentity {
    using Completion = Callback<std::optional<bool>>;

    /// Tie a player id to this identity, and undo that. Both are empty while there is no channel user.
    std::function<void(int userID, Completion)> _bind;
    std::function<void(Completion)> _unbind;
    /// The account turned out to be new.
    engine::Event<> onActivated;
    /// A channel has answered, with or without a user.
    engine::Event<bool> _onloginStatusChanged;
  };

  static void Describe(engine::Type<GameUser>& type);
  static Shared& shared();

  /// Takes the build's one channel, else the one used last, else asks through `onChannel`; without channels, the
  /// device. It may be called again at any time.
  void Login();
  /// Goes on with one of `channels`. False, and no channel, for an index outside them.
  bool set_channelIndex(int index);
  /// Lets the current channel switch to another user.
  void Switch();

  /// That of the login in progress or done; absent for the device.
  engine::Handle<GameChannel> channel() const { return channel_; }

  engine::Event<bool> onCanSwitch;
  engine::Event<> onSingleton, onChannel, onFail, onWaiting, onLogin;
  std::vector<engine::Handle<GameChannel>> channels;

 protected:
  /// Without one, every identity is accepted.
  virtual engine::Handle<IGameUserData> userData() const = 0;

 private:
  static void OnIdentity(engine::Handle<GameUser> user, ChannelIdentity identity);

  void AskChannel();
  void CheckAccount();
  void OnCheck(IGameUserData::UserStatus status);
  void Succeed();
  void Fail();

  engine::Handle<GameChannel> channel_;
};

}  // namespace Kestrova

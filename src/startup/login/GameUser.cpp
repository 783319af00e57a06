#include "startup/login/GameUser.h"

#include "engine/core/Lists.h"
#include "engine/core/Type.h"
#include "engine/storage/Preferences.h"
#include "framework/NameHelper.h"

namespace Kestrova {
namespace {

constexpr char NAME_SPACE_CHANNEL[] = "ClientChannel";

void OfferBinding(GameUser::Shared& shared, engine::Handle<IGameUserData> service) {
  using Completion = GameUser::Shared::Completion;
  shared._bind = [&shared, service](int userID, const Completion& onComplete) {
    if (!service) return Report(onComplete, false);
    service->StartCoroutine(service->Bind(userID, shared.channelUser.value(), shared.channelName, onComplete));
  };
  shared._unbind = [&shared, service](const Completion& onComplete) {
    if (!service) return Report(onComplete, false);
    service->StartCoroutine(service->Unbind(shared.channelName, shared.channelUser.value(), onComplete));
  };
}

}  // namespace

void GameUser::Describe(engine::Type<GameUser>& type) {
  type.Field("onCanSwitch", &GameUser::onCanSwitch)
      .Field("onSingleton", &GameUser::onSingleton)
      .Field("onChannel", &GameUser::onChannel)
      .Field("onFail", &GameUser::onFail)
      .Field("onWaiting", &GameUser::onWaiting)
      .Field("onLogin", &GameUser::onLogin)
      .Field("channels", &GameUser::channels)
      .Method("Login", &GameUser::Login)
      .Method("channelIndex", &GameUser::set_channelIndex)
      .Method("Switch", &GameUser::Switch);
}

GameUser::Shared& GameUser::shared() { return engine::Global<Shared>(); }

void GameUser::Login() {
  channel_ = GameChannel::singleton();
  if (channel_) {
    onSingleton.Invoke();
    AskChannel();
  } else if (channels.empty()) {
    OnIdentity(this, ChannelIdentity::OfDevice("Device"));
  } else {
    const std::string last = engine::Get<engine::Preferences>().GetString(NAME_SPACE_CHANNEL);
    if (last.empty() || !set_channelIndex(Nerq::NameHelper::IndexOf(channels, last))) onChannel.Invoke();
  }
}

bool GameUser::set_channelIndex(int index) {
  channel_ = engine::IsIndexOf(index, channels) ? channels[index] : nullptr;
  if (!channel_) return false;
  AskChannel();
  return true;
}

void GameUser::Switch() {
  if (channel_) channel_->SwitchUser();
}

void GameUser::AskChannel() {
  const engine::Handle self(this);
  channel_->RequestUserInfo(std::bind_front(OnIdentity, self), [self] {
    if (self) self->Login();
  });
}

void GameUser::OnIdentity(engine::Handle<GameUser> user, ChannelIdentity identity) {
  Shared& player = shared();
  static_cast<ChannelIdentity&>(player) = std::move(identity);
  player._bind = nullptr;
  player._unbind = nullptr;
  player._onloginStatusChanged.Invoke(player.channelUser.has_value());
  if (user) user->CheckAccount();
}

void GameUser::CheckAccount() {
  Shared& player = shared();
  if (!player.channelUser) return Fail();

  const engine::Handle<IGameUserData> service = userData();
  OfferBinding(player, service);
  if (!service) return Succeed();
  onWaiting.Invoke();
  StartTask(service->Check(player.channelName, *player.channelUser, std::bind_front(&GameUser::OnCheck, this)));
}

void GameUser::OnCheck(IGameUserData::UserStatus status) {
  using enum IGameUserData::UserStatus;
  if (status != Ok && status != New) return Fail();
  if (status == New) shared().onActivated.Invoke();
  Succeed();
}

void GameUser::Succeed() {
  if (const engine::Handle<GameChannel> used = channel_) {
    engine::Get<engine::Preferences>().SetString(NAME_SPACE_CHANNEL, used->name());
    used->Activate(shared().channelUser.value_or(""), shared().channelUsername);
    onCanSwitch.Invoke(used->CanSwitchUser());
  }
  onLogin.Invoke();
}

void GameUser::Fail() {
  channel_ = nullptr;
  onFail.Invoke();
}

}  // namespace Kestrova

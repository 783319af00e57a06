#include "startup/login/GameChannel.h"

#include "engine/core/Type.h"
#include "engine/host/Host.h"
#include "startup/configuration/GameConstantManager.h"
#include "startup/configuration/GameLanguage.h"

namespace Kestrova {

ChannelIdentity ChannelIdentity::OfDevice(std::string channelName) {
  return {.channelName = std::move(channelName),
          .channelUser = engine::Get<engine::Host>().deviceId,
          .token = std::make_shared<GameChannelToken>()};
}

void GameChannel::Describe(engine::Type<GameChannel>& type) { type.Field("onActive", &GameChannel::onActive); }

engine::Handle<GameChannel>& GameChannel::singleton() { return engine::Global<engine::Handle<GameChannel>>(); }

std::string GameChannel::language() const { return GameLanguage::overrideLanguage(); }

void GameChannel::RequestUserInfo(LoginCallback onLogin, std::function<void()>) {
  if (onLogin) onLogin(ChannelIdentity::OfDevice(channelName()));
}

void GameChannelSingleton::OnCreate() {
  singleton() = this;
  GameChannel::OnCreate();
}

std::string GameChannelSingleton::channelName() const {
  return GameConstantManager::Get(GameConstantManager::KEY_CHANNEL).value_or("");
}

engine::Task GameChannelSelector::SelectWhenReady() {
  co_await engine::Until(GameConstantManager::isInit);
  const auto selected = GameConstantManager::Get(GameConstantManager::KEY_CHANNEL_API);
  for (int i = 0; i < object().childCount(); ++i) object().child(i).SetActive(object().child(i).name() == selected);
}

}  // namespace Kestrova

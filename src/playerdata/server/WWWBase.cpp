/*
 * Supplies a component's `url`: if it is empty at creation, OnStart starts ReadURL, and tasks
 * awaiting WaitingForURL resume once ReadURL clears the flag they share.
 */
#include "playerdata/server/WWWBase.h"

#include "engine/core/Type.h"
#include "startup/configuration/GameConstantManager.h"

namespace Kestrova {

void WWWBase::Describe(engine::Type<WWWBase>& type) { type.Field("url", &WWWBase::url); }

engine::Task WWWBase::WaitingForURL() const {
  co_await engine::Until([this] { return !isWaitingForURL_; });
}

void WWWBase::OnStart() {
  if (isWaitingForURL_) StartTask(ReadURL());
}

engine::Task WWWBase::ReadURL() {
  co_await engine::Until(GameConstantManager::isInit);
  url = GameConstantManager::Get(type().name).value_or("");
  // Cleared last, since waiting tasks read `url` once this is false.
  isWaitingForURL_ = false;
}

}  // namespace Kestrova

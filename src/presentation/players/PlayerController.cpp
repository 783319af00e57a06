/*
 * Turns what happens to the hero into calls on the HUD, the analytics, PlayerEvents and the clock.
 * Falls arrive through Play, and hit points and rage through the AttributeEventReceiver; both
 * falls and returns end in SetStatus, which acts only when the hero passes between alive and dead.
 * All heroes share one list, so that a newly enabled one can release a stop that another still
 * holds.
 */
#include "presentation/players/PlayerController.h"

#include "engine/animation/Animator.h"
#include "level/hud/LevelManager.h"
#include "level/services/IAnalytics.h"
#include "presentation/FindBelow.h"
#include "presentation/events/AttributeEventReceiver.h"
#include "presentation/input/IVibration.h"
#include "presentation/input/JoystickAnimatorController.h"
#include "presentation/players/PlayerEvents.h"
#include "presentation/players/PlayerMarkers.h"

namespace Kestrova {
namespace {

/// The heroes' objects, pooled ones included. After a restart, the fallen one may still be around beside the new.
std::vector<PlayerController*>& Heroes() { return engine::Global<std::vector<PlayerController*>>(); }

}  // namespace

void PlayerController::Describe(engine::Type<PlayerController>& type) {
  type.Field("_respawnTime", &PlayerController::_respawnTime)
      .Method("Play", &PlayerController::Play)
      .AfterLoad(&PlayerController::animator);
}

void PlayerController::Play(engine::Handle<AnimatorParameters> parameters) {
  if (parameters->IsNamed("Hit")) OnHit();
  if (parameters->IsNamed("Die")) Fall(Status::Dead);
  if (parameters->IsNamed("Respawn")) Fall(Status::Respawn);
  parameters->Apply(animator());
}

void PlayerController::OnCreate() {
  Heroes().push_back(this);
  attributeEventReceiver_ = object().GetInChildren<AttributeEventReceiver>();
  // Without a receiver the hero still falls through Play, but no change of hit points can bring it
  // back; only OnEnable does.
  if (!attributeEventReceiver_) return;

  // Analytics is looked up once here, so the maximum is reported only if it exists by now. The
  // other handlers look it up on each call.
  if (IAnalyticsEx* analytics = IAnalyticsEx::Find()) {
    attributeEventReceiver_->onHPMaxChanged.Add(IAnalytics::instance().object(),
                                                [analytics](int value) { analytics->SetPlayerHPMax(value); });
  }
  attributeEventReceiver_->onHPChanged.Add(this, &PlayerController::OnHPChanged);
  attributeEventReceiver_->onRageChanged.Add(this, &PlayerController::OnRageChanged);
}

void PlayerController::OnEnable() {
  // The new run need not get the object whose fall stopped the clock.
  for (PlayerController* hero : Heroes()) hero->freeze_.Release();
  SetStatus(Status::Alive);
  PlayerEvents::set_isActive(true);
}

void PlayerController::OnUpdate() { JoystickAnimatorController::Update(animator()); }

void PlayerController::OnLateUpdate() {
  if (auto* marker = PlayerPosition::instance().get()) marker->transform().set_position(transform().position());
  if (auto* marker = PlayerRotation::instance().get()) marker->transform().set_rotation(transform().rotation());
}

void PlayerController::OnDisable() {
  // Putting away a living hero stops nothing, nor does putting away a fallen one while another
  // hero is enabled.
  if (!isDead() || std::ranges::any_of(Heroes(), &PlayerController::isActiveAndEnabled)) return;
  freeze_.Hold(0);
  PlayerEvents::set_isActive(false);
}

// The list holds plain pointers, so an object must leave it before it is gone.
void PlayerController::OnDestroy() { std::erase(Heroes(), this); }

void PlayerController::OnHit() {
  if (LevelManager* hud = LevelManager::instance().get()) hud->dataFlag.Set(ILevelData::Flag::HasBeenDamaged);
  VibrateUtility::Apply(VibrationType::Peek);
}

void PlayerController::Fall(Status status) {
  if (attributeEventReceiver_) attributeEventReceiver_->Die();
  SetStatus(status);
}

void PlayerController::OnHPChanged(int value) {
  if (IAnalyticsEx* analytics = IAnalyticsEx::Find()) analytics->SetPlayerHP(value);
  // Zero does not make the hero fall; that takes "Die" or "Respawn". Any value above zero ends
  // either state.
  if (value > 0) SetStatus(Status::Alive);
}

void PlayerController::OnRageChanged(int value) {
  if (LevelManager* hud = LevelManager::instance().get()) hud->rage = value;
}

void PlayerController::SetStatus(Status value) {
  const bool wasDead = isDead();
  status_ = value;
  // Dead followed by Respawn is no change here: the new status is stored, but no clock is stopped
  // and no event is raised.
  if (isDead() == wasDead) return;

  IAnalyticsEx* analytics = IAnalyticsEx::Find();
  if (!isDead()) {
    freeze_.Release();
    if (analytics) analytics->EnablePlayer();
    return;
  }
  if (value == Status::Respawn) {
    freeze_.HoldFor(0, _respawnTime);
    PlayerEvents::Respawn();
    if (analytics) analytics->RespawnPlayer();
  }
  // Both kinds of fall get here, so for a revival the analytics hears RespawnPlayer first and then
  // DisablePlayer.
  if (analytics) analytics->DisablePlayer();
}

engine::Animator& PlayerController::animator() { return FindBelow(*this, animator_); }

}  // namespace Kestrova

#pragma once

#include "engine/scene/MessageReceiver.h"
#include "presentation/TimeScaleHold.h"
#include "presentation/events/AnimatorParameters.h"

namespace Kestrova {

class AttributeEventReceiver;

/// The hero's scene object. It tells the HUD, the analytics and PlayerEvents what happens to the hero, and moves the
/// player markers. When a dead hero's object is put away, the clock stops until another hero appears: the game is over.
class PlayerController final : public engine::MessageReceiver {
 public:
  /// A hero that is about to revive counts as dead.
  enum class Status { Alive = 0, Dead = 1, Respawn = 3 };

  static void Describe(engine::Type<PlayerController>& type);

  /// Answers to "Hit", "Die" and "Respawn", and plays any parameters on the animator.
  void Play(engine::Handle<AnimatorParameters> parameters);

  /// The real seconds for which a revival stops the clock. The hit points return only once it runs again.
  float _respawnTime = 1;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnHit();
  void Fall(Status status);
  void OnHPChanged(int value);
  void OnRageChanged(int value);
  void SetStatus(Status value);
  bool isDead() const { return status_ != Status::Alive; }
  engine::Animator& animator();

  Status status_ = Status::Alive;
  TimeScaleHold freeze_;
  engine::Handle<AttributeEventReceiver> attributeEventReceiver_;
  engine::Handle<engine::Animator> animator_;
};

}  // namespace Kestrova

#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Holds the place of the HUD's gold counter, to which coins fly: each frame it puts the coins' target entity where
/// the main camera sees the counter, `_distance` ahead of it, so they reach the counter on any screen.
class MiniGoldMoveInstance final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniGoldMoveInstance>& type);

  /// The first one created, until it is destroyed.
  static engine::Handle<MiniGoldMoveInstance>& instance();

  glm::vec3 GetTargetPosition() const;
  bool GetRectChange() const { return rectChange; }
  void SetRectChange(bool value) { rectChange = value; }
  /// Asks for the gold of every coin still on its way to be counted at once, as when a victory stops the clock
  /// before they arrive. The coins fly on, and bring nothing more.
  void CollectFlyingGold() { collectFlyingGold = true; }

  engine::Handle<engine::SceneObject> targetPosition;
  bool rectChange = false;
  float _distance = 30;
  /// Set by CollectFlyingGold until the coins' system has counted their gold.
  bool collectFlyingGold = false;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
};

}  // namespace Kestrova

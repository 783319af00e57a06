#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Holds the place of the HUD's gold counter, to which coins fly.
class MiniGoldMoveInstance final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniGoldMoveInstance>& type);

  /// The first one created, until it is destroyed.
  static engine::Handle<MiniGoldMoveInstance>& instance();

  glm::vec3 GetTargetPosition() const;
  bool GetRectChange() const { return rectChange; }
  void SetRectChange(bool value) { rectChange = value; }

  engine::Handle<engine::SceneObject> targetPosition;
  bool rectChange = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Kestrova

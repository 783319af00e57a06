#pragma once

#include "engine/core/Engine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Renderer;
}

namespace Kestrova {

/// Is moved to the hero every frame. The one enabled last counts.
class PlayerPosition final : public engine::Behaviour {
 public:
  static engine::Handle<PlayerPosition>& instance() { return engine::Global<engine::Handle<PlayerPosition>>(); }

 private:
  void OnEnable() override { instance() = this; }
};

/// Is turned as the hero is every frame. The one enabled last counts.
class PlayerRotation final : public engine::Behaviour {
 public:
  static engine::Handle<PlayerRotation>& instance() { return engine::Global<engine::Handle<PlayerRotation>>(); }

 private:
  void OnEnable() override { instance() = this; }
};

/// Marks the centre that a PlayerCircle goes round. The one enabled first counts, until it is disabled.
class PlayerLookAt final : public engine::Behaviour {
 public:
  static engine::Handle<PlayerLookAt>& instance() { return engine::Global<engine::Handle<PlayerLookAt>>(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Stays on the hero's side of the PlayerLookAt, and faces it.
class PlayerCircle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<PlayerCircle>& type);

  float radius = 0;

 private:
  void OnLateUpdate() override;
};

/// Stretches along the ground to the hero, with a picture that repeats every metre and scrolls.
class PlayerArrow final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<PlayerArrow>& type);

  glm::vec2 _offsetSpeed{0, 2};

 private:
  void OnLateUpdate() override;
  engine::Renderer& renderer();

  engine::Handle<engine::Renderer> renderer_;
};

}  // namespace Kestrova

#pragma once

#include "engine/render/Camera.h"

namespace Kestrova {

/// Makes its object's camera the one that the battle is steered and aimed by. The newest one wins.
class MainGameObjectCamera final : public engine::Behaviour {
 public:
  static inline engine::Handle<engine::Camera> Instance;

 private:
  void OnCreate() override { Instance = object().Get<engine::Camera>(); }
};

}  // namespace Kestrova

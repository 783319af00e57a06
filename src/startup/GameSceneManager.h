#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Tells its scene when it is being visited for the first time ever, and leads back to the lobby.
class GameSceneManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<GameSceneManager>& type);

  void LoadToDefault();

 private:
  void OnStart() override;

  engine::Event<> _onNew;
  std::string _defaultSceneName = "Scenes/Login.scene";
};

}  // namespace Kestrova

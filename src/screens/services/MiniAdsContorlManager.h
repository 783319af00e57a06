#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Keeps the ad buttons that screens hand it, and hides them all at once. Its operations are bound in the scene.
class MiniAdsContorlManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniAdsContorlManager>& type);
  /// The first one created, while it lives.
  static engine::Handle<MiniAdsContorlManager>& instance();

  /// Adds an ad button, even one already listed.
  void AddAdsButtonObj(engine::SceneObject* object);
  /// Deactivates every listed button.
  void ActiveAdsCardShow();

  std::vector<engine::Handle<engine::SceneObject>> adsObjCardActive;

 private:
  void OnCreate() override;
};

}  // namespace Kestrova

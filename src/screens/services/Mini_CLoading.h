#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// The overlay that blocks the menu while a changing player-data command runs. Screens show it just before the
/// command and hide it in its callback, whatever the answer.
class Mini_CLoading final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Mini_CLoading>& type);

  /// No count is kept: one `Hide` ends any number of `Show`s.
  void Show();
  void Hide();

  engine::Handle<engine::SceneObject> loading_;
};

/// The registry's overlay around a changing command, if the menu has one; hide it in the command's callback,
/// whatever the answer.
void ShowLoading();
void HideLoading();

}  // namespace Kestrova

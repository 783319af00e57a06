#pragma once

#include <array>

#include "engine/scene/MessageReceiver.h"
#include "presentation/events/Parameters.h"

namespace engine::ui {
class Text;
}

namespace Kestrova {

/// Shows a number as a row of digit objects that face the main camera. They have to remove themselves.
class NumberEventReceiver final : public engine::MessageReceiver {
 public:
  static void Describe(engine::Type<NumberEventReceiver>& type);

  /// Shows parameter 0 without its sign, unless it is 0.
  void SetNumber(engine::Handle<Parameters> parameters);

  /// From one digit to the next, in the camera's axes.
  glm::vec3 _viewOffset{2, 0, 0};
  std::array<engine::Handle<engine::SceneObject>, 10> _prefabs;
};

/// Writes a hit's change of hit points into the text below it.
class TMPEventReceiver final : public engine::MessageReceiver {
 public:
  static void Describe(engine::Type<TMPEventReceiver>& type);

  void InvokeToSetText(engine::Handle<Parameters> parameters);

 private:
  engine::ui::Text& text();

  engine::Handle<engine::ui::Text> text_;
};

}  // namespace Kestrova

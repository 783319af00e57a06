#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Icons that jump out of one fixed source, spin a while and glide to one fixed target, started by a control.
class Mini_UFlyUI final : public engine::Behaviour {
 public:
  /// Where one icon starts and lands.
  struct Data {
    int id = 0;
    glm::vec2 source{0};
    glm::vec2 target{0};
  };

  static void Describe(engine::Type<Mini_UFlyUI>& type);

  void Show() { StartTask(Run()); }

  engine::Handle<engine::SceneObject> source_, target_, style_;
  /// Seconds of the jump, the spin and the glide.
  float time1_ = 0.3f, time2_ = 0.2f, time3_ = 0.5f;
  /// How high the jump arcs, for how far below the source an icon lands.
  float jumpVertical_ = 1;
  /// The box around the source that icons jump to.
  float minRandomVertical_ = 0, maxRandomVertical_ = 0, minRandomHorizontal_ = 0, maxRandomHorizontal_ = 0;
  /// Degrees a second about the vertical.
  float angle_ = 0;
  /// Icons a run: from the first up to but not including the second.
  int minCount_ = 1, maxCount_ = 2;

 private:
  engine::Task Run();
  void Spin(engine::SceneObject& icon) const;

  std::vector<engine::Handle<engine::SceneObject>> pool_;
};

}  // namespace Kestrova

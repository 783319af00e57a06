#pragma once

#include "framework/ui/progress/Progressbar.h"

namespace Nerq::UI {

/// Drives the anchors of its own rectangle. It always eases, so without a `maxSpeed` only `Reset` moves it.
class RectProgressbar final : public EasedProgressbar {
 public:
  enum class Layout { LeftToRight, RightToLeft, UpToDown, DownToUp };

  static void Describe(engine::Type<RectProgressbar>& type);

  /// Whether it grows from a fixed edge. If not, it slides in at full size from outside its parent.
  bool isClamp = true;
  Layout layout = Layout::LeftToRight;
  float maxSpeed = 0;

 private:
  void OnUpdate() override;
};

}  // namespace Nerq::UI

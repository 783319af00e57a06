#pragma once

#include <span>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Kestrova {

/// The canvas adapter of the mini-game edition. It checks its set-up and adapts nothing by itself: the methods that
/// content can bind are empty, and the `MIniGPOrApkManager` of every screen keeps them clear of notches.
class RiRazCanvasAdapterManager final : public engine::Behaviour {
 public:
  using Containers = std::span<const engine::Handle<ui::RectTransform>>;

  static void Describe(engine::Type<RiRazCanvasAdapterManager>& type);

  static bool IsMiniGameEnvironment() { return true; }
  /// Takes shares of the reference height off the top and the bottom of the containers, and off that height itself.
  static void ApplySafeArea(ui::CanvasScaler& scaler, Containers containers, float topOffset, float bottomOffset);
  static void CanvasChange(ui::CanvasScaler&, Containers) {}

  bool GetInitFinish() const { return InitFinish; }
  void ApplyInitialSafeArea() {}

  /// Left out, it is the one on this object.
  engine::Handle<ui::Canvas> canvas;
  std::vector<engine::Handle<ui::RectTransform>> m_SafeAreaContainers;
  engine::Handle<ui::CanvasScaler> canvasScaler;
  bool InitFinish = false;

 private:
  void OnStart() override;
};

}  // namespace Kestrova

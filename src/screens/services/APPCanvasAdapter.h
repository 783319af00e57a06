#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/host/Screen.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Kestrova {

/// Fits container rectangles to the screen's safe area, by their anchors. It acts only when the safe area, the size
/// or the orientation has changed since it last looked, so a fresh one always acts once.
class APPCanvasAdapter {
 public:
  using Containers = std::span<const engine::Handle<engine::ui::RectTransform>>;
  /// Safe areas for previews in the editor: fractions of the screen, for portrait and for landscape.
  using Simulated = std::array<engine::Rect, 2>;

  enum class SimDevice { None, Notch, NotchLarge, DeepNotch_LSL, DeepNotch_LSR };

  /// The device that the editor pretends to be; real builds ignore it.
  static SimDevice& Sim();

  void Refresh(Containers containers);
  void CanvasChange(engine::ui::CanvasScaler&, Containers containers) { Refresh(containers); }
  /// Sets the containers' anchors to a rectangle in screen pixels, unless it reaches below the screen's corner.
  void ApplySafeArea(const engine::Rect& area, Containers containers);
  engine::Rect GetSafeArea() const;

  engine::Rect LastSafeArea{{0, 0}, {0, 0}};
  glm::ivec2 LastScreenSize{0, 0};
  /// Empty until the first refresh, as for a screen that turns with the phone.
  std::optional<engine::Orientation> LastOrientation;
  Simulated NSA_Notch{{{{0, 0.03f}, {1, 0.96f}}, {{0.06f, 0.05f}, {0.94f, 1}}}};
  Simulated NSA_NotchLarge{{{{0, 0.04f}, {1, 0.94f}}, {{0.08f, 0.06f}, {0.92f, 1}}}};
  Simulated NSA_DeepNotch_LSL{{{{0, 0.03f}, {1, 0.95f}}, {{0.1f, 0.05f}, {0.95f, 1}}}};
  Simulated NSA_DeepNotch_LSR{{{{0, 0.03f}, {1, 0.95f}}, {{0.05f, 0.05f}, {0.9f, 1}}}};
  /// Whether to follow the safe area across and up.
  bool ConformX = true, ConformY = true;
  /// Not read.
  bool Logging = false;
};

/// Fits its containers to the safe area when it starts, and again when a control asks.
class MIniGPOrApkManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MIniGPOrApkManager>& type);

  /// Starts over with a new adapter.
  void ButtonApply();
  void HandleResolutionChange();
  bool GetInitFinish() const { return InitFinish; }

  /// Left out, the one on this object.
  engine::Handle<engine::ui::Canvas> canvas;
  std::vector<engine::Handle<engine::ui::RectTransform>> m_SafeAreaContainers;
  engine::Handle<engine::ui::CanvasScaler> canvasScaler;
  std::optional<APPCanvasAdapter> _canvasAdapter;
  /// Never set.
  bool InitFinish = false;

 private:
  void OnStart() override;
};

/// Keeps active only the child named after the configured login channel ("ChannelAPI").
class MiniGameCanvasChaneSelect final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniGameCanvasChaneSelect>& type);

 private:
  void OnCreate() override { StartTask(Select()); }
  engine::Task Select();
};

}  // namespace Kestrova

#pragma once

#include "engine/core/Event.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Widget.h"

namespace Kestrova {

/// Keeps a render texture with as many pixels as its rectangle covers, and hands it to its listeners.
class AutoRenderTexture final : public ui::Widget {
 public:
  using ChangeEvent = engine::Event<std::shared_ptr<engine::RenderTexture>>;

  static void Describe(engine::Type<AutoRenderTexture>& type);

  /// With a new texture, and before that with the one that it replaces. A camera whose `targetTexture` is wired to
  /// either draws into the texture until it is released.
  ChangeEvent onEnable;
  ChangeEvent onDisable;
  /// Any number of bits above 0 gives it a depth buffer.
  int depthBuffer = 0;
  int antiAliasing = 1;

 private:
  void OnRectChanged() override { Fit(); }
  /// The canvas may change its scale and leave the rectangle as it is.
  void OnLateUpdate() override { Fit(); }
  void OnDisable() override { Release(); }

  void Fit();
  void Release();

  std::shared_ptr<engine::RenderTexture> renderTexture_;
};

}  // namespace Kestrova

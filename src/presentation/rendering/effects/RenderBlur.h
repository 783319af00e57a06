#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace Nerq {

/// Blurs its camera's whole image while a BlurManager is in force. Only the first one enabled does.
class RenderBlur final : public engine::PostProcess {
 public:
  enum class Sample { Low, Medium, High };

  static void Describe(engine::Type<RenderBlur>& type);

  bool isIdle() const override;
  void OnPostProcess(engine::RenderContext& context, const std::shared_ptr<engine::RenderTexture>& source,
                     const engine::RenderTarget& destination) override;

  Sample sample = Sample::Low;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<engine::Material> postprocessMaterial_;
};

/// Switches the blur on while it is enabled, and says how strong it is.
class BlurManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<BlurManager>& type);

  /// The first of each that was enabled. One that was enabled second is not picked up when the first goes.
  static engine::Handle<BlurManager>& instance();
  static engine::Handle<RenderBlur>& renderer();

  bool isGauss = false;
  /// Both are fractions of the image's height.
  float standardDeviation = 0.02f;
  float blurSize = 0.02f;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Nerq

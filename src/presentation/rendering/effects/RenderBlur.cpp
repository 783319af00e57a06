/*
 * Blurs a camera's image in two passes of one material, with its strength taken from a separate
 * behaviour. Two global handles, for the blur and for its settings, tie them together: each is
 * claimed on enabling if it is free, and given up on disabling by its holder. The effect is idle
 * unless both are held and it is the holder itself, which is why OnPostProcess reads the settings
 * without a test.
 */
#include "presentation/rendering/effects/RenderBlur.h"

#include "engine/core/Type.h"
#include "engine/render/Graphics.h"

namespace Nerq {

void RenderBlur::Describe(engine::Type<RenderBlur>& type) { type.Field("sample", &RenderBlur::sample); }

bool RenderBlur::isIdle() const { return BlurManager::renderer().get() != this || !BlurManager::instance(); }

void RenderBlur::OnPostProcess(engine::RenderContext& context, const std::shared_ptr<engine::RenderTexture>& source,
                               const engine::RenderTarget& destination) {
  const BlurManager& manager = *BlurManager::instance();
  if (!postprocessMaterial_) postprocessMaterial_ = engine::Material::WithShaderNamed("Nerq/Blur");
  engine::Material& material = *postprocessMaterial_;
  material.values.Set("_BlurSize", manager.blurSize);
  // All three are set each time, since the material is kept between frames and would hold on to
  // the keyword of an earlier `sample`.
  material.SetKeyword("_SAMPLES_LOW", sample == Sample::Low);
  material.SetKeyword("_SAMPLES_MEDIUM", sample == Sample::Medium);
  material.SetKeyword("_SAMPLES_HIGH", sample == Sample::High);
  material.SetKeyword("GAUSS", manager.isGauss);
  if (manager.isGauss) material.values.Set("_StandardDeviation", manager.standardDeviation);

  const auto halfway = engine::Get<engine::Graphics>().temporaries.Borrow({.size = source->size()});
  context.Blit(source, halfway, &material, 0);
  context.Blit(halfway, destination, &material, 1);
}

void RenderBlur::OnEnable() {
  if (!BlurManager::renderer()) BlurManager::renderer() = this;
}

void RenderBlur::OnDisable() {
  // Disabling a second blur must not take the handle from the one that holds it.
  if (BlurManager::renderer().get() == this) BlurManager::renderer() = nullptr;
}

void BlurManager::Describe(engine::Type<BlurManager>& type) {
  type.Field("isGauss", &BlurManager::isGauss)
      .Field("standardDeviation", &BlurManager::standardDeviation)
      .Field("blurSize", &BlurManager::blurSize);
}

engine::Handle<BlurManager>& BlurManager::instance() { return engine::Global<engine::Handle<BlurManager>>(); }

engine::Handle<RenderBlur>& BlurManager::renderer() { return engine::Global<engine::Handle<RenderBlur>>(); }

void BlurManager::OnEnable() {
  if (!instance()) instance() = this;
}

void BlurManager::OnDisable() {
  if (instance().get() == this) instance() = nullptr;
}

}  // namespace Nerq

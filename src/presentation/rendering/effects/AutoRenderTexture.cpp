/*
 * Borrows a render texture that fits the widget's rectangle in canvas pixels, and swaps it when
 * that size changes. Fit releases the old texture before it borrows and announces the new one.
 * Release announces the old one and then takes it off the wired cameras.
 */
#include "presentation/rendering/effects/AutoRenderTexture.h"

#include "engine/core/Type.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"

namespace Kestrova {
namespace {

std::vector<engine::Camera*> CamerasTargetedBy(const engine::EventBase& event) {
  std::vector<engine::Camera*> cameras;
  for (const engine::WiredListener& listener : event.wired()) {
    auto* camera = listener.target.As<engine::Camera>();
    if (camera && listener.method->name == "targetTexture") cameras.push_back(camera);
  }
  return cameras;
}

/// Also reaches the cameras that were wired with a constant.
void Raise(const AutoRenderTexture::ChangeEvent& event, const std::shared_ptr<engine::RenderTexture>& texture) {
  event.Invoke(texture);
  for (engine::Camera* camera : CamerasTargetedBy(event)) camera->set_targetTexture(texture);
}

}  // namespace

void AutoRenderTexture::Describe(engine::Type<AutoRenderTexture>& type) {
  type.Field("onEnable", &AutoRenderTexture::onEnable)
      .Field("onDisable", &AutoRenderTexture::onDisable)
      .Field("depthBuffer", &AutoRenderTexture::depthBuffer)
      .Field("antiAliasing", &AutoRenderTexture::antiAliasing);
}

void AutoRenderTexture::Fit() {
  const ui::Canvas* drawnOn = canvas();
  if (!drawnOn) return;
  const glm::vec2 pixels = glm::min(rectTransform().size() * drawnOn->scaleFactor(), float{engine::Texture::kMaxSize});
  const glm::ivec2 size(engine::RoundToInt(pixels.x), engine::RoundToInt(pixels.y));
  // A rectangle of 100 by 50 at scale 1.5 asks for 150 by 75. An empty one keeps the texture that
  // is there.
  if (size.x <= 0 || size.y <= 0 || (renderTexture_ && renderTexture_->size() == size)) return;

  Release();
  const auto texture = engine::Get<engine::Graphics>().temporaries.Borrow(
      {.size = size, .hasDepth = depthBuffer > 0, .samples = std::max(antiAliasing, 1)});
  texture->filter = engine::Texture::Filter::Point;
  // Set before the listeners run, so that a Fit caused by one of them finds the size right and
  // returns.
  renderTexture_ = texture;
  Raise(onEnable, texture);
}

void AutoRenderTexture::Release() {
  const std::shared_ptr<engine::RenderTexture> released = std::exchange(renderTexture_, nullptr);
  if (!released) return;
  Raise(onDisable, released);
  // Raise has just set the released texture on the cameras wired to onDisable too, so clearing
  // comes last. A camera that has another target by now keeps it.
  for (const ChangeEvent* event : {&onEnable, &onDisable}) {
    for (engine::Camera* camera : CamerasTargetedBy(*event)) {
      if (camera->targetTexture() == released) camera->set_targetTexture(nullptr);
    }
  }
}

}  // namespace Kestrova

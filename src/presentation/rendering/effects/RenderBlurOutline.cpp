/*
 * Draws the registered silhouettes in solid colours into a texture, blurs a smaller copy of it,
 * and lays the resulting halo over the camera's image. The silhouettes are recorded into a command
 * list that is kept between frames: adding one can append to it, while removing one marks it to be
 * recorded anew in the next OnPostProcess. A component beside a renderer registers through the
 * global instance and keeps the slot it was given. Another pass can take the drawing over through
 * Draw, with its own materials and list.
 */
#include "presentation/rendering/effects/RenderBlurOutline.h"

#include "engine/core/Lists.h"
#include "engine/core/Type.h"
#include "engine/render/Graphics.h"

namespace Nerq {
namespace {

constexpr engine::PropertyId kSolidColorId = "_SolidColor";
constexpr engine::PropertyId kBlurTexId = "_BlurTex";
constexpr int kMostHalvings = 8;

/// The passes of the outline shader.
enum Pass { kShrinkPass, kBlurPass, kHaloPass, kCombinePass };

}  // namespace

engine::Handle<IRenderBlurOutline>& IRenderBlurOutline::instance() {
  return engine::Global<engine::Handle<IRenderBlurOutline>>();
}

bool RenderBlurOutline::RendererSilhouette::GetTypeAndOffset(SilhouetteType& type, int& offset) const {
  type = SilhouetteType::Normal;
  offset = 0;
  return isVisible();
}

void RenderBlurOutline::RendererSilhouette::Draw(engine::CommandList& list,
                                                 std::shared_ptr<const engine::Material> material) const {
  // The list may be played in many later frames, so the test for visibility is left to the
  // command.
  list.DrawRendererIfVisible(renderer_, std::move(material));
}

void RenderBlurOutline::Describe(engine::Type<RenderBlurOutline>& type) {
  type.Field("isAutoUpdate", &RenderBlurOutline::isAutoUpdate)
      .Field("blurIterCount", &RenderBlurOutline::blurIterCount)
      .Field("downSample", &RenderBlurOutline::downSample)
      .Field("strength", &RenderBlurOutline::strength)
      .Field("blurScale", &RenderBlurOutline::blurScale)
      .Required("outlineShader", &RenderBlurOutline::outlineShader)
      .Field("silhouetteShader", &RenderBlurOutline::silhouetteShader)
      .Method("MaskDirty", &RenderBlurOutline::MaskDirty)
      .AfterLoad([](const RenderBlurOutline& outline) {
        if (outline.downSample < 0 || outline.downSample > kMostHalvings) {
          throw engine::Error("downSample must be from 0 to {}", kMostHalvings);
        }
      });
}

int RenderBlurOutline::Add(std::shared_ptr<const ISilhouette> silhouette) {
  // A dirty list is recorded anew from all silhouettes anyway, this one included. Recording comes
  // before the move, which empties the pointer.
  if (!isDirty_ && isActiveAndEnabled()) Record(*silhouette);
  return silhouettes_.Add(std::move(silhouette));
}

bool RenderBlurOutline::Remove(int index) {
  if (!silhouettes_.RemoveAt(index)) return false;
  MaskDirty();
  return true;
}

void RenderBlurOutline::OnPostProcess(engine::RenderContext& context,
                                      const std::shared_ptr<engine::RenderTexture>& source,
                                      const engine::RenderTarget& destination) {
  if (isDirty_) {
    isDirty_ = !isAutoUpdate;
    renderCommand_.reset();
    for (const auto& silhouette : silhouettes_) Record(*silhouette);
  }

  if (!outlineMaterial_) outlineMaterial_ = std::make_shared<engine::Material>(outlineShader);
  outlineMaterial_->values.Set(kBlurTexId, DrawHalo(context, source->size()));
  outlineMaterial_->values.Set("_Strength", strength);
  context.Blit(source, destination, outlineMaterial_.get(), kCombinePass);
  // Or the material would keep the halo from going back to the pool.
  outlineMaterial_->values.Set(kBlurTexId, std::shared_ptr<const engine::Texture>());
}

std::shared_ptr<engine::RenderTexture> RenderBlurOutline::DrawHalo(engine::RenderContext& context, glm::ivec2 size) {
  engine::RenderTexturePool& temporaries = engine::Get<engine::Graphics>().temporaries;
  const auto sharp = temporaries.Borrow({.size = size});
  context.SetTarget(sharp);
  context.SetViewport(context.camera->pixelRect());
  // There is a list by now: isIdle requires a silhouette, and either a list or the dirty flag, for
  // which OnPostProcess has just recorded one.
  renderCommand_->Play(context);

  engine::Material& material = *outlineMaterial_;
  // An image of 1920 by 1080 becomes 960 by 540 at a downSample of 1. At 8, a side of 200 would
  // come to 0 and is held at 1. The clamp covers values set after the check at loading.
  const engine::RenderTexture::Layout small{.size = glm::max(size >> engine::Clamp(downSample, 0, kMostHalvings), 1)};
  const auto blurred = temporaries.Borrow(small);
  const auto spare = temporaries.Borrow(small);
  const auto blur = [&](const auto& from, const auto& to, glm::vec2 offset) {
    material.values.Set("_BlurOffsetX", offset.x);
    material.values.Set("_BlurOffsetY", offset.y);
    context.Blit(from, to, &material, kBlurPass);
  };
  context.Blit(sharp, blurred, &material, kShrinkPass);
  // Each round goes vertically into `spare` and horizontally back into `blurred`. The result is
  // therefore in `blurred` after any number of rounds, even none, and `spare` is free to take the
  // halo.
  for (int i = 0; i < blurIterCount; ++i) {
    blur(blurred, spare, {0, blurScale.y});
    blur(spare, blurred, {blurScale.x, 0});
  }
  // This pass needs the sharp and the blurred image together. The caller then puts the halo in the
  // same property, which lets go of `blurred`.
  material.values.Set(kBlurTexId, blurred);
  context.Blit(sharp, spare, &material, kHaloPass);
  return spare;
}

bool RenderBlurOutline::isVail() {
  set_enabled(false);
  return silhouetteCount() > 0;
}

void RenderBlurOutline::Draw(std::span<const std::shared_ptr<const engine::Material>> materials,
                             engine::CommandList& list) {
  set_enabled(false);
  for (const auto& silhouette : silhouettes_) {
    SilhouetteType type{};
    int offset = 0;
    if (!silhouette->GetTypeAndOffset(type, offset)) continue;
    // The type is the index: Normal is 0, LinearBlendSkinning 1 and ComputeDeformation 2. A span
    // of one material thus draws only the Normal silhouettes.
    const int index = static_cast<int>(type);
    if (!engine::IsIndexOf(index, materials) || !materials[index]) continue;

    if (type == SilhouetteType::ComputeDeformation) list.SetGlobal("_ComputeMeshIndex", offset);
    if (type == SilhouetteType::LinearBlendSkinning) list.SetGlobal("_SkinMatrixIndex", offset);
    list.SetGlobal(kSolidColorId, silhouette->color());
    silhouette->Draw(list, materials[index]);
  }
}

void RenderBlurOutline::OnCreate() {
  if (!silhouetteShader) set_enabled(false);
  // Claimed even if the missing shader has just disabled it, so that silhouettes can still
  // register for a pass that calls Draw.
  if (!instance()) instance() = this;
}

void RenderBlurOutline::Record(const ISilhouette& silhouette) {
  if (!silhouetteMaterial_) silhouetteMaterial_ = std::make_shared<engine::Material>(silhouetteShader);
  if (!renderCommand_) renderCommand_.emplace().Clear(engine::kClear);
  renderCommand_->SetGlobal(kSolidColorId, silhouette.color());
  silhouette.Draw(*renderCommand_, silhouetteMaterial_);
}

void BlurOutlineSilhouette::Describe(engine::Type<BlurOutlineSilhouette>& type) {
  type.Field("_color", &BlurOutlineSilhouette::_color).Method("_color", &BlurOutlineSilhouette::set_color);
}

void BlurOutlineSilhouette::set_color(engine::Color color) {
  _color = color;
  if (!outline_) return;
  // The registered silhouette holds its own copy of the colour, so it is replaced by a new one.
  // Unregister has to come first, as Register overwrites the slot. While unregistered, the stored
  // colour simply waits for the next Register.
  Unregister();
  Register();
}

void BlurOutlineSilhouette::OnStart() {
  Register();
  isStart_ = true;
}

void BlurOutlineSilhouette::OnEnable() {
  // At the first enabling, the scene's outline may not have been created yet.
  if (isStart_) Register();
}

void BlurOutlineSilhouette::Register() {
  outline_ = IRenderBlurOutline::instance().As<RenderBlurOutline>();
  if (!outline_) return;
  index_ =
      outline_->Add(std::make_shared<RenderBlurOutline::RendererSilhouette>(_color, object().Get<engine::Renderer>()));
}

void BlurOutlineSilhouette::Unregister() {
  if (outline_) outline_->Remove(index_);
  // Clearing the handle makes a second call do nothing, so a slot that is no longer its own is not
  // removed.
  outline_ = nullptr;
}

}  // namespace Nerq

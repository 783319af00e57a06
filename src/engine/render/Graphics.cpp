/*
 * Draws a frame by refreshing the globals, running the cameras in order, then the overlay, and
 * presenting the screen texture. For a camera, Cull fills and sorts seen_, and DrawCamera draws it
 * as an opaque and a transparent run, with events, a depth copy and post-processing around them.
 * One RenderContext carries target, view and counts through the whole frame, so a step that
 * changes its target must be followed by LookThrough before the camera goes on.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr PropertyId kDepthTextureId = "g_DepthTexture";
constexpr int kScreenSamples = 4;
/// How far in front of and behind the screen the overlay's models may reach, in pixels.
constexpr float kOverlayDepth = 10'000;

// Positions go out untransformed as clip coordinates, so the quad fills the viewport whatever view
// is set.
constexpr char kCopyShader[] = R"(
#pragma pass no-depth two-sided
VARYING vec2 v_Uv;
#if VERTEX
void main() {
  v_Uv = a_Uv.xy;
  gl_Position = vec4(a_Position, 1);
}
#else
uniform sampler2D _Texture;
void main() { o_Color = texture(_Texture, v_Uv); }
#endif
)";

}  // namespace

// The default layout is 1 by 1 without depth. It keeps screen_ from being null until the first
// drawn frame replaces it.
Graphics::Graphics()
    : device_(std::make_unique<Device>()),
      screen_(std::make_shared<RenderTexture>(RenderTexture::Layout{})),
      copyMaterial_(std::make_shared<Shader>(kCopyShader)) {
  const auto corner = [](float u, float v) {
    // Maps 0 to 1 onto clip coordinates -1 to 1: a u of 0.25 gives x -0.5.
    return Vertex{.position = {u * 2 - 1, v * 2 - 1, 0}, .uv = {u, v, 0, 0}};
  };
  screenQuad_.Edit().AddQuad(corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0));
}

bool Graphics::willDraw() const { return Get<Screen>().isVisible(); }

std::span<Camera* const> Graphics::cameras() {
  // The stable sort keeps cameras of equal order in the sequence they had.
  if (!std::ranges::is_sorted(cameras_, {}, &Camera::order)) std::ranges::stable_sort(cameras_, {}, &Camera::order);
  return cameras_;
}

void Graphics::DrawFrame() {
  counts_ = {};
  if (!willDraw()) return;

  const RenderTexture::Layout layout{.size = Get<Screen>().size(), .hasDepth = true, .samples = kScreenSamples};
  if (screen_->layout() != layout) screen_ = std::make_shared<RenderTexture>(layout);
  settings.WriteTo(globals);
  globals.Set("g_Time", static_cast<float>(Time::now()));
  // Reset here and not in Cull, so that being seen by one camera is enough to stay visible for the
  // frame.
  for (Renderer* renderer : renderers_) renderer->isVisible_ = false;

  RenderContext context(*device_, globals, copyMaterial_, screenQuad_);
  context.SetTarget(screen_);
  context.Clear(kBlack);
  // By index, since a hook may switch cameras on or off.
  for (size_t i = 0; i < cameras().size(); ++i) {
    Camera& camera = *cameras_[i];
    Guard(&camera, [&] { DrawCamera(camera, context); });
  }
  Guard(nullptr, [&] { DrawOverlay(context); });

  counts_ = context.counts();
  device_->Present(*screen_);
  temporaries.EndFrame();
}

Texture Graphics::Read(const RenderTexture& texture) {
  Texture picture(texture.size());
  device_->Read(texture, picture);
  return picture;
}

void Graphics::DrawCamera(Camera& camera, RenderContext& context) {
  if (camera.pixelRect().empty()) return;
  Cull(camera);
  // Relies on Cull sorting by queue first: 2500 still counts as opaque, 2501 starts the
  // transparent run.
  const auto firstTransparent = std::ranges::upper_bound(seen_, kLastOpaqueQueue, {}, &Seen::queue);

  LookThrough(camera, context);
  // Keeps this camera's opaque draws from sampling the depth of the camera before it.
  globals.Set(kDepthTextureId, std::shared_ptr<const Texture>());
  if (camera.clearing == Camera::Clearing::Background) context.Clear(camera.background);
  if (camera.clearing == Camera::Clearing::DepthOnly) context.ClearDepth();
  RaiseCameraEvent(CameraEvent::BeforeOpaque, camera, context);
  DrawRenderers({seen_.begin(), firstTransparent}, context);
  RaiseCameraEvent(CameraEvent::BeforeTransparent, camera, context);
  if (camera.hasDepthTexture) KeepDepth(context.target());
  DrawRenderers({firstTransparent, seen_.end()}, context);
  RaiseCameraEvent(CameraEvent::BeforePostProcess, camera, context);
  RunPostProcesses(camera, context);
  RaiseCameraEvent(CameraEvent::AfterEverything, camera, context);
}

void Graphics::LookThrough(Camera& camera, RenderContext& context) {
  context.camera = &camera;
  context.SetTarget(TargetOf(camera));
  context.SetViewport(camera.pixelRect());
  context.SetView(camera.worldToView(), camera.projection());
}

void Graphics::Cull(const Camera& camera) {
  const Frustum frustum = camera.frustum();
  const glm::vec3 forward = camera.transform().forward();
  seen_.clear();
  for (Renderer* renderer : renderers_) {
    // Tests the layer's bit: for layer 3, a mask of 8 gives 1 and passes, a mask of 4 gives 0 and
    // skips.
    if (!renderer->material || !(camera.layerMask >> renderer->object().layer() & 1)) continue;
    const Bounds box = renderer->bounds();
    if (!frustum.Touches(box)) continue;

    renderer->isVisible_ = true;
    const int queue = renderer->material->queue();
    // Leaving out the camera's position shifts all depths by the same amount, so their order
    // holds.
    const float depth = glm::dot(box.center(), forward);
    const int index = static_cast<int>(seen_.size());
    // Negating puts far transparent things first: depths 5 and 9 become -5 and -9, so 9 draws
    // before 5. The index settles ties, since the sort is not stable.
    seen_.push_back({queue, renderer->sortingOrder, queue > kLastOpaqueQueue ? -depth : depth, index, renderer});
  }
  std::ranges::sort(seen_, {},
                    [](const Seen& s) { return std::tie(s.queue, s.sortingOrder, s.sortingDepth, s.index); });
}

void Graphics::DrawRenderers(std::span<const Seen> seen, RenderContext& context) {
  for (Renderer* renderer : seen | std::views::transform(&Seen::renderer)) {
    // Checked again, because a hook or an earlier draw may have removed the material since Cull.
    if (renderer->material) Guard(renderer, [&] { renderer->Draw(context, *renderer->material); });
  }
}

void Graphics::RaiseCameraEvent(CameraEvent event, Camera& camera, RenderContext& context) {
  onCameraEvent.Invoke(event, context);
  camera.PlayAttached(event, context);
}

void Graphics::KeepDepth(const RenderTarget& target) {
  if (!target.depth || !target.depth->layout().hasDepth) return;
  const auto depths = temporaries.Borrow({.size = target.size(), .format = PixelFormat::Depth});
  device_->CopyDepth(*target.depth, *depths);
  globals.Set(kDepthTextureId, depths);
}

void Graphics::RunPostProcesses(Camera& camera, RenderContext& context) {
  const RenderTarget target = TargetOf(camera);
  for (PostProcess* step : camera.object().GetAll<PostProcess>()) {
    if (!step->isActiveAndEnabled() || step->isIdle()) continue;
    // A step reads this copy while it writes to the target, so each works on the result of the one
    // before.
    const auto source = temporaries.Borrow({.size = target.size()});
    context.Blit(target.colors[0], source);
    Guard(step, [&] { step->OnPostProcess(context, source, target); });
    // The blit made the copy the context's target. This restores the camera's for the next step
    // and the last event.
    LookThrough(camera, context);
  }
}

void Graphics::DrawOverlay(RenderContext& context) {
  const glm::vec2 size = screen_->size();
  context.camera = nullptr;
  // The fog colour's alpha is its thickness, so this turns fog off until WriteTo sets it again
  // next frame.
  globals.Set("g_FogColor", kClear);
  context.SetTarget(screen_);
  // Puts z 0 in the middle of the depth range: z -10,000 lands on the near plane and 10,000 on the
  // far one.
  context.SetView(ComposeMatrix({0, 0, -kOverlayDepth}, {}, {1, 1, -1}),
                  glm::ortho(0.f, size.x, 0.f, size.y, 0.f, 2 * kOverlayDepth));
  context.ClearDepth();
  onOverlay.Invoke(context);
}

}  // namespace engine

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class CommandList;
class RenderContext;

/// The moments of a camera's drawing at which others may draw, in order.
enum class CameraEvent { BeforeOpaque, BeforeTransparent, BeforePostProcess, AfterEverything };

/// A half-line; `direction` has length 1.
struct Ray {
  glm::vec3 origin;
  glm::vec3 direction;
};

/// The left, right, bottom, top, near and far planes: inward unit normals in xyz, and distances in w.
struct Frustum {
  /// May err toward yes for a box near a corner.
  bool Touches(const Bounds& box) const;

  std::array<glm::vec4, 6> planes;
};

/// Looks along its object's forward axis and, while enabled, draws what it sees every frame.
class Camera final : public Behaviour {
 public:
  enum class Clearing { Background, DepthOnly, Nothing };

  /// Layers from this one up are for models that only a camera of their own sees.
  static constexpr int kFirstPrivateLayer = 24;

  static void Describe(Type<Camera>& type);

  /// The first enabled camera that is marked as main and draws to the screen, if any.
  static Camera* Main();

  /// The viewport in pixels of the target.
  Rect pixelRect() const;
  float aspect() const;

  /// View space looks along -Z, and ignores the object's scale.
  glm::mat4 viewToWorld() const;
  glm::mat4 worldToView() const;
  glm::mat4 projection() const;
  Frustum frustum() const;

  /// Pixels from the bottom left in xy, and in z the distance ahead of the camera, negative behind it.
  glm::vec3 WorldToScreen(glm::vec3 point) const;
  /// The inverse of WorldToScreen.
  glm::vec3 ScreenToWorld(glm::vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenToRay(glm::vec2 point) const;

  /// Null draws to the screen.
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void set_targetTexture(std::shared_ptr<RenderTexture> texture);
  /// What is drawn into; empty for the screen.
  const RenderTarget& target() const { return target_; }
  /// Draws into several buffers in place of the target texture, until that is set again.
  void set_target(RenderTarget target) { target_ = std::move(target); }

  /// Plays the list at that moment of every frame, until it is detached.
  void Attach(CameraEvent event, std::shared_ptr<const CommandList> list);
  void Detach(CameraEvent event, const std::shared_ptr<const CommandList>& list);
  void PlayAttached(CameraEvent event, RenderContext& context) const;

  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// Half the height that is seen; above 0 the camera has no perspective.
  float orthographicSize = 0;
  float nearClip = 0.3f;
  float farClip = 200;
  /// As fractions of the target.
  Rect viewport{{0, 0}, {1, 1}};
  Clearing clearing = Clearing::Background;
  Color background = kBlack;
  /// Lower orders draw first.
  int order = 0;
  /// One bit for each layer that it sees.
  std::uint32_t layerMask = (1u << kFirstPrivateLayer) - 1;
  bool isMain = true;
  /// Whether the depth of what is opaque is kept in the global "g_DepthTexture" for what is drawn later.
  bool hasDepthTexture = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<RenderTexture> targetTexture_;
  RenderTarget target_;
  std::vector<std::pair<CameraEvent, std::shared_ptr<const CommandList>>> attached_;
};

/// Reworks the finished image of the camera on its object. Those that are enabled run in the object's order.
class PostProcess : public Behaviour {
 public:
  /// An idle step is passed over, which saves copying the image for it.
  virtual bool isIdle() const { return false; }
  /// Must fill all of `destination`, if only by a plain blit.
  virtual void OnPostProcess(RenderContext& context, const std::shared_ptr<RenderTexture>& source,
                             const RenderTarget& destination) = 0;
};

}  // namespace engine

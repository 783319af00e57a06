#pragma once

#include "engine/render/Camera.h"
#include "engine/render/CommandList.h"
#include "engine/render/Renderer.h"
#include "framework/Pool.h"

namespace Nerq {

/// How silhouettes find what outlines them.
class IRenderBlurOutline {
 public:
  /// The first that was created.
  static engine::Handle<IRenderBlurOutline>& instance();

 protected:
  virtual ~IRenderBlurOutline() = default;
};

/// How a halo is blurred.
struct RenderBlurOutlineData {
  int blurIterCount;
  int downSample;
  float strength;
  glm::vec2 blurScale;
};

/// Lays a halo of each registered silhouette's colour around it, over its camera's image.
class RenderBlurOutline final : public engine::PostProcess, public IRenderBlurOutline {
 public:
  enum class SilhouetteType { Normal, LinearBlendSkinning, ComputeDeformation };

  /// Something that can be drawn in one solid colour.
  class ISilhouette {
   public:
    virtual ~ISilhouette() = default;

    virtual engine::Color color() const = 0;
    /// False when there is nothing to draw now.
    virtual bool GetTypeAndOffset(SilhouetteType& type, int& offset) const = 0;
    virtual void Draw(engine::CommandList& list, std::shared_ptr<const engine::Material> material) const = 0;
  };

  /// The silhouette of a renderer, in the frames in which some camera sees it.
  class RendererSilhouette final : public ISilhouette {
   public:
    RendererSilhouette(engine::Color color, engine::Handle<engine::Renderer> renderer)
        : color_(color), renderer_(renderer) {}

    bool isVisible() const { return renderer_ && renderer_->isVisible(); }
    engine::Color color() const override { return color_; }
    bool GetTypeAndOffset(SilhouetteType& type, int& offset) const override;
    void Draw(engine::CommandList& list, std::shared_ptr<const engine::Material> material) const override;

   private:
    engine::Color color_;
    engine::Handle<engine::Renderer> renderer_;
  };

  static void Describe(engine::Type<RenderBlurOutline>& type);

  /// Gives the slot to remove it by.
  int Add(std::shared_ptr<const ISilhouette> silhouette);
  bool Remove(int index);
  void MaskDirty() { isDirty_ = true; }

  bool isIdle() const override { return silhouetteCount() == 0 || (!isDirty_ && !renderCommand_); }
  void OnPostProcess(engine::RenderContext& context, const std::shared_ptr<engine::RenderTexture>& source,
                     const engine::RenderTarget& destination) override;

  /// For a pass that takes the drawing over. Calling `isVail` or `Draw` therefore disables this behaviour.
  bool isVail();
  int silhouetteCount() const { return silhouettes_.count(); }
  bool needDepthSort() const { return false; }
  auto silhouettes() const { return silhouettes_.pairs(); }
  RenderBlurOutlineData data() const { return {blurIterCount, downSample, strength, blurScale}; }
  /// Records the silhouettes for whose SilhouetteType there is a material.
  void Draw(std::span<const std::shared_ptr<const engine::Material>> materials, engine::CommandList& list);

  /// Unless it is set, the silhouettes are recorded anew in every frame once one has been removed.
  bool isAutoUpdate = false;
  int blurIterCount = 1;
  /// The halo is worked out at the image's size, halved this many times.
  int downSample = 1;
  float strength = 1;
  glm::vec2 blurScale{1, 1};
  std::shared_ptr<const engine::Shader> outlineShader;
  std::shared_ptr<const engine::Shader> silhouetteShader;

 private:
  void OnCreate() override;

  /// The first silhouette makes the list, which begins with a clear.
  void Record(const ISilhouette& silhouette);
  std::shared_ptr<engine::RenderTexture> DrawHalo(engine::RenderContext& context, glm::ivec2 size);

  bool isDirty_ = false;
  std::shared_ptr<engine::Material> outlineMaterial_;
  std::shared_ptr<engine::Material> silhouetteMaterial_;
  std::optional<engine::CommandList> renderCommand_;
  Pool<std::shared_ptr<const ISilhouette>> silhouettes_;
};

/// Has the renderer on its object outlined while it is enabled.
class BlurOutlineSilhouette final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<BlurOutlineSilhouette>& type);

  /// Takes effect at once.
  void set_color(engine::Color color);

  engine::Color _color;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { Unregister(); }

  void Register();
  void Unregister();

  /// Whose slot `index_` is; absent while it is not registered.
  engine::Handle<RenderBlurOutline> outline_;
  int index_ = -1;
  bool isStart_ = false;
};

}  // namespace Nerq

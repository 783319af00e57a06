#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class Material;
class RenderContext;
class Renderer;

/// Drawing that is recorded once and played in many frames, by its owner or at a camera's event.
class CommandList {
 public:
  /// Forgets every command.
  void Reset() { commands_.clear(); }

  /// Clears colour and depth.
  void Clear(Color color);
  void SetGlobal(PropertyId id, ShaderValue value);
  /// Draws the renderer where it stands when the list is played, unless it is gone by then.
  void DrawRenderer(Handle<Renderer> renderer, std::shared_ptr<const Material> material);
  /// The same, but only in frames in which some camera sees it.
  void DrawRendererIfVisible(Handle<Renderer> renderer, std::shared_ptr<const Material> material);
  /// Covers the viewport: see `RenderContext::Blit`.
  void Blit(std::shared_ptr<const Texture> source, std::shared_ptr<const Material> material, int pass);

  void Play(RenderContext& context) const;

 private:
  std::vector<std::function<void(RenderContext&)>> commands_;
};

}  // namespace engine

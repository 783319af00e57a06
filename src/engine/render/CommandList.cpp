/*
 * Stores each drawing call as a closure, and Play runs them in the order of recording. Shared
 * pointers are captured by value, which keeps textures and materials alive until Reset, while
 * later changes to a material still show.
 */
#include "engine/render/CommandList.h"

#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace engine {

void CommandList::Clear(Color color) {
  commands_.push_back([=](RenderContext& context) { context.Clear(color); });
}

void CommandList::SetGlobal(PropertyId id, ShaderValue value) {
  commands_.push_back([=](RenderContext& context) { context.globals().Set(id, value); });
}

void CommandList::DrawRenderer(Handle<Renderer> renderer, std::shared_ptr<const Material> material) {
  commands_.push_back([=](RenderContext& context) {
    // Tested at each play, since the handle does not keep the renderer alive.
    if (renderer && material) renderer->Draw(context, *material);
  });
}

void CommandList::DrawRendererIfVisible(Handle<Renderer> renderer, std::shared_ptr<const Material> material) {
  commands_.push_back([=](RenderContext& context) {
    if (renderer && renderer->isVisible() && material) renderer->Draw(context, *material);
  });
}

void CommandList::Blit(std::shared_ptr<const Texture> source, std::shared_ptr<const Material> material, int pass) {
  // The material may be null here, and is passed on as such.
  commands_.push_back([=](RenderContext& context) { context.Blit(source, material.get(), pass); });
}

void CommandList::Play(RenderContext& context) const {
  for (const auto& command : commands_) command(context);
}

}  // namespace engine

/*
 * Installs what rendering builds on, then adds the graphics service, its drawing stage and the
 * types content can use.
 */
#include "engine/render/Register.h"

#include "engine/core/Type.h"
#include "engine/host/Register.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/VideoClip.h"
#include "engine/scene/Register.h"

namespace engine {

void RegisterRender(Engine& engine) {
  engine.Install(RegisterScene);
  engine.Install(RegisterHost);

  Graphics& graphics = engine.Add<Graphics>();
  // Captures a reference, so the Graphics object must stay in place for as long as the stage runs.
  engine.OnStage(Stage::Drawing, [&graphics] { graphics.DrawFrame(); });
  engine.types().Add<Texture, Sprite, VideoClip, Mesh, Shader, Material, Camera, MeshRenderer, Lighting>();
}

}  // namespace engine

#include "engine/ui/Canvases.h"

#include "engine/core/Engine.h"
#include "engine/ui/CanvasMesh.h"
#include "engine/ui/Layout.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine::ui {

void Canvases::Add(Canvas& canvas) {
  canvases_.push_back(&canvas);
  Sort();
}

void Canvases::Remove(Canvas& canvas) { std::erase(canvases_, Handle(&canvas)); }

void Canvases::Update() {
  Sort();
  // Widgets hear of these steps and may switch canvases on or off, hence the loops by index.
  for (std::size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->FitToScreen();
  UpdateLayouts();
  const auto& atlas = Global<GlyphAtlas>();
  const int generation = atlas.generation();
  UpdateMeshes();
  if (atlas.generation() != generation) UpdateMeshes();
}

void Canvases::Draw(RenderContext& context, const Camera* camera) {
  for (const Handle<Canvas>& canvas : canvases_) {
    if (canvas->mode() != Canvas::Mode::World && canvas->camera() == camera && canvas->material) {
      canvas->Draw(context, *canvas->material);
    }
  }
}

void Canvases::Sort() {
  const auto depth = [](const Handle<Canvas>& canvas) { return std::pair(canvas->mode(), canvas->sortingOrder); };
  // A stable sort allocates, even with nothing to do.
  if (!std::ranges::is_sorted(canvases_, {}, depth)) std::ranges::stable_sort(canvases_, {}, depth);
}

void Canvases::UpdateMeshes() {
  for (std::size_t i = 0; i < canvases_.size(); ++i) {
    const std::shared_ptr<CanvasMesh> mesh = canvases_[i]->mesh_;
    mesh->Update();
  }
}

}  // namespace engine::ui

/*
 * Times how long the UI canvas takes to update when nothing, one label or everything on a crowded
 * screen has changed. BuildScreen fills a canvas with identical cells; main checks its contents,
 * runs a few whole frames, and then times canvases.Update() alone, outside the frame. The counts
 * of draws and allocations come from whole frames and are taken before a label is altered, so the
 * timed runs do not colour them.
 */
#include "bench/support/Measure.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace {

constexpr int kCells = 100;
constexpr int kRuns = 200;

/// Five images and two texts, interleaved as on a real screen.
constexpr char kCell[] = R"(
template: ui/well
children:
  - {name: Name, template: ui/label, $text: Iron sword, $size: 22}
  - {name: Icon, template: ui/well, rect: {size: 60}}
  - {name: Track, template: ui/well, rect: {anchor: Bottom, size: [90, 20]}}
  - {name: Level, template: ui/label, $text: Lv. 100, $size: 22}
  - {name: Fill, template: ui/well, rect: {anchor: Bottom, size: [50, 20]}}
  - {name: Dot, template: ui/well, rect: {anchor: TopRight, size: 20}})";

engine::SceneObject& BuildScreen() {
  engine::SceneObject& canvas = test::EnterScene("[{template: ui/canvas, GridLayout: {cellSize: [130, 140]}}]");
  const engine::SceneObject& cell = test::Spawn(kCell, &canvas);
  // The spawned cell is the first of the hundred, so the loop adds 99 clones.
  for (int i = 1; i < kCells; ++i) cell.Clone(&canvas);
  return canvas;
}

}  // namespace

int main() {
  engine::Engine engine;
  engine.Install(engine::RegisterUi);
  engine.Install(packer::RegisterImporters);
  engine::SceneObject& canvas = BuildScreen();
  const auto texts = canvas.GetAllInChildren<ui::Text>();
  const auto graphics = canvas.GetAllInChildren<ui::Graphic>();
  // A cell has five images, its root and four wells, and two labels: 100 cells give 500 and 200.
  // Texts count as graphics too, hence 700.
  bench::Require(texts.size() == 200 && graphics.size() == 700, "the canvas holds 500 images and 200 texts");

  const auto runFrame = [&] { engine.RunFrame(1.f / 60); };
  for (int i = 0; i < 3; ++i) runFrame();
  const engine::DrawCounts drawn = engine::Get<engine::Graphics>().counts();
  // A plain quad is two triangles, so the total must pass 1,400 for 700 graphics.
  bench::Require(drawn.triangles > 2 * std::ssize(graphics), "everything is drawn");
  const auto idleAllocations = bench::CountAllocations(runFrame);

  auto& canvases = engine::Get<ui::Canvases>();
  int level = 100;
  const double idle = bench::BestSeconds(kRuns, [&] { canvases.Update(); });
  const double oneLabel = bench::BestSeconds(kRuns, [&] {
    // The level counts up so that the text differs from the one set in the run before.
    texts[101]->set_text(fmt::format("Lv. {}", ++level));
    canvases.Update();
  });
  const double rebuild = bench::BestSeconds(kRuns, [&] {
    const std::string text = fmt::format("Lv. {}", ++level);
    for (ui::Text* label : texts) label->set_text(text);
    // New text alone would leave the 500 images unmarked.
    for (ui::Graphic* graphic : graphics) graphic->MarkMeshDirty();
    canvases.Update();
  });

  bench::PrintFigure("idle_us", idle * 1e6);
  bench::PrintFigure("one_label_us", oneLabel * 1e6);
  bench::PrintFigure("rebuild_us", rebuild * 1e6);
  bench::PrintFigure("draw_calls", drawn.drawCalls);
  bench::PrintFigure("idle_allocations", static_cast<double>(idleAllocations));
  bench::PrintFigure("one_label_vs_rebuild", oneLabel / rebuild);
}

/*
 * Sets up the interface on an engine: rendering is installed first, then the component types are
 * named, then the event system and the canvases are added. Events are handled in the input stage
 * and canvases updated in the layout stage, while drawing hangs on the hooks of the graphics. The
 * callbacks hold references to both systems, so these must live as long as the callbacks can run.
 */
#include "engine/ui/Register.h"

#include "engine/core/Type.h"
#include "engine/render/Graphics.h"
#include "engine/render/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ModelView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/text/Font.h"

namespace engine {

void RegisterUi(Engine& engine) {
  using namespace ui;
  engine.Install(RegisterRender);

  engine.types().Add<RectTransform>("rect");
  engine.types().Add<Canvas, CanvasScaler, CanvasGroup, Mask, GraphicRaycaster>();
  engine.types().Add<Font, Text, Image, RawImage, ModelView>();
  engine.types().Add<Selectable, Button, Toggle, ToggleGroup, InputField, ScrollView>();
  // LayoutGroup and LinearLayout are left out, since neither can be created by itself.
  engine.types().Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement, ContentSizeFitter>();

  auto& events = engine.Add<EventSystem>();
  auto& canvases = engine.Add<Canvases>();
  engine.OnStage(Stage::Input, [&events] { events.Update(); });
  engine.OnStage(Stage::Layout, [&canvases] { canvases.Update(); });

  auto& graphics = Get<Graphics>();
  graphics.onOverlay.Add([&canvases](RenderContext& context) { canvases.Draw(context, nullptr); });
  graphics.onCameraEvent.Add([&canvases](CameraEvent event, RenderContext& context) {
    // Canvases that belong to a camera are drawn after the rest of its picture. The overlay hook
    // above passes no camera instead.
    if (event == CameraEvent::AfterEverything) canvases.Draw(context, context.camera);
  });
}

}  // namespace engine

/*
 * Makes the framework's UI components known to an engine. What they build on is installed first,
 * then the types are added, and last the toggles are connected to scene loading.
 */
#include "framework/ui/Register.h"

#include "engine/animation/Register.h"
#include "engine/core/Type.h"
#include "engine/ui/Register.h"
#include "framework/Register.h"
#include "framework/ui/Counter.h"
#include "framework/ui/FloatBox.h"
#include "framework/ui/GraphicRaycasterEx.h"
#include "framework/ui/InputFieldEx.h"
#include "framework/ui/PropertyCircle.h"
#include "framework/ui/SpringyButton.h"
#include "framework/ui/Switch.h"
#include "framework/ui/TextEx.h"
#include "framework/ui/ToggleEx.h"
#include "framework/ui/VideoPlayer.h"
#include "framework/ui/progress/AnimatorProgressbar.h"
#include "framework/ui/progress/ImageProgressbar.h"
#include "framework/ui/progress/MixProgressbar.h"
#include "framework/ui/progress/RectProgressbar.h"
#include "framework/ui/progress/TextProgressbar.h"
#include "framework/ui/scroll/ScrollRectComponentEx.h"

namespace Nerq {

void RegisterFrameworkUi(engine::Engine& engine) {
  using namespace UI;
  engine.Install(RegisterFramework);
  engine.Install(engine::RegisterUi);
  engine.Install(engine::RegisterAnimation);

  // A component is listed here once its own description exists; several of these name an engine
  // type as their base.
  engine.types().Add<ToggleEx, Switch, Counter, SpringyButton, InputFieldEx>();
  engine.types().Add<AnimatorProgressbar, ImageProgressbar, MixProgressbar, RectProgressbar>();
  engine.types().Add<TextEventProgressbar, TextProgressbar>();
  engine.types().Add<ScrollRectComponent, ScrollRectComponentEx, ScrollRectToggle>();
  engine.types().Add<TextEx, PropertyCircle, FloatBox, GraphicRaycasterEx, VideoPlayer>();

  // Toggles loaded while a scene is being built are switched off and put in a waiting list. This
  // adds the listener that empties the list after loading and gives them back their state; without
  // it they would stay off.
  ToggleEx::Init();
}

}  // namespace Nerq

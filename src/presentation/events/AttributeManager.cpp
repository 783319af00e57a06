/*
 * Draws attribute bars by cloning a chosen style for an owner and writing values into the clone.
 * Set checks its indices, reuses or replaces the owner's clone, fills in the numbers and then
 * activates it; Unset takes the entry out and destroys the clone. Both work on attributes_, which
 * OnUpdate walks to place the Local bars. Callers find the manager through the global handle that
 * OnEnable fills.
 */
#include "presentation/events/AttributeManager.h"

#include "engine/core/Lists.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/StyleUtility.h"
#include "framework/ui/progress/Progressbar.h"

namespace Kestrova {

void AttributeStyle::Attribute::Describe(engine::Type<Attribute>& type) {
  type.Field("progressbar", &Attribute::progressbar)
      .Field("onValue", &Attribute::onValue)
      .Field("onMax", &Attribute::onMax)
      .Shorthand("progressbar");
}

void AttributeStyle::Attribute::Show(int value, int max) const {
  onValue.Invoke(fmt::to_string(value));
  onMax.Invoke(fmt::to_string(max));
  // A maximum of 0 or less gives an empty bar instead of a division by zero; otherwise the cast
  // keeps the fraction, so 30 of 120 gives 0.25.
  if (progressbar) progressbar->set_value(max > 0 ? static_cast<float>(value) / max : 0);
}

void AttributeStyle::Describe(engine::Type<AttributeStyle>& type) {
  type.Required("attributes", &AttributeStyle::attributes);
}

void AttributeManager::Describe(engine::Type<AttributeManager>& type) {
  type.Field("_camera", &AttributeManager::_camera).Required("_styles", &AttributeManager::_styles);
}

engine::Handle<AttributeManager>& AttributeManager::instance() {
  return engine::Global<engine::Handle<AttributeManager>>();
}

void AttributeManager::Set(AttributeSpace space, engine::Handle<engine::SceneObject> owner, int styleIndex,
                           int attributeIndex, int value, int max) {
  // Both indices are tested before attributes_ is touched, so a throw leaves the owner's present
  // bar as it was.
  if (!engine::IsIndexOf(styleIndex, _styles)) throw engine::Error("there is no bar style {}", styleIndex);
  const AttributeStyle& style = *_styles[styleIndex];
  if (!engine::IsIndexOf(attributeIndex, style.attributes)) {
    throw engine::Error("the bar style {} has no attribute {}", style.name(), attributeIndex);
  }

  engine::Handle<AttributeStyle> bar = attributes_[owner].style;
  if (!bar || bar->object().isDoomed() || attributes_[owner].styleIndex != styleIndex) {
    // Unset also removes the entry that operator[] has just made for a new owner, which is why the
    // entry is written anew below.
    Unset(owner);
    bar = Nerq::StyleUtility::Instantiate(_styles[styleIndex]);
  }
  attributes_[owner] = {space, styleIndex, bar};
  bar->attributes[attributeIndex].Show(value, max);
  bar->object().SetActive(true);
}

bool AttributeManager::Unset(engine::Handle<engine::SceneObject> owner) {
  const auto entry = attributes_.extract(owner);
  if (entry && entry.mapped().style) entry.mapped().style->object().Destroy();
  return !entry.empty();
}

void AttributeManager::OnStart() {
  if (const ui::Canvas* canvas = ui::Canvas::Of(object()); canvas && !_camera) _camera = canvas->camera();
}

// This early, objects, camera and canvas all stand as they were last drawn. Later in the frame only some have moved
// on, and a bar would shake against an object that the camera follows.
void AttributeManager::OnUpdate() {
  for (const auto& [owner, attribute] : attributes_) {
    if (attribute.space != AttributeSpace::Local || !attribute.style || !owner) continue;
    auto* bar = attribute.style->object().Get<ui::RectTransform>();
    if (!bar || !bar->parent()) continue;

    const glm::vec2 onScreen = ui::WorldToScreen(owner->transform().position(), _camera.get());
    // Without a point on the parent, the bar keeps its last place.
    if (const auto point = bar->parent()->ScreenToLocal(onScreen, _camera.get())) bar->set_anchoredPosition(*point);
  }
}

}  // namespace Kestrova

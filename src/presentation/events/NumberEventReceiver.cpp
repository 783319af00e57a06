/*
 * Makes numbers from a message visible: SetNumber clones one object per decimal digit in a row,
 * while InvokeToSetText writes the damage, sign included, into a text. Both read the shared
 * parameter table during the call and throw if their id is absent. The row is placed once, from
 * where the receiver and the main camera stand at that moment.
 */
#include "presentation/events/NumberEventReceiver.h"

#include "combat/components/EffectTarget.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "presentation/FindBelow.h"

namespace Kestrova {

void NumberEventReceiver::Describe(engine::Type<NumberEventReceiver>& type) {
  type.Field("_viewOffset", &NumberEventReceiver::_viewOffset)
      .Required("_prefabs", &NumberEventReceiver::_prefabs)
      .Method("SetNumber", &NumberEventReceiver::SetNumber);
}

void NumberEventReceiver::SetNumber(engine::Handle<Parameters> parameters) {
  // Widened to 64 bits, so that std::abs has a result even for the lowest int.
  const std::int64_t number = (*parameters)[0];
  const engine::Camera* camera = engine::Camera::Main();
  if (number == 0 || !camera) return;

  const std::string digits = fmt::to_string(std::abs(number));
  const glm::quat rotation = camera->transform().rotation();
  const glm::vec3 step = rotation * _viewOffset;
  // Starts half the row's length back: with the default offset, the digits of 125 stand at -3, -1
  // and 1 along the camera's x.
  glm::vec3 position = transform().position() - step * (digits.size() * 0.5f);
  for (const char digit : digits) {
    _prefabs[digit - '0']->Clone(position, rotation);
    position += step;
  }
}

void TMPEventReceiver::Describe(engine::Type<TMPEventReceiver>& type) {
  type.Method("InvokeToSetText", &TMPEventReceiver::InvokeToSetText).AfterLoad(&TMPEventReceiver::text);
}

void TMPEventReceiver::InvokeToSetText(engine::Handle<Parameters> parameters) {
  text().set_text(fmt::to_string((*parameters)[EffectAttributeID::Damage]));
}

ui::Text& TMPEventReceiver::text() { return FindBelow(*this, text_); }

}  // namespace Kestrova

/*
 * Looks up the entry that bears an event asset's name and raises its event, after a check at load
 * that no two entries share a name.
 */
#include "presentation/events/MessageEventReceiver.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "framework/NameHelper.h"

namespace Kestrova {

void MessageEventReceiver::Event::Describe(engine::Type<Event>& type) {
  type.Required("name", &Event::name).Required("value", &Event::value);
}

void MessageEventReceiver::Describe(engine::Type<MessageEventReceiver>& type) {
  type.Field("_onReset", &MessageEventReceiver::_onReset)
      .Field("_values", &MessageEventReceiver::_values)
      .Method("Call", &MessageEventReceiver::Call)
      .AfterLoad(&MessageEventReceiver::CheckNames);
}

void MessageEventReceiver::Call(engine::Handle<MessageEvent> event) {
  // IsNamed cuts folders from the asset's name only, so an entry called "hero/die" never matches.
  const auto found = std::ranges::find_if(_values, [&](const Event& entry) { return event->IsNamed(entry.name); });
  if (found != _values.end()) found->value.Invoke();
}

// Compares in lower case because Call does: with both "Hit" and "hit" listed, the second could
// never be reached.
void MessageEventReceiver::CheckNames() const {
  Nerq::NameHelper::RequireUnique(_values | std::views::transform(&Event::name) |
                                  std::views::transform(engine::ToLower));
}

}  // namespace Kestrova

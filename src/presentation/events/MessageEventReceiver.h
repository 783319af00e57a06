#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/MessageReceiver.h"
#include "presentation/events/MessageEvent.h"

namespace Kestrova {

/// Lets a message raise whatever content has wired to its argument's name.
class MessageEventReceiver final : public engine::MessageReceiver {
 public:
  struct Event {
    static void Describe(engine::Type<Event>& type);

    std::string name;
    engine::Event<> value;
  };

  static void Describe(engine::Type<MessageEventReceiver>& type);

  /// A name without an entry does nothing.
  void Call(engine::Handle<MessageEvent> event);

  /// Raised when it is disabled, to undo the others before the object is used again.
  engine::Event<> _onReset;
  std::vector<Event> _values;

 private:
  void CheckNames() const;
  void OnDisable() override { _onReset.Invoke(); }
};

}  // namespace Kestrova

/*
 * Turns an authored walk into the components that a locator runs on. The Describe functions bind
 * field names to members, and Bake then checks the values before it adds anything, so a bad value
 * throws before a partial locator reaches the baker. The actions keep their indices into the areas
 * and messages, so both lists must be passed on in the authored order.
 */
#include "character/authoring/LocatorAuthoring.h"

#include "engine/core/Type.h"
#include "presentation/components/Message.h"

namespace Kestrova {
namespace {

// A negative index fails too: the cast turns -1 into a huge unsigned value. An empty list of
// indices passes, which lets an action have no area and be a wait.
void CheckIndices(std::span<const int> indices, std::size_t count, std::string_view what) {
  for (const int index : indices) {
    if (static_cast<std::size_t>(index) >= count) throw engine::Error("there is no {} {}", what, index);
  }
}

}  // namespace

void LocatorDefinition::Action::Describe(engine::Type<Action>& type) {
  type.Field("direction", &Action::direction)
      .Field("time", &Action::time)
      .Field("startTime", &Action::startTime)
      .Field("up", &Action::up)
      .Field("areaIndices", &Action::areaIndices)
      .Field("messageIndices", &Action::messageIndices);
}

void LocatorMessage::Describe(engine::Type<LocatorMessage>& type) {
  type.Field("type", &LocatorMessage::type)
      .Required("name", &LocatorMessage::name)
      .Field("value", &LocatorMessage::value);
}

void LocatorAuthoring::Describe(engine::Type<LocatorAuthoring>& type) {
  type.Field("speed", &LocatorAuthoring::speed)
      .Field("cooldown", &LocatorAuthoring::cooldown)
      .Field("areas", &LocatorAuthoring::areas)
      .Required("actions", &LocatorAuthoring::actions)
      .Field("messages", &LocatorAuthoring::messages);
}

void LocatorAuthoring::Bake(ecs::Baker& baker) const {
  if (!engine::IsSet(speed)) throw engine::Error("a locator needs a positive speed");
  for (const LocatorDefinition::Action& action : actions) {
    if (std::min({cooldown, action.time, action.startTime}) < 0) throw engine::Error("a time cannot be negative");
    CheckIndices(action.areaIndices, areas.size(), "area");
    CheckIndices(action.messageIndices, messages.size(), "message");
  }

  LocatorDefinition definition{.cooldown = cooldown, .actions = actions};
  // Keeps the order, because the area indices checked above are positions in this list.
  for (const engine::Bounds& area : areas) definition.areas.push_back({area});
  baker.Add(LocatorDefinitionData{std::make_shared<LocatorDefinition>(std::move(definition))});
  baker.Add(LocatorSpeed{speed});
  baker.Add<LocatorStatus>();
  baker.Add<LocatorTime>();
  // No move is running yet, so this starts switched off.
  baker.AddSwitchedOff<LocatorVelocity>();
  // Without messages no action can name one, since its index would have failed the check above.
  // The components for posting are then left out.
  if (messages.empty()) return;
  baker.Add(messages);
  baker.Add<Message>();
  baker.Add<MessageParameter>();
}

}  // namespace Kestrova

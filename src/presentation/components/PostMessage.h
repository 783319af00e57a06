#pragma once

#include <initializer_list>

#include "engine/ecs/Commands.h"
#include "engine/ecs/World.h"
#include "presentation/components/Message.h"

namespace Kestrova {

/// A parameter as it is posted: `{EffectAttributeID::HP, hp}`.
struct PostedParameter {
  PostedParameter(auto id, int value) : id(static_cast<int>(id)), value(value) {}

  int id;
  int value;
};

/// Appends a message to an entity's buffer and switches it on. Nothing happens without a name or without the buffer.
/// Parameters need a key other than 0. A parallel job may post only to the entity that it is visiting.
inline void PostMessage(ecs::World& world, ecs::Entity entity, const Message& message,
                        std::initializer_list<PostedParameter> parameters = {}) {
  ecs::Buffer<Message>* messages = world.Find<Message>(entity);
  if (!messages || message.name.empty()) return;
  messages->push_back(message);
  world.Switch<Message>(entity, true);
  if (ecs::Buffer<MessageParameter>* buffer = world.Find<MessageParameter>(entity)) {
    for (const auto& [id, value] : parameters) buffer->push_back({message.key, value, id});
  }
}

/// The same for an entity that the commands spawn. It replaces the messages and parameters of the template.
inline void PostMessage(const ecs::Commands& commands, ecs::Entity entity, const Message& message,
                        std::initializer_list<PostedParameter> parameters = {}) {
  if (message.name.empty()) return;
  ecs::Buffer<MessageParameter> buffer;
  for (const auto& [id, value] : parameters) buffer.push_back({message.key, value, id});
  commands.Add(entity, ecs::Buffer<Message>{message});
  commands.Switch<Message>(entity, true);
  commands.Add(entity, std::move(buffer));
}

}  // namespace Kestrova

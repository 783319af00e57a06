/*
 * Starts and advances the clips of instanced entities, both through InstanceAnimationStatus. One
 * system moves the clip on by the frame's time and falls back to the default clip; the other turns
 * matching messages into a new status and takes them out of the buffer.
 */
#include "presentation/rendering/systems/InstanceAnimationSystems.h"

namespace Nerq {
namespace {

using Kestrova::Message;
using Kestrova::MessageParameter;

constexpr int kNoClip = InstanceAnimationDefinition::kNoClip;

/// Removes the messages that an entry answers to, with their parameters. False when there are none.
bool Consume(const InstanceAnimationMessage& entry, ecs::Buffer<Message>& messages,
             ecs::Buffer<MessageParameter>* parameters) {
  const auto consume = [&](const Message& message) {
    if (message.name != entry.messageName || message.value != entry.messageValue) return false;
    // A key of 0 links a message to no parameters, so none are removed.
    if (message.key != 0 && parameters) {
      std::erase_if(*parameters,
                    [&](const MessageParameter& parameter) { return parameter.messageKey == message.key; });
    }
    return true;
  };
  return std::erase_if(messages, consume) > 0;
}

}  // namespace

void InstanceAnimationSystem::OnUpdate(ecs::Context& context) {
  animated_.ParallelForEach([&](ecs::Entity entity, InstanceAnimationStatus& status,
                                const InstanceAnimationDefinitionData& data,
                                const ecs::Buffer<InstanceSkinnedMeshRenderer>& renderers) {
    // Evaluate is true while the clip goes on.
    if (status.Evaluate(context.deltaTime, renderers, *data.definition, context.world)) return;
    if (data.defaultClipIndex != kNoClip) {
      status = {data.defaultClipIndex};
    } else {
      context.world.Switch<InstanceAnimationStatus>(entity, false);
    }
  });
}

void InstanceAnimationMessageSystem::OnUpdate(ecs::Context& context) {
  addressed_.ParallelForEach([&](ecs::Entity entity, InstanceAnimationStatus& status,
                                 const InstanceAnimationDefinitionData& data,
                                 const ecs::Buffer<InstanceAnimationMessage>& entries, ecs::Buffer<Message>& messages,
                                 ecs::Buffer<MessageParameter>* parameters) {
    int clip = kNoClip;
    for (const InstanceAnimationMessage& entry : entries) {
      // Each entry consumes its messages even when an earlier one has already matched, and the
      // last match decides: matches for clips 2 and 5, in that order, start clip 5.
      if (Consume(entry, messages, parameters)) clip = data.IndexOfClip(entry.clipName);
    }
    if (clip != kNoClip) status = {clip};
    // Messages that no entry answers to stay in the buffer, which is then not switched off here.
    if (messages.empty()) context.world.Switch<Message>(entity, false);
  });
}

}  // namespace Nerq

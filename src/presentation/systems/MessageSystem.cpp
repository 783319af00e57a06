/*
 * Moves posted messages out of entity buffers into letters_, keyed by sender, then sends them to
 * scene objects. Children that name the sender as their parent come first, and the sender's own
 * object takes what is left. Letters without a receiver stay in letters_ for a later update.
 */
#include "presentation/systems/MessageSystem.h"

#include "engine/ecs/World.h"
#include "engine/scene/SceneObject.h"
#include "presentation/components/IMessage.h"

namespace Kestrova {

void MessageSystem::OnUpdate(ecs::Context& context) {
  Collect(context.world);
  if (letters_.empty()) return;
  DeliverToChildren();
  DeliverToOwners(context.world);
}

void MessageSystem::Collect(ecs::World& world) {
  posters_.ForEach([&](ecs::Entity entity, ecs::Buffer<Message>& messages, ecs::Buffer<MessageParameter>* parameters) {
    for (const Message& message : messages) {
      Letter letter{message, std::pmr::vector<MessageParameter>(&memory_)};
      // The first message with a key takes all its parameters: of the keys 5, 7 and 5, a message
      // with key 5 takes two and leaves the 7. Key 0 takes none.
      if (message.key != 0 && parameters) {
        const auto belongs = [&](const MessageParameter& parameter) { return parameter.messageKey == message.key; };
        std::ranges::copy_if(*parameters, std::back_inserter(letter.parameters), belongs);
        std::erase_if(*parameters, belongs);
      }
      // A multimap puts equal keys behind the existing ones, which keeps the order of posting.
      letters_.emplace(entity, std::move(letter));
    }
    messages.clear();
    world.Switch<Message>(entity, false);
  });
}

void MessageSystem::DeliverToChildren() {
  // Receivers may change the world, so they are called outside the query's loop.
  std::pmr::vector<std::pair<ecs::Entity, engine::Handle<engine::SceneObject>>> deliveries(&memory_);
  children_.ForEach([&](ecs::Entity child, const MessageParent& parent, const CopyMatrixToTransformInstanceID& view) {
    // A child with letters of its own gets those instead of its parent's. When several children
    // share a sender, the first takes every letter and the others find none.
    const ecs::Entity sender = letters_.contains(child) ? child : parent.entity;
    if (letters_.contains(sender)) deliveries.emplace_back(sender, view.value);
  });
  for (const auto& [sender, receiver] : deliveries) Deliver(sender, receiver);
}

void MessageSystem::DeliverToOwners(const ecs::World& world) {
  for (auto next = letters_.begin(); next != letters_.end();) {
    // Copied, and next is moved past all of this sender's letters, before delivery erases them.
    const ecs::Entity sender = next->first;
    while (next != letters_.end() && next->first == sender) ++next;

    if (const auto* view = world.Find<CopyMatrixToTransformInstanceID>(sender)) {
      Deliver(sender, view->value);
    } else if (!world.Exists(sender)) {
      letters_.erase(sender);
    }
  }
}

void MessageSystem::Deliver(ecs::Entity sender, engine::Handle<engine::SceneObject> receiver) {
  const auto [first, last] = letters_.equal_range(sender);
  for (auto letter = first; letter != last; letter = letters_.erase(letter)) Send(letter->second, receiver.get());
}

void MessageSystem::Send(const Letter& letter, engine::SceneObject* receiver) {
  if (auto* argument = letter.message.value.As<IMessage>()) {
    // Cleared even without parameters, so that the argument carries this letter's values alone.
    argument->Clear();
    for (const MessageParameter& parameter : letter.parameters) argument->Set(parameter.id, parameter.value);
  }
  if (receiver) receiver->Broadcast(letter.message.name, letter.message.value.get());
}

}  // namespace Kestrova

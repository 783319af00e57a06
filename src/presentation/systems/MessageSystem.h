#pragma once

#include <map>
#include <memory_resource>
#include <vector>

#include "engine/ecs/Query.h"
#include "engine/ecs/System.h"
#include "presentation/components/Instance.h"
#include "presentation/components/Message.h"

namespace Kestrova {

/// Calls the messages that entities posted on their scene objects, each entity's in the order they were posted.
/// They wait for a scene object for as long as their entity lives.
class MessageSystem final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  /// A collected message, with the parameters that its entity held for it.
  struct Letter {
    Message message;
    std::pmr::vector<MessageParameter> parameters;
  };

  void Collect(ecs::World& world);
  void DeliverToChildren();
  void DeliverToOwners(const ecs::World& world);

  /// Sends and removes the letters of one entity.
  void Deliver(ecs::Entity sender, engine::Handle<engine::SceneObject> receiver);
  static void Send(const Letter& letter, engine::SceneObject* receiver);

  ecs::Query<Message> posters_;
  ecs::Query<CopyMatrixToTransformInstanceID, MessageParent> children_;

  /// Recycles the letters' memory, so that a steady stream of them allocates nothing.
  std::pmr::unsynchronized_pool_resource memory_;
  std::pmr::multimap<ecs::Entity, Letter> letters_{&memory_};
};

}  // namespace Kestrova

#pragma once

#include <deque>
#include <list>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/CloneBatch.h"
#include "presentation/instances/InstanceManager.h"

namespace Kestrova {

/// One template of one manager.
struct InstanceSource {
  const InstanceManager::Prefab& prefab() const { return manager->_prefabs[index]; }

  engine::Handle<InstanceManager> manager;
  int index = 0;
};

/// The module behind the instance managers. It makes and pools their copies, and hands them to the waiting entities
/// a few at a time, so that a large wave does not stall a frame.
class InstanceManager::Factory {
 public:
  using ObjectHandle = engine::Handle<engine::SceneObject>;

  /// Queues a request, which takes pooled copies first.
  void Create(const InstanceSource& source, std::span<const ecs::Entity> entities);

  /// Takes a copy back from its entity. False when it never came from a manager.
  bool Destroy(ObjectHandle object, bool isSendMessage);

  /// Serves the requests of earlier frames, and then destroys all that the manager made.
  void DestroyCopiesOf(const InstanceManager& manager);

  /// Once a frame: serves requests while the frame's budget lasts, then pools the copies whose delay is over.
  void Update();

  int activeCount() const { return activeCount_; }

 private:
  struct Copy {
    InstanceSource source;
    bool isHandedOver = false;
  };

  struct InstancesToCreate {
    InstanceSource source;
    std::int64_t frame;

    /// The two run side by side; objects are fewer until the batch has brought the rest.
    std::deque<ecs::Entity> entities;
    std::deque<ObjectHandle> objects;
    std::optional<engine::CloneBatch> batch;
  };

  struct Match {
    ecs::Entity entity;
    ObjectHandle object;
  };

  struct InstanceToDestroy {
    ObjectHandle object;
    double time;
  };

  void TakeFromPool(InstancesToCreate& request);
  void AddCopy(InstancesToCreate& request, ObjectHandle object);
  void CloneMissing(InstancesToCreate& request);
  void WaitForCompletion();

  /// Answers whether any entity got its copy.
  bool Submit(std::size_t most);
  std::size_t ReceiveBatch(InstancesToCreate& request);
  void TakeMatches(InstancesToCreate& request, std::size_t most, std::vector<Match>& matches);
  void HandOver(const Match& match);
  void SetHandedOver(Copy& copy, bool isHandedOver);

  void ReturnDue();
  void ReturnToPool(ObjectHandle object);

  /// Every copy, for as long as its manager stays enabled.
  std::unordered_map<ObjectHandle, Copy> copies_;

  /// The copies that went with their manager while entities held them. Those entities have yet to give them back, as
  /// happens whenever a level is left: its scene goes first, and its entities are swept up in the next update.
  std::unordered_set<ObjectHandle> outstanding_;

  /// The inactive copies of each template object, oldest first.
  std::unordered_map<ObjectHandle, std::vector<ObjectHandle>> gameObjects_;
  std::list<InstancesToCreate> requests_;

  /// Soonest first.
  std::deque<InstanceToDestroy> instancesToDestroy_;
  int activeCount_ = 0;
};

}  // namespace Kestrova

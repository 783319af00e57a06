/*
 * Hands out copies of templates to entities and takes them back, spread over frames. Create queues
 * a request and fills it from the pool, by a single clone or by a batch; in a later frame Submit
 * pairs its entities with its objects, and HandOver wakes the copies. Destroy sends a copy back to
 * the pool, at once or through the timed queue that ReturnDue empties. copies_ records the copies
 * with their source, and HandOver and ReturnToPool ignore an object that is not in it.
 */
#include "presentation/instances/InstanceManagerFactory.h"

#include <chrono>
#include <ranges>

#include "engine/core/Engine.h"
#include "engine/core/Jobs.h"
#include "engine/core/Time.h"
#include "engine/ecs/Transforms.h"
#include "engine/ecs/World.h"
#include "presentation/components/Instance.h"

namespace Kestrova {
namespace {

constexpr std::size_t kEntitiesPerSubmit = 16;
// Tested only between two calls of Submit, so a single call can run past it.
constexpr std::chrono::duration<float> kFrameBudget(engine::Time::kLongestFrame / 2);

bool IsGone(InstanceManager::Factory::ObjectHandle object) { return !object || object->isDoomed(); }

}  // namespace

void InstanceManager::Factory::Create(const InstanceSource& source, std::span<const ecs::Entity> entities) {
  InstancesToCreate& request = requests_.emplace_back(source, engine::Time::frame());
  request.entities.assign(entities.begin(), entities.end());
  TakeFromPool(request);

  const int missing = std::ssize(entities) - std::ssize(request.objects);
  if (missing > 1) {
    request.batch.emplace(source.prefab().gameObject, missing, &source.manager->object());
  } else {
    CloneMissing(request);
  }
}

void InstanceManager::Factory::TakeFromPool(InstancesToCreate& request) {
  std::vector<ObjectHandle>& pool = gameObjects_[request.source.prefab().gameObject];
  std::erase_if(pool, IsGone);
  // Objects are taken from the back. When all will be used, the reversal gives them out in pool
  // order: a pool of A, B, C serves three entities as A, B, C, but two entities, without the
  // reversal, as C, B.
  if (pool.size() <= request.entities.size()) std::ranges::reverse(pool);
  for (; !pool.empty() && request.objects.size() < request.entities.size(); pool.pop_back()) {
    request.objects.push_back(pool.back());
  }
}

void InstanceManager::Factory::AddCopy(InstancesToCreate& request, ObjectHandle object) {
  copies_.emplace(object, Copy{request.source});
  request.objects.push_back(object);
}

void InstanceManager::Factory::CloneMissing(InstancesToCreate& request) {
  const InstanceSource& source = request.source;
  while (source.prefab().gameObject && request.objects.size() < request.entities.size()) {
    AddCopy(request, &source.prefab().gameObject->Clone(&source.manager->object()));
  }
}

void InstanceManager::Factory::Update() {
  const engine::FrameBudget budget(kFrameBudget);
  while (Submit(kEntitiesPerSubmit)) {
    if (budget.isSpent()) return;
  }
  ReturnDue();
}

void InstanceManager::Factory::WaitForCompletion() {
  for (InstancesToCreate& request : requests_) {
    if (request.frame == engine::Time::frame() || !request.batch || request.batch->isDone()) continue;
    // Gives up the unfinished batch and clones in this call what it owed, so that the Submit below
    // need not wait for it.
    request.batch.reset();
    CloneMissing(request);
  }
  Submit(std::numeric_limits<std::size_t>::max());
  ReturnDue();
}

bool InstanceManager::Factory::Submit(std::size_t most) {
  std::vector<Match> matches;
  for (InstancesToCreate& request : requests_) {
    // Requests stand in the order they were made, so after the first one of this frame no older
    // one follows.
    if (matches.size() >= most || request.frame == engine::Time::frame()) break;

    // A batch that has just arrived is handed over whole.
    const std::size_t arrived = ReceiveBatch(request);
    // With a limit of 16, 5 matches so far and 40 copies arrived, the limit rises to 45; with 4
    // arrived it stays 16.
    TakeMatches(request, std::max(most, matches.size() + arrived), matches);
  }
  requests_.remove_if([](const InstancesToCreate& request) { return request.entities.empty(); });

  // The queue is in order before any copy wakes, since its behaviours may disable a manager and come back here.
  for (const Match& match : matches) HandOver(match);
  return !matches.empty();
}

std::size_t InstanceManager::Factory::ReceiveBatch(InstancesToCreate& request) {
  if (!request.batch || !request.batch->isDone()) return 0;
  const std::size_t count = request.batch->copies().size();
  // The copies fill the request's empty places from its last entity backwards.
  for (const ObjectHandle& object : std::views::reverse(request.batch->copies())) AddCopy(request, object);
  request.batch.reset();
  return count;
}

void InstanceManager::Factory::TakeMatches(InstancesToCreate& request, std::size_t most, std::vector<Match>& matches) {
  auto& world = engine::Get<ecs::World>();
  while (matches.size() < most && !request.entities.empty()) {
    if (request.objects.empty()) {
      // With a batch pending, the entities wait for it; without one, an empty handle lets the loop
      // settle the entity in the last branch below.
      if (request.batch) return;
      request.objects.emplace_back();
    }
    const Match match{request.entities.front(), request.objects.front()};
    request.entities.pop_front();
    request.objects.pop_front();

    const bool isWaiting = world.Has<Instance>(match.entity);
    const bool isDisabled = world.Has<ecs::Disabled>(match.entity);
    if (isWaiting && !isDisabled && !IsGone(match.object)) {
      matches.push_back(match);
    } else {
      // A disabled entity asks again once it is enabled, and one left without a copy at once: its copy was destroyed
      // while it waited, or there was none to give, as the template had gone.
      if (isWaiting) world.Switch<Instance>(match.entity, true);
      ReturnToPool(match.object);
    }
  }
}

void InstanceManager::Factory::HandOver(const Match& match) {
  const auto copy = copies_.find(match.object);
  // A copy woken earlier in the same Submit may have disabled this one's manager, which removes
  // its copies from copies_.
  if (copy == copies_.end()) return;

  auto& world = engine::Get<ecs::World>();
  world.Add(match.entity, CopyMatrixToTransformInstanceID{.value = match.object});
  if (const auto* localToWorld = world.Find<const ecs::LocalToWorld>(match.entity)) {
    engine::Transform& transform = match.object->transform();
    transform.SetLocal(localToWorld->position(), localToWorld->rotation(), transform.localScale());
  }
  SetHandedOver(copy->second, true);
  match.object->SetActive(true);
}

void InstanceManager::Factory::SetHandedOver(Copy& copy, bool isHandedOver) {
  // Adds 1, -1 or, if the state stays the same, 0, so a second Destroy of one copy does not lower
  // the count twice.
  activeCount_ += isHandedOver - std::exchange(copy.isHandedOver, isHandedOver);
  const auto& onCount = copy.source.manager->_onAcitveCount;
  if (!onCount.empty()) onCount.Invoke(fmt::to_string(activeCount_));
}

bool InstanceManager::Factory::Destroy(ObjectHandle object, bool isSendMessage) {
  const auto copy = copies_.find(object);
  // A copy that went with its manager is accepted once here, so the later call for its entity
  // raises no warning.
  if (copy == copies_.end()) return outstanding_.erase(object) > 0;
  const InstanceManager::Prefab& prefab = copy->second.source.prefab();
  SetHandedOver(copy->second, false);
  if (IsGone(object)) return true;

  if (isSendMessage && !prefab.destroyMessageName.empty()) {
    object->Broadcast(prefab.destroyMessageName, prefab.destroyMessageValue.get());
  }
  if (isSendMessage && engine::IsSet(prefab.destroyTime)) {
    const InstanceToDestroy timed{object, engine::Time::now() + prefab.destroyTime};
    // Keeps the queue sorted by time, which ReturnDue relies on; upper_bound puts equal times in
    // the order of their calls.
    instancesToDestroy_.insert(std::ranges::upper_bound(instancesToDestroy_, timed.time, {}, &InstanceToDestroy::time),
                               timed);
  } else {
    ReturnToPool(object);
  }
  return true;
}

void InstanceManager::Factory::ReturnDue() {
  while (!instancesToDestroy_.empty() && instancesToDestroy_.front().time <= engine::Time::now()) {
    const ObjectHandle object = instancesToDestroy_.front().object;
    // Removed before it is deactivated, since behaviours that react may add to this queue.
    instancesToDestroy_.pop_front();
    ReturnToPool(object);
  }
}

void InstanceManager::Factory::ReturnToPool(ObjectHandle object) {
  const auto copy = copies_.find(object);
  // A timed copy can stay queued after its manager was disabled; it is then missing from copies_
  // and skipped.
  if (copy == copies_.end() || IsGone(object)) return;
  gameObjects_[copy->second.source.prefab().gameObject].push_back(object);
  object->SetActive(false);
}

void InstanceManager::Factory::DestroyCopiesOf(const InstanceManager& manager) {
  // Carries earlier requests through first, so that copies from finished batches are in copies_
  // and get destroyed below.
  WaitForCompletion();
  std::erase_if(copies_, [&](const auto& entry) {
    const auto& [object, copy] = entry;
    if (copy.source.manager.get() != &manager) return false;
    if (copy.isHandedOver) {
      --activeCount_;
      outstanding_.insert(object);
    }
    if (object) object->Destroy();
    return true;
  });
  std::erase_if(gameObjects_, [](const auto& pool) { return std::ranges::all_of(pool.second, IsGone); });

  // What is left of its requests was made in this frame, and would bring copies that nothing destroys.
  requests_.remove_if([&](const InstancesToCreate& request) {
    if (request.source.manager.get() != &manager) return false;
    // Takes effect only for pooled copies of another manager with the same template; this one's
    // have already left copies_.
    for (const ObjectHandle& object : request.objects) ReturnToPool(object);
    return true;
  });
}

}  // namespace Kestrova

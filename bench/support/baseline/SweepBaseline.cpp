#include "bench/support/baseline/SweepBaseline.h"

#include <btBulletCollisionCommon.h>

#include <vector>

#include "bench/support/Measure.h"

namespace bench {
namespace {

constexpr int kCapsules = 1000;
constexpr int kRowLength = 32;
constexpr float kSpacing = 0.85f;

struct ClosestOther : btCollisionWorld::ClosestConvexResultCallback {
  ClosestOther(const btCollisionObject& self, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), self(self) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != &self; }

  const btCollisionObject& self;
};

}  // namespace

double SweepBaselineSeconds() {
  btBoxShape slab({100, 0.5f, 100});
  btCapsuleShape capsule(0.4f, 1);
  btCollisionObject floor;
  std::vector<btCollisionObject> crowd(kCapsules);

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  const auto add = [&](btCollisionObject& object, btCollisionShape& shape, const btVector3& position) {
    object.setCollisionShape(&shape);
    object.getWorldTransform().setOrigin(position);
    world.addCollisionObject(&object);
  };
  add(floor, slab, {0, -0.5f, 0});
  for (int index = 0; index < kCapsules; ++index) {
    add(crowd[index], capsule, {index % kRowLength * kSpacing, 0.91f, index / kRowLength * kSpacing});
  }
  // As every step of a Bullet world does. It pads the bounds, so that a sweep tests all eight neighbours, as it would
  // in a running game; with the tight bounds of a new world it tests one shape, and takes a quarter of the time.
  world.updateAabbs();
  broadphase.optimize();

  const auto hits = [&](const btCollisionObject& object, const btVector3& displacement) {
    const btTransform& from = object.getWorldTransform();
    const btTransform to(from.getBasis(), from.getOrigin() + displacement);
    ClosestOther closest(object, from.getOrigin(), to.getOrigin());
    world.convexSweepTest(&capsule, from, to, closest);
    return closest.hasHit();
  };
  return BestSeconds(15, [&] {
    for (const btCollisionObject& object : crowd) {
      Require(hits(object, {0, -0.3f, 0}), "every baseline capsule finds the floor");
      hits(object, {0.085f, 0, 0});
    }
  });
}

}  // namespace bench

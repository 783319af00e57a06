/*
 * Bakes the ways an entity can move after or look at another: plain following, riding a parent, a
 * curved path, and searching for a target. Each Bake checks its input, then adds the settings
 * together with the runtime state that the motion needs. Following, riding and curved paths all
 * add a FollowTargetVelocity, the state they have in common.
 */
#include "character/authoring/FollowTargetAuthoring.h"

#include "character/components/LookAt.h"
#include "character/motion/BezierUtility.h"
#include "engine/ecs/ComponentRegistry.h"

namespace Kestrova {

void FollowTargetAuthoring::Describe(engine::Type<FollowTargetAuthoring>& type) {
  type.Field("entity", &FollowTargetAuthoring::entity)
      .Field("offset", &FollowTargetAuthoring::offset)
      .Field("space", &FollowTargetAuthoring::space)
      .Field("distances", &FollowTargetAuthoring::distances)
      .Field("speedScale", &FollowTargetAuthoring::speedScale);
}

// FollowTarget is added either way, with its offset and space filled in, but is switched off while
// no entity is named. Whoever supplies the entity later must also switch it on. The assignment
// copies just the FollowTarget part, so the speed scale and distances are stored separately below.
void FollowTargetAuthoring::Bake(ecs::Baker& baker) const {
  (entity ? baker.Add<FollowTarget>() : baker.AddSwitchedOff<FollowTarget>()) = *this;
  baker.Add(FollowTargetSpeed{speedScale});
  baker.Add<FollowTargetVelocity>();

  ecs::Buffer<FollowTargetDistance> table;
  for (const glm::vec2& row : distances) table.push_back({row.x, row.y});
  // Rows such as (0, 2) and (5, 8) mean speed 2 from distance 0 and speed 8 from distance 5; in
  // reverse order they throw. An empty table passes.
  if (!std::ranges::is_sorted(table, std::less())) throw engine::Error("the distances must ascend");
  baker.Add(std::move(table));
}

void FollowTargetUp::Describe(engine::Type<FollowTargetUp>& type) {
  type.Field("control", &FollowTargetUp::control).Field("value", &FollowTargetUp::value);
}

void FollowTargetParent::Describe(engine::Type<FollowTargetParent>& type) {
  type.Required("entity", &FollowTargetParent::entity).Shorthand("entity");
}

void FollowTargetParent::Bake(ecs::Baker& baker) const {
  // Riding itself would make the entity's motion depend on its own result.
  if (entity == baker.entity()) throw engine::Error("an entity cannot ride itself");
  baker.Add(*this);
  baker.Add<FollowTargetParentMotion>();
  baker.Add<FollowTargetVelocity>();
  // A rider that is written as a child stays in its owner's group, but would otherwise be carried twice.
  baker.Remove<ecs::Parent>();
}

void BezierAuthoring::Describe(engine::Type<BezierAuthoring>& type) {
  type.Field("speed", &BezierAuthoring::speed)
      .Field("points", &BezierAuthoring::points)
      .Field("target", &BezierAuthoring::target);
}

void BezierAuthoring::Bake(ecs::Baker& baker) const {
  // The speed is a share of the path per second, so 0.5 takes two seconds for the whole path,
  // whatever its length.
  if (!engine::IsSet(speed)) throw engine::Error("a path needs a positive speed");
  // The limit belongs to BezierUtility, so it is tested here at baking instead of during the
  // motion.
  if (points.size() > BezierUtility::kMostControlPoints) {
    throw engine::Error("a path has at most {} control points", BezierUtility::kMostControlPoints);
  }
  baker.Add(BezierSpeed{speed});
  baker.Add<BezierDistance>();
  // Seeds the end of the path with the authored point, so the curve has somewhere to go before any
  // entity is followed.
  baker.Add<FollowTargetVelocity>().target = target;
  auto& buffer = baker.Add<BezierControlPoint>();
  // The order of the points is kept, since it shapes the curve.
  for (const glm::vec3& point : points) buffer.push_back({point});
}

void LookAt::Describe(engine::Type<LookAt>& type) {
  type.Field("location", &LookAt::location)
      .Required("layerMask", &LookAt::layerMask)
      .Field("minDot", &LookAt::minDot)
      .Field("minDistance", &LookAt::minDistance)
      .Required("maxDistance", &LookAt::maxDistance);
}

void LookAt::Bake(ecs::Baker& baker) const {
  // Equal distances are refused too, since they would leave no range to search: 2 and 2 throws, 2
  // and 3 passes.
  if (minDistance >= maxDistance) throw engine::Error("maxDistance must lie above minDistance");
  baker.Add(*this);
  // The result of the search gets its own component, which starts out at its default.
  baker.Add<LookAtTarget>();
}

void LookAtAndFollow::Describe(engine::Type<LookAtAndFollow>& type) {
  type.Field("minDistance", &LookAtAndFollow::minDistance).Field("maxDistance", &LookAtAndFollow::maxDistance);
}

}  // namespace Kestrova

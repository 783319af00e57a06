/*
 * Sets the entity store against two plain rivals: moving entities through a query against walking
 * two arrays, and instantiating from a template against separate heap allocations. Each comparison
 * returns the store's time divided by its rival's, so below 1 the store is faster, and prints its
 * own time per entity. Both check the entities' values or number, so work that was skipped cannot
 * pass for speed.
 */
#include <glm/glm.hpp>
#include <vector>

#include "bench/support/Measure.h"
#include "engine/core/Engine.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Register.h"

namespace {

struct Position {
  glm::vec3 value;
};

struct Velocity {
  glm::vec3 value;
};

struct Health {
  int value;
};

constexpr int kRuns = 300;

double IterateVersusArrays(ecs::World& world) {
  constexpr int kCount = 100'000;
  constexpr float kDelta = 0.02f;

  std::vector<Position> positions(kCount);
  std::vector<Velocity> velocities;
  std::vector<ecs::Entity> entities;
  for (int i = 0; i < kCount; ++i) {
    velocities.push_back({glm::vec3(i % 7, 1, i % 3)});
    entities.push_back(world.Create(Position{}, velocities.back()));
  }

  const ecs::Query<Position, Velocity> moving;
  const double arrays = bench::BestSeconds(kRuns, [&] {
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i].value += velocities[i].value * kDelta;
    bench::Keep(positions.data());
  });
  const double chunks = bench::BestSeconds(kRuns, [&] {
    moving.ForEach([](Position& position, const Velocity& velocity) { position.value += velocity.value * kDelta; });
  });

  for (int i = 0; i < kCount; ++i) {
    // Exact equality of floats holds because both sides start at zero and add the same products
    // 300 times in the same order. A run more on one side alone would break it.
    bench::Require(world.Get<Position>(entities[i]).value == positions[i].value, "entities move as the arrays do");
  }
  world.Destroy(entities);
  // For example, 0.0001 seconds for 100,000 entities is 1 ns each.
  bench::PrintFigure("iterate_ns_per_entity", chunks / kCount * 1e9);
  return chunks / arrays;
}

double SpawnVersusHeap(ecs::World& world) {
  constexpr int kCount = 10'000;

  struct HeapEntity {
    Position* position;
    Velocity* velocity;
    Health* health;
  };
  std::vector<HeapEntity> objects(kCount);
  const double heap = bench::BestSeconds(kRuns, [&] {
    // One allocation for each component, so 30,000 in a run.
    for (HeapEntity& object : objects) object = {new Position{}, new Velocity{}, new Health{10}};
    // Without this the compiler may drop each `new` together with its `delete`, and there would be
    // nothing to time.
    bench::Keep(objects.data());
    for (const HeapEntity& object : objects) {
      delete object.position;
      delete object.velocity;
      delete object.health;
    }
  });

  const ecs::Query<Position, Velocity, Health> alive;
  // The template tag keeps the original out of the query. Otherwise the count would be 10,001, and
  // the query would not be empty after the copies are destroyed.
  const ecs::Entity original = world.Create(ecs::IsTemplate{}, Position{}, Velocity{}, Health{10});
  std::vector<ecs::Entity> entities(kCount);
  const double chunks = bench::BestSeconds(kRuns, [&] {
    for (ecs::Entity& entity : entities) entity = world.Instantiate(original);
    // This is inside the timing, but runs once for 10,000 entities.
    bench::Require(alive.Count() == kCount && world.Get<Health>(entities.back()).value == 10, "all are instantiated");
    world.Destroy(entities);
  });

  bench::Require(alive.IsEmpty(), "all are destroyed");
  bench::PrintFigure("spawn_ns_per_entity", chunks / kCount * 1e9);
  return chunks / heap;
}

}  // namespace

int main() {
  engine::Engine engine;
  engine.Install(engine::RegisterEcs);
  auto& world = engine::Get<ecs::World>();
  bench::PrintFigure("iterate_vs_arrays", IterateVersusArrays(world));
  bench::PrintFigure("spawn_vs_heap", SpawnVersusHeap(world));
}

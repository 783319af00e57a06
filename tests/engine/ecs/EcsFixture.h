/*
 * Supplies the ECS tests with an engine, its world, sample components of several kinds and a way
 * to read back which entities a query matches. Tests tag entities with distinct Numbers, so a list
 * of ints from NumbersOf tells both the selection and the visiting order.
 */
#pragma once

#include <memory>

#include "engine/core/Error.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Register.h"
#include "tests/support/TestEngine.h"

namespace engine::ecs {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

struct Number {
  int value;
};

struct Marked {};

struct Armed {
  int value;

  static constexpr auto kKind = kToggle;
};

struct Note {
  int value;

  bool operator==(const Note&) const = default;
  static constexpr auto kKind = kBuffer | kToggle;
};

struct Target {
  Entity entity;

  // Handles listed here are redirected when an entity is copied or a placeholder resolved; an
  // unlisted one would keep its old value.
  static constexpr std::array kEntityFields{&Target::entity};
};

/// Its use count shows whether every copy was destroyed exactly once.
struct Holder {
  std::shared_ptr<int> resource;
};

class EcsFixture : public testing::Test {
 protected:
  /// Entities whose Number counts up from 0.
  template <class... Components>
  std::vector<Entity> CreateNumbered(int count, Components... components) {
    std::vector<Entity> entities;
    for (int i = 0; i < count; ++i) entities.push_back(world.Create(Number{i}, components...));
    return entities;
  }

  // Must stay above world, whose initializer looks up the World this engine registers.
  test::TestEngine engine{RegisterEcs};
  World& world = Get<World>();
};

template <class... Terms>
std::vector<int> NumbersOf() {
  std::vector<int> numbers;
  Query<Number, Terms...>().ForEach([&](const Number& number) { numbers.push_back(number.value); });
  return numbers;
}

}  // namespace engine::ecs

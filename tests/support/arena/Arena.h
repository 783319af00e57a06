#pragma once

#include <map>
#include <string>
#include <vector>

#include "combat/components/EffectTarget.h"
#include "engine/core/Math.h"
#include "engine/ecs/World.h"
#include "tests/support/TestEngine.h"

namespace test {

/// A message as its receiver would get it.
struct Heard {
  std::string name;
  /// By id.
  std::map<int, int> parameters;

  bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& heard, std::ostream* out);

/// The combat on a wide floor of the layer Ground, whose top is at height 0. An entity is written as the entries of a
/// YAML flow map, without the braces, and with the game's layer names.
/// A character that is given `Walker:` stands, falls and lands.
class Arena : public TestEngine {
 public:
  /// `first` is installed before any content is read, as the importers must be.
  explicit Arena(Registration first = nullptr);

  /// Makes an entity template available by name. It loads on request, as the game's do.
  void AddTemplate(const std::string& name, const std::string& yaml);
  /// The same, and steps until the template has loaded.
  void Preload(const std::string& name, const std::string& yaml);
  /// Puts a root object with its children into the world at once.
  ecs::Entity Spawn(const std::string& yaml);
  /// A character of the layer Enemy with its feet at a position, and further components written as YAML entries.
  ecs::Entity SpawnEnemy(glm::vec3 position, const std::string& components);

  /// Records damage as a hit does.
  void Hurt(ecs::Entity target, const Kestrova::EffectTargetDamage& damage);
  /// Empties an entity's message buffer, if it is switched on.
  std::vector<Heard> TakeMessages(ecs::Entity entity);

  int hp(ecs::Entity target) const { return world.Get<const Kestrova::EffectTarget>(target).hp; }
  glm::vec3& position(ecs::Entity entity);

  ecs::World& world;
};

}  // namespace test

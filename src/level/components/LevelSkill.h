#pragma once

#include <span>
#include <vector>

#include "engine/ecs/Component.h"

namespace engine::ecs {
class World;
}

namespace Kestrova {

/// A card of the pending choice. The toggle is on while that waits for the player, and no other is drawn meanwhile.
struct LevelSkill {
  /// Gives a character the cards at the picked positions, and answers the skills that they replaced. A position or a
  /// slot that does not exist is passed over.
  static std::vector<int> Apply(ecs::World& world, ecs::Entity character, double time, std::span<const int> picks,
                                std::span<const LevelSkill> cards);

  /// The skill on offer.
  int index = 0;
  /// The skill that it replaces and that skill's SkillActiveIndex slot; both -1 for a new skill.
  int originIndex = -1;
  int activeIndex = -1;
  float damageScale = 1;

  static constexpr auto kKind = ecs::kBuffer | ecs::kToggle;
};

/// Announces the pending choice: a new pair of `value` and `index` means new cards.
struct LevelSkillVersion {
  /// Counts the pickups.
  int value = 0;
  /// Which of the pickup's `count` choices this is.
  int index = 0;
  int count = 0;
  /// Selects the layout of the cards.
  int priority = 0;
  /// Selects the panel; -1 is none.
  int selection = 0;
  float timeScale = 0;
  /// The pickup.
  ecs::Entity entity;
};

/// A skill group from which the hero is offered cards. A hero without any is offered all.
struct LevelSkillGroup {
  int value = 0;
  float damageScale = 1;

  static constexpr auto kKind = ecs::kBuffer;
};

/// Makes a pickup grant between `min` and `max` choices; switched off once it has.
struct LevelSkillPickable {
  int min = 1;
  int max = 1;
  /// Added to the choice's priority. When set, an ordinary choice has just one card.
  int priorityToStyleIndex = 0;
  int selection = 0;

  static constexpr auto kKind = ecs::kToggle;
};

}  // namespace Kestrova

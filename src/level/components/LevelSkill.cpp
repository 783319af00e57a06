/*
 * Turns the player's picks into changes of a character's SkillActiveIndex buffer. A card either
 * appends a skill or takes over the slot of the one it replaces, and a takeover also restarts the
 * new skill's bullets.
 */
#include "level/components/LevelSkill.h"

#include "combat/components/BulletDefinition.h"
#include "combat/components/SkillDefinition.h"
#include "engine/core/Lists.h"
#include "engine/ecs/World.h"

namespace Kestrova {
namespace {

void RestartBullets(ecs::World& world, ecs::Entity character, int skill, double time) {
  const SkillDefinition& skills = *world.Get<const SkillDefinitionData>(character).definition;
  const BulletDefinition& bullets = *world.Get<const BulletDefinitionData>(character).definition;
  for (const int bullet : skills.skills[skill].bulletIndices) {
    // The skill lists rows of `bullets`, and the row's index names the kind whose status is
    // restarted.
    const int kind = skills.bullets[bullet].index;
    // A kind with a limit of volleys is left spent, and so stays silent until its skill next starts.
    if (BulletStatus* status = bullets.Restart(world.Get<BulletStatus>(character), kind, time)) {
      status->times = bullets.bullets[kind].times;
    }
  }
}

}  // namespace

std::vector<int> LevelSkill::Apply(ecs::World& world, ecs::Entity character, double time, std::span<const int> picks,
                                   std::span<const LevelSkill> cards) {
  auto* held = world.Find<SkillActiveIndex>(character);
  if (!held) return {};

  std::vector<int> replaced;
  for (const int pick : picks) {
    if (!engine::IsIndexOf(pick, cards)) continue;
    const LevelSkill& card = cards[pick];
    const SkillActiveIndex gained{card.index, card.damageScale};
    if (card.activeIndex == -1) {
      // Appending moves no earlier slot, so the activeIndex of the cards still to come keeps its
      // meaning.
      held->push_back(gained);
    } else if (engine::IsIndexOf(card.activeIndex, *held)) {
      // The exchange writes the new skill and yields the old one: if slot 2 holds skill 5 and the
      // card offers 6, the slot ends with 6 and 5 is reported.
      replaced.push_back(std::exchange((*held)[card.activeIndex], gained).value);
      RestartBullets(world, character, card.index, time);
    }
  }
  return replaced;
}

}  // namespace Kestrova

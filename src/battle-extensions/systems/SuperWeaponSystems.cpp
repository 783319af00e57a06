/*
 * Decides whether a character can use a springboard's super weapon, and turns a touch on such a
 * board into a timed change of that character's bullet layers. The board system posts a message
 * when the hero's ability to use a board changes, and on a usable touch appends an entry to the
 * toucher's timer buffer and destroys the board. The mask system then ages those entries and
 * queues a switch at the start and at the end of each. A queued switch waits in the component
 * until the system's next run, so the two systems share no state but that buffer.
 */
#include "battle-extensions/systems/SuperWeaponSystems.h"

#include <limits>

#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/Skill.h"
#include "combat/components/SkillDefinition.h"
#include "engine/core/Lists.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {
namespace {

using State = Mini_SuperWeaponSpringBoardComponent::State;

/// The skill of the springboard's weapon among the character's, or 0 for a weapon that the character may not hold.
int WeaponIndex(const Mini_SwitchBulletLayerMaskComponent* weapons, const Mini_SuperWeaponSpringBoardComponent& board) {
  if (!weapons) return 0;
  for (const auto* weapon : {&weapons->superWeapon1, &weapons->superWeapon2, &weapons->superWeapon3}) {
    if (weapon->name == board.superWeaponName) return weapon->index;
  }
  return 0;
}

/// The skill, with its settings, when the character holds the springboard's weapon and has the rage for it.
const SkillDefinition::Skill* UsableWeapon(const ecs::World& world, ecs::Entity character,
                                           const Mini_SuperWeaponSpringBoardComponent& board) {
  // A character without the mask component gets index 0 here rather than an early exit, so the
  // tests below still run for it.
  const int weapon = WeaponIndex(world.Find<const Mini_SwitchBulletLayerMaskComponent>(character), board);
  const auto* held = world.Find<const SkillActiveIndex>(character);
  const auto* rage = world.Find<const SkillRage>(character);
  const auto* definition = world.Find<const SkillDefinitionData>(character);
  if (!held || !rage || !definition || !definition->definition) return nullptr;
  if (std::ranges::find(*held, weapon, &SkillActiveIndex::value) == held->end()) return nullptr;
  const auto& skills = definition->definition->skills;
  // The index comes from authored data, so it is checked against the list before `skills[weapon]`
  // is read. Rage equal to the cost is enough: a cost of 50 passes with 50 and fails with 49.
  if (!engine::IsIndexOf(weapon, skills) || rage->value < skills[weapon].rage) return nullptr;
  return &skills[weapon];
}

}  // namespace

// OnUpdate reads the player singleton without testing for it, so the system depends on this
// requirement.
Mini_SuperWeaponSpringBoardSystem::Mini_SuperWeaponSpringBoardSystem() { Require<ThirdPersonPlayer>(); }

void Mini_SuperWeaponSpringBoardSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const ecs::Entity hero = world.Singleton<const ThirdPersonPlayer>().ControlledCharacter;
  const ecs::Commands commands = context.DeferredCommands().WithKey(std::numeric_limits<int>::max());

  springBoards_.ParallelForEach([&](ecs::Entity board, Mini_SuperWeaponSpringBoardComponent& springBoard) {
    // While the hero has no rage component the board keeps its last state and posts nothing.
    if (!world.Has<SkillRage>(hero)) return;
    const State state = UsableWeapon(world, hero, springBoard) ? State::Enough : State::Insufficient;
    // Messages mark changes and not states: rage that stays above the cost for many frames posts
    // once, and again only after the state has flipped back and forth.
    if (state == springBoard.isCanUse) return;
    // Stored before the name is tested, so a board without a weapon name still tracks its state
    // but stays silent.
    springBoard.isCanUse = state;
    if (springBoard.superWeaponName.empty()) return;
    const bool isEnough = state == State::Enough;
    PostMessage(world, board,
                {.key = 0,
                 .name = isEnough ? springBoard.CanUseName : springBoard.CanNotUseName,
                 .value = isEnough ? springBoard.CanUseParameter : springBoard.CanNotUseParameter});
  });

  // One worker at a time, since a touch writes the toucher's timers.
  touched_.ForEach([&](ecs::Entity board, const Mini_SuperWeaponSpringBoardComponent& springBoard,
                       const ecs::Buffer<SimulationEvent>& contacts) {
    // Contacts without the mask component are skipped, and the first with it settles the board for
    // this frame. With a wall, hero A and hero B in the buffer, the wall is passed over, A
    // decides, and B is not considered even if A cannot use the weapon.
    for (const SimulationEvent& contact : contacts) {
      auto* timers = world.Find<Mini_SwitchBulletLayerMaskTimerBuffer>(contact.entity);
      if (!world.Has<Mini_SwitchBulletLayerMaskComponent>(contact.entity)) continue;
      if (const SkillDefinition::Skill* weapon = UsableWeapon(world, contact.entity, springBoard); weapon && timers) {
        // The elapsed time is left at its default, and the mask system recognises a new entry by
        // an elapsed time of zero. Setting it to anything else here would lose the opening switch.
        timers->push_back({.time = weapon->duration,
                           .openLayerMask = springBoard.openLayerMask,
                           .closeLayerMask = springBoard.closeLayerMask});
        commands.Destroy(board);
      }
      // Leaves the lambda for this board alone; the query goes on with the next one.
      return;
    }
  });
}

void Mini_SwitchBulletLayerMaskSystem::OnUpdate(ecs::Context& context) {
  const float dt = context.deltaTime;
  heroes_.ParallelForEach([dt](Mini_SwitchBulletLayerMaskComponent& weapons, BulletLayerMask& layers,
                               ecs::Buffer<Mini_SwitchBulletLayerMaskTimerBuffer>& timers) {
    // Switches queued by the previous run are applied before the timers below queue new ones.
    // Swapping the two blocks would remove the one-frame delay and clear switches in the run that
    // made them.
    if (weapons.isBegin) {
      for (const auto& due : weapons.dueSwitches) {
        const int open = due.isStart ? due.openLayerMask : due.closeLayerMask;
        const int close = due.isStart ? due.closeLayerMask : due.openLayerMask;
        // Closing comes before opening, so a bit in both masks ends up set. With layers 6, close 2
        // and open 8, the start gives 12; the end swaps the masks and gives 6 again.
        layers.value = (layers.value & ~close) | open;
      }
      weapons.dueSwitches.clear();
      weapons.isBegin = false;
    }
    // The single fields hold just the last switch of the frame, while the list keeps each one in
    // order. If two timers come due together, both are applied but only the second shows in
    // `isStart` and the masks.
    const auto due = [&](const Mini_SwitchBulletLayerMaskTimerBuffer& timer, bool isStart) {
      weapons.isStart = isStart;
      weapons.isBegin = true;
      weapons.openLayerMask = timer.openLayerMask;
      weapons.closeLayerMask = timer.closeLayerMask;
      weapons.dueSwitches.push_back({isStart, timer.openLayerMask, timer.closeLayerMask});
    };
    // With a time of 1 and steps of 0.5, the first run reaches 0.5 and queues the start; the
    // second reaches 1, queues the end and removes the entry.
    std::erase_if(timers, [&](Mini_SwitchBulletLayerMaskTimerBuffer& timer) {
      const float t = timer.timer + dt;
      // A weapon whose first frame is also its last only closes.
      if (t >= timer.time) {
        due(timer, false);
        return true;
      }
      // Exact comparison works here because 0 + dt is dt without rounding, which makes this the
      // entry's first frame.
      if (t == dt) due(timer, true);
      timer.timer = t;
      return false;
    });
  });
}

}  // namespace Kestrova

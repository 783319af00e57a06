/*
 * Turns a waiting player's template request into a hero in the world. OnUpdate instantiates the
 * template, has Apply adjust the new hero's components from the shared lobby values, and then
 * links the hero to the player. That link takes the player out of the query, so its hero is not
 * spawned again.
 */
#include "level/systems/LevelPlayerSystem.h"

#include <algorithm>

#include "combat/components/EffectDamage.h"
#include "engine/core/Engine.h"
#include "engine/ecs/TemplateLibrary.h"
#include "framework/NameHelper.h"
#include "level/components/LevelShared.h"
#include "level/components/LevelSkillDefinition.h"
#include "level/systems/HPParameter.h"
#include "presentation/components/Instance.h"

namespace Kestrova {

using engine::IsSet;

/// Gives a new hero what the lobby decided. A step whose component the hero lacks is left out.
struct LevelPlayerSystem::Apply {
  void Run() const {
    SetName();
    SetRage();
    if (const auto* names = world.Find<const LevelSkillNameDefinitionData>(hero)) {
      ReplaceByKnown<SkillActiveIndex>(lobby.activeSkills, names->definition->skills);
      ReplaceByKnown<LevelSkillGroup>(lobby.skillGroups, names->definition->groups);
    }
    if (auto* target = world.Find<EffectTarget>(hero)) {
      RaiseHP(*target);
      GrantRevivals(*target);
    }
    SetDefence();
    SetAttack();
  }

  void SetName() const {
    auto* instance = world.Find<Instance>(hero);
    if (instance && !lobby.instanceName.empty()) instance->name = lobby.instanceName;
  }

  void SetRage() const {
    auto* rage = world.Find<SkillRage>(hero);
    if (!rage) return;
    rage->value = static_cast<float>(lobby.skillRage);

    // The scene object learns of it with the message that first tells it the hit points.
    auto* parameters = world.Find<MessageParameter>(hero);
    if (!parameters) return;
    const auto hp = std::ranges::find_if(*parameters, IsHPParameter);
    if (hp == parameters->end()) return;
    const MessageParameter shown{hp->messageKey, lobby.skillRage, static_cast<int>(EffectAttributeID::Rage)};
    // An older rage entry under the same key goes first, so that the message carries a single
    // value for it.
    std::erase_if(*parameters, [&](auto& old) { return old.messageKey == shown.messageKey && old.id == shown.id; });
    parameters->push_back(shown);
  }

  /// The template's entries stay unless at least one of the lobby's is known by name.
  template <class Entry>
  void ReplaceByKnown(const LevelPlayerShared::Skills& wanted, const std::vector<engine::FixedString32>& names) const {
    ecs::Buffer<Entry> known;
    for (const auto& [name, damageScale] : wanted) {
      if (const int index = Nerq::NameHelper::IndexOf(names, name.view()); index != -1) {
        // The lobby states a bonus and the entry holds a factor, so 0.25 is stored as 1.25.
        known.push_back({index, damageScale + 1});
      }
    }
    if (!known.empty()) world.Set(hero, std::move(known));
  }

  // The bonus is a rounded share of the current hit points: 200 with a scale of 0.15 gains 30, and
  // 230 becomes both the current value and the maximum. The sum is taken in 64 bits and then
  // clamped to the range of int.
  void RaiseHP(EffectTarget& target) const {
    const std::int64_t bonus = engine::RoundToInt(lobby.effectTargetHPScale * static_cast<float>(target.hp));
    const int hp = engine::SaturateToInt(target.hp + bonus);
    if (auto* parameters = world.Find<MessageParameter>(hero)) {
      for (MessageParameter& parameter : *parameters) {
        // Matching needs the old hit points, so this loop runs before they are overwritten. A
        // parameter that shows another number is left as it is.
        if (IsHPParameter(parameter) && parameter.value == target.hp) parameter.value = hp;
      }
    }
    target.hp = hp;
    if (auto* data = world.Find<EffectTargetData>(hero)) data->hpMax = hp;
  }

  // Splits one number into whole revivals and a chance of a further one: 2.25 gives 2 times and a
  // chance of 0.25, and 0.25 gives 0 times and the same chance. When the lobby's number is not
  // set, the hero keeps its own times.
  void GrantRevivals(EffectTarget& target) const {
    if (IsSet(lobby.effectTargetRecovery)) target.times = engine::FloorToInt(lobby.effectTargetRecovery);
    const float fraction = lobby.effectTargetRecovery - static_cast<float>(target.times);
    auto* data = world.Find<EffectTargetData>(hero);
    if (data && IsSet(fraction)) data->recoveryChance = fraction;
  }

  // The bonus works as a divisor, so 0.25 stores 1 / 1.25 = 0.8 and 1 stores 0.5. A bonus of -1
  // would divide by zero and leaves the component alone.
  void SetDefence() const {
    const float divisor = lobby.effectTargetDamageScale + 1;
    if (IsSet(std::abs(divisor))) world.Set(hero, EffectTargetDamageScale{1 / divisor});
  }

  void SetAttack() const {
    // A hero without a mask of its own gets one that covers all layers.
    const auto* mask = world.Find<const BulletLayerMask>(hero);
    world.Add(hero, EffectDamage{lobby.effectDamageScale + 1, mask ? *mask : BulletLayerMask::AllLayers});
  }

  ecs::World& world;
  ecs::Entity hero;
  const LevelPlayerShared& lobby;
};

void LevelPlayerSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  for (const ecs::Entity player : waiting_.Entities()) {
    const ecs::TemplateRef reference = world.Get<const ecs::TemplateRequest>(player).reference;
    const ecs::Entity prefab = engine::Get<ecs::TemplateLibrary>().FindRoot(reference);
    // The player stays in the query, so the lookup is repeated on the next update.
    if (!prefab) continue;

    const ecs::Entity hero = world.Instantiate(prefab);
    Apply{world, hero, engine::Global<LevelPlayerShared>()}.Run();
    world.Add(player, ThirdPersonPlayer{.ControlledCharacter = hero});
    world.Add(player, ThirdPersonPlayerInputs());
  }
}

}  // namespace Kestrova

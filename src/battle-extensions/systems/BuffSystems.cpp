/*
 * Carries buffs from pickups to characters and runs them until they end. The pickup system appends
 * a picked buff to the picker's buffer with `time` equal to `resetTime`, which is how the buff
 * system recognises one that has not started. Apply then works through each holder's buffer in
 * order: it starts new buffs, undoes timed ones that are over and drops what has ended, with Gain
 * making the actual changes to speed, health, cooldown, layers or rage. Berserk buffs depend on
 * each other, so they are queued and counted before the pass.
 */
#include "battle-extensions/systems/BuffSystems.h"

#include <optional>

#include "character/components/ThirdPersonCharacter.h"
#include "combat/components/BulletLayerMask.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/FixedFrame.h"
#include "combat/components/Skill.h"
#include "engine/core/Random.h"
#include "presentation/components/Message.h"

namespace Kestrova {
namespace {

using BuffType = Mini_BuffComponent::BuffType;
using GainType = Mini_BuffComponent::GainType;

constexpr GainType Opposite(GainType gain) { return gain == GainType::Add ? GainType::Reduce : GainType::Add; }

/// What a change asks the holder to switch on.
struct GainFlags {
  bool healing = false;
  bool message = false;
};

/// The changes that buffs make to their holder, as one job run sees it.
class Gain {
 public:
  Gain(ecs::World& world, ecs::Entity entity, engine::Random& random)
      : world_(world), entity_(entity), random_(random) {}

  /// Makes one change of a buff in one direction.
  GainFlags Update(const Mini_BuffComponent& buff, GainType gain, bool isSingleBerserk) const {
    // A holder without an EffectTarget is left unchanged, yet its buffs still start, run out and
    // are dropped.
    if (!world_.Has<EffectTarget>(entity_)) return {};
    const bool add = gain == GainType::Add;
    switch (buff.buffType) {
      case BuffType::Speed:
        if (auto* character = world_.Find<ThirdPersonCharacterComponent>(entity_)) {
          // The amount recorded at the start is used again for the undo. A speed of 5 with value
          // 0.2 gains 1 and later loses 1, whereas 0.2 of the raised speed 6 would take away 1.2.
          // Zero means that no amount was recorded.
          const float change =
              buff.resetSpeedValue != 0 ? buff.resetSpeedValue : buff.value * character->GroundMaxSpeed;
          character->GroundMaxSpeed += add ? change : -change;
        }
        return {};
      case BuffType::Hp:
        return {.healing = Heal(buff.value, add)};
      case BuffType::Cd:
        if (auto* scale = world_.Find<SkillCooldownScale>(entity_)) {
          // The change is a share of the present scale: 0.5 with value 0.2 becomes 0.6 or 0.4.
          const float change = scale->value * buff.value;
          scale->value = engine::Clamp01(add ? scale->value + change : scale->value - change);
        }
        return {};
      case BuffType::Berserk:
        if (auto* mask = world_.Find<BulletLayerMask>(entity_)) {
          if (add) {
            mask->value = (mask->value & ~buff.normalLayerMask) | buff.berSerkLayerMask;
          } else {
            // The berserk bits go in any case, but the normal bits come back only if no other
            // berserk buff in the buffer still keeps them off.
            mask->value &= ~buff.berSerkLayerMask;
            if (isSingleBerserk) mask->value |= buff.normalLayerMask;
          }
        }
        return {};
      case BuffType::Anger:
        return {.message = Enrage(buff, add)};
      case BuffType::None:
        return {};
    }
    return {};
  }

 private:
  bool Heal(float share, bool add) const {
    const auto& target = world_.Get<const EffectTarget>(entity_);
    const auto* data = world_.Find<const EffectTargetData>(entity_);
    auto* healing = world_.Find<EffectTargetHP>(entity_);
    if (!data || !healing) return false;
    // The share is of maximum health, and a gain is cut to what is missing: at 90 of 100, a share
    // of 0.2 asks for 20 and yields 10. The health itself is not written here, as the amount goes
    // to EffectTargetHP.
    float amount = (add ? share : -share) * static_cast<float>(data->hpMax);
    if (static_cast<float>(target.hp) + amount > static_cast<float>(data->hpMax)) {
      amount = static_cast<float>(data->hpMax - target.hp);
    }
    healing->Add(engine::TruncateToInt(amount), -1);
    return true;
  }

  bool Enrage(const Mini_BuffComponent& buff, bool add) const {
    auto* rage = world_.Find<SkillRage>(entity_);
    auto* messages = world_.Find<Message>(entity_);
    if (!rage || !messages) return false;
    const float before = rage->value;
    rage->value = add ? engine::Clamp(before + buff.value, 0, buff.maxValue) : before - buff.value;

    // The key ties the message to its parameter entry below.
    const int key = Message::Key(random_.NextInt());
    messages->push_back(
        {.key = key, .name = engine::FixedString128("UpdateAttribute"), .value = buff.attributeParameter});
    if (auto* parameters = world_.Find<MessageParameter>(entity_)) {
      // Reports the change that really took place: rage 90 plus 20 with a maximum of 100 sends 10.
      parameters->push_back({.messageKey = key,
                             .value = engine::RoundToInt(rage->value - before),
                             .id = static_cast<int>(EffectAttributeID::Rage)});
    }
    return true;
  }

  ecs::World& world_;
  ecs::Entity entity_;
  engine::Random& random_;
};

/// Marks each berserk buff that waits behind an earlier one with the same mask, and answers how many berserk buffs
/// switch bits off.
int QueueBerserks(ecs::Buffer<Mini_BuffComponent>& buffs) {
  int switchingOff = 0;
  for (std::size_t k = 0; k < buffs.size(); ++k) {
    Mini_BuffComponent& buff = buffs[k];
    if (buff.buffType != BuffType::Berserk) continue;
    // Worked out afresh in every pass, so a waiting buff gets its turn once the earlier one has
    // left the buffer. With masks 4, 4 and 8 in that order, only the second waits.
    buff.isLoading = false;
    for (std::size_t j = 0; j < k && !buff.isLoading; ++j) {
      buff.isLoading = buffs[j].buffType == BuffType::Berserk && buffs[j].berSerkLayerMask == buff.berSerkLayerMask;
    }
    // Waiting buffs count too, so the normal bits stay off when the first of two equal berserks
    // ends and the second is about to start.
    if (buff.normalLayerMask != 0) ++switchingOff;
  }
  return switchingOff;
}

void Apply(ecs::World& world, ecs::Entity entity, ecs::Buffer<Mini_BuffComponent>& buffs, double now,
           engine::Random& random) {
  // Lowered as each of them ends, so that the last to end in a pass gives the normal bits back.
  int switchingOff = QueueBerserks(buffs);
  const Gain gain(world, entity, random);
  bool heals = false, posts = false;

  // Ended buffs are dropped as the pass goes, which keeps the order of the others.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < buffs.size(); ++i) {
    // Works on a copy that is written back at the end if the buff goes on. A waiting buff is kept
    // unchanged, so its duration runs from its own start.
    Mini_BuffComponent buff = buffs[i];
    bool ended = false;
    if (!buff.isLoading) {
      std::optional<GainType> due;
      bool started = false;
      if (buff.resetTime >= buff.time) {
        // Turns the duration into an end moment: a time of 5 started at 100 becomes 104.99, which
        // is above the `resetTime` of 5, so the buff does not start again. A buff with both at 0
        // becomes 99.99, so it ends in this same pass after making its change once.
        buff.time = buff.time + now - 0.01;
        due = buff.gainType;
        started = true;
        if (buff.buffType == BuffType::Speed) {
          if (const auto* character = world.Find<const ThirdPersonCharacterComponent>(entity)) {
            // Must be recorded before the change is made, while the speed does not yet include
            // this buff.
            buff.resetSpeedValue = buff.value * character->GroundMaxSpeed;
          }
        }
      }
      if (buff.time <= now) {
        ended = true;
        if (buff.resetTime > 0) {
          // A timed buff over in the pass that started it has had no time to act, so it changes nothing.
          due = started ? std::nullopt : std::optional(Opposite(buff.gainType));
        }
      }
      if (due) {
        // The count still includes this buff, so a value below 2 means that no other one holds
        // normal bits off. It is lowered only after the change for that reason.
        const GainFlags flags = gain.Update(buff, *due, switchingOff < 2);
        heals |= flags.healing;
        posts |= flags.message;
      }
      if (ended && buff.buffType == BuffType::Berserk && buff.normalLayerMask != 0) --switchingOff;
      buff.isBegin = false;
    }
    if (!ended) buffs[kept++] = buff;
  }
  buffs.resize(kept);

  // The changes only report what they need, and each component is switched on once after the whole
  // pass.
  if (heals) world.Switch<EffectTargetHP>(entity, true);
  if (posts) world.Switch<Message>(entity, true);
}

}  // namespace

void Mini_PickupBuffSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  pickups_.ForEach([&](Mini_PickupBuffComponent& pickup, const PickableStatus* status) {
    if (!status || status->value != PickableStatus::Value::Picked || pickup.isBegin) return;
    auto* buffs = world.Find<Mini_BuffComponent>(status->entity);
    if (!buffs) return;
    // Both times get the full duration, which marks the buff as not started.
    buffs->push_back({.buffType = pickup.buffType,
                      .gainType = pickup.gainType,
                      .value = pickup.value,
                      .maxValue = pickup.maxValue,
                      .time = pickup.time,
                      .resetTime = pickup.time,
                      .berSerkLayerMask = pickup.berSerkLayerMask,
                      .normalLayerMask = pickup.normalLayerMask,
                      .attributeParameter =
                          pickup.attributeParameter ? pickup.attributeParameter : engine::Handle<engine::Object>()});
    // Set only after the buff was handed over, so a picker without a buff buffer is tried again in
    // later updates.
    pickup.isBegin = true;
  });
}

Mini_BuffSystem::Mini_BuffSystem() { Require<FixedFrame>(); }

void Mini_BuffSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const double now = world.Singleton<const FixedFrame>().elapsedTime();
  const auto seed = static_cast<std::uint32_t>(static_cast<std::int64_t>(context.elapsedTime)) + 1;
  holders_.ForEachChunk([&](const ecs::Chunk& chunk) {
    const std::uint32_t chunkSeed = seed + static_cast<std::uint32_t>(chunk.index());
    chunk.ForEach([&](ecs::Entity entity, ecs::Buffer<Mini_BuffComponent>& buffs) {
      // A new generator for each holder keeps its message keys independent of how many holders
      // came before it in the chunk.
      auto random = engine::Random::FromIndex(chunkSeed);
      Apply(world, entity, buffs, now, random);
    });
  });
}

}  // namespace Kestrova

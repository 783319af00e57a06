/*
 * Settles the damage and healing that are pending on each target. Run makes one Apply per target;
 * Execute counts the timers down, lets the larger of healing and damage win, sends reactions and
 * ends in Survive or Die. React has to come before those two, since it sets the stunTime_ and
 * deadTime_ they read. Enabled states steer the next update: EffectTargetHP keeps a target in the
 * query, and a target that dies in the air has EffectTarget off until WakeLanded finds it on the
 * ground.
 */
#include "combat/systems/DamageApplication.h"

#include <utility>

#include "character/components/ThirdPersonCharacter.h"
#include "combat/components/ChanceDraw.h"
#include "combat/components/Delays.h"
#include "combat/systems/Destruction.h"
#include "engine/ecs/Atomic.h"
#include "engine/physics/character/CharacterBody.h"
#include "level/components/LevelStatus.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {
namespace {

using engine::IsSet;
using Immunity = EffectTargetImmunityDefinition::Immunity;

bool IsAirborne(const ecs::World& world, ecs::Entity entity) {
  const auto* body = world.Find<physics::CharacterBody>(entity);
  return body && !body->isGrounded;
}

bool IsUsedUp(const EffectTargetImmunityStatus& budget) { return budget.times == 0 && budget.damage == 0; }

/// Charges a hit to the budget, and answers the damage that it lets through.
int Charge(EffectTargetImmunityStatus& budget, int damage) {
  if (budget.times > 0) --budget.times;
  // A budget without a damage part lets the whole hit through and counts turns alone. With times 2
  // and damage 30, a hit of 50 passes 30 and leaves times 1 and damage 0.
  if (budget.damage < 1) return damage;
  const int passed = std::min(damage, budget.damage);
  budget.damage -= passed;
  return passed;
}

/// The update of one target that has damage or healing pending, or a timer running.
class Apply {
 public:
  Apply(const EffectFrame& frame, LevelStatus* levelStatus, engine::Random& random, ecs::Entity entity,
        EffectTarget& target, EffectTargetHP& healing)
      : frame_(frame),
        world_(frame.world),
        levelStatus_(levelStatus),
        random_(random),
        entity_(entity),
        target_(target),
        healing_(healing),
        hasFallen_(frame.world.Has<FallToDestroy>(entity)) {}

  void Execute(const EffectTargetDamage& damage) {
    CountDown(target_.immunizedTime);
    CountDown(target_.invincibleTime);
    if (IsShieldedFrom(damage)) {
      // The damage of a shielded target is lost, as Run has already emptied it, while the healing
      // stays pending. EffectTargetHP goes on so that the query finds the target again and its
      // timers keep running.
      world_.Switch<EffectTargetHP>(entity_, true);
      return;
    }

    const int healed = std::exchange(healing_.value, 0);
    // A tie goes to damage. Healing 50 against damage 20 adds 30; a damage.value of -10 with no
    // healing pending also counts as healing, since 0 > -10, and adds 10.
    const bool isHealing = healed > damage.value;
    sourceLayers_ = isHealing ? healing_.layerMask : damage.layerMask;
    if (!isHealing) hpLost_ = DamageToTake(damage);
    const std::int64_t change = isHealing ? std::int64_t{healed} - damage.value : -std::int64_t{hpLost_};
    target_.hp = engine::SaturateToInt(target_.hp + change);

    if ((healing_.layerMask != 0 && healed != 0) || (sourceLayers_ != 0 && hpLost_ != 0)) React();
    if (target_.hp < 1 || hasFallen_) {
      Die();
    } else {
      Survive(isHealing);
    }
  }

 private:
  void CountDown(float& seconds) const {
    // A timer stops once it is below zero, so 0 still counts as running and a negative value as
    // over.
    if (seconds >= 0) seconds -= frame_.deltaTime;
  }

  bool IsShieldedFrom(const EffectTargetDamage& damage) const {
    return target_.invincibleTime >= 0 || (target_.immunizedTime >= 0 && damage.value == 0 && healing_.value == 0);
  }

  int DamageToTake(const EffectTargetDamage& damage) {
    const auto* scale = world_.Find<const EffectTargetDamageScale>(entity_);
    const std::int64_t sum = std::int64_t{damage.value} + (target_.immunizedTime > 0 ? 0 : damage.valueImmunized);
    int amount = engine::CeilToInt(static_cast<float>(sum) * (scale ? scale->value : 1));
    // The budget is charged before hp is looked at, so a hit on a target with no hit points left
    // still draws on it.
    if (amount >= 1) amount = PassImmunity(amount);
    return target_.hp > 0 ? amount : 0;
  }

  /// Answers the damage that the immunity stages let through.
  int PassImmunity(int damage) {
    auto* status = world_.Find<EffectTargetImmunityStatus>(entity_);
    if (!status) return damage;

    const bool isCharged = status->times >= 1 || status->damage > damage;
    if (isCharged) damage = Charge(*status, damage);
    const auto* data = world_.Find<const EffectTargetImmunityDefinitionData>(entity_);
    if (!data || !IsUsedUp(*status)) return damage;

    const std::vector<Immunity>& stages = data->definition->immunities;
    // An empty budget is filled before this hit is charged. With a single stage of times 1, damage
    // 30 and time 2, a fresh status lets 30 of a hit of 50 through, and the renewal below then
    // sets immunizedTime to 2.
    if (!isCharged) {
      if (!RenewBudget(*status, stages, false)) return damage;
      damage = Charge(*status, damage);
    }
    if (IsUsedUp(*status)) RenewBudget(*status, stages, true);
    return damage;
  }

  /// Takes the budget of the first stage that has not had its turns. When a hit has just used the last budget up, that
  /// counts as a turn of each stage on the way, and grants its immunity. False when no stage is left.
  bool RenewBudget(EffectTargetImmunityStatus& status, std::span<const Immunity> stages, bool wasUsedUp) {
    for (; status.index < std::ssize(stages); ++status.index, status.count = 0) {
      const Immunity& stage = stages[status.index];
      if (wasUsedUp) {
        ++status.count;
        if (IsSet(stage.time)) target_.immunizedTime = stage.time;
      }
      // A count of 0 repeats without end. A first stage with count 2 hands out its budget at
      // status.count 0 and 1; the turn that makes it 2 moves on to the next stage.
      if (stage.count == 0 || status.count < stage.count) {
        status.times = stage.times;
        status.damage = stage.damage;
        return true;
      }
    }
    return false;
  }

  void React() {
    const auto* reactions = world_.Find<const EffectTargetMessage>(entity_);
    if (!reactions) return;

    ChanceDraw draw(random_, ChanceDraw::Tie::Passes);
    for (const EffectTargetMessage& reaction : *reactions) {
      // The layers are tested first, so a reaction that does not match leaves the draw untouched.
      if (!LayersMatch(reaction.layerMask, healing_.layerMask | sourceLayers_) || !draw.Takes(reaction.chance))
        continue;
      // A reaction to death uses up its draw on a target that lives.
      if (target_.hp < 1 || !IsSet(reaction.deadTime)) Fire(reaction);
    }
  }

  void Fire(const EffectTargetMessage& reaction) {
    deadTime_ = std::fmax(deadTime_, reaction.deadTime);
    stunTime_ = std::fmax(stunTime_, reaction.delayTime);

    const Message message{Message::Key(random_.NextInt()), reaction.messageName, reaction.messageValue};
    // Hit points may fall below zero, but no bar or report shows fewer than none.
    const PostedParameter hp{EffectAttributeID::HP, std::max(target_.hp, 0)};
    if (reaction.entityPrefabReference) {
      frame_.Announce(reaction.entityPrefabReference, entity_, message, hpLost_);
    } else if (reaction.layerMask & sourceLayers_) {
      PostMessage(world_, entity_, message, {DamageParameter(hpLost_), hp});
    } else {
      PostMessage(world_, entity_, message, {hp});
    }
  }

  void Survive(bool isHealing) {
    if (IsSet(stunTime_)) DelayTime::Append(world_.Find<DelayTime>(entity_), frame_.time, stunTime_);
    if (isHealing) world_.Switch<physics::CharacterBody>(entity_, true);
    // Keeps the target in the query while its immunity runs. invincibleTime needs no test here,
    // because Execute returns early while it is zero or more.
    world_.Switch<EffectTargetHP>(entity_, target_.immunizedTime > 0);
  }

  void Die() {
    const auto& data = world_.Get<const EffectTargetData>(entity_);
    if (IsSet(deadTime_)) {
      Linger();
    } else if (IsAirborne(world_, entity_)) {
      Fall();
    } else if (target_.times >= 1 && data.recoveryChance > random_.NextFloat()) {
      Revive(data);
    } else {
      Vanish();
    }
    // One that fell has paid in the air.
    if (!hasFallen_) PayOut();
  }

  // With EffectTarget off the target leaves the query, so it cannot die a second time while it
  // waits.
  void Linger() {
    DestroyAfter(world_, frame_.commands, entity_, deadTime_);
    frame_.commands.Remove<physics::Collider>(entity_);
    SwitchOff();
  }

  void Fall() {
    if (auto* gravity = world_.Find<ThirdPersionCharacterGravityFactor>(entity_)) gravity->value = 1;
    frame_.commands.Add<FallToDestroy>(entity_);
    // The next CountDown takes 0 below zero, so neither timer shields the target in the run that
    // finishes it after landing.
    target_.immunizedTime = target_.invincibleTime = 0;
    world_.Switch<EffectTarget>(entity_, false);
  }

  /// It lies invincible, with all its hit points pending, until the healing gets through.
  void Revive(const EffectTargetData& data) {
    PostMessage(world_, entity_, {.name = data.recoveryMessageName, .value = data.recoveryMessageValue});
    // Left in place, FallToDestroy would send the revived target straight back to Die.
    if (hasFallen_) frame_.commands.Remove<FallToDestroy>(entity_);
    --target_.times;
    // Cancels overkill: from -30 a healing of 100 would end at 70, from 0 it ends at 100.
    target_.hp = 0;
    healing_ = {.layerMask = sourceLayers_, .value = data.hpMax};
    EffectTarget::MakeInvincible(world_, entity_, data.recoveryTime);
    world_.Switch<physics::CharacterBody>(entity_, false);
  }

  void Vanish() {
    const auto* delay = world_.Find<const DelayDestroy>(entity_);
    // A DelayDestroy that ends within this step is left to do the work, so the destruction is not
    // requested twice.
    const bool isAboutToGo = delay && delay->time <= frame_.deltaTime;
    if (!isAboutToGo) frame_.Destroy(entity_);
    SwitchOff();
  }

  void SwitchOff() {
    world_.Switch<EffectTarget>(entity_, false);
    world_.Switch<physics::CharacterBody>(entity_, false);
  }

  void PayOut() {
    // Targets in other chunks may add to the same LevelStatus at the same time, hence the atomics.
    // Without that singleton the reward is skipped, but loot still drops.
    if (const auto* reward = world_.Find<const EffectTargetLevel>(entity_); reward && levelStatus_) {
      ecs::AtomicAdd(levelStatus_->value, reward->value);
      ecs::AtomicAdd(levelStatus_->exp, reward->exp);
      ecs::AtomicAdd(levelStatus_->gold, reward->gold);
      ecs::AtomicAdd(levelStatus_->count, 1);
    }
    if (const auto* loot = world_.Find<const EffectDefinitionData>(entity_)) {
      frame_.Drop(loot->definition->prefabs, Dealer::Of(world_, entity_), entity_, random_);
    }
  }

  const EffectFrame& frame_;
  ecs::World& world_;
  LevelStatus* const levelStatus_;
  engine::Random& random_;
  const ecs::Entity entity_;
  EffectTarget& target_;
  EffectTargetHP& healing_;
  const bool hasFallen_;
  /// Of the damage or the healing, whichever won.
  int sourceLayers_ = 0;
  int hpLost_ = 0;
  /// The longest that the fired reactions ask for.
  float stunTime_ = 0;
  float deadTime_ = 0;
};

}  // namespace

void DamageApplication::WakeLanded(ecs::World& world) const {
  groupToDestroy_.ParallelForEach([&](ecs::Entity entity) {
    if (IsAirborne(world, entity)) return;
    world.Switch<EffectTarget>(entity, true);
    // Brings the target into the next Run even when no new damage is pending.
    world.Switch<EffectTargetDamage>(entity, true);
  });
}

void DamageApplication::Run(const EffectFrame& frame, int frameCount) const {
  LevelStatus* levelStatus = frame.world.FindSingleton<LevelStatus>();
  groupToApply_.ParallelForEachChunk([&](const ecs::Chunk& chunk) {
    auto random = engine::Random::FromIndex(chunk.index() ^ frameCount);
    chunk.ForEach([&](ecs::Entity entity, EffectTarget& target, EffectTargetHP& healing, EffectTargetDamage& damage) {
      Apply(frame, levelStatus, random, entity, target, healing).Execute(std::exchange(damage, {}));
      frame.world.Switch<EffectTargetDamage>(entity, false);
    });
  });
}

}  // namespace Kestrova

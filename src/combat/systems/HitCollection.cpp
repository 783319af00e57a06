/*
 * Turns the contacts of running effects into pending damage, pushes, drops and messages. Run first
 * calls Clear, which starts new effects and trims their struck lists, then makes one Collect per
 * effect in parallel, and finally calls ApplyQueued. A Collect works in the phase that
 * status.index names: a timed phase advances by ticks, an instant one by counted hits, and the end
 * of the last phase destroys the effect. Pushes, posts and impact poses wait in queues because
 * they change entities that other jobs may be reading.
 */
#include "combat/systems/HitCollection.h"

#include "combat/components/Delays.h"
#include "combat/components/EffectTarget.h"
#include "engine/ecs/Atomic.h"
#include "engine/physics/character/CharacterBody.h"
#include "framework/Math.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {
namespace {

using engine::IsSet;
using Damage = EffectDefinition::Damage;
using Phase = EffectDefinition::Effect;

void StartIfNew(EffectStatus& status, const EffectDefinition* definition, double now) {
  // A time that is set marks an effect already started. With now at 10 and a first startTime of
  // 0.5 the status gets 10.5, and Run passes the effect over until then.
  if (IsSet(status.time)) return;
  const bool hasPhases = definition && !definition->effects.empty();
  status = {.time = now + (hasPhases ? definition->effects.front().startTime : 0)};
}

physics::Layers LayersOf(const ecs::World& world, const SimulationEvent& contact) {
  const auto* collider = world.Find<physics::Collider>(contact.entity);
  // A contact without a usable collider counts as being on all layers.
  return collider && !collider->empty() ? collider->FilterOf(contact.colliderKey).belongsTo : physics::kAllLayers;
}

/// Replaces the speed along the impulse. Of several pushes in one update, only the first finds it grounded.
void Launch(ecs::World& world, ecs::Entity character, glm::vec3 impulse) {
  auto& body = world.Get<physics::CharacterBody>(character);
  const auto* properties = world.Find<const physics::CharacterProperties>(character);
  if (!body.isGrounded || !properties || !IsSet(properties->mass)) return;
  const glm::vec3 velocity = impulse / properties->mass;
  // The velocity across the push survives: at (3, -1, 0), an upward impulse of 100 on a mass of 20
  // gives (3, 5, 0).
  body.relativeVelocity = velocity + engine::ProjectOnPlane(body.relativeVelocity, velocity);
  body.Unground();
}

}  // namespace

/// The update of one running effect.
class HitCollection::Collect {
 public:
  // phase_ is looked up by status.index, so the caller must have checked that it lies within
  // definition.effects, as Run does.
  Collect(HitCollection& queues, const EffectFrame& frame, engine::Random& random, ecs::Entity entity,
          const EffectDefinition& definition, EffectStatus& status, ecs::Buffer<EffectStatusTarget>& struck)
      : queues_(queues),
        frame_(frame),
        world_(frame.world),
        random_(random),
        entity_(entity),
        definition_(definition),
        phase_(definition.effects[status.index]),
        status_(status),
        struck_(struck),
        dealer_(Dealer::Of(frame.world, entity)) {}

  void Execute() {
    if (!IsSet(status_.time)) {
      status_.time = frame_.time + phase_.startTime;
    } else if (isTimed()) {
      Tick();
    } else {
      Advance(HitContacts());
    }
  }

 private:
  /// What one hit did to its target.
  struct Harm {
    /// The damage that is shown.
    int amount = 0;
    bool isApplied = false;
  };

  bool isTimed() const { return IsSet(phase_.time); }
  bool isLimited() const { return phase_.count >= 1; }
  int countLeft() const { return phase_.count - status_.count; }
  /// How many of the phase's ticks lie before a time, the one at its reference time included.
  int TicksBefore(double time) const { return engine::CeilToInt((time - status_.time) / phase_.time); }

  void Tick() {
    // With a reference time of 10, a period of 0.5 and a frame time of 11.2, 2.4 rounds up to 3
    // ticks: those at 10, 10.5 and 11.
    const int ticks = TicksBefore(frame_.time);
    if (ticks < 1) return;
    // Contacts are gone through once for however many ticks fell due since the previous update.
    // Ticks beyond the limit do not hit: with one left, a second due tick finds 1 < 1 false.
    if (TicksBefore(frame_.previousTime) < (isLimited() ? std::min(ticks, countLeft()) : ticks)) HitContacts();
    // The latest tick stays uncounted until its period has passed, so the reference time moves to
    // that tick and a limited phase closes one period after its last.
    Advance(ticks - 1);
  }

  /// Counts ticks or hits toward the end of the phase, and drops its templates for each.
  void Advance(int count) {
    if (count < 1) return;
    const bool isPhaseOver = isLimited() && count >= countLeft();
    if (isPhaseOver) count = countLeft();
    status_.count = engine::SaturateToInt(std::int64_t{status_.count} + count);
    // Steps from the old reference and not from the current time, so late frames do not shift the
    // ticks.
    status_.time += double{phase_.time} * count;
    if (isTimed() || isPhaseOver) struck_.clear();
    if (isPhaseOver) EnterNextPhase();
    // phase_ still refers to the phase that this count belongs to, even after EnterNextPhase has
    // moved the index.
    for (int i = 0; i < count && !phase_.prefabs.empty(); ++i) frame_.Drop(phase_.prefabs, dealer_, entity_, random_);
  }

  void EnterNextPhase() {
    status_.count = 0;
    if (++status_.index < std::ssize(definition_.effects)) {
      status_.time += definition_.effects[status_.index].startTime;
    } else {
      End();
    }
  }

  void End() {
    const auto* collision = world_.Find<const SimulationCollision>(entity_);
    if (collision && collision->closestHit.entity) {
      const physics::Hit& hit = collision->closestHit;
      // The pose puts the effect at the hit with its up axis along the surface normal. Destroy
      // merely records a command, so the entity is still there when ApplyQueued sets the pose.
      queues_.impacts_.Push({entity_, {hit.position, Math::FromToRotation(engine::kUp, hit.normal)}});
    }
    frame_.Destroy(entity_);
    world_.Switch<EffectStatus>(entity_, false);
  }

  /// Answers how many of the hits count toward the end of an instant phase.
  int HitContacts() {
    const auto* contacts = world_.Find<const SimulationEvent>(entity_);
    if (!contacts) return 0;

    int counted = 0;
    for (const SimulationEvent& contact : *contacts) {
      // What a character has bumped into stays listed, even after it is gone.
      if (!world_.Exists(contact.entity)) continue;
      if (std::ranges::find(struck_, contact.entity, &EffectStatusTarget::entity) != struck_.end()) continue;
      const physics::Layers layers = LayersOf(world_, contact);
      const Damage* damage = FindDamage(layers);
      // A hit on a layer outside entityLayerMask still does its harm but does not use up the
      // phase's count.
      if (damage && Hit(contact.entity, *damage) && LayersMatch(damage->entityLayerMask, layers)) ++counted;
    }
    if (dealt_ != 0) EffectDamageStatistic::Add(world_, hitCount_, engine::SaturateToInt(dealt_), dealer_.root);
    return counted;
  }

  const Damage* FindDamage(physics::Layers layers) const {
    // The first match wins, so the order of damageIndices sets the priority.
    for (const int index : phase_.damageIndices) {
      const Damage& damage = definition_.damages[index];
      if (LayersMatch(damage.layerMask, layers) && damage.bulletLayerMask.BelongsTo(dealer_.damage.bulletLayerMask)) {
        return &damage;
      }
    }
    return nullptr;
  }

  /// False when it misses: a character in the air is not hit by what does it no harm.
  bool Hit(ecs::Entity target, const Damage& damage) {
    const auto* body = world_.Find<const physics::CharacterBody>(target);
    Harm harm = RecordDamage(target, body, damage);
    if (body && body->isGrounded) harm.isApplied |= QueuePush(target, body->groundingUp, damage);
    // A miss returns before the target is listed in struck_, so it can still be hit later, for
    // instance once it lands.
    if (body && !body->isGrounded && !harm.isApplied) return false;

    frame_.Drop(damage.prefabs, dealer_, target, random_);
    struck_.push_back({target});
    world_.Switch<EffectStatusTarget>(entity_, true);
    if (harm.isApplied) {
      MultiplyGold(target, damage.goldMultiplier);
      ExtendLife(target, damage.delayDestroyTime);
    }
    PostMessages(target, damage, harm.amount);
    return true;
  }

  // Rounds upward: 5 at a scale of 0.5 becomes 3, and a heal of -5 becomes -2.
  int Scaled(int value) const { return engine::CeilToInt(dealer_.damage.scale * static_cast<float>(value)); }

  Harm RecordDamage(ecs::Entity target, const physics::CharacterBody* body, const Damage& damage) {
    auto* pending = world_.Find<EffectTargetDamage>(target);
    if (!pending) return {};

    const int value = Scaled(damage.value);
    const int valueImmunized = Scaled(damage.valueImmunized);
    // The parts are tested one by one, since 5 and -5 sum to 0 and yet both have to be recorded.
    Harm harm{engine::SaturateToInt(std::int64_t{value} + valueImmunized), value != 0 || valueImmunized != 0};
    if (harm.isApplied) {
      pending->Add(value, valueImmunized, damage.messageLayerMask);
      world_.Switch<EffectTargetDamage>(target, true);
    }
    if (body) harm.isApplied |= RecordDropDamage(target, body->isGrounded, damage);
    // A heal, and what a dealer does to itself, is no damage dealt: the statistics count harm to others.
    if (target != dealer_.root.entity) dealt_ += std::max(harm.amount, 0);
    ++hitCount_;
    return harm;
  }

  bool RecordDropDamage(ecs::Entity target, bool isGrounded, const Damage& damage) {
    const int value = Scaled(damage.valueToDrop);
    auto* stored = value != 0 ? world_.Find<DropToDamage>(target) : nullptr;
    if (!stored) return false;
    stored->Add(value, 0, damage.messageLayerMask);
    // Remembers whether the target stands now: DropToDamageSystem pays out on a landing, so a
    // standing target has to leave the ground first. Other jobs may be hitting the same target,
    // hence the atomic store.
    ecs::AtomicStore(stored->isGrounded, isGrounded);
    world_.Switch<DropToDamage>(target, true);
    dealt_ += value;
    return true;
  }

  bool QueuePush(ecs::Entity target, glm::vec3 up, const Damage& damage) {
    const ecs::LocalToWorld origin = frame_.MatrixOf(entity_);
    glm::vec3 push;
    if (IsSet(damage.explosion)) {
      // Flattened onto the ground plane, the explosion pushes sideways and leaves lift to the
      // spring. NormalizeSafe covers a target straight above the effect, where nothing is left to
      // normalize.
      const glm::vec3 outward = engine::ProjectOnPlane(frame_.MatrixOf(target).position() - origin.position(), up);
      push += engine::NormalizeSafe(outward) * damage.explosion;
    }
    if (IsSet(damage.spring)) push += up * damage.spring;
    if (!IsSet(engine::LengthSquared(push))) return false;

    // A turned or scaled effect turns and scales its push with it.
    queues_.pushes_.Push({target, engine::TransformVector(origin.value, push)});
    return true;
  }

  /// The fraction of the product is the chance that it is rounded up.
  void MultiplyGold(ecs::Entity target, float multiplier) {
    auto* level = IsSet(std::abs(multiplier)) ? world_.Find<EffectTargetLevel>(target) : nullptr;
    if (!level) return;
    const int gold = ecs::AtomicLoad(level->gold);
    const float product = multiplier * static_cast<float>(gold);
    // With gold 5 and a multiplier of 1.5, the product 7.5 becomes 8 for draws below 0.5 and 7
    // otherwise, so 3 or 2 is added.
    const bool roundsUp = product - std::floor(product) > random_.NextFloat();
    const int rounded = roundsUp ? engine::CeilToInt(product) : engine::FloorToInt(product);
    ecs::AtomicAdd(level->gold, engine::SaturateToInt(std::int64_t{rounded} - gold));
  }

  void ExtendLife(ecs::Entity target, float seconds) {
    auto* delay = IsSet(std::abs(seconds)) ? world_.Find<DelayDestroy>(target) : nullptr;
    if (delay) Math::InterlockedAdd(delay->time, seconds);
  }

  void PostMessages(ecs::Entity target, const Damage& damage, int amount) {
    for (const int index : damage.messageIndices) {
      const EffectMessage& entry = world_.Get<const EffectMessage>(entity_)[index];
      const Message message{Message::Key(random_.NextInt()), entry.name, entry.value};
      if (!entry.entityPrefabReference) {
        // The effect receives the message itself if it has a Message buffer; otherwise it goes to
        // the root dealer.
        queues_.posts_.Push({world_.Has<Message>(entity_) ? entity_ : dealer_.root.entity, message});
      } else if (amount != 0 || entry.name.empty()) {
        // A template with a named message is skipped when the amount is 0; one without a name is
        // announced regardless.
        frame_.Announce(entry.entityPrefabReference, target, message, amount);
      }
    }
  }

  HitCollection& queues_;
  const EffectFrame& frame_;
  ecs::World& world_;
  engine::Random& random_;
  const ecs::Entity entity_;
  const EffectDefinition& definition_;
  /// The phase in which this update began.
  const Phase& phase_;
  EffectStatus& status_;
  ecs::Buffer<EffectStatusTarget>& struck_;
  const Dealer dealer_;
  int hitCount_ = 0;
  std::int64_t dealt_ = 0;
};

void HitCollection::Run(const EffectFrame& frame) {
  // Must come first: an effect whose time has just been set is then held back by the start test
  // below.
  Clear(frame);
  groupToCollect_.ParallelForEachChunk([&](const ecs::Chunk& chunk) {
    auto random = engine::Random::FromIndex(engine::FoldBits(frame.time) ^ chunk.index());
    chunk.ForEach([&](ecs::Entity entity, const EffectDefinitionData& data, EffectStatus& status,
                      ecs::Buffer<EffectStatusTarget>& struck) {
      if (frame.time < status.time || status.index >= std::ssize(data.definition->effects)) return;
      Collect(*this, frame, random, entity, *data.definition, status, struck).Execute();
    });
  });
  ApplyQueued(frame.world);
}

/// Starts new effects, and forgets the targets that an effect no longer touches.
void HitCollection::Clear(const EffectFrame& frame) const {
  groupToClear_.ParallelForEach([&](ecs::Entity entity, ecs::Buffer<EffectStatusTarget>& struck,
                                    const ecs::Buffer<SimulationEvent>& contacts, EffectStatus* status,
                                    const EffectDefinitionData* data) {
    if (status) StartIfNew(*status, data ? data->definition.get() : nullptr, frame.time);
    // A target that breaks contact and touches again can be struck anew within the same phase.
    std::erase_if(struck,
                  [&](EffectStatusTarget target) { return !SimulationEvent::Contains(contacts, target.entity); });
    if (struck.empty()) frame.world.Switch<EffectStatusTarget>(entity, false);
  });
}

void HitCollection::ApplyQueued(ecs::World& world) {
  for (const Push& push : pushes_.Drain()) Launch(world, push.character, push.impulse);
  for (const Post& post : posts_.Drain()) PostMessage(world, post.receiver, post.message);
  for (const Impact& impact : impacts_.Drain()) world.Set(impact.effect, ecs::LocalToWorld{impact.pose.ToMatrix()});
}

}  // namespace Kestrova

/*
 * Runs each held skill through its phases once a frame and lists the bullet kinds it chooses.
 * Update builds a short-lived SkillTurn for each held skill; what lasts between frames is in the
 * owner's buffers and rage. A turn decides from the phase and the clock whether to start, keep
 * running or cool down. Starting pays the rage, restarts the bullets and posts messages, and a
 * running skill picks its bullets anew in each frame.
 */
#include "combat/components/SkillDefinition.h"

#include <algorithm>

#include "combat/components/BulletDefinition.h"
#include "combat/components/ChanceDraw.h"
#include "combat/components/EffectTarget.h"
#include "engine/core/Lists.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {
namespace {

using engine::IsSet;

/// The turn of one held skill in one frame of its owner.
class SkillTurn {
 public:
  SkillTurn(const SkillDefinition& definition, const SkillOwner& owner, const SkillActiveIndex& active)
      : definition_(definition),
        owner_(owner),
        active_(active),
        skill_(definition.skills[active.value]),
        status_(owner.states[active.value]) {}

  void Update() {
    // A time of 0 means never held, so a new skill is ready at once.
    if (!IsSet(status_.cooldown)) status_.cooldown = owner_.time;
    // Holds back only a cooling skill, as a running one has its start here, which has already
    // passed.
    if (owner_.time < status_.cooldown) return;

    const float cooldown = skill_.cooldown * owner_.cooldownScale;
    if (!IsSet(cooldown) && !IsSet(skill_.duration)) {
      if (!isRunning()) Enter(SkillMessageType::Running);
      Pick();
    } else if (!isRunning()) {
      TryStart();
    } else if (owner_.time < status_.cooldown + skill_.duration) {
      // Moves the start along until a bullet has fired. With a duration of 2, if 10.5 is the last
      // frame without a shot, the skill runs until 12.5.
      if (!HasFired()) status_.cooldown = owner_.time;
      Pick();
    } else if (IsSet(cooldown)) {
      status_.cooldown = owner_.time + cooldown;
      Enter(SkillMessageType::Cooldown);
    } else {
      // Without a cooldown the phase changes silently, posting no Cooldown messages. If the start
      // fails, the skill tries again in the next frame.
      status_.messageType = SkillMessageType::Cooldown;
      TryStart();
    }
  }

 private:
  /// Only the messages of a real start have keys, by which they carry its cost.
  enum class Keyed { No, Yes };

  bool isRunning() const { return status_.messageType == SkillMessageType::Running; }

  void TryStart() {
    if (!LayersMatch(skill_.layerMask, owner_.layerMask) || !HasPrerequisite() || owner_.rage < skill_.rage) return;

    // The rage is shared by the owner's skills, so earlier ones in the held list pay first: with 5
    // left and two skills costing 3, the second must wait.
    owner_.rage -= skill_.rage;
    // Must precede Enter and Pick, whose random numbers are seeded from this time.
    status_.cooldown = owner_.time;
    RestartBullets();
    Enter(SkillMessageType::Running, Keyed::Yes);
    Pick();
  }

  bool HasPrerequisite() const {
    const auto& held = owner_.activeIndices;
    return skill_.preIndices.empty() ||
           std::ranges::find_first_of(held, skill_.preIndices, {}, &SkillActiveIndex::value) != held.end();
  }

  void RestartBullets() const {
    for (const int index : skill_.bulletIndices) {
      const SkillDefinition::Bullet& bullet = definition_.bullets[index];
      if (bullet.flag.Has(SkillBulletFlag::DontCooldown)) continue;
      owner_.bulletDefinition.Restart(owner_.bulletStates, bullet.index, owner_.time);
    }
  }

  bool HasFired() const {
    return std::ranges::any_of(skill_.bulletIndices, [&](int index) {
      const int kind = definition_.bullets[index].index;
      // The state buffer may be shorter than the kind's index; a kind without a state has not
      // fired.
      return engine::IsIndexOf(kind, owner_.bulletStates) && owner_.bulletStates[kind].version != 0;
    });
  }

  void Enter(SkillMessageType phase, Keyed keyed = Keyed::No) {
    status_.messageType = phase;
    if (!owner_.world.Has<Message>(owner_.entity)) return;

    // Negative because it is a change to the owner's rage: a cost of 2.6 is sent as -3. A cost
    // that rounds to 0 is left out of the message.
    const int cost = keyed == Keyed::Yes ? engine::RoundToInt(-skill_.rage) : 0;
    for (const int index : skill_.messageIndices) {
      const SkillMessage& source = owner_.world.Get<const SkillMessage>(owner_.entity)[index];
      if (source.type != phase) continue;
      const Message message{keyed == Keyed::Yes ? DrawKey() : 0, source.name, source.value};
      if (cost != 0) {
        PostMessage(owner_.world, owner_.entity, message, {{EffectAttributeID::Rage, cost}});
      } else {
        PostMessage(owner_.world, owner_.entity, message);
      }
    }
  }

  /// All skills that start at one time draw the same numbers, so the owner and the skill are mixed in.
  int DrawKey() {
    // The shift keeps skill indices below 4096 clear of the entity's bits: entity 3 with skill 5
    // gives 12288 ^ 5 = 12293.
    const auto identity = static_cast<std::uint32_t>(owner_.entity.index) << 12 ^ active_.value;
    return Message::Key(GetOrCreateRandom().NextInt() ^ engine::Random::FromIndex(identity).NextInt());
  }

  void Pick() {
    ChanceDraw draw(GetOrCreateRandom());
    for (const int index : skill_.bulletIndices) {
      const SkillDefinition::Bullet& bullet = definition_.bullets[index];
      if (!draw.Takes(bullet.chance)) continue;
      // Both scales apply: a bullet's 2 and a held skill's 1.5 make 3.
      owner_.bulletActiveIndices.push_back({bullet.index, bullet.damageScale * active_.damageScale});
    }
  }

  /// Seeded by the start of the run, so that the choice holds from frame to frame.
  engine::Random& GetOrCreateRandom() {
    if (!random_.seeded()) random_ = engine::Random::FromIndex(engine::FoldBits(status_.cooldown));
    return random_;
  }

  const SkillDefinition& definition_;
  const SkillOwner& owner_;
  const SkillActiveIndex& active_;
  const SkillDefinition::Skill& skill_;
  SkillStatus& status_;
  engine::Random random_;
};

}  // namespace

void SkillDefinition::Update(const SkillOwner& owner) const {
  owner.bulletActiveIndices.clear();
  // Must come before the turns, which keep references into this buffer. Existing states survive
  // it.
  owner.states.resize(skills.size());
  for (const SkillActiveIndex& active : owner.activeIndices) {
    if (engine::IsIndexOf(active.value, skills)) SkillTurn(*this, owner, active).Update();
  }
}

}  // namespace Kestrova

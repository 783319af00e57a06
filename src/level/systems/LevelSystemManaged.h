#pragma once

#include <span>
#include <vector>

#include "combat/components/Bullet.h"
#include "combat/components/Skill.h"
#include "engine/ecs/Scratch.h"
#include "engine/ecs/System.h"
#include "level/components/LevelObject.h"
#include "level/components/LevelSkill.h"

namespace Kestrova {

struct SkillDefinition;

/// The bridge from the entity world to the battle HUD, and the only way by which the level's state reaches it. It also
/// restarts the level when the HUD asks.
class LevelSystemManaged final : public ecs::System {
 public:
  void OnUpdate(ecs::Context& context) override;

 private:
  struct Frame;

  /// Keeps on the panel of each track's stage.
  class Stage {
   public:
    void Update(const Frame& frame);

   private:
    void Show(const Frame& frame, std::size_t track, int stage);

    int managerInstanceID_ = 0;
    /// By track; -1 for none.
    std::vector<int> values_;
  };

  /// Keeps the hero's skills and their cooldowns on show. A skill without prerequisites has the slot of its position in
  /// the hero's buffer; any other shares the slot of its nearest prerequisite, one level up.
  class SkillActive {
   public:
    void Update(const Frame& frame);

   private:
    struct Place {
      /// Whether one of the others has the same slot and level.
      bool IsTaken(std::span<const Place> others) const;
      bool operator==(const Place&) const = default;

      int skill, slot, level;
    };
    using Places = ecs::ScratchVector<Place>;

    void Reset(const Frame& frame);
    /// Where each held skill belongs.
    Places Collect(const Frame& frame) const;
    static Places GetLevels(const SkillDefinition& definition, std::span<const SkillActiveIndex> held);
    /// False when the slot has no card below to build on.
    bool Set(const Frame& frame, const Place& place) const;
    static void ShowCooldown(const Frame& frame, const Place& place);
    /// Empties the places that are no longer among those shown.
    void Remove(const Frame& frame, std::span<const Place> shown) const;
    static void Unset(const Frame& frame, const Place& place);

    int instanceID_ = 0;
    /// What the HUD shows, by ascending level.
    std::vector<Place> indices_;
  };

  /// Hands level-up choices to the HUD and its picks to the hero, and clears away the bullets that have no more place.
  class SkillSelection {
   public:
    void Update(const Frame& frame);

   private:
    /// What tells one LevelSkillVersion from another.
    struct SkillVersion {
      bool operator==(const SkillVersion&) const = default;

      int value = 0, index = 0;
    };

    void SetStage(const Frame& frame);
    void ApplyPicks(const Frame& frame, ecs::Entity choice) const;
    void UpdateBullets(const Frame& frame, std::span<const int> replacedSkills) const;
    void Offer(const Frame& frame, LevelSkillVersion version, std::span<const LevelSkill> cards);

    /// The choice that the HUD was given last.
    SkillVersion version_;
    /// True from SelectSkillBegin to SelectSkillEnd.
    bool isOpen_ = false;
    /// The HUD's count of dropped selections when it was given the choice: a rise shows that it was withdrawn.
    int aborted_ = 0;
    int stage_ = 0;
    ecs::Query<BulletEntity> bulletGroup_;
    ecs::Query<BulletEntity, ecs::None<BulletEntityManaged>> bulletGroupUnmanaged_;
  };

  void Restart(ecs::World& world) const;
  void UpdateSkills(const Frame& frame);

  ecs::Query<LevelObject, ecs::WithDisabled> group_;
  Stage stage_;
  SkillActive skillActive_;
  SkillSelection skillSelection_;
};

}  // namespace Kestrova

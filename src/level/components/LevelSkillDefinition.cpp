/*
 * Draws the cards of one choice by giving weights to skill groups. Groups that the hero holds
 * enter first, then the links of the held skills at the top priority add weight, and at priority 0
 * the groups still without weight fall back on their base weight. The weighted groups are ranked,
 * and cards are appended until the wanted number is reached or the groups run out. A CardDraw
 * carries its weights and the count of cards still wanted from step to step, so it serves one Run.
 */
#include "level/components/LevelSkillDefinition.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "engine/ecs/Scratch.h"

namespace Kestrova {
namespace {

/// A group's part in a draw.
struct SkillWeight {
  /// The slot in which the hero holds a skill of the group, or -1.
  int activeIndex;
  float value;
  float damageScale;
};

/// A group that has something to offer.
struct GroupSkillWeight {
  int groupIndex;
  SkillWeight value;

  /// Heavier first, and by index among equals.
  bool operator<(const GroupSkillWeight& other) const {
    // The weights stand on swapped sides to sort downward: weight 3 of group 7 comes before weight
    // 2 of group 1.
    return std::tie(other.value.value, groupIndex) < std::tie(value.value, other.groupIndex);
  }
};

using Candidates = ecs::ScratchVector<GroupSkillWeight>;

/// The drawing of one choice.
class CardDraw {
 public:
  CardDraw(const LevelSkillDefinition& definition, std::span<const SkillActiveIndex> held,
           std::span<const LevelSkillGroup> allowedGroups, ecs::Buffer<LevelSkill>& cards)
      : definition_(definition),
        held_(held),
        allowedGroups_(allowedGroups),
        cards_(cards),
        weights_(definition.groups.size()) {}

  int Run(engine::Random& random, int maxCount) {
    const int priority = TopPriority();
    // Must come before the links, which need the slots of the held groups and the verdict on new
    // ones.
    EnterHeldGroups();
    FollowLinks(priority);
    if (priority == 0) FillInBaseWeights();

    wanted_ = CardCount(priority, maxCount);
    Candidates candidates = RankCandidates();
    if (wanted_ >= std::ssize(candidates)) {
      for (const GroupSkillWeight& candidate : candidates) Offer(candidate);
    } else {
      OfferHeaviest(candidates, random);
    }
    return priority;
  }

 private:
  /// Null for an empty slot.
  const LevelSkillDefinition::Skill* SkillOf(const SkillActiveIndex& slot) const {
    return engine::IsIndexOf(slot.value, definition_.skills) ? &definition_.skills[slot.value] : nullptr;
  }

  int TopPriority() const {
    int top = 0;
    for (const SkillActiveIndex& slot : held_) {
      if (const auto* skill = SkillOf(slot)) top = std::max(top, skill->priority);
    }
    return top;
  }

  bool IsInGroup(int group, float& damageScale) const {
    const auto allowed = std::ranges::find(allowedGroups_, group, &LevelSkillGroup::value);
    damageScale = allowed == allowedGroups_.end() ? 1 : allowed->damageScale;
    // An empty list allows every group, at a scale of 1.
    return allowedGroups_.empty() || allowed != allowedGroups_.end();
  }

  /// Lets a group take part with no weight yet, unless it already does or is not allowed.
  void Enter(int group, int slot) {
    float damageScale;
    // If two slots hold skills of one group, the first one counts, since a group that is in is not
    // entered again.
    if (!weights_[group] && IsInGroup(group, damageScale)) weights_[group] = SkillWeight{slot, 0, damageScale};
  }

  void EnterHeldGroups() {
    for (int slot = 0; slot < std::ssize(held_); ++slot) {
      const auto* skill = SkillOf(held_[slot]);
      if (skill && skill->groupIndex != -1) Enter(skill->groupIndex, slot);
    }
    // Settled here, so that one free slot lets any number of new groups compete.
    const auto heldCount = std::ranges::count_if(weights_, [](const auto& weight) { return weight.has_value(); });
    // This counts groups, not slots: two held skills of one group use up one place, and a held
    // group that is not allowed uses none.
    takesNewGroups_ = heldCount < definition_.maxActiveCount;
  }

  /// Null for a group that cannot take part.
  SkillWeight* WeightOf(int group) {
    if (takesNewGroups_) Enter(group, -1);
    return weights_[group] ? &*weights_[group] : nullptr;
  }

  void FollowLinks(int priority) {
    for (const SkillActiveIndex& slot : held_) {
      const auto* skill = SkillOf(slot);
      if (!skill || skill->priority != priority) continue;
      for (const int index : skill->skillGroupIndices) {
        const LevelSkillDefinition::SkillGroup& link = definition_.skillGroups[index];
        // Links add up: two held skills that give a group 2 and 3 leave it at 5.
        if (SkillWeight* weight = WeightOf(link.index)) weight->value += link.weight;
      }
    }
  }

  void FillInBaseWeights() {
    for (int group = 0; group < std::ssize(definition_.groups); ++group) {
      SkillWeight* weight = WeightOf(group);
      // Only fills gaps, so a group that links have weighted keeps their sum alone.
      if (weight && !engine::IsSet(weight->value)) weight->value = definition_.groups[group].weight;
    }
  }

  int CardCount(int priority, int maxCount) const {
    const auto& priorities = definition_.priorities;
    const int count =
        engine::IsIndexOf(priority, priorities) ? std::max(priorities[priority].maxResultCount, 1) : INT_MAX;
    // If the table says 3 for both, a maxCount of 1 gives 1 card at priority 0 and still 3 at
    // priority 1.
    return priority == 0 && maxCount > 0 ? std::min(count, maxCount) : count;
  }

  int OriginOf(const GroupSkillWeight& candidate) const {
    // The slot can be read directly because only slots that hold a known skill are entered.
    return candidate.value.activeIndex == -1 ? -1 : held_[candidate.value.activeIndex].value;
  }

  std::span<const int> GetSkillIndices(const GroupSkillWeight& candidate) const {
    const int origin = OriginOf(candidate);
    return origin == -1 ? definition_.groups[candidate.groupIndex].firstSkillIndices
                        : definition_.skills[origin].nextSkillIndices;
  }

  Candidates RankCandidates() const {
    Candidates candidates;
    for (int group = 0; group < std::ssize(weights_); ++group) {
      if (!weights_[group] || !engine::IsSet(weights_[group]->value)) continue;
      const GroupSkillWeight candidate{group, *weights_[group]};
      // A held skill with nothing to follow it drops out here, so each candidate yields at least
      // one card while any are wanted.
      if (!GetSkillIndices(candidate).empty()) candidates.push_back(candidate);
    }
    std::sort(candidates.begin(), candidates.end());
    return candidates;
  }

  /// Weights rank the groups. Chance decides only among those that tie with the last one that fits.
  void OfferHeaviest(const Candidates& candidates, engine::Random& random) {
    // With 3 wanted, one skill to each group and weights 5, 2, 2, 2 and 1, the cut-off is 2: the 5
    // is offered, two of the three 2s are drawn, and the 1 is left out.
    const float cutOff = candidates[wanted_ - 1].value.value;
    Candidates tied;
    for (const GroupSkillWeight& candidate : candidates) {
      if (candidate.value.value > cutOff) Offer(candidate);
      if (candidate.value.value == cutOff) tied.push_back(candidate);
    }
    // The ties cannot run out first: each group offers at least one card, and the groups down to
    // the cut-off are at least as many as the cards wanted.
    while (wanted_ > 0) {
      const auto drawn = tied.begin() + random.NextInt(std::ssize(tied));
      Offer(*drawn);
      tied.erase(drawn);
    }
  }

  void Offer(const GroupSkillWeight& candidate) {
    for (const int skill : GetSkillIndices(candidate)) {
      if (wanted_ == 0) return;
      cards_.push_back({skill, OriginOf(candidate), candidate.value.activeIndex, candidate.value.damageScale});
      --wanted_;
    }
  }

  const LevelSkillDefinition& definition_;
  std::span<const SkillActiveIndex> held_;
  std::span<const LevelSkillGroup> allowedGroups_;
  ecs::Buffer<LevelSkill>& cards_;
  /// By group; absent for one that takes no part.
  ecs::ScratchVector<std::optional<SkillWeight>> weights_;
  bool takesNewGroups_ = false;
  int wanted_ = 0;
};

}  // namespace

int LevelSkillDefinition::Select(std::span<const SkillActiveIndex> held, std::span<const LevelSkillGroup> allowedGroups,
                                 ecs::Buffer<LevelSkill>& cards, engine::Random& random, int maxCount) const {
  return CardDraw(*this, held, allowedGroups, cards).Run(random, maxCount);
}

}  // namespace Kestrova

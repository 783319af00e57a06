/*
 * Runs weighted draws over the skills the hero holds and passes the winnings on in steps that the
 * HUD paces. OnUpdate polls request flags on the HUD: a spin is drawn in Apply, queued and shown,
 * and its upgrade moves to toApply_ only when the HUD reports that the icon flies. A final form is
 * drawn in Update_MaxLevel and goes to toApply_ directly. ApplyPending then writes one award at a
 * time as cards on the slot entity. Draws run in parallel per chunk, so they write only to drawn_,
 * which is drained before the queues are touched.
 */
#include "battle-extensions/systems/SlotSystem.h"

#include <algorithm>
#include <optional>

#include "combat/components/Skill.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "level/components/LevelSkill.h"
#include "level/components/LevelSkillDefinition.h"
#include "level/hud/LevelManager.h"
#include "level/hud/RewardManager.h"
#include "level/hud/SkillManager.h"

namespace Kestrova {

using Record = Mini_SlotSystem::SMini_Slot_Skill;
using Type = Record::Type;
using ResultType = MiniUISlotsInstance::MiniUISlotsResultType;

// A view for the length of one draw: it holds references and spans into the world's components and
// the skill data and owns nothing, so it must not be kept past the chunk callback that built it.
struct Mini_SlotSystem::Slot {
  /// Null when the entity lacks something that a draw needs.
  static std::optional<Slot> Of(const ecs::World& world, ecs::Entity entity, const Mini_SlotComponent& odds);

  /// The slot machine's name of a skill; empty for one that it does not know.
  engine::FixedString128 NameOf(int skill) const {
    return engine::IsIndexOf(skill, skills.skill) ? skills.skill[skill].name : engine::FixedString128();
  }
  /// The damage scale that the hero's skill groups give a skill; 1 for a skill of no granted group.
  float DamageScaleOf(int skill) const {
    const int group = engine::IsIndexOf(skill, definition.skills) ? definition.skills[skill].groupIndex : -1;
    // The search also runs for group -1, so the test for -1 below is what keeps an ungrouped skill
    // from matching a granted entry that happens to hold -1.
    const auto granted = std::ranges::find(groups, group, &LevelSkillGroup::value);
    return group != -1 && granted != groups.end() ? granted->damageScale : 1.0f;
  }
  /// Of the candidate that gives the skill: its first link row.
  float WeightOf(int skill) const {
    // A skill without a link row weighs 0, which makes Apply drop its candidate.
    const auto link = std::ranges::find(definition.skillGroups, skill, &LevelSkillDefinition::SkillGroup::index);
    return link == definition.skillGroups.end() ? 0 : link->weight;
  }
  /// The place of a held skill among those held that belong to a skill group.
  int GroupedPosition(int active) const {
    // Counts the grouped skills ahead of the given place, not the skill itself. With held groups
    // 2, -1, 5 the skill at place 2 gets position 1, as the ungrouped one in the middle is passed
    // over.
    int position = 0;
    for (int i = 0; i < active; ++i) {
      const int skill = held[i].value;
      position += engine::IsIndexOf(skill, definition.skills) && definition.skills[skill].groupIndex != -1;
    }
    return position;
  }

  const Mini_SlotComponent& odds;
  const Mini_SlotSkill& skills;
  const LevelSkillDefinition& definition;
  std::span<const SkillActiveIndex> held;
  std::span<const LevelSkillGroup> groups;
};

namespace {

/// The first candidate at which the running total of weights reaches a draw over them all, or null.
const Record* PickByWeight(std::span<const Record> candidates, engine::Random& random) {
  // With weights 2, 3 and 5 the sum is 10; a random value of 0.4 gives r = 4, the running totals
  // are 2 and then 5, and the second candidate is picked. An empty list gives null.
  float sum = 0;
  for (const Record& candidate : candidates) sum += candidate.groupWeight;
  const float r = random.NextFloat() * sum;
  float total = 0;
  for (const Record& candidate : candidates) {
    total += candidate.groupWeight;
    if (r <= total) return &candidate;
  }
  return nullptr;
}

// Outcome of the empty entry, which is not a win even if the reels show gold or levels: isTrue is
// false and the gold is 0. The exception is the first band, whose three sevens carry a reward name
// that Spin applies. With weights 10, 30 and 60, u = 25 falls in the second band, which then picks
// one of three results with equal thirds.
void DrawNearMiss(Record& record, const Mini_SlotComponent& odds, engine::Random& random) {
  const float a = static_cast<float>(odds.rewardWeight_A);
  const float b = static_cast<float>(odds.rewardWeight_B);
  const float u =
      random.NextFloat() * static_cast<float>(odds.rewardWeight_A + odds.rewardWeight_B + odds.rewardWeight_C);
  record.isTrue = false;
  record.goldCount = 0;
  if (u <= a) {
    record.resultType = ResultType::ThreeSevent;
    record.rewardName = odds._rewardName;
  } else if (u <= a + b) {
    const float v = random.NextFloat() * 3;
    record.resultType = v <= 1 ? ResultType::TwoGold : v <= 2 ? ResultType::TwoLevel : ResultType::OneLevelOneGold;
  } else {
    const float v = random.NextFloat() * 2;
    record.resultType = v <= 1 ? ResultType::OneLevel : ResultType::OneGold;
  }
}

/// Decides the reels and the gold of a picked entry.
void DrawOutcome(Record& record, const Mini_SlotComponent& odds, engine::Random& random) {
  // Set before the switch because the Reward case goes on to DrawNearMiss, which turns it back to
  // false. In the same way showIndex holds the panel of a plain upgrade until a stage or super
  // upgrade replaces it.
  record.isTrue = true;
  record.showIndex = odds.upgradeIndex;
  const auto draw = [&](std::initializer_list<int> weights) {
    int sum = 0;
    for (const int weight : weights) sum += weight;
    return random.NextFloat() * static_cast<float>(sum);
  };
  switch (record.type) {
    case Type::Reward:
      return DrawNearMiss(record, odds, random);
    case Type::Gold: {
      const float u = draw({odds.goldWeight_A, odds.goldWeight_B, odds.goldWeight_C});
      if (u <= static_cast<float>(odds.goldWeight_A)) {
        record.resultType = ResultType::ThreeGold;
        record.goldCount = odds.goldCount_A;
      } else if (u <= static_cast<float>(odds.goldWeight_A + odds.goldWeight_B)) {
        record.resultType = ResultType::TwoGold;
        record.goldCount = odds.goldCount_B;
      } else {
        record.resultType = ResultType::OneGold;
        record.goldCount = odds.goldCount_C;
      }
      return;
    }
    // Four weights make three bands, since the last two share the else branch. With goldWeight_B
    // 10, rewardWeight_B 20, goldWeight_C 30 and rewardWeight_C 40, u = 25 gives a level without
    // gold, and anything above 30 gives a level with goldCount_C.
    case Type::UpGrade: {
      const float u = draw({odds.goldWeight_B, odds.rewardWeight_B, odds.goldWeight_C, odds.rewardWeight_C});
      if (u <= static_cast<float>(odds.goldWeight_B)) {
        record.resultType = ResultType::OneLevelTwoGold;
        record.goldCount = odds.goldCount_B;
      } else if (u <= static_cast<float>(odds.goldWeight_B + odds.rewardWeight_B)) {
        record.resultType = ResultType::OneLevel;
        record.goldCount = 0;
      } else {
        record.resultType = ResultType::OneLevelOneGold;
        record.goldCount = odds.goldCount_C;
      }
      return;
    }
    case Type::UpStage: {
      const float u = draw({odds.goldWeight_C, odds.rewardWeight_C});
      const bool isGold = u <= static_cast<float>(odds.goldWeight_C);
      record.resultType = isGold ? ResultType::TwoLevelOneGold : ResultType::TwoLevel;
      record.goldCount = isGold ? odds.goldCount_C : 0;
      record.showIndex = odds.upstageIndex;
      return;
    }
    case Type::SuperUpGrade:
      record.resultType = ResultType::Sup;
      record.goldCount = 0;
      record.showIndex = odds.superGradeIndex;
      return;
  }
}

// Finds the scene object of a held skill's style for the HUD to aim at; null without a level
// manager, for a position past the end or for an empty entry, so callers may ask for positions
// that do not exist.
engine::SceneObject* StyleObject(int activeIndex, std::size_t position) {
  LevelManager* manager = LevelManager::instance().get();
  if (!manager) return nullptr;
  const auto styles = manager->GetActiveSkill(activeIndex, 0);
  return position < styles.size() && styles[position] ? &styles[position]->object() : nullptr;
}

}  // namespace

std::optional<Mini_SlotSystem::Slot> Mini_SlotSystem::Slot::Of(const ecs::World& world, ecs::Entity entity,
                                                               const Mini_SlotComponent& odds) {
  const auto* skills = world.Find<const Mini_SlotSkillComponent>(entity);
  const auto* definition = world.Find<const LevelSkillDefinitionData>(entity);
  const auto* held = world.Find<const SkillActiveIndex>(entity);
  const auto* groups = world.Find<const LevelSkillGroup>(entity);
  // Granted groups are the one optional part: without them the span is empty and every damage
  // scale comes out as 1.
  if (!skills || !skills->skill || !definition || !definition->definition || !held) return std::nullopt;
  return Slot{odds, *skills->skill, *definition->definition, *held,
              groups ? std::span<const LevelSkillGroup>(*groups) : std::span<const LevelSkillGroup>()};
}

void Mini_SlotSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  // Comes before the HUD check, so that leftovers of the last run are dropped even while no HUD
  // exists.
  if (runStart_.HasBegun(world)) Clear();
  MiniUISlotsInstance* hud = MiniUISlotsInstance::instance().get();
  if (!hud) return;

  // Each flag is a request that is lowered before it is served, so one request is handled once.
  // The order matters within an update: gold claimed together with a new spin is the new spin's
  // gold, and a stage advance is already counted when ApplyPending chooses the layout.
  if (hud->GetSkillActive()) {
    hud->SetSkillActive(false);
    Spin(context, *hud);
  }

  if (hud->GetStartFlySkill()) {
    hud->startFlySkill = false;
    if (!result_ui_.empty()) {
      toApply_.push_back({result_ui_.front(), Award::Kind::Spin});
      result_ui_.pop_front();
    }
  }

  if (hud->GetStytemGoldActive()) {
    hud->sytsemActiveGetGold = false;
    AddGold(world);
  }

  if (hud->finalSkillAssetActive) {
    hud->finalSkillAssetActive = false;
    DrawFinal(context, *hud);
  }

  if (hud->flyLittleIconFinish) {
    hud->flyLittleIconFinish = false;
    AdvanceStage(world);
  }

  // Runs on each update with a HUD, not just after a request, because an award may have to wait
  // for the choice to become free.
  ApplyPending(world);
}

// drawn_ needs no clearing here, as Spin and DrawFinal drain it in the same call that fills it.
void Mini_SlotSystem::Clear() {
  result_.clear();
  result_ui_.clear();
  result_maxLevel_.clear();
  toApply_.clear();
  goldCount_ = 0;
}

void Mini_SlotSystem::Spin(ecs::Context& context, MiniUISlotsInstance& hud) {
  const ecs::World& world = context.world;
  // The seed is mixed with the chunk index, so chunks drawing at the same moment get different
  // numbers without sharing a generator. Entities within a chunk share one and draw from it in
  // turn.
  const std::uint32_t seed = engine::FoldBits(context.elapsedTime);
  slots_.ParallelForEachChunk([&](const ecs::Chunk& chunk) {
    auto random = engine::Random::FromIndex(static_cast<std::uint32_t>(chunk.index()) ^ seed);
    chunk.ForEach([&](ecs::Entity entity, const Mini_SlotComponent& odds) {
      if (const auto slot = Slot::Of(world, entity, odds)) Apply(*slot, random, drawn_);
    });
  });
  for (Record& record : drawn_.Drain()) result_.push_back(std::move(record));
  if (result_.empty()) return;

  // One result is consumed per spin; with several slot entities the others stay queued for later
  // spins.
  const Record result = result_.front();
  result_.pop_front();
  // Relies on the order of Type: everything after Gold is an upgrade. Upgrades wait in result_ui_
  // for the HUD, whereas a three-sevens reward is applied at once below.
  if (result.isTrue && result.type > Type::Gold) result_ui_.push_back(result);
  if (result.resultType == ResultType::ThreeSevent) {
    if (RewardManager* rewards = RewardManager::instance().get()) rewards->Apply(result.rewardName.str());
  }
  engine::SceneObject* target = result.type > Type::Gold ? StyleObject(result.activeIndex, 1) : nullptr;
  hud.SetSlotsInstanceData(result.resultType, result.isTrue, result.name.str(), result.goldCount, target);
  // Replaces the amount rather than adding to it, so gold of an earlier spin that was not claimed
  // is gone. An upgrade can bring gold too, which is why this is not limited to the Gold type.
  goldCount_ = result.goldCount;
}

void Mini_SlotSystem::Apply(const Slot& slot, engine::Random& random, ecs::ParallelQueue<Record>& results) {
  const auto& defined = slot.definition.skills;
  // Only held skills of the highest priority may be upgraded. With priorities 1, 3 and 3, top is 3
  // and the first skill offers nothing.
  int top = 0;
  for (const SkillActiveIndex& held : slot.held) {
    if (engine::IsIndexOf(held.value, defined)) top = std::max(top, defined[held.value].priority);
  }

  std::vector<Record> candidates;
  for (int i = 0; i < std::ssize(slot.held); ++i) {
    const SkillActiveIndex& held = slot.held[i];
    if (!engine::IsIndexOf(held.value, defined)) continue;
    const auto& next = defined[held.value].nextSkillIndices;
    if (defined[held.value].priority < top || next.empty()) continue;
    // Two next skills make a branching stage upgrade, named after the held skill because the
    // branch is still to be chosen; a single one is named after the skill gained. Next skills
    // beyond the second are not used.
    const bool isTwoWay = next.size() >= 2;
    candidates.push_back({.index = next[0],
                          .nextIndex = isTwoWay ? next[1] : 0,
                          .name = slot.NameOf(isTwoWay ? held.value : next[0]),
                          .originIndex = held.value,
                          .activeIndex = i,
                          .damageScale = held.damageScale,
                          .activeIndex_ui = slot.GroupedPosition(i),
                          .type = isTwoWay ? Type::UpStage : Type::UpGrade});
  }
  // The bound is taken before the loop, so the super upgrades appended here are not visited
  // themselves. The record is copied because push_back may move the vector's storage and would
  // leave a reference dangling.
  for (std::size_t c = 0, upgrades = candidates.size(); c < upgrades; ++c) {
    const Record upgrade = candidates[c];
    if (!engine::IsIndexOf(upgrade.originIndex, slot.skills.skill)) continue;
    const Mini_SlotSkill::Skill& entry = slot.skills.skill[upgrade.originIndex];
    // Only a skill with exactly one final form qualifies; a second form calls for the roll in
    // Update_MaxLevel.
    if (entry.finallyIndex2 != 0 || entry.finallyIndex1 <= 0 || entry.finallyIndex1 == upgrade.originIndex) continue;
    candidates.push_back({.index = entry.finallyIndex1,
                          .name = slot.NameOf(entry.finallyIndex1),
                          .originIndex = upgrade.originIndex,
                          .activeIndex = upgrade.activeIndex,
                          .damageScale = slot.DamageScaleOf(entry.finallyIndex1),
                          .activeIndex_ui = upgrade.activeIndex_ui,
                          .type = Type::SuperUpGrade});
  }
  // A stage upgrade is weighed by the first of its two next skills alone, since that is what index
  // holds.
  for (Record& candidate : candidates) candidate.groupWeight = slot.WeightOf(candidate.index);
  // An upgrade that the machine gives no weight is not open: left in, a skill whose ranks loop, as the boons do,
  // would keep the empty entry and its three sevens away for the rest of the run.
  std::erase_if(candidates, [](const Record& candidate) { return candidate.groupWeight <= 0; });

  // Gold is a candidate in every spin, so a size of 1 means that no upgrade is left. Only then
  // does the empty entry join, and with it the chance of three sevens.
  candidates.push_back({.name = "金币", .groupWeight = static_cast<float>(slot.odds.goldWeight), .type = Type::Gold});
  if (candidates.size() == 1) {
    candidates.push_back(
        {.name = "空", .groupWeight = static_cast<float>(slot.odds.rewardWeight), .type = Type::Reward});
  }

  // A default record has type Reward, so without a pick DrawOutcome would still treat it as the
  // empty entry.
  Record result;
  if (const Record* picked = PickByWeight(candidates, random)) {
    result = *picked;
    // Every spin is noted, as news: an error line would report each ordinary spin as a failure.
    engine::LogInfo("摇出来的技能{0}", result.name.view());
  }
  DrawOutcome(result, slot.odds, random);
  results.Push(result);
}

void Mini_SlotSystem::DrawFinal(ecs::Context& context, MiniUISlotsInstance& hud) {
  const ecs::World& world = context.world;
  // A stage name of "0" stands for no stage and turns stage matching off in Update_MaxLevel.
  const std::string stage = hud.finalStageName.empty() ? "0" : hud.finalStageName;
  const std::uint32_t seed = engine::FoldBits(context.elapsedTime);
  slots_.ParallelForEachChunk([&](const ecs::Chunk& chunk) {
    auto random = engine::Random::FromIndex(static_cast<std::uint32_t>(chunk.index()) ^ seed);
    chunk.ForEach([&](ecs::Entity entity, const Mini_SlotComponent& odds) {
      if (const auto slot = Slot::Of(world, entity, odds)) Update_MaxLevel(*slot, stage, random, drawn_);
    });
  });
  for (Record& record : drawn_.Drain()) result_maxLevel_.push_back(std::move(record));
  if (result_maxLevel_.empty()) return;

  Record result = result_maxLevel_.front();
  result_maxLevel_.pop_front();
  result.isTrue = true;
  // Overrides the settlement panel that Update_MaxLevel filled in.
  result.showIndex = -1;
  // Queued even when nothing was drawn: such a record has type Reward, shows no card below and is
  // discarded by ApplyEx_Ui.
  toApply_.push_back({result, Award::Kind::Final});
  if (result.type < Type::UpGrade) return;

  // Position 0 is the fallback for a skill without an asset; otherwise a Main style is at position
  // 1 and the rest at 2.
  engine::SceneObject* target = StyleObject(result.activeIndex, 0);
  if (const auto asset = SkillManager::TryGetAsset(result.name.view())) {
    target = StyleObject(result.activeIndex, asset->value.flag != SkillStyle::ParentType::Main ? 2 : 1);
  }
  hud.SetNewFinalCardInstanceData(result.name.str(), result.originName.str(), target);
}

// Draws a final form in two steps: each held skill settles on one target form, then the skills
// compete by their entries' weights. If the named stage is listed by at least one held skill with
// a final form, only skills that list it take part.
void Mini_SlotSystem::Update_MaxLevel(const Slot& slot, std::string_view stage, engine::Random& random,
                                      ecs::ParallelQueue<Record>& results) {
  const auto entryOf = [&](int skill) -> const Mini_SlotSkill::Skill* {
    return engine::IsIndexOf(skill, slot.skills.skill) ? &slot.skills.skill[skill] : nullptr;
  };
  const auto named = [&](const std::vector<Mini_SlotSkill::Stage>& stages) -> const Mini_SlotSkill::Stage* {
    const auto found = std::ranges::find_if(stages, [&](const auto& named) { return named.name == stage; });
    return found == stages.end() ? nullptr : &*found;
  };
  const bool isStageMatched = stage != "0" && std::ranges::any_of(slot.held, [&](const SkillActiveIndex& held) {
                                const auto* entry = entryOf(held.value);
                                return entry && entry->finallyIndex1 != 0 && named(entry->stage);
                              });

  std::vector<Record> candidates;
  for (int i = 0; i < std::ssize(slot.held); ++i) {
    const int own = slot.held[i].value;
    const Mini_SlotSkill::Skill* entry = entryOf(own);
    if (!entry || entry->finallyIndex1 == 0) continue;

    const Mini_SlotSkill::Stage* excluded = named(entry->excludeStage);
    int chance = entry->firstSkillWeight;
    if (isStageMatched) {
      const Mini_SlotSkill::Stage* weighted = named(entry->stage);
      if (!weighted) continue;
      chance = weighted->weight;
    }
    int target = entry->finallyIndex1;
    if (entry->finallyIndex2 != 0) {
      // The limit is a chance out of ten for the first form: a chance of 7 lets rolls 0 to 6 pick
      // it and 7 to 9 the second. An excluded stage overrides the chance and settles the matter,
      // for the first form if its weight is not 0 and for the second if it is.
      const int limit = excluded ? (excluded->weight != 0 ? 10 : 0) : chance;
      target = random.NextInt(10) < limit ? entry->finallyIndex1 : entry->finallyIndex2;
    }
    if (target <= 0 || target == own) continue;

    candidates.push_back({.index = target,
                          .name = slot.NameOf(target),
                          .originName = entry->name,
                          .groupWeight = static_cast<float>(entry->weight),
                          .originIndex = own,
                          .activeIndex = i,
                          .damageScale = slot.DamageScaleOf(target),
                          .showIndex = slot.odds.settlementIndex,
                          .activeIndex_ui = slot.GroupedPosition(i),
                          .type = Type::SuperUpGrade});
  }
  const Record* picked = PickByWeight(candidates, random);
  // Pushes a result for each slot in any case; with no candidate it is a default record, which
  // counts as no win.
  results.Push(picked ? *picked : Record());
}

void Mini_SlotSystem::AddGold(ecs::World& world) {
  if (auto* status = world.FindSingleton<LevelStatus>()) status->gold += goldCount_;
  // Emptied after the claim, so that a repeated request adds nothing.
  goldCount_ = 0;
}

void Mini_SlotSystem::AdvanceStage(ecs::World& world) {
  auto* status = world.FindSingleton<LevelStatus>();
  if (!status) return;
  // Steps once per chunk of slot entities, not per entity; without a slot entity the stage stays
  // as it is.
  slots_.ForEachChunk([&](const ecs::Chunk&) { ++status->stage; });
}

void Mini_SlotSystem::ApplyPending(ecs::World& world) {
  if (toApply_.empty()) return;
  const auto* status = world.FindSingleton<const LevelStatus>();
  const ecs::Entity slot = slots_.First();
  // Returning here leaves the awards queued, so they are tried again on a later update.
  if (!status || !slot || !world.Has<LevelSkill>(slot)) return;
  // A choice on offer keeps its cards: the next is written only once the player has made it.
  while (!toApply_.empty() && !world.IsOn<LevelSkill>(slot)) {
    // An award that is dealt switches LevelSkill on and so ends the loop. One that is turned down
    // leaves it off, is popped, and the next follows in the same update.
    ApplyEx_Ui(world, slot, toApply_.front(), status->stage);
    toApply_.pop_front();
  }
}

void Mini_SlotSystem::ApplyEx_Ui(ecs::World& world, ecs::Entity entity, const Award& award, int stage) {
  const Record& result = award.result;
  if (!result.isTrue || result.type <= Type::Gold) return;
  auto* cards = world.Find<LevelSkill>(entity);
  auto* version = world.Find<LevelSkillVersion>(entity);
  if (!cards || !version) return;

  cards->clear();
  const auto card = [&](int index) {
    return LevelSkill{.index = index,
                      .originIndex = result.originIndex,
                      .activeIndex = result.activeIndex,
                      .damageScale = result.damageScale};
  };
  // A stage upgrade deals two cards, the second branch ahead of the first; other upgrades deal
  // one.
  if (result.type == Type::UpStage) cards->push_back(card(result.nextIndex));
  cards->push_back(card(result.index));
  // A spin's prize is dealt as cards to pick; a final form has no layout, so it is taken at once as its icon flies in.
  const int layout = award.kind == Award::Kind::Final ? -1 : stage == 0 || stage == 3 ? 4 : 5;
  *version = {.value = version->value + 1,
              .index = 0,
              .count = 1,
              .priority = layout,
              .selection = result.showIndex,
              .timeScale = 1.0f,
              .entity = entity};
  // Switched on last, when cards and version are complete. This is also the state that
  // ApplyPending checks, so it holds back further awards until the choice is switched off again.
  world.Switch<LevelSkill>(entity, true);
}

}  // namespace Kestrova

/*
 * Moves the tracks of each level through a graph of stages while the hero lives. A track goes to
 * the first successor whose conditions all hold, and the results of the stage it leaves are
 * applied. Condition memory is one flat buffer in which the tracks' blocks follow each other, so
 * TrackUpdate must visit the tracks in order. UpdateTracks publishes the masks when something
 * changed, and OnUpdate then writes the hero's position back.
 */
#include "level/systems/LevelSystem.h"

#include <algorithm>

#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/EffectTarget.h"
#include "engine/core/Lists.h"
#include "engine/ecs/Transforms.h"
#include "level/systems/LevelStageContext.h"

namespace Kestrova {
namespace {

using Stage = LevelDefinition::Stage;
using Block = ecs::ScratchVector<LevelStageConditionStatus>;

/// One frame of a level's tracks. It walks the condition memory along with them, block by block.
class TrackUpdate {
 public:
  TrackUpdate(const LevelStageContext& context, ecs::Buffer<LevelStageConditionStatus>& memory)
      : context_(context), stages_(context.definition.stages), memory_(memory) {}

  /// Answers whether results were applied.
  bool Advance(LevelStage& track, LevelStageResultStatus& masks) {
    // A track without a valid stage has no block, so the place in the memory does not move.
    if (!engine::IsIndexOf(track.value, stages_)) return false;
    const Stage& stage = stages_[track.value];
    const std::optional<int> next = ChooseNext(stage);
    if (next) {
      // This needs the block's old place, so it comes before blockStart_ moves on.
      RebuildBlock(stage, stages_[*next]);
      track.value = *next;
    }
    // After a move, track.value is the entered stage, so the step matches the size of the rebuilt
    // block.
    blockStart_ += BlockSize(stages_[track.value]);
    if (!next || stage.results.empty()) return false;

    // Masks from an earlier stage are dropped here, but a stage without results leaves them in
    // force.
    masks = {};
    // The reference still names the stage being left, although track.value has changed.
    for (const LevelStageOption& result : stage.results) result.Apply(context_, masks);
    return true;
  }

 private:
  /// Calls `visit(candidate, offset)` with the place of each candidate's conditions in the stage's block.
  void ForEachCandidate(const Stage& stage, const auto& visit) const {
    // Blocks hold the candidates' conditions back to back: with 2, 3 and 1 conditions, the offsets
    // are 0, 2 and 5.
    std::size_t offset = 0;
    for (const int index : stage.nextStageIndies) {
      visit(stages_[index], offset);
      offset += stages_[index].conditions.size();
    }
  }

  std::size_t BlockSize(const Stage& stage) const {
    std::size_t size = 0;
    for (const int index : stage.nextStageIndies) size += stages_[index].conditions.size();
    return size;
  }

  void GrowMemory(std::size_t size) { memory_.resize(std::max(memory_.size(), size)); }

  /// Conditions after the first that fails are not judged, so their timers stand still.
  std::optional<int> ChooseNext(const Stage& stage) {
    // Growing may move the buffer, so the iterator is taken afterwards.
    GrowMemory(blockStart_ + BlockSize(stage));
    auto memory = memory_.begin() + blockStart_;
    for (const int index : stage.nextStageIndies) {
      const auto& conditions = stages_[index].conditions;
      std::size_t held = 0;
      while (held < conditions.size() && conditions[held].Judge(context_, memory[held])) ++held;
      // The order of successors is their priority. One without conditions is chosen at once, and
      // those after it are never reached.
      if (held == conditions.size()) return index;
      memory += conditions.size();
    }
    return std::nullopt;
  }

  void RebuildBlock(const Stage& left, const Stage& entered) {
    // The new block is worked out first, because it reads values that the erase below removes.
    const Block block = InheritedBlock(left, entered);
    const std::size_t size = memory_.size();
    const auto start = memory_.begin() + blockStart_;
    // Blocks of later tracks shift along unharmed: replacing 3 entries by 5 moves them by 2, which
    // is where blockStart_ will look for them.
    memory_.insert(memory_.erase(start, start + BlockSize(left)), block.begin(), block.end());
    // An empty memory means a level that has only just begun, so it never shrinks.
    GrowMemory(size);
  }

  // Lets a condition go on from the progress of one that was watched in the stage just left, for
  // example a timer shared by both. Heirs are the entered stage's successors, and each names a
  // former successor to inherit from. Conditions without an inheritance start from a fresh entry.
  Block InheritedBlock(const Stage& left, const Stage& entered) const {
    Block block(BlockSize(entered));
    ForEachCandidate(entered, [&](const Stage& heir, std::size_t heirOffset) {
      for (const LevelDefinition::StageConditionInheritance& inheritance : heir.conditionInheritances) {
        ForEachCandidate(left, [&](const Stage& former, std::size_t formerOffset) {
          if (former.name != inheritance.stageName) return;
          // With the block at 4, the former candidate at offset 2 and condition index 1, this
          // reads entry 7.
          const auto [version, value] = memory_[blockStart_ + formerOffset + inheritance.previousConditionIndex];
          // A timer at 600 with a scale of 0.5 goes on from 300. The version is copied unscaled,
          // so a check for remaining enemies still knows which state it last looked at.
          block[heirOffset + inheritance.currentConditionIndex] = {
              version, engine::RoundToInt(static_cast<float>(value) * inheritance.scale)};
        });
      }
    });
    return block;
  }

  const LevelStageContext& context_;
  const std::vector<Stage>& stages_;
  ecs::Buffer<LevelStageConditionStatus>& memory_;
  std::size_t blockStart_ = 0;
};

/// Answers whether the masks, and perhaps the hero's position, have changed.
bool UpdateTracks(ecs::Entity level, const LevelStageContext& context) {
  ecs::World& world = context.frame.world;
  auto& tracks = world.Get<LevelStage>(level);
  auto& masks = world.Get<LevelStageResultStatus>(level);
  auto& memory = world.Get<LevelStageConditionStatus>(level);
  masks.resize(tracks.size());

  // Read before the update grows the memory, this makes a new level publish its masks even if no
  // track moves.
  bool isChanged = memory.empty();
  TrackUpdate update(context, memory);
  // The operator does not short-circuit, so later tracks still advance after one has changed.
  for (std::size_t i = 0; i < tracks.size(); ++i) isChanged |= update.Advance(tracks[i], masks[i]);
  if (isChanged) LevelStageResultStatus::Publish(world, masks);
  return isChanged;
}

}  // namespace

LevelSystem::LevelSystem() {
  Require<SpawnerLayerMask, SpawnerLayerMaskOverride, SpawnerTime, SpawnerSingleton, ThirdPersonPlayer>();
}

void LevelSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const ecs::Entity hero = world.Singleton<const ThirdPersonPlayer>().ControlledCharacter;
  const auto* transform = world.Find<const ecs::LocalTransform>(hero);
  const auto* target = world.Find<const EffectTarget>(hero);
  // With the hero dead or absent, nothing below runs, so the condition timers stand still as well.
  if (!transform || !target || target->hp <= 0) return;

  spawners_.Refresh();
  auto random = engine::Random::FromIndex(engine::FoldBits(context.elapsedTime));
  levels_.ForEach([&](ecs::Entity level, const LevelDefinitionData& data, LevelStatus& status,
                      const ecs::Buffer<LevelPrefab>* prefabs) {
    // Results move this copy, and the hero itself is moved only after all tracks have run.
    glm::vec3 position = transform->position;
    SpawnerTime& spawnerTime = world.Singleton<SpawnerTime>();
    const LevelStageContext stageContext{.frame = context,
                                         .random = random,
                                         .definition = *data.definition,
                                         .prefabs = prefabs ? *prefabs : std::span<const LevelPrefab>(),
                                         .status = status,
                                         .playerPosition = position,
                                         .spawners = spawners_,
                                         .enemies = world.Singleton<const SpawnerSingleton>(),
                                         .triggered = world.Singleton<const SpawnerLayerMaskOverride>(),
                                         .spawnerTime = spawnerTime,
                                         .spawnerClock = spawnerTime.SecondsAt(context.elapsedTime)};
    if (!UpdateTracks(level, stageContext)) return;

    world.Get<ecs::LocalTransform>(hero).position = position;
    // The protection lasts at least as long as this frame, even when the hero's own invincible
    // time is shorter.
    EffectTarget::MakeInvincible(world, hero, std::max(target->invincibleTime, context.deltaTime));
  });
}

}  // namespace Kestrova

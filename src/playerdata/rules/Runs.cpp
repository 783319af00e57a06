#include "playerdata/rules/Runs.h"

#include <algorithm>

#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

using StageFlags = engine::Flags<IUserData::StageFlag>;

/// Marks the stages before `stage` as cleared, and answers the one in which the kills were made.
int MoveRun(const LevelCache& run, StageFlags flag, int stage, int latestPlayed, int killCount, int gold) {
  // After a restart inside the level, the saved stage is ahead of the run.
  const int played = std::max(std::min(run.stage, latestPlayed), 0);
  for (int cleared = played; cleared < stage; ++cleared) {
    saved::StageFlag(run.name, cleared).Set(flag | IUserData::StageFlag::Normal);
  }
  const StoredInt bestKills = saved::StageKillCount(run.name, played);
  bestKills.set_value(std::max(bestKills.value(), killCount));
  saved::LevelCache().set_value({run.name, run.id, stage, gold});
  return played;
}

}  // namespace

StageFlags RecordStage(StageFlags flag, int stage, int killCount, int gold, const IUserData::StageCache& hero) {
  const std::optional<LevelCache> run = saved::LevelCache().value();
  if (!run) return {};
  const int played = MoveRun(*run, flag, stage, std::max(stage, 1) - 1, killCount, gold);
  saved::StageCache(run->name, stage).set_value(hero);
  // The first try is marked when the level has been cleared (Levels::CollectLevel), by the same rule; answering it
  // now lets the victory show the stars that the stage's card will.
  StageFlags answer = saved::StageFlag(run->name, played).value();
  const bool isCleared = answer.Has(IUserData::StageFlag::Normal);
  if (isCleared && saved::StageTries(run->name, played).value() <= 1) answer.Set(IUserData::StageFlag::Once);
  return answer;
}

bool RecordEnd(StageFlags flag, int stage, int killCount, int gold) {
  const std::optional<LevelCache> run = saved::LevelCache().value();
  if (run) MoveRun(*run, flag, stage, stage, killCount, gold);
  return run.has_value();
}

}  // namespace Kestrova

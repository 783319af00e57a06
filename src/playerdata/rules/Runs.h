#pragma once

#include "playerdata/IUserData.h"

namespace Kestrova {

/// Records that the run in play has entered a stage, with the hero's state there. Answers the flags of the stage it
/// has just cleared, or none without a run. This needs no design tables.
engine::Flags<IUserData::StageFlag> RecordStage(engine::Flags<IUserData::StageFlag> flag, int stage, int killCount,
                                                int gold, const IUserData::StageCache& hero);

/// Records that the run in play has ended in a stage. False without a run.
bool RecordEnd(engine::Flags<IUserData::StageFlag> flag, int stage, int killCount, int gold);

}  // namespace Kestrova

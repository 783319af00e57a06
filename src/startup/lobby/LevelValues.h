#pragma once

#include "playerdata/IUserData.h"

// Hands the service's answer to a start over to the battle, through the values in "level/components/LevelShared.h".

namespace Kestrova {

/// False when the start was refused; its zeroed stage, experience and spawner values are shared even then.
bool ShareLevelValues(const IUserData::LevelProperty& property);

/// False, with nothing shared, when the continue was refused.
bool ShareLevelValues(const IUserData::StageProperty& property);

}  // namespace Kestrova

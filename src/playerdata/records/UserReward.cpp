/*
 * Names the fields of a designed reward, so that the engine can read them.
 */
#include "playerdata/records/UserReward.h"

#include "engine/core/Type.h"

namespace Kestrova {

void UserRewardData::Describe(engine::Type<UserRewardData>& type) {
  type.Field("name", &UserRewardData::name).Field("type", &UserRewardData::type).Field("count", &UserRewardData::count);
}

}  // namespace Kestrova

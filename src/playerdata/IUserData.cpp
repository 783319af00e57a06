#include "playerdata/IUserData.h"

#include <algorithm>

#include "engine/core/Calendar.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"

namespace Kestrova {

engine::Handle<IUserData>& IUserData::instance() { return engine::Global<engine::Handle<IUserData>>(); }

std::vector<UserRewardData> IUserData::Tip::Generate(std::int64_t deltaTicks) const {
  if (deltaTicks == 0) deltaTicks = engine::Global<engine::Calendar>().UtcNow().ticks - ticks;
  const std::int64_t time = std::max<std::int64_t>(std::min(deltaTicks, maxTime), 0);
  engine::Random random(engine::FoldBits(ticks));

  // Finds of one reward add up under its index. An accessory's count is its stage, so each takes a key of its own.
  engine::OrderedMap<std::size_t, UserRewardData> finds;
  std::size_t nextAccessoryKey = rewards.size();
  bool hasFound = true;
  for (std::int64_t unit = 1; hasFound; ++unit) {
    hasFound = false;
    for (std::size_t index = 0; index < rewards.size(); ++index) {
      const Reward& reward = rewards[index];
      if ((reward.maxUnits > 0 && unit > reward.maxUnits) || reward.unitTime > time / unit) continue;
      // A closed reward still takes its roll, which may be exactly 0.
      if (random.NextFloat() > reward.chance || reward.chance <= 0) continue;

      const std::size_t key = reward.type == UserRewardType::Accessory ? nextAccessoryKey++ : index;
      finds.TryAdd(key, {reward.name, reward.type});
      int& count = finds[key].count;
      count = engine::SaturateToInt(std::int64_t{count} + random.NextInt(reward.min, reward.max));
      hasFound = true;
    }
  }

  std::vector<UserRewardData> result;
  for (auto& [key, find] : finds) result.push_back(std::move(find));
  return result;
}

}  // namespace Kestrova

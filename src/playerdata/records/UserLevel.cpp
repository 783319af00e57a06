/*
 * Lets a reward pool option be read from named fields or from one compact text, and names the
 * fields of options and pools for the engine.
 */
#include "playerdata/records/UserLevel.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"

/// The fields, or "name:type:count:chance" with the type as its number; count and chance are 1 when left out.
template <>
struct engine::Codec<Kestrova::UserStage::RewardPoolOption> {
  using Option = Kestrova::UserStage::RewardPoolOption;

  static void Read(const Node& node, Option& option, Reader& reader) {
    if (!node.isText()) return TypeOf<Option>().Read(node, &option, reader);

    const std::vector<std::string> parts = Split(node.text(), ':');
    // The type has no default, so a text without a second part is refused.
    const auto type = parts.size() > 1 ? TryParse<int>(parts[1]) : std::nullopt;
    const auto count = parts.size() > 2 ? TryParse<int>(parts[2]) : 1;
    const auto chance = parts.size() > 3 ? TryParse<float>(parts[3]) : 1.0f;
    if (!type || !count || !chance) throw ContentError(node, "\"{}\" is not name:type:count:chance", node.text());
    // For example, "coins:7:50" becomes 50 of type Gold, the enumerator with value 7, under the
    // name "coins" and with a chance of 1.
    option = {*chance, {parts[0], static_cast<Kestrova::UserRewardType>(*type), *count}};
  }
};

namespace Kestrova {

void UserStage::RewardPoolOption::Describe(engine::Type<RewardPoolOption>& type) {
  type.Field("chance", &RewardPoolOption::chance).Field("value", &RewardPoolOption::value);
}

void UserStage::RewardPool::Describe(engine::Type<RewardPool>& type) {
  type.Field("name", &RewardPool::name).Field("options", &RewardPool::options);
}

}  // namespace Kestrova

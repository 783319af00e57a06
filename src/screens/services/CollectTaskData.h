#pragma once

#include "playerdata/records/UserQuest.h"

namespace Kestrova {

/// Progress on one kind of quest, raised on `Mini_EventManager` for the task panel to add up. The panel's controller
/// knows it as `Mini_CDailyActive::CollectTaskData`.
struct CollectTaskData {
  UserQuest::Type type{};
  int count = 0;
};

}  // namespace Kestrova

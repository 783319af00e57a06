#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/records/UserQuest.h"

namespace Kestrova {

/// Where a quest's go-to button leads: one event for each screen to open, and which quest types open which.
class Mini_CActive final : public engine::Behaviour {
 public:
  struct GuideEventData {
    static void Describe(engine::Type<GuideEventData>& type);

    UserQuest::Type type{};
    /// Into `activeGuideEvent`.
    int index = 0;
  };

  static void Describe(engine::Type<Mini_CActive>& type);

  /// The event of the first entry for that type; null when none has it or its index is outside the list.
  engine::Event<>* GetGuideAction(UserQuest::Type type);

  std::vector<engine::Event<>> activeGuideEvent;
  std::vector<GuideEventData> guideEvent_;
};

}  // namespace Kestrova

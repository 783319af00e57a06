/*
 * Finds the event behind a quest's go-to button in two steps: from quest type to an index, and
 * from there to the event, which the caller raises.
 */
#include "screens/economy/activities/Mini_CActive.h"

#include <algorithm>

#include "engine/core/Type.h"

namespace Kestrova {

void Mini_CActive::GuideEventData::Describe(engine::Type<GuideEventData>& type) {
  type.Field("type", &GuideEventData::type).Field("index", &GuideEventData::index);
}

void Mini_CActive::Describe(engine::Type<Mini_CActive>& type) {
  type.Field("activeGuideEvent", &Mini_CActive::activeGuideEvent).Field("guideEvent", &Mini_CActive::guideEvent_);
}

engine::Event<>* Mini_CActive::GetGuideAction(UserQuest::Type type) {
  const auto entry = std::ranges::find(guideEvent_, type, &GuideEventData::type);
  if (entry == guideEvent_.end()) return nullptr;
  // With 3 events, indices 0 to 2 are valid, while -1 or 3 gives null.
  if (entry->index < 0 || entry->index >= static_cast<int>(activeGuideEvent.size())) return nullptr;
  return &activeGuideEvent[static_cast<std::size_t>(entry->index)];
}

}  // namespace Kestrova

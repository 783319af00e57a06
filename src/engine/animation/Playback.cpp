/*
 * Steps animated objects by index, since an Advance may add to the list, and blanks removed
 * entries in place, so that positions hold until the sweep after the loop.
 */
#include "engine/animation/Playback.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

float Playback::Delta(Clock clock) {
  return clock == Clock::Scaled ? Time::delta() : std::min(Time::realDelta(), Time::kLongestFrame);
}

void Playback::Remove(IAnimated* animated) { std::ranges::replace(playing_, Handle(animated), nullptr); }

void Playback::Advance() {
  for (std::size_t i = 0; i < playing_.size(); ++i) {
    IAnimated* animated = playing_[i].get();
    // The frame stamp keeps an object that was removed and added again from moving twice in a
    // frame.
    if (!animated || std::exchange(animated->advancedFrame_, Time::frame()) == Time::frame()) continue;
    Guard(playing_[i].object(), [&] { animated->Advance(); });
  }
  std::erase_if(playing_, [](const Handle<IAnimated>& animated) { return !animated; });
}

}  // namespace engine

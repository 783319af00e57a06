/*
 * Describes how timelines, tracks and clips load, completes and orders the clips, and measures the
 * whole.
 */
#include "engine/animation/Timeline.h"

#include "engine/core/Type.h"

namespace engine {

void Timeline::Clip::Describe(Type<Clip>& type) {
  type.Field("start", &Clip::start)
      .Field("duration", &Clip::duration)
      .Field("animation", &Clip::animation)
      .Field("behaviours", &Clip::behaviours)
      .AfterLoad([](Clip& clip) {
        if (clip.start < 0 || clip.duration < 0) throw Error("a clip's times cannot be negative");
        // Filled in at load, so that end() and the timeline's duration include the animation's
        // length.
        if (clip.duration == 0 && clip.animation) clip.duration = clip.animation->length();
      });
}

void Timeline::Track::Describe(Type<Track>& type) {
  type.Field("name", &Track::name).Required("clips", &Track::clips).AfterLoad([](Track& track) {
    // A stable sort keeps clips with the same start in their written order.
    std::ranges::stable_sort(track.clips, {}, &Clip::start);
  });
}

void Timeline::Describe(Type<Timeline>& type) { type.Required("tracks", &Timeline::tracks); }

// Checks every clip, as the last to start may not end last: 0 to 5 and 2 to 3 give 5. Without
// clips it is 0.
float Timeline::duration() const {
  float end = 0;
  for (const Track& track : tracks) {
    for (const Clip& clip : track.clips) end = std::max(end, clip.end());
  }
  return end;
}

}  // namespace engine

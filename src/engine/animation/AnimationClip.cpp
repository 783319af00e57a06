/*
 * Turns written clips into ordered keys and events, and answers what value a track has at a moment
 * and which events a stretch of playing passes. Loading fills the plain fields and leaves the
 * tracks as unread nodes; Finish then reads those, sorts the events, settles the length and throws
 * on a clip that breaks the rules. Evaluate, Wrap and CollectEvents lean on what Finish leaves
 * behind: a key in each track, keys and events in time order, and a finite length above zero. They
 * change nothing in the clip, so the player has to keep the time.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

/// A number, a truth value, a colour, or a list of components.
glm::vec4 ReadKeyValue(const Node& node, Reader& reader) {
  const Node& first = node.isList() && !node.items().empty() ? node.items().front() : node;
  if (first.text().starts_with('#')) return ReadAs<Color>(node, reader).ToVector();
  // Fills all four floats, so true becomes (1, 1, 1, 1) whichever component the mask picks.
  if (first.text() == "true" || first.text() == "false") return glm::vec4(ReadAs<bool>(node, reader));
  // Short lists are padded: two components become (x, y, 0, 1) and three become (x, y, z, 1).
  if (node.isList() && node.items().size() == 2) return {ReadAs<glm::vec2>(node, reader), 0, 1};
  if (node.isList() && node.items().size() == 3) return {ReadAs<glm::vec3>(node, reader), 1};
  return ReadAs<glm::vec4>(node, reader);
}

AnimationTrack::Key ReadKey(float time, Ease ease, const Node& node, Reader& reader) {
  // Truth values step even if their entry names an ease of its own.
  const bool isSwitch = node.isText() && (node.text() == "true" || node.text() == "false");
  return {time, ReadKeyValue(node, reader), isSwitch ? Ease::Step : ease};
}

/// An entry of a map whose key is a time, perhaps followed by an ease: "0.25 Back".
AnimationTrack::Key ReadTimedKey(const Node& entry, Ease ease, Reader& reader) {
  const std::vector<std::string> words = Split(entry.key, ' ');
  const std::optional<float> time = TryParse<float>(words.front());
  const std::optional<Ease> ownEase = words.size() == 2 ? ParseEnum<Ease>(words[1]) : ease;
  // A NaN time would break the ordering that the sort and Evaluate's search need.
  if (!time || !std::isfinite(*time) || !ownEase || words.size() > 2) {
    throw ContentError(entry, "expected a time, perhaps followed by an ease, not \"{}\"", entry.key);
  }
  return ReadKey(*time, *ownEase, entry, reader);
}

/// Takes a trailing ".x" or ".a" off the target.
void SplitOffComponent(AnimationTrack& track) {
  const std::size_t size = track.target.size();
  if (size < 3 || track.target[size - 2] != '.') return;
  // Both spellings share four slots: "Tint.g" finds 5, and 5 % 4 sets the second one, just as ".y"
  // would.
  const std::size_t component = std::string_view("xyzwrgba").find(track.target.back());
  if (component == std::string_view::npos) return;
  track.target.resize(size - 2);
  track.mask = {};
  track.mask[component % 4] = 1;
}

}  // namespace

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
  type.Field("time", &AnimationEvent::time)
      .Required("call", &AnimationEvent::call)
      .Field("int", &AnimationEvent::intParameter)
      .Field("text", &AnimationEvent::stringParameter)
      .Field("object", &AnimationEvent::objectParameter);
}

void AnimationEvent::SendTo(SceneObject& object) {
  // The order is the preference: each receiver gets the first of these that its method takes.
  const Argument arguments[] = {intParameter, stringParameter, Handle<Object>(objectParameter.get()),
                                Handle<Object>(this), std::monostate()};
  const auto deliver = [&](Behaviour* receiver) {
    for (const Argument& argument : arguments) {
      const auto* reference = std::get_if<Handle<Object>>(&argument);
      const MethodInfo* method = reference && !*reference ? nullptr : receiver->type().FindMethod(call, argument);
      // The lookup may offer a method for another kind of parameter, so only an exact match
      // counts.
      if (!method || method->parameter != KindOf(argument)) continue;
      Guard(receiver, [&] { method->invoke(*receiver, argument); });
      return true;
    }
    return false;
  };
  // Counting, unlike a search for any receiver, goes on to the other behaviours after the first
  // delivery.
  if (std::ranges::count_if(object.GetAll<Behaviour>(), deliver) == 0) {
    LogError("The animation event {} has no receiver on {}", call, object.name());
  }
}

glm::vec4 AnimationTrack::Evaluate(float time) const {
  // Finds the first key strictly later than `time`. At a key's own time that key is therefore
  // `last`, of several keys at one time the last written wins, and the interval below is never
  // empty.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = *std::prev(next);
  return last.value + (next->value - last.value) * Eased(next->ease, InverseLerp(last.time, next->time, time));
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
  type.Field("length", &AnimationClip::length_)
      .Field("loop", &AnimationClip::loop)
      .Field("ease", &AnimationClip::ease_)
      .Field("tracks", &AnimationClip::writtenTracks_)
      .Field("events", &AnimationClip::events_)
      .AfterLoad(&AnimationClip::Finish);
}

void AnimationClip::Finish() {
  constexpr float kShortest = 0.01f;
  Reader reader;
  float lastMoment = kShortest;
  for (const Node& entry : writtenTracks_.entries()) {
    lastMoment = std::max(lastMoment, tracks_.emplace_back(ReadTrack(entry, reader)).keys.back().time);
  }
  writtenTracks_ = {};

  std::ranges::stable_sort(events_, {}, &AnimationEvent::time);
  if (!events_.empty()) lastMoment = std::max(lastMoment, events_.back().time);
  // Derived only after the tracks are read, because ReadTrack takes a missing length as a sign
  // that untimed keys cannot be spaced. With keys up to 1.5 s and an event at 2 s the clip lasts 2
  // s.
  if (!length_) length_ = lastMoment;
  if (length() < kShortest || !std::isfinite(length())) throw Error("a clip lasts at least {} s", kShortest);
  if (!events_.empty() && (events_.front().time < 0 || events_.back().time > length())) {
    throw Error("an event lies outside the clip");
  }
}

AnimationTrack AnimationClip::ReadTrack(const Node& node, Reader& reader) const {
  AnimationTrack track{.target = node.key, .location = node.location};
  SplitOffComponent(track);
  if (node.isMap()) {
    for (const Node& entry : node.entries()) track.keys.push_back(ReadTimedKey(entry, ease_, reader));
    std::ranges::stable_sort(track.keys, {}, &AnimationTrack::Key::time);
  } else {
    const std::span<const Node> values = node.oneOrMore();
    if (values.size() > 1 && !length_) throw ContentError(node, "keys without times need the clip's length");
    // Spreads the keys from 0 to the very end: five values over 2 s lie 0.5 s apart. A lone value
    // sits at 0 and needs no length.
    const float spacing = values.size() > 1 ? length() / (values.size() - 1) : 0;
    for (const Node& value : values) track.keys.push_back(ReadKey(spacing * track.keys.size(), ease_, value, reader));
  }
  if (track.keys.empty()) throw ContentError(node, "a track needs a key");
  return track;
}

// The modulus takes the sign of the length, so playing backwards wraps too: in a 2 s loop, 5
// becomes 1 and -0.5 becomes 1.5.
float AnimationClip::Wrap(float time) const { return loop ? glm::mod(time, length()) : Clamp(time, 0, length()); }

void AnimationClip::CollectEvents(float from, float to, float weight, std::vector<AnimationEvent>& passed) const {
  if (events_.empty() || !(from < to)) return;
  // An event at a loop's very end belongs to the round before the one that `from` lies in.
  const int firstRound = loop ? std::max(FloorToInt(from / length()) - 1, 0) : 0;
  const int lastRound = loop ? FloorToInt(to / length()) : 0;
  // In a 2 s loop, going from 4 to 4.5 starts at round 1, whose event at 2 s falls on 4.
  for (std::int64_t round = firstRound; round <= lastRound; ++round) {
    for (const AnimationEvent& event : events_) {
      const float time = round * length() + event.time;
      // The start counts and the end does not, so back-to-back stretches fire an event on their
      // border once.
      if (from <= time && time < to) passed.emplace_back(event).weight = weight;
    }
  }
}

}  // namespace engine

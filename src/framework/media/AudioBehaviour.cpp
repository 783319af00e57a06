/*
 * Compares the time of each update with that of the last to learn which way it moves, and plays
 * the marks in between. The items stay where they are: `indices_` lists them in passing order, and
 * `index_` tells how many of them are done. That order is rebuilt when the direction or the number
 * of items changes. OnStateEnter sets the time first, or the first update would compare with that
 * of an earlier visit.
 */
#include "framework/media/AudioBehaviour.h"

#include <numeric>

#include "engine/animation/Animator.h"
#include "engine/core/Type.h"

namespace Nerq {

void AudioBehaviour::Item::Describe(engine::Type<Item>& type) { type.Base<AudioCue>().Field("time", &Item::time); }

void AudioBehaviour::Describe(engine::Type<AudioBehaviour>& type) {
  type.Field("type", &AudioBehaviour::type)
      .Field("blendTreeParameter", &AudioBehaviour::blendTreeParameter)
      .Field("database", &AudioBehaviour::database)
      .Field("items", &AudioBehaviour::items);
}

void AudioBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
  index_ = 0;
  time_ = TimeOf(animator, state);
}

void AudioBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
  const float time = TimeOf(animator, state);
  const bool isBackwards = time < std::exchange(time_, time);
  // Normal follows the movement. The other types keep their own way, and a move against it shifts
  // the position without a sound.
  const bool isInvert = type == Type::Normal ? isBackwards : type == Type::Negative;
  const bool isAgainstItsWay = isInvert != isBackwards;

  // For Normal with marks 1, 2 and 3, a turn from 2.5 to 1.5 gives the order 3, 2, 1. Two are
  // passed, so `index_` becomes 1 and only mark 2 plays.
  const bool isSorted = std::exchange(isInvert_, isInvert) != isInvert || indices_.size() != items.size();
  if (isSorted) Sort();
  if (isSorted || isAgainstItsWay) index_ = 0;

  const int end = FindUnpassed(time);
  if (isAgainstItsWay) index_ = end;
  // After a turn, only the mark passed last is heard.
  if (isSorted && type == Type::Normal) index_ = std::max(end - 1, 0);

  while (index_ < end) {
    const Item& item = items[indices_[index_++]];
    AudioMain::Of(animator.object()).Play(item, database.get(), time - item.time);
  }
}

float AudioBehaviour::TimeOf(const engine::Animator& animator, const engine::AnimatorStateInfo& state) const {
  if (!blendTreeParameter.empty()) return animator.GetFloat(blendTreeParameter);
  return state.normalizedTime * state.length * state.speed * state.speedMultiplier;
}

void AudioBehaviour::Sort() {
  indices_.resize(items.size());
  std::iota(indices_.begin(), indices_.end(), 0);
  // Marks with equal times keep the order of `items` both ways, which reversing the list would not
  // give.
  std::ranges::stable_sort(indices_, {}, [&](int index) { return isInvert_ ? -items[index].time : items[index].time; });
}

int AudioBehaviour::FindUnpassed(float time) const {
  // Growing time passes a mark at 2 only beyond 2, while falling time passes it at 2 itself.
  const auto isPassed = [&](int index) { return (items[index].time < time) != isInvert_; };
  return std::find_if_not(indices_.begin() + index_, indices_.end(), isPassed) - indices_.begin();
}

}  // namespace Nerq

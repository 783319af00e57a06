/*
 * Runs a queue of activators as a coroutine. Switching on, or offering an activator while none is
 * running, starts a run that copies the registered list, waits a frame, sorts the copy and then
 * steps through it with a real-time wait after each activation. The list of members and the queue
 * of the run are separate, so late offers join the queue without disturbing its order.
 */
#include "presentation/activators/TimeActivatorController.h"

#include "engine/core/Type.h"

namespace Kestrova {

void TimeActivatorController::Describe(engine::Type<TimeActivatorController>& type) {
  type.Field("time", &TimeActivatorController::time)
      .Field("isActivateOnEnable", &TimeActivatorController::isActivateOnEnable)
      .Method("isActive", &TimeActivatorController::set_isActive)
      .Method("ActivateRightNow", &TimeActivatorController::ActivateRightNow);
}

void TimeActivatorController::set_isActive(bool value) {
  if (std::exchange(isActive_, value) == value) return;
  if (value) return StartRun();

  // Also cancels a run that was put off until the next enabling.
  isActivateOnEnable_ = false;
  StopRun();

  // A run that is switched off from inside an activation goes on to its next wait, and must find nothing left.
  buffer_.clear();
  // Iterates over a copy, because a listener may add or remove activators during the loop.
  for (const Activator& activator : std::vector(activators_)) {
    if (activator) activator->set_isActive(false);
  }
}

bool TimeActivatorController::Add(Activator activator) {
  if (std::ranges::count(activators_, activator) > 0) return false;
  activators_.push_back(activator);
  Offer(activator);
  return true;
}

bool TimeActivatorController::Refresh(Activator activator) {
  if (std::ranges::count(activators_, activator) == 0) return false;
  Offer(activator);
  return true;
}

void TimeActivatorController::OnEnable() {
  if (std::exchange(isActivateOnEnable_, false)) {
    StartRun();
  } else if (isActivateOnEnable) {
    set_isActive(true);
  }
}

void TimeActivatorController::OnDisable() {
  // A run cut short by disabling switches on the rest of its queue at once, without waits.
  if (StopRun()) {
    while (Next()) continue;
  }
  if (isActivateOnEnable) set_isActive(false);
}

void TimeActivatorController::Offer(Activator activator) {
  if (!isActive_) return;
  if (!run_) return StartRun();
  // Only the part still to come is searched, so one whose turn has passed can queue again. With A,
  // B, C and index_ at 2, offering C changes nothing, while offering A appends it after C,
  // unsorted.
  if (std::ranges::count(buffer_ | std::views::drop(index_), activator) == 0) buffer_.push_back(activator);
}

void TimeActivatorController::StartRun() {
  if (isActiveAndEnabled()) {
    run_ = StartTask(Run());
  } else {
    isActivateOnEnable_ = true;
  }
}

bool TimeActivatorController::StopRun() {
  // Emptied before the stop, and the result tells OnDisable whether there was a run to finish.
  const auto run = std::exchange(run_, std::nullopt);
  if (run) run->Stop();
  return run.has_value();
}

engine::Task TimeActivatorController::Run() {
  isActivateRightNow_ = false;
  buffer_ = activators_;
  index_ = buffer_.size();

  // Those made later in this frame are still sorted in.
  co_await engine::NextFrame();
  // Handles can go empty during the wait, and the sort below calls through each of them.
  std::erase_if(buffer_, std::logical_not());
  std::ranges::stable_sort(buffer_, {}, [](const Activator& activator) { return activator->sortCode(); });
  index_ = 0;

  while (Next()) {
    // With a time of 0.5, three activators come at 0, 0.5 and 1 second, and the run ends at 1.5.
    // Until then a late offer still joins it. ActivateRightNow skips the waits only when time is
    // above 0.
    if (time <= 0 || !isActivateRightNow_) co_await engine::RealSeconds(time);
  }
  run_.reset();
}

bool TimeActivatorController::Next() {
  while (index_ < buffer_.size()) {
    const Activator activator = buffer_[index_++];
    if (!activator || !activator->isVail()) continue;
    activator->set_isActive(true);
    return true;
  }
  return false;
}

}  // namespace Kestrova

/*
 * Runs a behaviour's life: its callbacks, its tasks and its place in the list of running
 * behaviours. Changes to the flags lead to Reconcile, which compares what should run with what
 * does and calls OnCreate, OnEnable or OnDisable. End finishes with OnDestroy.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

Task Call(float firstSeconds, std::optional<float> intervalSeconds, std::function<void()> call) {
  // Each time is counted from the last due time, not from when the call ran, so lateness does not
  // add up: 1, 1.5, 2 for a first wait of 1 and an interval of 0.5.
  for (double due = Time::now() + firstSeconds;; due += *intervalSeconds) {
    co_await Seconds(due - Time::now());
    call();
    if (!intervalSeconds) co_return;
  }
}

}  // namespace

void Behaviour::Describe(Type<Behaviour>& type) {
  type.Field("enabled", &Behaviour::enabled_).Method("enabled", &Behaviour::set_enabled);
}

void Behaviour::set_enabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) Reconcile();
}

Behaviour& Behaviour::CloneObject(SceneObject* parent) const {
  const auto& siblings = object_->behaviours_;
  const auto index = std::ranges::find(siblings, this, &std::unique_ptr<Behaviour>::get) - siblings.begin();
  // Relies on the clone listing its behaviours in the same order.
  return *object_->Clone(parent).behaviours_[index];
}

void Behaviour::Destroy() { Get<Scenes>().destructions_.push_back({this, Time::now()}); }

TaskHandle Behaviour::StartTask(Task task) {
  if (!object_->activeInHierarchy() || isEnded_) {
    LogError("{} ({}): a task cannot start on an inactive object", name(), type().name);
    return {};
  }
  hasTasks_ = true;
  return Get<TaskScheduler>().Start(std::move(task), this);
}

void Behaviour::StopTasks() {
  if (std::exchange(hasTasks_, false)) Get<TaskScheduler>().StopAll(this);
}

TaskHandle Behaviour::CallLater(float seconds, std::function<void()> call) {
  return StartTask(Call(seconds, std::nullopt, std::move(call)));
}

TaskHandle Behaviour::CallEvery(float firstSeconds, float intervalSeconds, std::function<void()> call) {
  return StartTask(Call(firstSeconds, intervalSeconds, std::move(call)));
}

// Each callback may change the flags again and come back here, so they are read afresh after every one.
void Behaviour::Reconcile() {
  if (!object_->activeInHierarchy()) {
    StopTasks();
  } else if (!isEnded_ && !std::exchange(isCreated_, true)) {
    // The flag is set before OnCreate runs, so a callback that comes back here does not create
    // twice.
    Run(&Behaviour::OnCreate);
  }

  const bool shouldRun = enabled_ && !isEnded_ && object_->activeInHierarchy();
  if (shouldRun == isActiveAndEnabled()) return;
  auto& running = Get<Scenes>().enabled_;
  if (shouldRun) {
    updateIndex_ = static_cast<int>(running.size());
    running.push_back(this);
    Run(&Behaviour::OnEnable);
  } else {
    // The slot is emptied, not erased, so the indices held by the others stay right.
    running[std::exchange(updateIndex_, -1)] = nullptr;
    Run(&Behaviour::OnDisable);
  }
}

void Behaviour::End() {
  if (std::exchange(isEnded_, true)) return;
  StopTasks();
  // With isEnded_ set this can only disable, so OnDisable comes before OnDestroy.
  Reconcile();
  if (isCreated_) Run(&Behaviour::OnDestroy);
}

void Behaviour::Run(void (Behaviour::*callback)()) {
  Guard(this, [&] { (this->*callback)(); });
}

}  // namespace engine

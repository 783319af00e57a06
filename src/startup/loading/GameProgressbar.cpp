/*
 * Keeps a count of users for each bar and another of the bars shown, and raises the enable and
 * disable events just when a count leaves or reaches zero. Showing with a slot ties the bar to a
 * task filed in the pool; clearing with the same slot unties it and hands the task back. Shows and
 * clears must therefore balance, slot by slot.
 */
#include "startup/loading/GameProgressbar.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace Kestrova {

void GameProgressbar::ProgressbarInfo::Describe(engine::Type<ProgressbarInfo>& type) {
  type.Field("progressbar", &ProgressbarInfo::progressbar)
      .Field("onEnable", &ProgressbarInfo::onEnable)
      .Field("onDisable", &ProgressbarInfo::onDisable)
      .Field("onInfo", &ProgressbarInfo::onInfo);
}

void GameProgressbar::Describe(engine::Type<GameProgressbar>& type) {
  type.Field("onError", &GameProgressbar::onError)
      .Field("onEnable", &GameProgressbar::onEnable)
      .Field("onDisable", &GameProgressbar::onDisable)
      .Field("progressbarInfos", &GameProgressbar::progressbarInfos)
      .Method("ShowProgressBar", &GameProgressbar::ShowOther)
      .Method("UpdateProgressBar", &GameProgressbar::UpdateOther)
      .Method("ClearProgressBar", &GameProgressbar::ClearOther)
      .Method("Error", &GameProgressbar::Error);
}

engine::Handle<GameProgressbar>& GameProgressbar::instance() {
  return engine::Global<engine::Handle<GameProgressbar>>();
}

void GameProgressbar::OnEnable() {
  // A second overlay does not push out the first while that is enabled.
  if (!instance()) instance() = this;
}

void GameProgressbar::OnDisable() {
  if (instance().get() == this) instance() = nullptr;
}

void GameProgressbar::ShowProgressBar(ProgressbarType type, int coroutineIndex) {
  engine::LogInfo("Show Progress Bar : {} : {}", engine::EnumName(type), coroutineIndex);
  Instance& bar = instances_[static_cast<int>(type)];
  const ProgressbarInfo& look = progressbarInfos[static_cast<int>(type)];
  // Leaves before the count goes up, so that a slot shown twice on one bar counts as one user.
  if (coroutineIndex != kNoSlot && !bar.coroutineIndices.insert(coroutineIndex).second) {
    return engine::LogError("The Same Coroutine!");
  }

  if (bar.refCount == 0) {
    if (count_++ == 0) onEnable.Invoke();
    look.onEnable.Invoke();
  }
  // Also done for a bar already in use, so a new user starts it from empty.
  look.onInfo.Invoke({});
  if (look.progressbar) look.progressbar->Reset(0);
  ++bar.refCount;
}

void GameProgressbar::UpdateProgressBar(ProgressbarType type, float progress, std::string info) {
  const ProgressbarInfo& look = progressbarInfos[static_cast<int>(type)];
  if (look.progressbar) look.progressbar->set_value(progress);
  look.onInfo.Invoke(std::move(info));
}

engine::TaskHandle GameProgressbar::ClearProgressBar(ProgressbarType type, int coroutineIndex) {
  engine::LogInfo("Clear Progress Bar : {} : {}", engine::EnumName(type), coroutineIndex);
  Instance& bar = instances_[static_cast<int>(type)];
  engine::TaskHandle task;
  // `kNoSlot` is not put into the set, so a clear without a slot passes both branches and merely
  // lowers the count.
  if (bar.coroutineIndices.erase(coroutineIndex)) {
    // A slot that was shown without being reserved holds no task.
    coroutines_.RemoveAt(coroutineIndex, task);
  } else if (coroutineIndex != kNoSlot) {
    engine::LogError("The Error Coroutine!");
  }

  if (bar.refCount-- == 1) {
    progressbarInfos[static_cast<int>(type)].onDisable.Invoke();
    if (count_-- == 1) onDisable.Invoke();
  }
  return task;
}

void GameProgressbar::ClearProgressBarAll(const std::function<void(engine::TaskHandle)>& handler, bool isError) {
  for (int index = 0; index < kTypeCount; ++index) {
    const auto type = static_cast<ProgressbarType>(index);
    Instance& bar = instances_[index];
    // Goes through a copy, because `ClearProgressBar` erases from the set itself.
    for (const int slot : std::set(bar.coroutineIndices)) {
      const engine::TaskHandle task = ClearProgressBar(type, slot);
      if (handler) handler(task);
    }
    // Folds the users without a slot into one, so that a single clear raises the events once: a
    // count of 3 with one slot falls to 2, is cut to 1, and ends at 0.
    bar.refCount = std::clamp(bar.refCount, 0, 1);
    if (bar.refCount == 1) ClearProgressBar(type);
  }
  if (isError) Error();
}

}  // namespace Kestrova

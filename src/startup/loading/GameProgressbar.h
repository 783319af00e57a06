#pragma once

#include <array>
#include <functional>
#include <set>

#include "framework/Pool.h"
#include "framework/ui/progress/Progressbar.h"

namespace Kestrova {

/// The loading overlay: one bar for each kind of work, shown for as long as anyone shows it. A task can be filed in a
/// slot and tied to a bar, so that clearing all bars can stop it.
class GameProgressbar final : public engine::Behaviour {
 public:
  enum class ProgressbarType { Verify, Unzip, Download, LoadScene, Other };

  /// How one bar looks.
  struct ProgressbarInfo {
    static void Describe(engine::Type<ProgressbarInfo>& type);

    engine::Handle<Nerq::UI::Progressbar> progressbar;
    engine::Event<> onEnable, onDisable;
    Nerq::UI::StringEvent onInfo;
  };

  static constexpr int kTypeCount = 5;
  static constexpr int kNoSlot = -1;

  static void Describe(engine::Type<GameProgressbar>& type);
  /// The first that was enabled.
  static engine::Handle<GameProgressbar>& instance();

  /// Counts one more user, and empties the bar and its text.
  void ShowProgressBar(ProgressbarType type, int coroutineIndex = kNoSlot);
  /// Works on a hidden bar too.
  void UpdateProgressBar(ProgressbarType type, float progress, std::string info);
  /// Counts one user fewer, frees the slot and gives the task that was in it.
  engine::TaskHandle ClearProgressBar(ProgressbarType type, int coroutineIndex = kNoSlot);
  /// Hides every bar, whatever its count, and hands the tasks in their slots to `handler`.
  void ClearProgressBarAll(const std::function<void(engine::TaskHandle)>& handler, bool isError = false);
  void Error() { onError.Invoke(); }

  bool IsShown(ProgressbarType type) const { return instances_[static_cast<int>(type)].refCount > 0; }
  bool isProgressing() const { return IsShown(ProgressbarType::LoadScene) || IsShown(ProgressbarType::Other); }

  /// Reserves a slot, for a task that needs to know it before it has a handle.
  int BeginCoroutine() { return StartCoroutine({}); }
  void EndCoroutine(int index, engine::TaskHandle task) { coroutines_[index] = std::move(task); }
  int StartCoroutine(engine::TaskHandle task) { return coroutines_.Add(std::move(task)); }

  engine::Event<> onError;
  /// For the whole overlay: with the first bar, and with the last.
  engine::Event<> onEnable, onDisable;
  /// In the order of `ProgressbarType`.
  std::array<ProgressbarInfo, kTypeCount> progressbarInfos;

 private:
  struct Instance {
    int refCount = 0;
    std::set<int> coroutineIndices;
  };

  void OnEnable() override;
  void OnDisable() override;

  void ShowOther() { ShowProgressBar(ProgressbarType::Other); }
  void UpdateOther(float progress) { UpdateProgressBar(ProgressbarType::Other, progress, {}); }
  void ClearOther() { ClearProgressBar(ProgressbarType::Other); }

  std::array<Instance, kTypeCount> instances_;
  Nerq::Pool<engine::TaskHandle> coroutines_;
  /// How many bars are shown.
  int count_ = 0;
};

}  // namespace Kestrova

#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "framework/Events.h"
#include "framework/ui/progress/Progressbar.h"
#include "playerdata/IUserData.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/economy/activities/ActivityFrame.h"

namespace Kestrova {

/// The row of treasure boxes under a task panel, with a bar of the period's points.
class Mini_VActiveTreasureBox final : public Mini_VActivity {
 public:
  /// One box.
  struct SubData {
    /// The points it needs.
    int count = 0;
    Mini_ActiveStyle::CollectType type{};
    std::function<void()> action;
  };

  struct Data {
    /// The period's points.
    int sum = 0;
    std::vector<SubData> data;
  };

  static void Describe(engine::Type<Mini_VActiveTreasureBox>& type);

  UserActiveType GetType() const { return type_; }
  /// Fills the placed rows first, then clones of the first placed row; the bar is measured against the last box.
  void Show(const Data& data);

  UserActiveType type_{};
  /// The rows already placed in the scene.
  std::vector<engine::Handle<Mini_ActiveStyle_Popup>> style_;
  /// Where further rows go.
  engine::Handle<engine::SceneObject> group_;
  /// The points, as text.
  Nerq::UI::StringEvent count_;
  /// Not raised by the view.
  Nerq::UI::StringEvent time_;
  engine::Handle<Nerq::UI::Progressbar> progressbar_;
  std::vector<engine::Handle<Mini_ActiveStyle>> pool_;
};

/// The treasure boxes of a task panel. They have no query of their own: they read the panel's model and are drawn
/// with the panel.
class Mini_CActiveTreasureBox final : public engine::Behaviour, public IActiveTreasureBox {
 public:
  static void Describe(engine::Type<Mini_CActiveTreasureBox>& type);

  void OnStart(Mini_MDailyActive& model) override;
  void Show() override;
  /// Collects the box with that id and shows its first designed reward.
  void Collect(std::uint32_t activeID);

  /// For designers only: the period comes with the panel's model.
  UserActiveType type_{};
  engine::Handle<Mini_VActiveTreasureBox> view_;
  /// The panel's, which lives as long as the panel.
  Mini_MDailyActive* model_ = nullptr;

 private:
  void OnCollected(std::uint32_t activeID, std::span<const UserReward> granted);
};

}  // namespace Kestrova

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "playerdata/IUserData.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/services/CollectTaskData.h"
#include "tests/support/TestEngine.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {

/// Stands in for a pass or fund track, and notes the points it is given.
class NotingTrack final : public engine::Behaviour, public IActiveExpTrack {
 public:
  void AddExp(int exp) override { gained.push_back(exp); }
  std::vector<int> gained;
};

/// Stands in for a task panel's treasure boxes, and notes what it is asked.
class NotingBoxes final : public engine::Behaviour, public IActiveTreasureBox {
 public:
  void OnStart(Mini_MDailyActive& model) override { this->model = &model; }
  void Show() override { ++shows; }
  Mini_MDailyActive* model = nullptr;
  int shows = 0;
};

/// Stands in for the shop's mirrors of the diamonds and keys.
class NotingShop final : public engine::Behaviour, public IStoreMirrors {
 public:
  int diamondNum() const override { return diamonds; }
  void UpdataDimandText(int value) override { diamonds = value; }
  void AddKeysEvent(const std::string& poolName) override { keys.push_back(poolName); }
  int diamonds = 0;
  std::vector<std::string> keys;
};

/// The menu scene on a device with the real player-data service, whose lobby logs in only when asked.
class Menu : public testing::Test {
 protected:
  Menu();

  /// Enters a menu with these objects below its canvas; `tables` replaces entries of the design tables.
  void Open(const std::string& children, const std::string& tables = "");
  /// Adds the lobby and steps until the screens have had their answers.
  void LogIn();

  /// Each active row below `list`, as "tip count state".
  std::vector<std::string> Rows(std::string_view list) const;
  /// Opens or closes a panel.
  void SetOpen(std::string_view panel, bool isOpen);
  engine::SceneObject& At(std::string_view path) const;
  /// The row of `list` whose tip is `tip`.
  engine::SceneObject& RowOf(std::string_view list, std::string_view tip) const;
  bool IsLoading() const;
  /// The open reward popup's cells, as "item count"; reward names with an item: Coins, Gems.
  std::vector<std::string> PopupCells() const;

  /// Runs one operation of the service to its answer.
  template <class Answer>
  Answer Ask(const std::function<engine::Task(IUserData&, Callback<Answer>)>& call) {
    std::vector<Answer> answers;
    IUserData& service = *IUserData::instance();
    service.StartCoroutine(call(service, [&](Answer answer) { answers.push_back(std::move(answer)); }));
    engine.Step(2);
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? Answer() : answers.front();
  }

  /// The template of a row that shows its tip, count and state as texts and has two buttons.
  static const char kRow[];

  test::TestEngine engine;
  test::Finger finger{engine};
  engine::SceneObject* menu = nullptr;

 public:
  /// What the event bus carried.
  static std::vector<CollectTaskData>& Raised();
};

}  // namespace Kestrova

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playerdata/IUserData.h"
#include "screens/services/CollectTaskData.h"
#include "tests/screens/economy/StandIns.h"
#include "tests/support/TestEngine.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {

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

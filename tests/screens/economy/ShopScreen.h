#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "playerdata/IUserData.h"
#include "playerdata/records/UserReward.h"
#include "screens/economy/purchase/MiniStoreCostBuyStyle.h"
#include "screens/economy/shop/MiniStoreLoginManager.h"
#include "screens/economy/shop/MiniStoreLoginStyle.h"
#include "screens/services/CollectTaskData.h"
#include "tests/support/Notes.h"
#include "tests/support/TestEngine.h"

namespace Kestrova {

using Texts = std::vector<std::string>;

/// The shop of a menu with a card collection, over the real player-data service on a fresh store. The service has
/// the draw pools Silver (100 diamonds, 10 gold a draw) and Bronze (50 diamonds, 5 gold); the shop shows both, and the
/// card collection knows Fire and Storm but not Void, which Silver also gives.
class ShopScreen : public testing::Test {
 protected:
  ShopScreen();
  ~ShopScreen() override;

  /// Enters the menu. `shop` is laid over the shop's settings; `silver` and `bronze` are added to the flow maps of
  /// the pools' panels, as ", $poolType: Accessory".
  void Open(const std::string& shop = "", const std::string& silver = "", const std::string& bronze = "");
  /// Grants through the service, as earlier play would have.
  static void Grant(UserRewardType type, int count, const std::string& name = "");
  /// Adds the lobby, with `lobby` added to its settings, and steps until the screens have had their answers.
  void LogIn(const std::string& lobby = "");
  /// The active copies made of a template, beside it or in `list`.
  std::vector<MiniStoreCostBuyStyle*> Cards(std::string_view list) const;
  /// A few frames, enough for any answer of the service.
  void Settle() { game.Step(6); }

  /// The panel made for a pool, or null.
  MiniStoreLoginStyle* Panel(const std::string& poolName) const;
  static std::string TextOf(const engine::SceneObject& root, std::string_view path);
  /// The active result cells of a panel, as the count their displays show.
  static Texts Results(MiniStoreLoginStyle& panel);
  bool IsLoading() const;
  /// The number of cards the service answered to the one draw since the last call, from the shop's log line.
  static int TakeDrawLine();
  /// Runs one operation of the service to its answer.
  template <class Answer>
  Answer Ask(const std::function<engine::Task(IUserData&, Callback<Answer>)>& call) {
    std::vector<Answer> answers;
    IUserData& service = *IUserData::instance();
    service.StartCoroutine(call(service, [&](Answer answer) { answers.push_back(std::move(answer)); }));
    game.Step(2);
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? Answer() : answers.front();
  }
  /// Quest progress raised on the bus since the last call, as "type count".
  Texts TakeQuests();

  test::TestEngine game;
  engine::SceneObject* menu = nullptr;
  MiniStoreLoginManager* shop = nullptr;
  std::vector<CollectTaskData> quests;

 private:
  void Collect(CollectTaskData data) { quests.push_back(data); }
};

}  // namespace Kestrova

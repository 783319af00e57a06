#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "playerdata/records/UserReward.h"
#include "screens/collection/cards/MiniCarLevelLoginDetial.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"
#include "screens/services/CollectTaskData.h"
#include "tests/support/Notes.h"
#include "tests/support/TestEngine.h"
#include "tests/support/analytics/PageRecorder.h"

namespace Kestrova {

using Texts = std::vector<std::string>;

/// The card screen of a menu, over the real player-data service on a fresh store, with its lobby logged in.
class CardScreen : public testing::Test {
 protected:
  CardScreen();
  ~CardScreen() override;

  /// Grants before the menu opens, as earlier play would have.
  static void Grant(UserRewardType type, int count, const std::string& name = "");
  /// Enters the menu (the card screen's settings are laid over the defaults) and lets its first answers arrive.
  void Open(const std::string& cardSettings = "");
  /// A few frames, enough for any answer of the service.
  void Settle() { game.Step(4); }

  MiniCarLevelLoginStyle& Position(int index) const { return *cards->exStyle.at(index); }
  /// The shown collection tile of a card, or null.
  MiniCarLevelLoginStyle* TileOf(const std::string& cardName) const;
  /// The names of the cards at the equip positions, "-" for an empty one.
  Texts Positions() const;
  /// Quest progress raised on the bus since the last call.
  std::vector<CollectTaskData> TakeQuests() { return std::exchange(quests, {}); }

  test::TestEngine game;
  engine::SceneObject* menu = nullptr;
  MiniCarLevelLoginManager* cards = nullptr;
  MiniCarLevelLoginDetial* detail = nullptr;
  std::vector<CollectTaskData> quests;

 private:
  void Collect(CollectTaskData data) { quests.push_back(data); }
};

}  // namespace Kestrova

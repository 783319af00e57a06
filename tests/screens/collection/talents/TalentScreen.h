#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "playerdata/records/UserReward.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/tagschools/MiniTagSchoolManager.h"
#include "screens/collection/talents/MiniTalentCardStyle.h"
#include "screens/collection/talents/MiniTalentManager.h"
#include "screens/services/CollectTaskData.h"
#include "tests/support/TestEngine.h"

namespace Kestrova {

using Texts = std::vector<std::string>;

/// Writes down what content wires to it; on a talent card, with the card's talent name.
class Notes final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Notes>& type);
  static Texts Take() { return std::exchange(lines(), {}); }
  static Texts& lines();
  void Note(std::string note);
};

/// The talent screen of a menu beside the card screen and the tag schools, over the real player-data service on a fresh
/// store, with its lobby logged in. The service has nine general talents T1 to T9, priced 10 to 90 gold, and one role
/// talent listed second; the screen's rows match the general ones.
class TalentScreen : public testing::Test {
 protected:
  TalentScreen();
  ~TalentScreen() override;

  /// Grants before the menu opens, as earlier play would have.
  static void Grant(UserRewardType type, int count, const std::string& name = "");
  /// Marks the first `count` general talents as bought before the menu opens.
  static void Bought(int count);
  /// Talents unlocked, and for the first time or not; call after the grants.
  static void Unlock(bool isFirstTime);
  /// Enters the menu (the talent screen's settings are laid over the defaults) and lets its first answers arrive.
  void Open(const std::string& talentSettings = "", const std::string& rows = "");
  void Settle() { game.Step(4); }
  /// Presses the buy button and lets the answer arrive.
  void Buy();

  /// The names of the shown cards, in order.
  Texts Cards() const;
  /// "+" for each shown placeholder, "-" for each hidden one.
  std::string Placeholders() const;
  int LobbyGold() const;
  std::string Text(const std::string& path) const;

  test::TestEngine game;
  engine::SceneObject* menu = nullptr;
  MiniTalentManager* talents = nullptr;
  MiniCarLevelLoginManager* cards = nullptr;
  MiniTalentCardDetial* detail = nullptr;
  MiniTagSchoolManager* schools = nullptr;
  std::vector<CollectTaskData> quests;

 private:
  void Collect(CollectTaskData data) { quests.push_back(data); }
};

}  // namespace Kestrova

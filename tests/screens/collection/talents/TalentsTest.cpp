/*
 * Checks the talent screen from the player's side: bought talents shown as cards, purchases, the
 * red point, the placeholders of the last row and the first-time tutorial. The tests prepare gold,
 * bought talents and the unlock state before opening the menu, because the screen loads them on
 * entering. They then press the buy button or call the manager, and compare its public values, the
 * texts and the notes. The expected numbers follow from the fixture's data, where talent i costs
 * 10 * i gold and adds i to the battle value.
 */
#include <fmt/format.h>

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/roles/RoleNeighbours.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/collection/talents/TalentScreen.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using Talents = TalentScreen;

/// Stands in for the shop and the card screen, both ready for their first-time tutorials.
class ReadyScreens final : public engine::Behaviour, public IRoleStore, public IRoleCards {
 public:
  static void Describe(engine::Type<ReadyScreens>&) {}
  // Both checks answer yes, so neither the shop nor the card screen holds the talents' tutorial
  // back.
  bool GetStoreCanCheck() const override { return true; }
  void FirstStoreUpdateEvent() override {}
  bool GetCardCanCheck() const override { return true; }
  void FirstActiveCardUpdateEvent() override {}
};

TEST_F(Talents, BoughtTalentsBecomeCardsInOrderWithTheirBonuses) {
  Bought(3);
  Unlock(false);
  Open();

  EXPECT_THAT(Cards(), ElementsAre("Talent1", "Talent2", "Talent3"));
  // The index counts from 0, so 3 is Talent4, which is why the price reads 40.
  EXPECT_EQ(talents->nextOpenTalentIndex, 3);
  EXPECT_EQ(Text("Price"), "40");
  EXPECT_THAT(Notes::Take(), Contains("unlocked before"));
  // The role talent listed second (attack 100) is no general talent and counts for nothing.
  EXPECT_FLOAT_EQ(talents->hpValue, 1);
  EXPECT_FLOAT_EQ(talents->atkValue, 2);
  EXPECT_FLOAT_EQ(talents->defValue, 3);
  // The battle values 1 + 2 + 3 of the three bought rows.
  EXPECT_EQ(talents->talentAlwBattleValue, 6);
  EXPECT_FALSE(menu->Find("Talents/Grid/Card")->activeSelf()) << "the template hides once a card shows";

  // A repeated answer must replace the sums and cards, not add to them: adding would give 12 here
  // and six cards.
  talents->QueryTalent();
  Settle();
  EXPECT_THAT(Cards(), ElementsAre("Talent1", "Talent2", "Talent3")) << "a second answer rebuilds the same grid";
  EXPECT_FLOAT_EQ(talents->atkValue, 2);
  EXPECT_EQ(talents->talentAlwBattleValue, 6);
}

// T2 costs 20 of the 100 gold, which leaves 80 and makes T3 with its price of 30 the next one. The
// battle value goes from 1 to 1 + 2 = 3, and Talent2 is of class 2 mod 2 = 0, hence the note
// "class 0".
TEST_F(Talents, ThePurchaseTakesTheGoldShowsTheCardAndCountsTheQuest) {
  Grant(UserRewardType::Gold, 100);
  Bought(1);
  Unlock(false);
  Open();
  ASSERT_EQ(LobbyGold(), 100);
  EXPECT_TRUE(talents->repointActive);
  // Drops the notes of the opening, so that those taken below come from the purchase.
  Notes::Take();

  Buy();
  EXPECT_THAT(Cards(), ElementsAre("Talent1", "Talent2"));
  EXPECT_EQ(LobbyGold(), 80);
  EXPECT_EQ(Text("Price"), "30");
  EXPECT_EQ(talents->talentAlwBattleValue, 3);
  EXPECT_FLOAT_EQ(talents->atkValue, 2);
  EXPECT_FALSE(menu->Find("Buying")->activeSelf());
  const Texts notes = Notes::Take();
  EXPECT_THAT(notes, Contains("class 0"));
  EXPECT_THAT(notes, Contains("bought"));
  EXPECT_THAT(notes, Contains("below max"));
  ASSERT_EQ(quests.size(), 1u);
  EXPECT_EQ(quests[0].type, UserQuest::Type::Talents);
  EXPECT_EQ(quests[0].count, 1);

  // A purchase opens the detail panel on the new card by itself; index 1 is Talent2.
  EXPECT_EQ(Text("Detail/Name"), "Talent2");
  EXPECT_EQ(detail->targetTalentIndex, 1);
  ASSERT_NE(talents->targetPrefab.get(), nullptr);
  EXPECT_FALSE(talents->targetPrefab->activeSelf()) << "the new card's picture waits for the panel";
  EXPECT_FALSE(talents->targetNameTextPrefab->activeSelf());
  detail->CloseTalentDetial();
  // The picture and the name come back only once the panel has slid home, which takes about a
  // second.
  game.StepSeconds(1.1f);
  EXPECT_TRUE(talents->targetPrefab->activeSelf());
  EXPECT_TRUE(talents->targetNameTextPrefab->activeSelf());

  talents->QueryTalent();
  Settle();
  EXPECT_THAT(Cards(), ElementsAre("Talent1", "Talent2")) << "the service stored the purchase";
  EXPECT_EQ(talents->talentAlwBattleValue, 3);
}

TEST_F(Talents, ABoughtTalentRaisesTheFightingValue) {
  Grant(UserRewardType::Gold, 100);
  Bought(1);
  Unlock(false);
  Open();
  schools->FirstTagSchoolUpdate();
  ASSERT_EQ(Text("Schools/Value"), "1") << "the first talent's battle value";

  Buy();
  EXPECT_EQ(schools->fightingValue, 3) << "the purchase asked for a recount";
  EXPECT_EQ(Text("Schools/Value"), "3");
}

// The 5 gold fall short of T1's price of 10, so the service refuses. The loading screen must close
// on a refusal as well.
TEST_F(Talents, ARefusedOrImpossiblePurchaseChangesNothing) {
  Grant(UserRewardType::Gold, 5);
  Unlock(false);
  Open();
  Buy();
  EXPECT_EQ(test::TakeErrors("UpTalentFall").size(), 1u);
  EXPECT_TRUE(Cards().empty());
  EXPECT_EQ(LobbyGold(), 5);
  EXPECT_FALSE(menu->Find("Buying")->activeSelf());
  EXPECT_TRUE(quests.empty());
}

TEST_F(Talents, WithEveryTalentBoughtTheButtonOnlyLogs) {
  Grant(UserRewardType::Gold, 1000);
  Bought(9);
  Unlock(false);
  Open();
  EXPECT_THAT(Notes::Take(), Contains("max"));
  EXPECT_FALSE(talents->repointActive) << "nothing is left to buy";

  Buy();
  EXPECT_EQ(test::TakeErrors("TalentHasBeMaxLevel").size(), 1u);
  EXPECT_EQ(Cards().size(), 9u);
  EXPECT_EQ(LobbyGold(), 1000);
}

// The gold would pay for T2 in both cases, so the stage alone keeps the red point off. Level 0 has
// the stages Gate and Field, which makes stage 1 Field; there are two levels, so level index 5
// does not exist.
TEST_F(Talents, ALockedStageKeepsTheRedPointOffWhateverTheGold) {
  const struct {
    const char* gate;
    const char* why;
  } cases[] = {
      {"atLeastLevelIndice: 0, atLeastLevelStageIndice: 1", "the second stage waits for the first to be cleared"},
      {"atLeastLevelIndice: 5, atLeastLevelStageIndice: 0", "past the last level"},
  };
  // Both rounds share one store, and each enters the menu anew. Taking the notes at the end of a
  // round keeps the first "stage locked" from passing for the second.
  for (const auto& c : cases) {
    Grant(UserRewardType::Gold, 1000);
    Bought(1);
    Unlock(false);
    Open("", fmt::format("[{{name: Talent1}}, {{name: Talent2, {}, canNotGetChaExpland: Clear the field}}]", c.gate));
    EXPECT_EQ(Text("Why"), "Clear the field") << c.why;
    EXPECT_TRUE(talents->isNoSatisfyGetTalentCard) << c.why;
    EXPECT_FALSE(talents->repointActive) << c.why;
    EXPECT_THAT(Notes::Take(), Contains("stage locked")) << c.why;
  }
}

TEST_F(Talents, GoldFromElsewhereSwitchesTheRedPointOnForBothScreens) {
  Grant(UserRewardType::Card, 1, "Fire");
  Grant(UserRewardType::Gold, 15);
  Bought(1);
  Unlock(false);
  Open();
  EXPECT_FALSE(talents->repointActive) << "T2 costs 20";
  EXPECT_THAT(Notes::Take(), Contains("stage open"));

  // Changes the lobby's figure alone, so the screen has to be told to look again. Exactly the
  // price of 20 is enough.
  LoginManager::instance()->set_gold(20);
  talents->CheckGold();
  EXPECT_TRUE(talents->repointActive);
  const Texts notes = Notes::Take();
  EXPECT_THAT(notes, Contains("enough gold"));
  EXPECT_THAT(notes, Contains("cards red on")) << "the card screen shows the talents' red point";
  EXPECT_THAT(notes, Not(Contains("cards red off")));
}

// With four cards in a row, six cards leave 2 gaps, seven leave 1, eight leave none and nine leave
// 3. closeCarIndex is the index of the last placeholder shown, one less than their number, so a
// full row gives -1.
TEST_F(Talents, PlaceholdersFillTheLastRow) {
  Grant(UserRewardType::Gold, 1000);
  Bought(6);
  Unlock(false);
  Open("everyHorStyleCount: 4");
  EXPECT_EQ(Placeholders(), "++--");
  EXPECT_EQ(talents->closeCarIndex, 1);
  Buy();
  EXPECT_EQ(Placeholders(), "+---");
  Buy();
  EXPECT_EQ(Placeholders(), "----");
  EXPECT_EQ(talents->closeCarIndex, -1);
  Buy();
  EXPECT_EQ(Placeholders(), "+++-");
  EXPECT_EQ(talents->closeCarIndex, 2);
}

// The rows hold five cards unless set otherwise: five cards fill one, and the sixth starts another
// with 4 gaps, so the last placeholder shown has index 3.
TEST_F(Talents, ACardStartingARowOfFiveShowsFourPlaceholders) {
  Grant(UserRewardType::Gold, 1000);
  Bought(5);
  Unlock(false);
  Open();
  EXPECT_EQ(Placeholders(), "----");
  Buy();
  EXPECT_EQ(Placeholders(), "++++");
  EXPECT_EQ(talents->closeCarIndex, 3);
}

TEST_F(Talents, TheRoleCacheReadsTheBonusesAndStartsTheFirstTimeTutorial) {
  Bought(2);
  Unlock(true);
  Open();
  EXPECT_TRUE(talents->hasAnyActiveTag);
  EXPECT_THAT(Notes::Take(), Not(Contains("unlocked before")));
  EXPECT_FLOAT_EQ(Mini_RoleManager::GetTalentValue(UserAttributeType::Hp), 1);
  EXPECT_FLOAT_EQ(Mini_RoleManager::GetTalentValue(UserAttributeType::Attack), 2);

  game.types().Add<ReadyScreens>();
  ReadyScreens& ready = menu->Add<ReadyScreens>();
  Mini_UMain::Instance()->ioc[std::string(IRoleStore::kScreen)] = &ready;
  Mini_UMain::Instance()->ioc[std::string(IRoleCards::kScreen)] = &ready;
  test::Spawn("Mini_RoleManager: {}", menu).Get<Mini_RoleManager>()->SetStoreRewardV1();
  Settle();
  EXPECT_THAT(Notes::Take(), ElementsAre("teach"));
  talents->FistTalentTeachOpen();
  EXPECT_TRUE(Notes::Take().empty()) << "the tutorial starts once";
}

// Unlock is not called here, so even 1000 gold buys nothing: no cards, no red point, and no note
// that the maximum is reached, although the list is empty.
TEST_F(Talents, LockedTalentsAnswerNoListButStillReportReady) {
  Grant(UserRewardType::Gold, 1000);
  Open();
  EXPECT_TRUE(talents->canCheckTalentTeach);
  EXPECT_FALSE(talents->talentHasAvctive);
  EXPECT_TRUE(Cards().empty());
  EXPECT_FALSE(talents->repointActive);
  EXPECT_THAT(Notes::Take(), Not(Contains("max")));
}

}  // namespace
}  // namespace Kestrova

/*
 * Checks the collection side of the card screen: which cards stand at the equip positions, which
 * become collection tiles, and what is stored, noted, recorded or raised as quest progress on the
 * way. A CardCollection test makes its early grants, calls Open, acts on the manager and then
 * calls Settle, so that the service's answer has arrived before the result is read. Notes, page
 * records and quests pile up until a Take empties them, so a test discards older entries before
 * the step it judges. The CardTables tests open no menu; they fill a MiniCardLevelDatabase by hand
 * and inspect the records built from it.
 */
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "playerdata/IUserData.h"
#include "screens/collection/cards/MiniCardLevelDatabase.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/collection/cards/CardScreen.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Asked for on each call instead of being kept, because each fixture brings its own TestEngine.
engine::Preferences& Store() { return engine::Get<engine::Preferences>(); }

using CardCollection = CardScreen;

TEST_F(CardCollection, TheFirstAnswerPlacesTheDefaultCardsAndStoresTheFirstGroup) {
  Open();
  // The fallback of -1 tells a missing key from the 0 written at creation, so the check passes
  // only once the id 1 has been stored.
  EXPECT_EQ(Store().GetInt("MiniCardGroup", -1), 1) << "written 0 at creation, then the first group's id";
  EXPECT_EQ(cards->currentGroup.name, "Main");
  EXPECT_EQ(cards->currentCarGroupIndex, 0);
  EXPECT_TRUE(cards->canStateRewardCheck);
  EXPECT_EQ(cards->capacity, 3);
  EXPECT_THAT(Positions(), ElementsAre("Fire", "Frost", "Wind", "-", "-"));
  EXPECT_TRUE(cards->downCarStyleDic.empty());
  // Capacity 3 opens positions 0 to 2, so 3 is the first locked position and 2 the last open one.
  EXPECT_TRUE(Position(3).GetIsLockType());
  EXPECT_FALSE(Position(2).GetIsLockType());
  EXPECT_TRUE(menu->Find("Cards/Tabs/Main")->activeSelf());
  EXPECT_FALSE(menu->Find("Cards/Tabs/Spare")->activeSelf());

  // Taken once into a local, because a second Take would come back without these notes.
  const Texts notes = test::Notes::Take();
  EXPECT_THAT(notes, Contains("lock"));
  EXPECT_THAT(notes, Contains("new on")) << "no card has been seen yet";
  EXPECT_THAT(notes, Contains("no collection"));
  EXPECT_THAT(notes, Contains("all placed"));
  EXPECT_EQ(Position(0).miniCarLevelLoginData.cardData.count, 2) << "spare copies";
  EXPECT_EQ(Position(0).nameText->text(), "Blaze");
}

// The stored id 9 matches no group in the answer. The screen falls back to the first group and
// also overwrites the preference with 1, so the stored id names an existing group again.
TEST_F(CardCollection, AStoredGroupThatTheAnswerLacksGivesWayToTheFirst) {
  Store().SetInt("MiniCardGroup", 9);
  Open();
  EXPECT_EQ(cards->currentGroup.name, "Main");
  EXPECT_EQ(Store().GetInt("MiniCardGroup"), 1);
}

TEST_F(CardCollection, UnequipAndEquipUseTheFirstFreePositionAndTheService) {
  Open();
  engine::SceneObject& veil = *menu->Find("Overlay/Veil");
  cards->ManagerDisEquiteCard(&Position(1), false);
  // The veil is up only between the request and the answer. Stepping until it shows catches that
  // moment, while the four frames of Settle would run past it.
  EXPECT_TRUE(game.StepUntil([&] { return veil.activeSelf(); }, 2)) << "the menu waits for the service";
  Settle();
  EXPECT_FALSE(veil.activeSelf());
  EXPECT_THAT(Positions(), ElementsAre("Fire", "-", "Wind", "-", "-"));
  ASSERT_NE(TileOf("Frost"), nullptr);
  EXPECT_TRUE(cards->downCarStyleDic.contains("Frost"));
  EXPECT_THAT(test::PageRecorder::Take(), Contains("action DisEquitCard Frost"));
  EXPECT_THAT(test::Notes::Take(), Contains("collection"));

  // An empty position is left alone, and nothing is asked of the service.
  cards->ManagerDisEquiteCard(&Position(1), false);
  // The Take above emptied the recorder, so a record found after these frames could come only from
  // the second unequip.
  Settle();
  EXPECT_THAT(test::PageRecorder::Take(), IsEmpty());

  // A re-query sees what was stored.
  cards->QuerCards();
  // The gap survives a fresh answer, which shows that the unequip reached the service's data and
  // not just the screen.
  Settle();
  EXPECT_THAT(Positions(), ElementsAre("Fire", "-", "Wind", "-", "-"));

  // Position 0 holds Fire and position 1 is empty, so Frost lands at 1 although position 2 is
  // filled.
  cards->ManagerEquiteCard(TileOf("Frost"), false);
  Settle();
  EXPECT_THAT(Positions(), ElementsAre("Fire", "Frost", "Wind", "-", "-")) << "not after the last filled one";
  EXPECT_EQ(TileOf("Frost"), nullptr);
  EXPECT_THAT(cards->unActiveCarLoginStyleList, Not(IsEmpty())) << "the tile went back to the pool";
  EXPECT_THAT(test::PageRecorder::Take(), Contains("action EquitCard Frost"));
  EXPECT_THAT(test::Notes::Take(), Contains("no collection"));
}

// The default cards fill all three open positions, so Storm starts as a collection tile. A refusal
// has to leave both sides as they were: the positions keep their cards and Storm keeps its tile.
TEST_F(CardCollection, EquippingBeyondTheCapacityIsRefusedBeforeAskingTheService) {
  Grant(UserRewardType::Card, 1, "Storm");
  Open();
  ASSERT_NE(TileOf("Storm"), nullptr);
  test::Notes::Take();
  cards->ManagerEquiteCard(TileOf("Storm"), false);
  Settle();
  EXPECT_THAT(test::Notes::Take(), Contains("full")) << "positions 3 and 4 are free but locked";
  EXPECT_THAT(Positions(), ElementsAre("Fire", "Frost", "Wind", "-", "-"));
  EXPECT_NE(TileOf("Storm"), nullptr);
}

// Granting only changes the player's data; GetCardEvent then tells the screen which card arrived.
// The first copy is the card itself and leaves the spare count at 0, and the second copy raises it
// to 1.
TEST_F(CardCollection, AGrantedCardIsShownOnceAndCountedByItsRarity) {
  Open();
  // Drops any progress raised while opening, so the single entry expected below belongs to Storm.
  TakeQuests();
  Grant(UserRewardType::Card, 1, "Storm");
  const std::uint32_t storm = 4;
  cards->GetCardEvent(storm);
  Settle();
  MiniCarLevelLoginStyle* tile = TileOf("Storm");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->miniCarLevelLoginData.cardData.count, 0);
  EXPECT_THAT(cards->newTagCardList, Contains("Storm"));
  const std::vector<CollectTaskData> counted = TakeQuests();
  ASSERT_EQ(counted.size(), 1u);
  EXPECT_EQ(counted[0].type, UserQuest::Type::Cards2);

  Grant(UserRewardType::Card, 1, "Storm");
  cards->GetCardEvent(storm);
  Settle();
  EXPECT_EQ(cards->activeCarLoginStyleList.size(), 1u) << "the same tile is refreshed";
  EXPECT_EQ(TileOf("Storm")->miniCarLevelLoginData.cardData.count, 1);

  // A card the screen's table lacks changes nothing.
  Grant(UserRewardType::Card, 1, "Void");
  // Drops whatever the second Storm raised, so an empty list shows that Void, id 5, counted for
  // nothing.
  TakeQuests();
  cards->GetCardEvent(5);
  Settle();
  EXPECT_THAT(TakeQuests(), IsEmpty());
  EXPECT_EQ(cards->activeCarLoginStyleList.size(), 1u);
}

TEST_F(CardCollection, AGroupSwitchShowsThatGroupAndIsStored) {
  Open();
  cards->ManagerDisEquiteCard(&Position(0), false);
  Settle();
  test::Notes::Take();
  test::PageRecorder::Take();

  // The argument is a place in the list of groups, counted from 0, while the preference holds the
  // group's id: index 1 is Spare and stores 2. The loading sign is checked before any frame runs,
  // so it must come up within the call itself.
  cards->SetGroupIndex(1);
  EXPECT_TRUE(menu->Find("Loading")->activeSelf());
  Settle();
  EXPECT_EQ(cards->currentGroup.name, "Spare");
  EXPECT_EQ(Store().GetInt("MiniCardGroup"), 2);
  EXPECT_THAT(Positions(), ElementsAre("Fire", "Frost", "Wind", "-", "-")) << "Fire left only the first group";
  EXPECT_FALSE(menu->Find("Loading")->activeSelf()) << "the service confirmed the group";
  EXPECT_TRUE(menu->Find("Cards/Tabs/Spare")->activeSelf());
  EXPECT_THAT(test::PageRecorder::Take(), Contains("action CardGroup2"));
  EXPECT_THAT(test::Notes::Take(), Contains("new on")) << "though the switch lists no new names";

  // Choosing the group already shown must not record another action.
  test::PageRecorder::Take();
  cards->SetGroupIndex(1);
  Settle();
  EXPECT_THAT(test::PageRecorder::Take(), IsEmpty());

  // Each group keeps its own loadout: the gap left by Fire at position 0 of Main is still there on
  // return.
  cards->SetGroupIndex(0);
  Settle();
  EXPECT_THAT(Positions(), ElementsAre("-", "Frost", "Wind", "-", "-"));
  ASSERT_NE(TileOf("Fire"), nullptr);
}

TEST_F(CardCollection, RedPointsFollowTheGoldAndTheCopies) {
  Grant(UserRewardType::Gold, 50);
  Open();
  EXPECT_THAT(cards->canUpLevelCardList, ElementsAre("Fire")) << "2 spare copies and 50 gold against 2 and 40";
  EXPECT_TRUE(Position(0).redPoint->activeSelf());
  EXPECT_FALSE(Position(1).redPoint->activeSelf());
  EXPECT_THAT(test::Notes::Take(), Contains("red on"));

  // 10 gold is below the 40 that Fire needs, though its 2 copies still suffice.
  // UpdateAllCardCanUpLevel then works out the list and the red points from the new amount.
  LoginManager::instance()->set_gold(10);
  cards->UpdateAllCardCanUpLevel();
  EXPECT_THAT(cards->canUpLevelCardList, IsEmpty());
  EXPECT_FALSE(Position(0).redPoint->activeSelf());
  EXPECT_THAT(test::Notes::Take(), Contains("red off"));
}

TEST_F(CardCollection, SeeingTheLastNewCardClearsTheMarker) {
  Open();
  test::Notes::Take();
  // Building a std::string makes this a comparison of text and not of pointers. Fire stands at
  // position 0 and Frost at 1.
  for (const char* name : {"Fire", "Frost"}) Position(name == std::string("Fire") ? 0 : 1).CloseNewTag();
  // Each closing re-evaluates the markers, and the new marker stays on because Wind is still
  // unseen.
  EXPECT_THAT(test::Notes::Take(), ElementsAre("seen", "red off", "new on", "seen", "red off", "new on"));
  Position(2).CloseNewTag();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("seen", "red off", "new off"));
  // Seen cards are remembered one by one, under a key that ends in the card's name.
  EXPECT_EQ(Store().GetString("MiniNewCardWind"), "Wind");
  Position(2).CloseNewTag();
  EXPECT_THAT(test::Notes::Take(), IsEmpty()) << "a card seen already raises nothing";
}

// Before the re-query Storm's tile has its tag lit and Frost's has not. A tile that kept the state
// of its former card would therefore show both tags wrong after the exchange.
TEST_F(CardCollection, ARecycledTileShowsTheNewTagOfItsOwnCard) {
  Grant(UserRewardType::Card, 1, "Storm");
  Open();
  cards->ManagerDisEquiteCard(&Position(1), false);
  Settle();
  TileOf("Frost")->CloseNewTag();
  const auto isTagged = [&](const char* card) { return TileOf(card)->object().Find("New")->activeSelf(); };
  ASSERT_TRUE(isTagged("Storm"));
  ASSERT_FALSE(isTagged("Frost"));

  // The re-query hands Storm's old tile to Frost, which comes first in the answer.
  cards->QuerCards();
  Settle();
  EXPECT_FALSE(isTagged("Frost")) << "Frost has been seen";
  EXPECT_TRUE(isTagged("Storm"));

  cards->SetGroupIndex(1);
  Settle();
  EXPECT_FALSE(Position(1).object().Find("New")->activeSelf()) << "the other group's Frost has been seen too";
}

TEST_F(CardCollection, SortingPutsHigherFramesThenHigherLevelsFirst) {
  Grant(UserRewardType::Card, 1, "Storm");
  Open();
  cards->ManagerDisEquiteCard(&Position(0), false);
  cards->ManagerDisEquiteCard(&Position(1), false);
  Settle();
  cards->SortWithStyleId();
  Texts order;
  // The sorted order is read from the order of the child objects. Inactive children are skipped,
  // since pooled tiles may still sit under the same parent.
  for (engine::SceneObject& child : menu->Find("Cards/Collection")->children()) {
    if (auto* tile = child.Get<MiniCarLevelLoginStyle>(); tile && child.activeSelf())
      order.push_back(tile->miniCarLevelLoginData.targetName);
  }
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], "Storm");
}

TEST(CardTables, RecordsCopyTheUsedLevelRows) {
  test::TestEngine engine;
  MiniCardLevelDatabase db;
  db._cardEvelDataDatase = {{.currentLevel = 1}, {.currentLevel = 2}, {.currentLevel = 3, .isMaxLevel = true}};
  // The entries of indexs are row numbers in the level table, and indexCount says how many of them
  // are used. Two lists 2, 0, 1 and uses two, so its levels come from row 2, the maximum, and row
  // 0, with currentLevel 1.
  db._cardDataDatase = {
      {.targetName = "None", .indexs = {0, 1}, .indexCount = 0},
      {.targetName = "Two",
       .showName = "Pair",
       .indexs = {2, 0, 1},
       .spriteTagName = "pic",
       .indexCount = 2,
       .styleIndex = 2,
       .tagSchoolTargetIndexs = {4}},
      {.targetName = "Shared", .indexs = {2, 0}, .indexCount = 2},
  };
  auto records = db.BuildCardRecords();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_TRUE(records.Find("None")->everyLevelData.empty());
  const MiniCarLevelLoginData& two = *records.Find("Two");
  ASSERT_EQ(two.everyLevelData.size(), 2u) << "entries beyond indexCount are ignored";
  EXPECT_TRUE(two.everyLevelData[0].isMaxLevel);
  EXPECT_EQ(two.everyLevelData[1].currentLevel, 1);
  EXPECT_EQ(two.itemSpriteTargetName, "pic");
  EXPECT_EQ(two.showName, "Pair");
  EXPECT_EQ(two.styleIndex, 2);
  EXPECT_THAT(two.tagSchoolTargetIndexs, ElementsAre(4));
  EXPECT_EQ(two.cardData.id, 0u);

  // Two and Shared both start with row 2, so a shared row would show the 99 in both records.
  records.Find("Two")->everyLevelData[0].currentLevel = 99;
  EXPECT_EQ(records.Find("Shared")->everyLevelData[0].currentLevel, 3) << "each record holds its own copies";
  EXPECT_EQ(records.Find("Two")->GetItemSprite(), nullptr) << "no content tables know the name";
}

TEST(CardTables, DesignErrorsAreReportedAndKeepTheLevelsInPlace) {
  test::TestEngine engine;
  MiniCardLevelDatabase db;
  db._cardEvelDataDatase = {{.currentLevel = 1}, {.currentLevel = 2}};
  // Gap asks for row 7 of a table with two rows, a second row repeats the key Gap, and Short
  // claims two levels but lists one. The errors are expected in this order.
  db._cardDataDatase = {
      {.targetName = "Gap", .showName = "First", .indexs = {0, 7, 1}, .indexCount = 3},
      {.targetName = "Gap", .showName = "Second", .indexs = {1}, .indexCount = 1},
      {.targetName = "Short", .indexs = {1}, .indexCount = 2},
  };
  const auto records = db.BuildCardRecords();
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("level 1 of Gap"), testing::HasSubstr("Gap is in"),
                                              testing::HasSubstr("Short uses more")));
  const MiniCarLevelLoginData& gap = *records.Find("Gap");
  EXPECT_EQ(gap.showName, "First") << "the first row of a key is kept";
  // The unusable entry keeps its slot, so the list still has three levels and index 2 still leads
  // to row 1, with currentLevel 2.
  ASSERT_EQ(gap.everyLevelData.size(), 3u);
  EXPECT_EQ(gap.everyLevelData[2].currentLevel, 2) << "a missing level row does not move the later levels";
  EXPECT_EQ(records.Find("Short")->everyLevelData.size(), 1u);
}

}  // namespace
}  // namespace Kestrova

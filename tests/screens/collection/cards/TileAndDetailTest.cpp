/*
 * Checks how one card is presented, first on its tile and then in the detail panel, and what
 * levelling up and replacing do from there. A tile takes prices through SetUserCarStyle and a
 * record through SetUserCarData, and ShowDetial passes its card on to the panel. Levels count from
 * 0 in the records and from 1 on screen, so a card with three levels is at its last with level 2.
 * Actions that involve the service are followed by frames before gold, tiles, quests and page
 * records are read.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VideoPlayer.h"
#include "framework/ui/progress/MixProgressbar.h"
#include "playerdata/IUserData.h"
#include "screens/services/Mini_Database.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/collection/cards/CardScreen.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using CardTile = CardScreen;
using CardDetail = CardScreen;

// The path must lead to an object that carries a Text, since neither lookup is tested for null.
std::string TextOf(engine::SceneObject& root, std::string_view path) {
  return root.Find(path)->Get<engine::ui::Text>()->text();
}

TEST_F(CardTile, ShowsCopiesAgainstTheNextLevelAndTheRedPoint) {
  Grant(UserRewardType::Gold, 100);
  Open();
  MiniCarLevelLoginStyle& tile = Position(0);
  // Each row is applied to the same tile in turn, so a case also shows that nothing lingers from
  // the one before it.
  const struct {
    int level, count, gold;
    std::string text;
    float bar;
    bool isRed;
  } cases[] = {
      {0, 1, 100, "1/2", 0.5f, false},
      {0, 5, 100, "5/2", 1, true},    // Copies above the need show as they are, with a full bar.
      {0, 5, 30, "5/2", 1, false},    // Not enough gold for 40.
      {2, 3, 100, "MAX!", 1, false},  // Nothing is left to buy at the top, though the style prices a step.
      {5, 3, 100, "MAX!", 1, false},  // A level past the rows shows as the last.
  };
  for (const auto& c : cases) {
    LoginManager::instance()->set_gold(c.gold);
    // Works on a copy of the record, which reaches the tile only through SetUserCarData.
    MiniCarLevelLoginData record = tile.GetUserCardData();
    record.cardData.level = c.level;
    record.cardData.count = c.count;
    // The prices go in before the record, because the count text, the bar and the red point are
    // worked out from both. At level 0 the first entry counts: 1 copy against 2 gives 1/2 and a
    // bar of 0.5.
    tile.SetUserCarStyle({.levels = {{.count = 2, .gold = 40}, {.count = 3, .gold = 80}, {.count = 3, .gold = 90}}});
    tile.SetUserCarData(record, cards);
    EXPECT_EQ(tile.cardCount->text(), c.text) << c.level << " " << c.count;
    EXPECT_FLOAT_EQ(tile.mixPro->value(), c.bar) << c.level << " " << c.count;
    EXPECT_EQ(tile.redPoint->activeSelf(), c.isRed) << c.level << " " << c.count << " " << c.gold;
    // The text is one above the stored level and stops at the last row: level 0 shows 1, while
    // levels 2 and 5 both show 3.
    EXPECT_EQ(tile.level->text(), std::to_string(std::min(c.level, 2) + 1));
  }

  // The player's data prices no step beyond the last level, so the last level offers nothing to buy.
  MiniCarLevelLoginData record = tile.GetUserCardData();
  record.cardData.level = 2;
  tile.SetUserCarStyle({.levels = {{.count = 2, .gold = 40}, {.count = 3, .gold = 80}}});
  tile.SetUserCarData(record, cards);
  EXPECT_EQ(tile.cardCount->text(), "MAX!");
  EXPECT_FALSE(tile.redPoint->activeSelf());
  EXPECT_FALSE(tile.GetCanUpLevel());
}

TEST_F(CardTile, FramesAndTheEquipLookBelongToPositionsOnly) {
  Grant(UserRewardType::Card, 1, "Storm");
  Open();
  MiniCarLevelLoginStyle& position = Position(0);
  position.SeExBackgroundSprite(2);
  EXPECT_THAT(std::vector({position.bgSprites[0]->activeSelf(), position.bgSprites[1]->activeSelf(),
                           position.bgSprites[2]->activeSelf()}),
              ElementsAre(false, false, true));
  // An index of -1 leaves no frame lit, so the frame chosen before must go out.
  position.SeExBackgroundSprite(-1);
  EXPECT_FALSE(position.bgSprites[2]->activeSelf());

  MiniCarLevelLoginStyle& tile = *TileOf("Storm");
  // The red point is lit first so that the checks below can tell an ignored call from an effective
  // one. A collection tile ignores both the equip look and the lock, while locking a position puts
  // its red point out.
  tile.SetRePointActive(true);
  test::Notes::Take();
  tile.SetExActiveObj(false);
  tile.SetExLockObj(true);
  EXPECT_THAT(test::Notes::Take(), IsEmpty());
  EXPECT_TRUE(tile.redPoint->activeSelf());
  EXPECT_FALSE(tile.GetIsLockType());

  position.SetRePointActive(true);
  position.SetExLockObj(true);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("lock"));
  EXPECT_FALSE(position.redPoint->activeSelf());
}

// A result of -1 places x before y. The higher styleIndex wins whatever the levels are, so frame 2
// at level 1 comes before frame 1 at level 5. The level decides only between equal frames, and
// equal pairs give 0.
TEST_F(CardTile, TheComparerPutsRarityBeforeLevel) {
  Open();
  MiniCarLevelLoginStyle &x = Position(0), &y = Position(1);
  const struct {
    int xFrame, xLevel, yFrame, yLevel, expected;
  } cases[] = {{2, 1, 1, 5, -1}, {1, 5, 2, 1, 1}, {1, 5, 1, 1, -1}, {1, 1, 1, 5, 1}, {1, 3, 1, 3, 0}};
  for (const auto& c : cases) {
    x.miniCarLevelLoginData.styleIndex = c.xFrame;
    x.miniCarLevelLoginData.cardData.level = c.xLevel;
    y.miniCarLevelLoginData.styleIndex = c.yFrame;
    y.miniCarLevelLoginData.cardData.level = c.yLevel;
    EXPECT_EQ(MiniCardStructComparer::Compare(x, y), c.expected) << c.xFrame << c.xLevel << c.yFrame << c.yLevel;
  }
}

TEST_F(CardDetail, ThePlainViewShowsTheCardWithoutPricing) {
  Open();
  test::Notes::Take();
  MiniCarLevelLoginData record = Position(0).GetUserCardData();
  // With no tile behind it and the last argument false, the panel has no style to take prices
  // from. It therefore leaves the price empty and the two equip buttons as they were.
  detail->SetLoginDetialData(record, nullptr, false);
  const Texts notes = test::Notes::Take();
  EXPECT_THAT(notes, Contains("below max"));
  EXPECT_THAT(notes, Contains("plain view"));
  EXPECT_THAT(notes, Not(Contains("level-up view")));
  EXPECT_THAT(notes, Not(Contains("can level up")));
  ASSERT_EQ(detail->propertyActiveList.size(), 1u);
  EXPECT_EQ(detail->propertyActiveList[0]->title->text(), "Plain");
  EXPECT_EQ(TextOf(*menu, "Detail/Price"), "") << "nothing is priced";
  EXPECT_TRUE(menu->Find("Detail/Equip")->activeSelf());
  EXPECT_TRUE(menu->Find("Detail/Unequip")->activeSelf()) << "the buttons are left alone";
  EXPECT_THAT(test::PageRecorder::Take(), ElementsAre("begin CardFire"));
}

TEST_F(CardDetail, AMaxLevelCardShowsMaxAndCannotBeLevelledThoughItsStylePricesAStep) {
  Grant(UserRewardType::Gold, 500);
  Open();
  MiniCarLevelLoginStyle& tile = Position(0);
  MiniCarLevelLoginData record = tile.GetUserCardData();
  record.cardData.level = 2;
  // The third entry prices a step beyond the last level, which 500 gold could pay. The panel must
  // go by the record's level and not by the existence of a price.
  tile.SetUserCarStyle({.levels = {{.count = 2, .gold = 40}, {.count = 3, .gold = 80}, {.count = 1, .gold = 90}}});
  test::Notes::Take();
  detail->SetLoginDetialData(record, &tile, true);
  const Texts notes = test::Notes::Take();
  EXPECT_THAT(notes, Contains("max"));
  EXPECT_THAT(notes, Contains("level-up view"));
  EXPECT_THAT(notes, testing::AllOf(Contains("cannot level up"), Not(Contains("can level up"))));
  EXPECT_EQ(TextOf(*menu, "Detail/Count"), "Max!");
  EXPECT_EQ(TextOf(*menu, "Detail/Gold"), "500");
  EXPECT_EQ(TextOf(*menu, "Detail/Level"), "3");
  EXPECT_TRUE(menu->Find("Detail/Unequip")->activeSelf());
  EXPECT_FALSE(menu->Find("Detail/Equip")->activeSelf());
  // Calls the button's action directly, so the refusal has to come from the method itself and not
  // from a hidden button.
  detail->UpdateLevleCard();
  Settle();
  EXPECT_EQ(LoginManager::instance()->gold(), 500) << "the level-up button does nothing";
}

TEST_F(CardDetail, TheLastLevelOffersNoLevelUp) {
  Grant(UserRewardType::Gold, 500);
  Open();
  MiniCarLevelLoginStyle& tile = Position(0);
  MiniCarLevelLoginData record = tile.GetUserCardData();
  record.cardData.level = 2;  // Common prices two steps only.
  // Here the record goes through the tile, and ShowDetial carries it to the panel.
  tile.SetUserCarData(record, cards);
  test::Notes::Take();
  test::PageRecorder::Take();
  tile.ShowDetial(detail);
  EXPECT_THAT(test::Notes::Take(),
              testing::AllOf(Contains("max"), Contains("cannot level up"), Not(Contains("can level up"))));
  detail->UpdateLevleCard();
  Settle();
  EXPECT_EQ(LoginManager::instance()->gold(), 500);
  // The opening of the page may be recorded, so only entries that start with action are ruled out.
  EXPECT_THAT(test::PageRecorder::Take(), Not(Contains(testing::StartsWith("action"))));
}

// Both shortages hold at once, and finding the first must not keep the second from being reported:
// Frost has 0 copies of the 2 it needs, and the 10 gold does not cover the price either.
TEST_F(CardDetail, ShortGoldAndCopiesAreEachReported) {
  Grant(UserRewardType::Gold, 10);
  Open();
  MiniCarLevelLoginStyle& tile = Position(1);  // Frost: no spare copy.
  test::Notes::Take();
  tile.ShowDetial(detail);
  const Texts notes = test::Notes::Take();
  EXPECT_THAT(notes, Contains("cannot level up"));
  EXPECT_THAT(notes, Contains("gold short"));
  EXPECT_THAT(notes, Contains("copies short"));
  EXPECT_EQ(TextOf(*menu, "Detail/Count"), "0");
  EXPECT_EQ(TextOf(*menu, "Detail/Next"), "2");
}

TEST_F(CardDetail, SkillImagesTakeTheirNamesInLayoutOrder) {
  std::string skills = "SkillManager: {_skills: [";
  // The doubled braces come out as single ones, and the number is used twice, giving entries such
  // as name S3 with title Skill 3.
  for (int i = 1; i <= 8; ++i) skills += fmt::format("{{name: S{0}, title: Skill {0}}}, ", i);
  test::Spawn(skills + "]}").KeepAcrossScenes();
  Open();
  MiniCarLevelLoginData record = Position(0).GetUserCardData();

  // Entry 0 is not a skill. Entries 1 and 2 go to the green image and 3 to 5 to the left purple
  // one, and 6 to 8 would belong to the right purple one. With six entries the right image gets
  // nothing.
  record.detialLevelData = {"x", "S1", "S2", "S3", "S4", "S5"};
  test::Notes::Take();
  detail->SetLoginDetialData(record, nullptr, false);
  EXPECT_THAT(test::Notes::Take(), testing::IsSupersetOf({"Skill 1", "Skill 3"}));
  EXPECT_THAT(detail->greenImage->GetSkillLevelName(), ElementsAre("S1", "S2"));
  EXPECT_THAT(detail->leftPurpleImage->GetSkillLevelName(), ElementsAre("S3", "S4", "S5"));
  EXPECT_THAT(detail->rightPurpleImage->GetSkillLevelName(), IsEmpty());

  // With eight entries the right image can show S6, but its list of names stays empty because
  // entry 8 is missing.
  record.detialLevelData = {"x", "S1", "S2", "S3", "S4", "S5", "S6", "S7"};
  detail->SetLoginDetialData(record, nullptr, false);
  EXPECT_THAT(test::Notes::Take(), Contains("Skill 6")) << "the right purple image shows its first skill";
  EXPECT_THAT(detail->rightPurpleImage->GetSkillLevelName(), IsEmpty()) << "names 6 to 8 need 9 entries";

  // Opening an image lists each of its skills, in the order of its names.
  detail->OpenLevelCardDetial(detail->leftPurpleImage.get());
  EXPECT_EQ(detail->levelActiveList.size(), 3u);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("Skill 3", "Skill 4", "Skill 5"));
}

// Follows one level-up from the tap to the service. The step from level 0 costs 2 copies and 40
// gold, so 100 gold becomes 60, the 2 spare copies become 0 and the shown level goes from 1 to 2.
// The tile and the panel are updated at once, without a new query.
TEST_F(CardDetail, LevellingUpChargesMirrorsAndCounts) {
  Grant(UserRewardType::Gold, 100);
  Open();
  TakeQuests();
  MiniCarLevelLoginStyle& tile = Position(0);
  test::Finger finger(game);
  finger.Tap(*menu->Find("OpenFire"));
  EXPECT_EQ(detail->GetDetialStyle(), &tile);
  EXPECT_THAT(test::PageRecorder::Take(), ElementsAre("begin CardFire"));
  test::Notes::Take();

  finger.Tap(*menu->Find("Detail/LevelUp"));
  Settle();

  EXPECT_EQ(LoginManager::instance()->gold(), 60);
  EXPECT_EQ(tile.miniCarLevelLoginData.cardData.level, 1);
  EXPECT_EQ(tile.miniCarLevelLoginData.cardData.count, 0);
  EXPECT_EQ(tile.level->text(), "2");
  EXPECT_EQ(TextOf(*menu, "Detail/Reached"), "2");
  EXPECT_EQ(TextOf(*menu, "Detail/Left"), "1");
  ASSERT_GE(detail->upLevelExplandTextStyleList.size(), 1u);
  EXPECT_EQ(detail->upLevelExplandTextStyleList[0]->title->text(), "Gained1") << "what leaving level 1 added";
  EXPECT_THAT(test::Notes::Take(), Contains("levelled up"));
  EXPECT_THAT(test::PageRecorder::Take(), Contains("action CardUpLevelFire"));
  const std::vector<CollectTaskData> counted = TakeQuests();
  ASSERT_EQ(counted.size(), 1u) << "level 2 is not the last";
  EXPECT_EQ(counted[0].type, UserQuest::Type::CardToUpgrade);
  EXPECT_EQ(cards->dataDic.Find("Fire")->cardData.level, 0) << "the screen's record waits for the next query";

  // The service charged the same: a fresh answer agrees.
  cards->QuerCards();
  Settle();
  EXPECT_EQ(Position(0).miniCarLevelLoginData.cardData.level, 1);

  // Now short of copies, the button does nothing.
  finger.Tap(*menu->Find("Detail/LevelUp"));
  Settle();
  EXPECT_EQ(LoginManager::instance()->gold(), 60);
}

TEST_F(CardDetail, ReachingTheLastLevelCountsTheAchievement) {
  Grant(UserRewardType::Gold, 100);
  // The first copy is the card itself and the second is the spare one, which is enough for Storm's
  // step to its last level.
  Grant(UserRewardType::Card, 2, "Storm");
  Open();
  TakeQuests();
  TileOf("Storm")->ShowDetial(detail);
  detail->UpdateLevleCard();
  Settle();
  const std::vector<CollectTaskData> counted = TakeQuests();
  // Both entries come from the one level-up, the ordinary count first and the achievement second.
  ASSERT_EQ(counted.size(), 2u);
  EXPECT_EQ(counted[0].type, UserQuest::Type::CardToUpgrade);
  EXPECT_EQ(counted[1].type, UserQuest::Type::AchievementCard);
  EXPECT_EQ(TileOf("Storm")->cardCount->text(), "MAX!");
}

// The card in the panel is the one that moves in. ReplaceButton offers the filled positions, and
// RePlaceCard then names the one to give up. Storm takes Frost's exact place, and Frost returns to
// the collection as a tile.
TEST_F(CardDetail, ReplacingSwapsTheChosenPositionForTheShownCard) {
  Grant(UserRewardType::Card, 1, "Storm");
  Open();
  TileOf("Storm")->ShowDetial(detail);
  test::Notes::Take();
  cards->ReplaceButton();
  Texts notes = test::Notes::Take();
  EXPECT_EQ(std::ranges::count(notes, "replace shown"), 3) << "once for each equipped position";

  cards->RePlaceCard(&Position(1));
  game.Step(10);
  EXPECT_THAT(Positions(), ElementsAre("Fire", "Storm", "Wind", "-", "-"));
  ASSERT_NE(TileOf("Frost"), nullptr);
  EXPECT_EQ(TileOf("Storm"), nullptr);
  EXPECT_THAT(test::Notes::Take(), Contains("replaced"));
}

TEST_F(CardDetail, TheFilmPlaysOnceReadyAndThePlaceholderWaitsForIt) {
  Open();
  auto film = std::make_shared<engine::VideoClip>();
  // Two frames at 10 a second last 0.2 seconds.
  film->frames = {std::make_shared<engine::Sprite>(), std::make_shared<engine::Sprite>()};
  film->frameRate = 10;
  auto& tables = *menu->Find("Tables")->Get<Mini_Database>();
  tables._itemVideo = {{.name = "fire-film", .video = film}};
  engine::SceneObject& screen = *menu->Find("Detail");
  auto& player = screen.Add<Nerq::UI::VideoPlayer>();
  auto& placeholder = *test::Spawn("{name: Placeholder, Image: {}}", &screen).Get<engine::ui::Image>();
  player.target = &placeholder;
  // The player and the placeholder have to be in place before the record is set, since that call
  // looks up the film by the record's itemSpriteTargetName and shows the placeholder.
  detail->videoPlayer = &player;
  detail->unPrepareSprite = &placeholder;

  MiniCarLevelLoginData record = Position(0).GetUserCardData();
  record.itemSpriteTargetName = "fire-film";
  detail->SetLoginDetialData(record, nullptr, false);
  EXPECT_TRUE(placeholder.object().activeSelf());
  EXPECT_FALSE(player.isPlaying());
  // Playback starts a frame after the card is set and not within the call, and the placeholder
  // goes away in that same frame.
  game.Step();
  EXPECT_TRUE(player.isPlaying());
  EXPECT_FALSE(placeholder.object().activeSelf());
  player.clip = nullptr;
  game.Step();
  EXPECT_FALSE(player.isPlaying()) << "a film taken away while it plays ends";

  // A card without a film never gets ready, so its placeholder stays.
  record.itemSpriteTargetName = "none";
  detail->SetLoginDetialData(record, nullptr, false);
  // Three frames are more than the film above needed, so a late start would show up here.
  game.Step(3);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(placeholder.object().activeSelf());
}

TEST_F(CardDetail, ASmallCardItemOpensThePlainViewOfItsCard) {
  Open();
  // Spawned inactive so that targetDetial can be set before the item wakes with the panel already
  // given.
  engine::SceneObject& item =
      test::Spawn("{name: Item, active: false, MIniLittleItemToShowDetialStyle: {targetName: Storm, isCard: true}}");
  item.Get<MIniLittleItemToShowDetialStyle>()->targetDetial = detail;
  item.SetActive(true);
  test::Notes::Take();
  item.Get<MIniLittleItemToShowDetialStyle>()->ShowCardDetial();
  EXPECT_EQ(detail->cardTargetName, "Storm") << "a panel set in the scene still gets the card";
  EXPECT_THAT(test::Notes::Take(), Contains("plain view"));
}

TEST_F(CardDetail, ASmallItemOfAnUnknownCardIsReported) {
  Open();
  // Nothing is called on the item: the report comes from bringing it to life, because its name
  // matches no card.
  test::Spawn("{name: Item, MIniLittleItemToShowDetialStyle: {targetName: Nope, isCard: true}}", menu);
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("Can not find CardData  Nope")));
}

}  // namespace
}  // namespace Kestrova

/*
 * Checks how the manager counts tags over equipped cards and accessories, folds the battle rows
 * and the talents into one fighting value, and shows it. Tests set the talents' value first, ask
 * for a recount, and compare the counts, the value, the texts and the recorded notes. Passing true
 * shows the value at once, while false counts the text up or down over several frames, so those
 * tests step the game themselves. The last tests reach the manager through the card screen and the
 * role cache.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"
#include "screens/services/Mini_UMain.h"
#include "tests/screens/collection/tagschools/TagSchoolMenu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

using FightingValue = TagSchoolMenu;

TEST_F(FightingValue, FoldsTheSpacesOfCardsSlotsAndTags) {
  Open();
  talents->value = 5;
  // The expected sums below hold only for the battle row of level 1, so a tile at another level
  // stops the test here.
  ASSERT_EQ(cards->exStyle[0]->currentLevel, 1) << "Fire's row is read at the tile's level";
  schools->UpdateAlwFightingValue(true);
  // Space 0: Chill at count 4 gives 3.7; space 1: the head slot at level 0 gives 2.5; space 2: Fire 1.5 + cap 0.5.
  // trunc(3.7) = 3, trunc(2.5 * 3) = 7, trunc(2 * 7) = 14, and the talents add 5.
  EXPECT_THAT(schools->tagSchoolCountList(), ElementsAre(1, 4, 1, 0))
      << "Fire counts tag 0 once; the cap counts tag 1 twice";
  EXPECT_EQ(schools->fightingValue, 19);
  EXPECT_EQ(ValueText(), "19");
  EXPECT_EQ(menu->Find("Schools/Value2")->Get<engine::ui::Text>()->text(), "19");
  EXPECT_THAT(schools->spaceValueList, ElementsAre(3.7f, 2.5f, 2.0f)) << "space 2 was met first, yet is last";

  schools->UpdateAlwFightingValue(true);
  EXPECT_EQ(schools->fightingValue, 19) << "the spaces are emptied, not summed again";
  EXPECT_EQ(ValueText(), "19") << "shown at once, not added twice";
}

TEST_F(FightingValue, WithoutBattleRowsIsTheTalentsValue) {
  // An empty argument gives the menu an empty list of rows. The fold then adds nothing, and the
  // value is the talents' 42 alone.
  Open("");
  talents->value = 42;
  schools->UpdateAlwFightingValue(true);
  EXPECT_EQ(schools->fightingValue, 42);
  EXPECT_THAT(schools->spaceValueList, testing::IsEmpty());
  EXPECT_THAT(schools->tagSchoolCountList(), ElementsAre(1, 4, 1, 0)) << "tags count without rows";
}

TEST_F(FightingValue, OrdersTheTierCellsByCountAndAnnouncesEachRiseOnce) {
  Open();
  test::Notes::Take();
  test::PageRecorder::Take();
  schools->UpdateAlwFightingValue(true);
  // Counts 1, 4, 1, 0: Chill first, then Blaze and Iron in tag order; Gale, at 0, is hidden.
  EXPECT_THAT(TierOrder(), ElementsAre("Chill", "Blaze", "Iron", "(Gale)"));
  // Blaze reaches rank 0, which the cell starts at; Chill reaches rank 1 and Iron rank 0.
  EXPECT_THAT(test::Notes::Take(), ElementsAre("Chilling", "tier rose"));
  // Two announcement places exist but only Chill rose above its starting rank, so the second stays
  // hidden.
  EXPECT_TRUE(menu->Find("Schools/Announce/A0")->activeSelf());
  EXPECT_FALSE(menu->Find("Schools/Announce/A1")->activeSelf());
  EXPECT_THAT(test::PageRecorder::Take(), ElementsAre("action TagSchoolUpdate  1  4  1  0"));

  schools->UpdateAlwFightingValue(true);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("no tier rose")) << "a rise is announced once";
  EXPECT_FALSE(menu->Find("Schools/Announce/A0")->activeSelf());

  // The cap leaves its slot: Chill falls to 2 (rank 0), and rises again when the cap comes back.
  const std::uint32_t cap = roles->GetUSlot("头饰槽");
  // Cap gives two of Chill's four counts: one comes from Fire, one from Frost. Taking it out
  // leaves 2, which still meets the first condition. A rise is judged against the rank before the
  // recount, not the highest one ever reached, so putting the cap back announces Chill again.
  roles->SetAccessory(roles->accessorys()[0].id, roles->GetGroupId(), cap, false);
  Settle();
  EXPECT_THAT(schools->tagSchoolCountList(), ElementsAre(1, 2, 1, 0)) << "the role cache asked for a recount";
  EXPECT_THAT(test::Notes::Take(), ElementsAre("no tier rose", "down"));
  roles->SetAccessory(roles->accessorys()[0].id, roles->GetGroupId(), cap, true);
  Settle();
  EXPECT_THAT(schools->tagSchoolCountList(), ElementsAre(1, 4, 1, 0));
  EXPECT_THAT(test::Notes::Take(), ElementsAre("Chilling", "tier rose", "up"));
}

TEST_F(FightingValue, CountsAChangeUpAndDownAfterAPause) {
  Open("");
  talents->value = 100;
  schools->FirstTagSchoolUpdate();
  ASSERT_EQ(ValueText(), "100");
  test::Notes::Take();

  // The cases run in order and share the menu: the second starts from the 130 that the first
  // leaves. A quarter of 30 is 7.5, so the steps up are 107.5, 115, 122.5 and 130, and halves go
  // to the even number: 108 and 122.
  const struct {
    int talents;
    Texts shown;
    std::string difference, event;
  } cases[] = {
      {130, {"108", "115", "122", "130"}, "30", "up"},  // 22.5 goes to the even 22.
      {100, {"122", "115", "108", "100"}, "-30", "down"},
  };
  for (const auto& c : cases) {
    talents->value = c.talents;
    schools->UpdateAlwFightingValue(false);
    // The event and the difference come with the recount itself, before any frame has been
    // stepped; only the value's text waits.
    EXPECT_THAT(test::Notes::Take(), ElementsAre("no tier rose", c.event)) << "before the pause";
    EXPECT_EQ(menu->Find("Schools/Difference")->Get<engine::ui::Text>()->text(), c.difference);
    Texts shown;
    // A count of 0.25 s after a pause of 0.125 s, in frames of 1/16 s: a quarter of the count each frame.
    for (int frame = 0; frame < 12; ++frame) {
      game.Step(1, 0.0625f);
      // Repeated texts are dropped, so the frames of the pause add one entry, the old value, and
      // the frames after the end add none.
      if (shown.empty() || shown.back() != ValueText()) shown.push_back(ValueText());
    }
    shown.erase(shown.begin());  // The value before the count began.
    EXPECT_THAT(shown, testing::ElementsAreArray(c.shown)) << c.talents;
    EXPECT_EQ(schools->lastFightingValue, c.talents);
  }
  schools->FirstTagSchoolUpdate();
  EXPECT_EQ(ValueText(), "100") << "the first update runs once";
}

TEST_F(FightingValue, ANewRecountTakesOverARunningCount) {
  Open("");
  talents->value = 100;
  schools->UpdateAlwFightingValue(true);
  talents->value = 200;
  schools->UpdateAlwFightingValue(false);
  // Four frames are 0.25 s: the pause takes 0.125 s, and the rest falls inside the count, so the
  // text is between 100 and 200.
  game.Step(4, 0.0625f);
  ASSERT_NE(ValueText(), "100") << "counting";
  ASSERT_NE(ValueText(), "200");
  talents->value = 150;
  schools->UpdateAlwFightingValue(false);
  // Twelve frames are 0.75 s, enough for a pause and a full count. If the earlier count were still
  // running, it would go on writing values towards 200.
  game.Step(12, 0.0625f);
  EXPECT_EQ(ValueText(), "150");
}

TEST_F(FightingValue, LooksTagsUpByIndexAndByName) {
  Open();
  schools->UpdateAlwFightingValue(true);
  EXPECT_EQ(schools->GetTagSchoolNameByIndex(3), "Gale");
  // The four tags have the indexes 0 to 3, so 4 is the first one past the end.
  EXPECT_EQ(schools->GetTagSchoolNameByIndex(4), std::nullopt);
  EXPECT_EQ(schools->GetTagSchoolNameByIndex(-1), std::nullopt);
  EXPECT_EQ(schools->GetTargetNameCurrentCount("Chill"), 4);
  EXPECT_EQ(schools->GetTagSchoolData("Chill").targetIndex, 1);
  EXPECT_THAT(schools->GetTagSchoolData("Chill").numConditionArray, ElementsAre(2, 4, 6));

  EXPECT_EQ(schools->GetTargetNameCurrentCount("Rust"), 0);
  // An unknown name yields an empty result and a logged error. Taking the errors also empties the
  // list, so the next check sees only its own message.
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Can Not Find TargetTagName  Rust"));
  EXPECT_EQ(schools->GetTagSchoolData("Rust").showName, "");
  EXPECT_THAT(test::TakeErrors(), ElementsAre("FindTagSchoolDatabaseFall  Rust"));
}

TEST_F(FightingValue, TheCardScreenAndTheRoleCacheReachIt) {
  Open();
  ICardTagSchools* found = FindNeighbour<ICardTagSchools>();
  ASSERT_EQ(found, schools);
  EXPECT_EQ(found->GetTagSchoolNameByIndex(2), "Iron");
  EXPECT_EQ(found->GetTagSchoolNameByIndex(9), std::nullopt);
  EXPECT_EQ(roles->GetAccessoryEntrySprite("Cannon").size(), 1u);
  EXPECT_NE(roles->GetAccessoryEntrySprite("Cannon")[0], nullptr) << "Iron's icon";

  cards->CheckCardAction();
  // This is the 19 of the first test without the 5 from the talents, whose value is not set here.
  EXPECT_EQ(ValueText(), "14") << "the card screen's opening shows the value at once";
  // Fire carried Blaze and one count of Chill, so Blaze falls to 0 and Chill to 3: one from Frost
  // and two from the cap.
  cards->ManagerDisEquiteCard(cards->exStyle[0].get(), false);
  Settle();
  EXPECT_THAT(schools->tagSchoolCountList(), ElementsAre(0, 3, 1, 0)) << "Fire left its position";
}

TEST_F(FightingValue, TheRoleCacheFindsItNoMoreOnceItHasGone) {
  Open();
  menu->Find("Schools")->Destroy();
  game.Step();
  EXPECT_EQ(FindNeighbour<ICardTagSchools>(), nullptr);
  // The list keeps one place for the cannon's one tag even when the tag's name cannot be found;
  // the place just holds null.
  EXPECT_EQ(roles->GetAccessoryEntrySprite("Cannon").at(0), nullptr) << "no tag name, so no icon";
}

}  // namespace
}  // namespace Kestrova

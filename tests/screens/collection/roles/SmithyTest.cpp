/*
 * Drives a smithy panel built from inline content by invoking its buttons' events, then reads back
 * its cells, notes and pages. The fixture grants the pieces, loads the menu, spawns the panel
 * hidden and activates it, so a test begins in Stage1 with the list filled. Choosing a cap leads
 * to Stage2, where two others feed it; a merge or a click on the chosen cell leads back. Merges
 * are answered during menu.Settle(). Notes pile up until they are taken, so tests drop the old
 * ones first.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/collection/roles/Mini_URoleSmithy.h"
#include "screens/collection/roles/Mini_URole_TipUpGrade.h"
#include "tests/screens/collection/roles/RoleMenu.h"
#include "tests/support/Notes.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

constexpr char kCell[] = R"(
Button: {}
Mini_URoleItemStyle: {btn_self: this, txt_name: Name, CanShowMask: Mask.SetActive(true), CanNotShowMask: Mask.SetActive(false)}
children: [{name: Name, Text: {}}, {name: Mask, active: false}]
)";

// The three OnStageShowDetail entries note the steps in order: nothing chosen, feeding, feed full.
// Template and Cell lie beside their lists and not inside them, so child 0 of List is a real cell.
constexpr char kSmithy[] = R"(
name: Smithy
active: false
Notes: {}
Mini_URoleSmithy:
  style: Template
  ts_group: List
  go_upStageSlot: Feed
  ts_upstageGroup: Feed/Slots
  upStageStyle: Chosen
  nextUpStageStyle: Next
  btn_upStage: Merge
  btn_upStageFull: MergeAll
  tip_upgrade: Result
  tip_upstageFull: Rewards
  OnStageShowDetail: [this.Note(nothing chosen), this.Note(feeding), this.Note(feed full)]
  OnMaxStage: this.Note(top stage)
  OnExit: this.Note(exit)
children:
  - {name: Template, active: false, template: test/cell}
  - {name: List}
  - {name: Feed, children: [{name: Slots}]}
  - {name: Chosen, template: test/cell}
  - {name: Next, template: test/cell}
  - {name: Merge, Button: {}}
  - {name: MergeAll, Button: {}}
  - {name: Result, active: false, Mini_URole_TipUpGrade: {txt_name: Name, go_rarity: [R0, R1]}, children: [{name: Name, Text: {}}, {name: R0}, {name: R1}]}
  - name: Rewards
    active: false
    Mini_URole_TipReward: {style: Cell, ts_group: List}
    children: [{name: Cell, active: false, template: test/cell}, {name: List}]
)";

class Smithy : public testing::Test {
 protected:
  /// The player owns the equipped cap and `moreCaps` caps besides.
  explicit Smithy(int moreCaps = 2) {
    menu.device.types().Add<test::Notes>();
    test::AddAsset("test/cell", kCell);
    // The order of the grants fixes the cell indexes the tests click. With the default of 2, the
    // caps granted here are cells 2 and 3 and the stick is cell 4, behind the equipped cap and
    // cannon.
    for (int i = 0; i < moreCaps; ++i) menu.Grant(UserRewardType::Accessory, 0, "Cap");
    menu.Grant(UserRewardType::Accessory, 0, "Stick");
    menu.Load();
    panel = &test::Spawn(kSmithy);
    smithy = panel->Get<Mini_URoleSmithy>();
    menu.pages.clear();
    panel->SetActive(true);
  }

  /// The shown cells under a parent, "*" marking a masked one.
  std::vector<std::string> Cells(const std::string& parent) const {
    std::vector<std::string> names;
    for (const engine::SceneObject& cell : panel->Find(parent)->children()) {
      if (!cell.activeSelf()) continue;
      // An empty feed slot is an active cell without a name, so it is listed as "" and not
      // skipped.
      const std::string name = cell.Find("Name")->Get<engine::ui::Text>()->text();
      names.push_back(cell.Find("Mask")->activeSelf() ? name + "*" : name);
    }
    return names;
  }
  void Click(const std::string& path) { panel->Find(path)->Get<engine::ui::Button>()->onClick.Invoke(); }
  // The index counts inactive children too, unlike Cells(), so the two agree only while no hidden
  // cell comes earlier.
  void ClickCell(const std::string& parent, int index) {
    panel->Find(parent)->child(index).Get<engine::ui::Button>()->onClick.Invoke();
  }
  // Reads the object's own flag and not its parents', so Result/R1 can count as shown inside a
  // hidden Result. Tests check the parent as well.
  bool IsShown(const std::string& path) const { return panel->Find(path)->activeSelf(); }

  RoleMenu menu;
  // This and smithy point into the spawned panel and must not be used after panel->Destroy().
  engine::SceneObject* panel = nullptr;
  Mini_URoleSmithy* smithy = nullptr;
};

using State = Mini_URoleSmithy::State;

TEST_F(Smithy, ListsTheMergeableAndThenTheEquippedFirst) {
  EXPECT_EQ(smithy->state(), State::Stage1);
  // Cache order: the equipped cap and cannon, two more caps, the stick. Only the caps can merge.
  EXPECT_THAT(Cells("List"), ElementsAre("Cap", "Cannon", "Cap", "Cap", "Stick"));
  EXPECT_FALSE(IsShown("Feed"));
  EXPECT_FALSE(IsShown("Merge"));
  EXPECT_THAT(menu.pages, ElementsAre("begin Smithy"));
  EXPECT_THAT(test::Notes::Take(), ElementsAre("nothing chosen"));

  panel->SetActive(false);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("exit"));
  EXPECT_THAT(menu.pages, ElementsAre("begin Smithy", "end Smithy"));
}

TEST_F(Smithy, AnAccessoryWithoutAFurtherStageStaysInTheList) {
  test::Notes::Take();
  // Cell 4 is the stick. The "feeding" note is raised although the panel stays in Stage1, so that
  // note alone does not prove a change of state.
  ClickCell("List", 4);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("top stage", "feeding"));
  EXPECT_EQ(smithy->state(), State::Stage1);
  EXPECT_FALSE(IsShown("Feed"));
}

TEST_F(Smithy, FillsTheFeedAndShowsTheMergeButtonOnlyWhileItIsFull) {
  ClickCell("List", 2);
  EXPECT_EQ(smithy->state(), State::Stage2);
  // The equipped come first, then the chosen (masked), those of its stage name, and the rest (masked). The cannon's
  // stage has the caps' name.
  EXPECT_THAT(Cells("List"), ElementsAre("Cap", "Cannon", "Cap*", "Cap", "Stick*"));
  EXPECT_THAT(Cells("Feed/Slots"), ElementsAre("", "")) << "two empty feed slots";
  EXPECT_TRUE(IsShown("Feed"));
  test::Notes::Take();

  ClickCell("List", 0);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("feeding"));
  EXPECT_FALSE(IsShown("Merge"));
  // Neither the cap fed already, nor the chosen one, nor a masked piece of another stage feeds it.
  for (const int masked : {0, 2, 4}) ClickCell("List", masked);
  EXPECT_THAT(test::Notes::Take(), testing::IsEmpty());
  EXPECT_THAT(Cells("Feed/Slots"), ElementsAre("Cap", ""));
  ClickCell("List", 3);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("feed full"));
  EXPECT_TRUE(IsShown("Merge"));
  EXPECT_THAT(Cells("List"), ElementsAre("Cap*", "Cannon", "Cap*", "Cap*", "Stick*"));

  ClickCell("Feed/Slots", 0);
  EXPECT_THAT(test::Notes::Take(), ElementsAre("feeding"));
  EXPECT_FALSE(IsShown("Merge"));
  // The slot is emptied in place: the second cap stays in slot 1 and does not move up.
  // accessoryIdArray() leaves the gap out and returns one id.
  EXPECT_THAT(Cells("Feed/Slots"), ElementsAre("", "Cap"));
  EXPECT_THAT(Cells("List"), ElementsAre("Cap", "Cannon", "Cap*", "Cap*", "Stick*"));
  EXPECT_THAT(smithy->accessoryIdArray(), ElementsAre(menu.AccessoryId("Cap", 1)));

  ClickCell("Feed/Slots", 0);
  EXPECT_THAT(smithy->accessoryIdArray(), ElementsAre(menu.AccessoryId("Cap", 1))) << "an empty slot does nothing";
}

// The next stage's preview opens the role screen's tip; the role screen's tests follow it there.
TEST_F(Smithy, TheChosenAccessoryLeadsBackToTheList) {
  ClickCell("List", 2);
  EXPECT_EQ(panel->Find("Chosen/Name")->Get<engine::ui::Text>()->text(), "Cap");
  Click("Next");
  EXPECT_EQ(smithy->state(), State::Stage2) << "without a role screen the preview does nothing";
  Click("Chosen");
  EXPECT_EQ(smithy->state(), State::Stage1);
  EXPECT_THAT(Cells("List"), ElementsAre("Cap", "Cannon", "Cap", "Cap", "Stick"));
}

TEST_F(Smithy, AMergeReturnsToTheListAndShowsTheResult) {
  // AccessoryId() counts the granted caps first, so index 0 is the cap in cell 2 and not the
  // equipped one in cell 0. The merged cap keeps this id while its stage goes from 0 to 1.
  const std::uint32_t chosen = menu.AccessoryId("Cap", 0);
  ClickCell("List", 2);
  ClickCell("List", 0);
  ClickCell("List", 3);
  Click("Merge");
  menu.Settle();
  EXPECT_EQ(smithy->state(), State::Stage1);
  EXPECT_THAT(Cells("List"), ElementsAre("Cannon", "Cap", "Stick")) << "two caps went into the third";
  EXPECT_EQ(menu.roles().GetAccessoryData(chosen).stage, 1);
  EXPECT_TRUE(IsShown("Result"));
  EXPECT_EQ(panel->Find("Result/Name")->Get<engine::ui::Text>()->text(), "Cap");
  EXPECT_TRUE(IsShown("Result/R1")) << "the merged cap's stage";
}

TEST_F(Smithy, ARefusedMergeReturnsToTheListAndShowsNoResult) {
  const std::uint32_t chosen = menu.AccessoryId("Cap", 0);
  ClickCell("List", 2);
  ClickCell("List", 0);
  ClickCell("List", 3);
  // Meanwhile the two feeding caps go into another merge, so the service refuses this one.
  menu.roles().UpStage(menu.AccessoryId("Cap", 2), {menu.AccessoryId("Cap", 0), menu.AccessoryId("Cap", 1)});
  menu.Settle();
  Click("Merge");
  menu.Settle();
  EXPECT_EQ(smithy->state(), State::Stage1);
  EXPECT_EQ(menu.roles().GetAccessoryData(chosen).stage, 0);
  EXPECT_FALSE(menu.isLoading());
  EXPECT_FALSE(IsShown("Result")) << "nothing was refined";
}

class SmithyWithFiveCaps : public Smithy {
 protected:
  SmithyWithFiveCaps() : Smithy(4) {}
};

TEST_F(SmithyWithFiveCaps, TheResultShowsTheMergedAccessoryAndNotAnotherOfItsName) {
  // The second unequipped cap merges with the third and fourth; the first stays behind it in the cache.
  ClickCell("List", 3);
  // Choosing re-sorts the list: the chosen cap moves from cell 3 to 2 and the first granted one
  // from 2 to 3. Cells 4 and 5 are therefore the third and fourth.
  ASSERT_THAT(Cells("List"), ElementsAre("Cap", "Cannon", "Cap*", "Cap", "Cap", "Cap", "Stick*"));
  ClickCell("List", 4);
  ClickCell("List", 5);
  Click("Merge");
  menu.Settle();
  // This makes the next checks mean something: a tip filled by name would find a cap at stage 0
  // and show R0.
  ASSERT_EQ(menu.roles().GetURoleAccessoryData("Cap").accessory.stage, 0) << "the first cap of the cache is another";
  ASSERT_TRUE(IsShown("Result"));
  EXPECT_TRUE(IsShown("Result/R1")) << "the merged cap's stage";
  EXPECT_FALSE(IsShown("Result/R0"));
}

TEST_F(Smithy, AMergeAnsweredAfterThePanelIsGoneStillReachesTheCache) {
  const std::uint32_t chosen = menu.AccessoryId("Cap", 0);
  ClickCell("List", 2);
  ClickCell("List", 0);
  ClickCell("List", 3);
  Click("Merge");
  // The request is still unanswered here, so the answer has to reach the cache without the panel
  // that sent it.
  panel->Destroy();
  menu.Settle();
  EXPECT_EQ(menu.roles().GetAccessoryData(chosen).stage, 1);
}

TEST_F(Smithy, MergeAllShowsItsTipAtOnceAndListsAgainWhenItIsLeft) {
  Click("MergeAll");
  EXPECT_TRUE(IsShown("Rewards"));
  // The reward is known before the service answers: three caps make one merge, so one cell.
  EXPECT_THAT(Cells("Rewards/List"), ElementsAre("Cap"));
  menu.Settle();
  EXPECT_THAT(Cells("List"), ElementsAre("Cap", "Cannon", "Cap", "Cap", "Stick")) << "until the tip is left";
  // Hiding the tip is what makes the panel list again: five pieces less the two used up leaves
  // three.
  panel->Find("Rewards")->SetActive(false);
  EXPECT_THAT(Cells("List"), ElementsAre("Cannon", "Cap", "Stick")) << "one cap of the next stage";
}

}  // namespace
}  // namespace Kestrova

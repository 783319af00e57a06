#include "engine/scene/SceneObject.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The smithy, with spare hoods granted straight to the player's data: play gives them only after long runs.
struct SmithyScenario : testing::Test, test::Scenario {
  /// The player's accessories of that name, as her data holds them.
  std::vector<UserAccessory> Owned(std::string_view name) {
    std::vector<UserAccessory> owned;
    for (const UserAccessory& accessory : Ask<IUserData::Roles>(&IUserData::QueryRoles).accessories)
      if (accessory.name == name) owned.push_back(accessory);
    return owned;
  }

  /// Whether a child of that name is shown.
  static bool IsShown(std::string_view name, engine::SceneObject& parent) {
    engine::SceneObject* child = parent.Find(name);
    return child && child->activeInHierarchy();
  }
};

TEST_F(SmithyScenario, ThreeHoodsAreRefinedIntoAFineOneThatSheKeepsWearing) {
  EnterLobby();
  ASSERT_EQ(Owned("Ranger Hood").size(), 1u);
  EXPECT_THAT(Owned("Ranger Hood").front().groups, testing::Not(testing::IsEmpty())) << "she wears it";
  // Two more hoods, as a run's goal could give them; the page shows them when it opens next, marked new.
  for (int i = 0; i < 2; ++i)
    UserDataMain::instance()->rules().rewards.ApplyOneReward({"Ranger Hood", UserRewardType::Accessory, 0});
  Open("LevelsTab");
  Open("HeroTab");
  StepSeconds(0.5f);
  EXPECT_EQ(Cells("Bag/Grid/Content").size(), 2u);
  EXPECT_TRUE(Find("Bag/Grid/Content/Cell/New"));
  Relaunch();
  EnterLobby();
  Open("HeroTab");
  EXPECT_EQ(Cells("Bag/Grid/Content").size(), 2u);
  EXPECT_TRUE(Find("Bag/Sort/ByLevel"));
  Open("Bag/Sort");
  EXPECT_TRUE(Find("Bag/Sort/ByKind"));
  EXPECT_EQ(Cells("Bag/Grid/Content").size(), 2u);
  EXPECT_TRUE(Find("Bag/Smithy/Red"));
  const std::string health = TextAt("Showcase/Stats/Health/Label");

  Open("Bag/Smithy");
  std::vector<engine::SceneObject*> list = Cells("SmithyPanel/Window/Body/List/Content");
  ASSERT_EQ(list.size(), 4u) << "every piece she owns";
  EXPECT_TRUE(Find("Trough/Pick"));
  finger().Tap(*list.front());
  StepSeconds(0.3f);
  EXPECT_EQ(TextAt("Forge/Chosen/Texts/Name"), "Ranger Hood") << "the worn hood comes first";
  EXPECT_EQ(Cells("Feed/Slots").size(), 2u);
  // The worn pieces come first, the chosen hood and the charm, which cannot feed it; then the spare hoods.
  list = Cells("SmithyPanel/Window/Body/List/Content");
  ASSERT_EQ(list.size(), 4u);
  EXPECT_TRUE(IsShown("Mask", *list[0]) && IsShown("Mask", *list[1]));
  for (engine::SceneObject* masked : {list[0], list[1]}) {
    finger().Tap(*masked);
    StepSeconds(0.3f);
  }
  EXPECT_FALSE(Find("Feed/Slots/Cell/Texts")) << "nothing masked feeds it, the chosen hood least of all";
  for (engine::SceneObject* spare : {list[2], list[3]}) {
    finger().Tap(*spare);
    StepSeconds(0.3f);
  }
  EXPECT_TRUE(Find("Hints/Ready"));
  EXPECT_TRUE(Find("Feed/Slots/Cell/Texts"));
  OpenAndSettle("Actions/Refine");
  EXPECT_EQ(TextAt("GearResult/Window/Body/Name"), "Ranger Hood");
  EXPECT_TRUE(Find("GearResult/Window/Body/Picture/Fine"));
  const std::vector<UserAccessory> hoods = Owned("Ranger Hood");
  ASSERT_EQ(hoods.size(), 1u);
  EXPECT_EQ(hoods.front().stage, 1);
  EXPECT_THAT(hoods.front().groups, testing::Not(testing::IsEmpty())) << "still worn";
  Open("GearResult/Window/Body/OK");
  Open("SmithyPanel/Window/Close");
  EXPECT_TRUE(Find("Showcase/Left/Head/Frames/Fine"));
  EXPECT_NE(TextAt("Showcase/Stats/Health/Label"), health) << "a fine hood adds to her health";
  EXPECT_TRUE(Find("Bag/AllWorn"));
  EXPECT_FALSE(Find("Bag/Smithy/Red"));
}

}  // namespace
}  // namespace Kestrova

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"
#include "screens/collection/roles/RolePeers.h"
#include "tests/screens/collection/tagschools/TagSchoolMenu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

using FightingValue = TagSchoolMenu;

TEST_F(FightingValue, FoldsTheSpacesOfCardsSlotsAndTags) {
  Open();
  talents->value = 5;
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

}  // namespace
}  // namespace Kestrova

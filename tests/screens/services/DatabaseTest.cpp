/*
 * Checks what the lookups of Mini_Database return, using tables written as inline scene text. The
 * fixture starts an engine, adds one video asset, loads the scene and keeps the component, which
 * the tests then query by name. Several names occur twice, so the expected answers show which row
 * wins. The last test appends rows straight to a table to show when its index is made.
 */
#include "screens/services/Mini_Database.h"
#include "screens/services/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Database : public testing::Test {
 protected:
  Database() {
    test::AddAsset("films", "{type: VideoClip, assets: {sword: {frameRate: 12}}}");
    root = &test::EnterScene(R"(
- name: Menu
  Mini_Database:
    _roleItmes:
      - {name: Sword, stage: Blue, title: Blue sword, entryIndexs: [2]}
      - {name: Sword, stage: Gold, title: Gold sword, item: [{item: [{titleName: Edge, detail: Sharp}]}]}
    _roleSkills:
      - {groupName: Fire, skillName: Flame}
      - {groupName: Ice, skillName: Frost}
      - {groupName: Fire, skillName: Blaze}
    _role: [{name: Knight}, {name: Archer}]
    _itemVideo: [{name: Sword, video: films/sword}, {name: Bow}, {name: Sword}]
    _gameObjectItem: [{name: Gold, gameObject: First}, {name: Gold, gameObject: Second}]
    _itemDetails: [{name: Gold, detail: Shiny}, {name: Gold, detail: Dull}]
  children: [{name: First}, {name: Second}]
)");
    tables = root->Get<Mini_Database>();
  }

  // An initialized member, so the engine is running before the constructor body adds assets and
  // enters the scene.
  test::TestEngine engine{RegisterScreensServices};
  engine::SceneObject* root = nullptr;
  Mini_Database* tables = nullptr;
};

TEST_F(Database, RowLookupsTakeTheFirstRowAndIndexedOnesTheLast) {
  EXPECT_EQ(tables->GetRoleItem("Sword").title, "Blue sword");
  EXPECT_EQ(tables->GetRoleItem("Sword", "Gold").item.at(0).item.at(0).detail, "Sharp");
  EXPECT_EQ(tables->GetRole("Archer").name, "Archer");
  EXPECT_EQ(tables->GetItemDetail("Gold"), "Shiny");
  EXPECT_EQ(tables->GetGameObject("Gold"), root->Find("Second"));
  // The third row is also named Sword but has no video, so a frame rate of 12 can only come from
  // the first row.
  EXPECT_EQ(tables->GetItemVideo("Sword").clip->frameRate, 12);
}

TEST_F(Database, AMissAnswersAnEmptyRecordOrNothing) {
  const Mini_Database::RoleItem none = tables->GetRoleItem("Axe");
  EXPECT_TRUE(none.name.empty() && none.title.empty() && none.stage.empty() && none.item.empty() &&
              none.entryIndexs.empty());
  EXPECT_TRUE(tables->GetRoleItem("Sword", "Red").name.empty());
  EXPECT_TRUE(tables->GetRole("Mage").name.empty());
  EXPECT_EQ(tables->GetItemDetail("Silver"), std::nullopt);
  EXPECT_EQ(tables->GetGameObject("Silver"), nullptr);
  // Bow is a row without a video, Axe is no row at all and the last name is empty. The three
  // answers are alike, so a caller cannot tell these cases apart.
  for (const char* name : {"Bow", "Axe", ""}) {
    const Mini_Database::VideoResult video = tables->GetItemVideo(name);
    EXPECT_TRUE(!video.clip && video.url.empty()) << name;
  }
}

TEST_F(Database, SkillsAreGroupedInTheirFirstOrder) {
  const auto groups = tables->GetSkillDetail();
  EXPECT_THAT(groups, ElementsAre(Pair("Fire", ElementsAre("Flame", "Blaze")), Pair("Ice", ElementsAre("Frost"))));
}

TEST_F(Database, AnIndexIsBuiltAtTheFirstRealLookupAndNeverAgain) {
  const auto picture = std::make_shared<engine::Sprite>();
  EXPECT_EQ(tables->GetItemSprite(""), nullptr);
  tables->_itemSprite.push_back({.name = "Coin", .sprite = picture});
  EXPECT_EQ(tables->GetItemSprite("Coin"), picture) << "an empty name builds no index";

  // The Coin lookup has already built the index, so a row added now stays unfound. Rows must be in
  // the table before the first lookup with a non-empty name.
  tables->_itemSprite.push_back({.name = "Gem", .sprite = picture});
  EXPECT_EQ(tables->GetItemSprite("Gem"), nullptr);
  EXPECT_EQ(tables->GetRewardItemSprite("Coin"), nullptr) << "each table has its own index";
}

}  // namespace
}  // namespace Kestrova

/*
 * Checks the panel that opens from a tag's tier cell, and the accessory tip that shows tier cells
 * for one accessory's tags. The shared menu is opened and the tags are recounted first, because
 * both views show the counts from that recount. Tests then tap a cell or hand over the data
 * directly, and read back active children, texts, notes and page events.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/collection/roles/Mini_URole_TipDetail.h"
#include "screens/collection/tagschools/MiniTagSchoolStyle.h"
#include "tests/screens/collection/tagschools/TagSchoolMenu.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TagDetail : public TagSchoolMenu {
 protected:
  // The recount leaves Blaze at 1, Chill at 4, Iron at 1 and Gale at 0. It also records notes and
  // a page action, so both recorders are emptied last; otherwise the exact lists expected after a
  // tap would start with those leftovers.
  void SetUp() override {
    Open();
    schools->UpdateAlwFightingValue(true);
    test::Notes::Take();
    test::PageRecorder::Take();
  }

  void Tap(const std::string& tag) { menu->Find("Schools/Tiers/" + tag)->Get<MiniTagSchoolStyle>()->ShowDetial(); }
  /// The shown entries under a folder of the panel.
  Texts Shown(const std::string& folder) const {
    // The panel has a fixed set of entries and hides those it does not need. Chill has three
    // tiers, so T3 stays out of the list.
    Texts names;
    for (const engine::SceneObject& entry : menu->Find("Detail/" + folder)->children()) {
      if (entry.activeSelf()) names.push_back(entry.name());
    }
    return names;
  }
  std::string Text(const std::string& path) const { return menu->Find(path)->Get<engine::ui::Text>()->text(); }
  bool HasSprite(const std::string& path) const {
    return menu->Find(path)->Get<engine::ui::Image>()->sprite() != nullptr;
  }
};

TEST_F(TagDetail, ShowsEveryTierAndMarksThoseReached) {
  Tap("Chill");
  EXPECT_EQ(Text("Detail/Title"), "Chilling");
  EXPECT_TRUE(HasSprite("Detail/Icon"));
  // Chill needs 2, 4 and 6 carriers and has 4.
  EXPECT_THAT(Shown("Tiers"), ElementsAre("T0", "T1", "T2"));
  EXPECT_EQ(Text("Detail/Tiers/T2/Text"), "frozen");
  // At a count of 4 the conditions 2 and 4 are met and 6 is not, so T2 is shown with its text yet
  // sends no note.
  EXPECT_THAT(test::Notes::Take(), ElementsAre("detail", "T0 reached", "T1 reached"));
  EXPECT_THAT(test::PageRecorder::Take(), ElementsAre("begin TagSchoolDetialChill"));
  menu->Find("Detail")->Get<MiniTagSchoolDetial>()->CloseTagDetialIAnalytics();
  EXPECT_THAT(test::PageRecorder::Take(), ElementsAre("end TagSchoolDetialChill"));
}

TEST_F(TagDetail, ListsTheEquippedCarriersWhenTheCellAsks) {
  // Among the menu's tier cells only Chill's sets activeTagSchoolObjCreate, which is why this tap
  // lists carriers.
  Tap("Chill");
  EXPECT_THAT(Shown("CardEntries"), ElementsAre("C0", "C1")) << "Fire and Frost";
  engine::SceneObject& fire = *menu->Find("Detail/CardEntries/C0");
  EXPECT_TRUE(fire.Get<engine::ui::Image>()->sprite()) << "the card's picture";
  EXPECT_FALSE(fire.Find("F0")->activeSelf());
  EXPECT_TRUE(fire.Find("F1")->activeSelf()) << "Fire's frame";
  EXPECT_TRUE(fire.Find("K2")->activeSelf()) << "Fire lists three tags";
  EXPECT_FALSE(menu->Find("Detail/CardEntries/C1/K1")->activeSelf()) << "Frost lists one";
  EXPECT_THAT(Shown("AccessoryEntries"), ElementsAre("A0", "A1")) << "the cap lists the tag twice";
  EXPECT_FALSE(menu->Find("Detail/RoleEntry")->activeSelf()) << "the knight does not carry it";

  // The same panel is filled again, so the entries left from Chill must be hidden, and T2 with
  // them, as Blaze has two conditions.
  Tap("Blaze");
  EXPECT_THAT(Shown("CardEntries"), IsEmpty()) << "Blaze's cell does not list carriers";
  EXPECT_THAT(Shown("AccessoryEntries"), IsEmpty());
  EXPECT_THAT(Shown("Tiers"), ElementsAre("T0", "T1"));
}

TEST_F(TagDetail, ListsACardOnceAndTheRoleThatCarriesTheTag) {
  auto& panel = *menu->Find("Detail")->Get<MiniTagSchoolDetial>();
  // The last argument asks for the carriers, which a tap on Blaze's cell would not do.
  panel.SetDetialData(schools->GetTagSchoolData("Blaze"), 1, true);
  EXPECT_THAT(Shown("CardEntries"), ElementsAre("C0")) << "Fire lists Blaze twice";
  EXPECT_FALSE(menu->Find("Detail/RoleEntry")->activeSelf());

  // Blaze's sprite is remembered to show that a tag without a key leaves the icon as it was
  // instead of clearing it.
  const auto icon = menu->Find("Detail/Icon")->Get<engine::ui::Image>()->sprite();
  panel.SetDetialData(schools->GetTagSchoolData("Gale"), 0, true);
  EXPECT_TRUE(menu->Find("Detail/RoleEntry")->activeSelf()) << "the knight carries Gale";
  EXPECT_TRUE(menu->Find("Detail/RoleEntry/F0")->activeSelf());
  EXPECT_THAT(Shown("CardEntries"), IsEmpty());
  EXPECT_EQ(menu->Find("Detail/Icon")->Get<engine::ui::Image>()->sprite(), icon) << "Gale has no key";
}

TEST_F(TagDetail, ShowsTheStillUntilTheFilmIsReady) {
  Tap("Blaze");
  EXPECT_TRUE(menu->Find("Detail/Still")->activeSelf());
  EXPECT_TRUE(HasSprite("Detail/Still")) << "Blaze's still, looked up by name";
}

}  // namespace
}  // namespace Kestrova

namespace Kestrova {
namespace {

using AccessoryTip = TagSchoolMenu;

TEST_F(AccessoryTip, ShowsTheTiersOfItsTagsAtTheirCounts) {
  Open();
  schools->UpdateAlwFightingValue(true);
  engine::SceneObject& tip = test::Spawn(R"(
active: false
Mini_URole_TipDetail: {entryIcon: [A, B, C]}
children:
  - {name: A, template: test/tier}
  - {name: B, template: test/tier}
  - {name: C, template: test/tier}
)");
  // Cap lists tag 1 twice, so Chill appears twice, each time with the full count of 4. Two names
  // for three cells leave C hidden.
  const Mini_URole_TipDetail::Data data = Mini_URole_TipDetail::OnlyData(roles->GetURoleAccessoryData("Cap"));
  tip.Get<Mini_URole_TipDetail>()->Show(data);
  EXPECT_THAT(data.entry.first, ElementsAre("Chill", "Chill"));
  EXPECT_THAT(data.entry.second, ElementsAre(4, 4));
  EXPECT_EQ(tip.Find("A")->Get<MiniTagSchoolStyle>()->targetTagName, "Chill");
  EXPECT_TRUE(tip.Find("A/R2")->activeSelf()) << "Chill's second rank, at 4";
  EXPECT_TRUE(tip.Find("B")->activeSelf());
  EXPECT_FALSE(tip.Find("C")->activeSelf());
}

}  // namespace
}  // namespace Kestrova

/*
 * Checks item cells that explain themselves in a popup owned by the shop. A tap on a cell's Info
 * button runs ShowIntroduction, which raises the cell's own event, finds the shop through the
 * registry and opens the popup with the text stored in the database. The fixture writes the events
 * of the sword cell and the popup into one list, so the tests can check their order across both
 * objects. The shop is absent until a test calls OpenShop, which makes the case without it
 * testable too.
 */
#include "engine/core/Type.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/economy/Register.h"
#include "screens/economy/purchase/MiniStoreItemStyle.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/ui/Finger.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

/// Stands in for the shop, which owns the text popup.
class PopupShop final : public engine::Behaviour, public IStoreActionPopup {
 public:
  MIniStorePopupControl* actionPopup() override { return popup; }
  MIniStorePopupControl* popup = nullptr;
};

class ItemCell : public testing::Test {
 protected:
  ItemCell() {
    // Set before the scene is entered, so that the canvas is laid out for this size from the
    // start.
    engine::Get<engine::Screen>().set_size({400, 400});
    // Shield has no entry in _itemDetails, which gives the tests an item whose text cannot be
    // found. Its cell has no button either, so it is opened by a direct call.
    menu = &test::EnterScene(R"(
- name: Menu
  template: ui/canvas
  CanvasScaler: $none
  Mini_UMain: {mini_database: Tables}
  children:
    - {name: Tables, Mini_Database: {_itemDetails: [{name: Sword, detail: Cuts through armour}]}}
    - {name: Shop}
    - {name: Popup, MIniStorePopupControl: {}}
    - name: SwordCell
      rect: {anchor: TopLeft, size: [100, 100]}
      MiniStoreItemShowIntroductStyle: {introductTagetName: Sword, countText: Count, stageIndexObj: [A, B, C]}
      children:
        - {name: Count, Text: {}}
        - {name: A}
        - {name: B}
        - {name: C}
        - {name: Info, template: ui/button, $onClick: SwordCell.ShowIntroduction}
    - {name: ShieldCell, MiniStoreItemShowIntroductStyle: {introductTagetName: Shield}}
- {name: Eye, Camera: {isMain: true}, position: [0, 0, -10]}
)");
    registry = menu->Get<Mini_UMain>();
    popup = menu->Find("Popup")->Get<MIniStorePopupControl>();
    popup->onPointerEnter.Add([this](glm::vec2) { heard.push_back("enter"); });
    popup->onPointerExit.Add([this] { heard.push_back("exit"); });
    popup->stringEvent.Add([this](std::string text) { heard.push_back("text " + text); });
    sword = menu->Find("SwordCell")->Get<MiniStoreItemShowIntroductStyle>();
    sword->introductionEvent.Add([this] { heard.push_back("introduction"); });
    engine.Step();
  }

  /// Puts the shop into the registry, with its popup.
  void OpenShop() {
    // Added from code because the fixture registers no content name for this type.
    auto& shop = menu->Find("Shop")->Add<PopupShop>();
    shop.popup = popup;
    // Without this entry a cell has no way to the popup, even though the popup is in the scene.
    registry->ioc["MiniStoreLoginManager"] = engine::Handle<engine::Behaviour>(&shop);
  }

  test::TestEngine engine{RegisterScreensEconomy, packer::RegisterImporters};
  // Declared after the engine, since members are built in order and the finger is built from the
  // engine.
  test::Finger finger{engine};
  engine::SceneObject* menu = nullptr;
  Mini_UMain* registry = nullptr;
  MIniStorePopupControl* popup = nullptr;
  MiniStoreItemShowIntroductStyle* sword = nullptr;
  std::vector<std::string> heard;
};

TEST_F(ItemCell, ShowsItsCountAndLightsOnlyTheMarkerOfItsStage) {
  sword->SetData(12);
  EXPECT_EQ(menu->Find("SwordCell/Count")->Get<engine::ui::Text>()->text(), "12");
  sword->SetCountTextActive(false);
  EXPECT_FALSE(menu->Find("SwordCell/Count")->activeSelf());

  const struct {
    int stage;
    std::vector<bool> lit;
  } cases[] = {
      {1, {false, true, false}}, {0, {true, false, false}}, {-1, {false, false, false}}, {3, {false, false, false}}};
  // The order matters: going from stage 1 to 0 shows that B goes dark when A lights up. Stages -1
  // and 3 lie outside the three markers and must leave them all dark.
  for (const auto& c : cases) {
    sword->SetStage(c.stage);
    std::vector<bool> lit;
    for (const char* marker : {"SwordCell/A", "SwordCell/B", "SwordCell/C"})
      lit.push_back(menu->Find(marker)->activeSelf());
    EXPECT_EQ(lit, c.lit) << "stage " << c.stage;
  }
}

TEST_F(ItemCell, ATapOpensTheShopsPopupWithTheTextFoundOnce) {
  OpenShop();
  finger.Tap(*menu->Find("SwordCell/Info"));
  EXPECT_THAT(heard, ElementsAre("introduction", "enter", "text Cuts through armour"));
  EXPECT_TRUE(popup->isPointerOpen_);

  // Changes the source after the first tap. A cell that searched again would now report "Changed".
  registry->Get<Mini_Database>()->_itemDetails.at(0).detail = "Changed";
  heard.clear();
  finger.Tap(*menu->Find("SwordCell/Info"));
  EXPECT_THAT(heard, ElementsAre("introduction", "enter", "text Cuts through armour")) << "not looked up again";
}

TEST_F(ItemCell, AnItemWithoutATextLogsAndStillOpensThePopup) {
  OpenShop();
  menu->Find("ShieldCell")->Get<MiniStoreItemShowIntroductStyle>()->ShowIntroduction();
  EXPECT_THAT(test::TakeErrors(),
              ElementsAre(testing::HasSubstr("Can not Find detialExpland Shield    prefabName is ShieldCell")));
  // No "introduction" is heard, because the fixture listens to that event on the sword cell alone.
  // The missing text arrives as an empty string.
  EXPECT_THAT(heard, ElementsAre("enter", "text "));
}

TEST_F(ItemCell, WithoutTheShopOnlyTheCellReacts) {
  sword->ShowIntroduction();
  EXPECT_THAT(heard, ElementsAre("introduction"));
}

TEST_F(ItemCell, ThePopupRisesFromTheCellWhereTheScreenShowsIt) {
  // An optional keeps "nothing reported" apart from a report of the point (0, 0), and the ASSERT
  // below stops the test before an empty one is read.
  std::optional<glm::vec2> reported;
  popup->onPointerEnter.Add([&](glm::vec2 point) { reported = point; });
  engine::SceneObject& cell = *menu->Find("SwordCell");
  popup->OpenExpland(cell, "Cuts");
  // The menu is an overlay, which lays the cell out in screen pixels; the main camera would project it elsewhere.
  ASSERT_TRUE(reported);
  EXPECT_EQ(*reported, glm::vec2(cell.transform().position()));
  // Shows that the two ways of finding the point differ in this scene; if they agreed, the check
  // above would pass for either.
  EXPECT_NE(*reported, glm::vec2(engine::Camera::Main()->WorldToScreen(cell.transform().position())));
}

TEST_F(ItemCell, ThePopupReportsClosingOnlyWhenOpen) {
  // Closing a popup that was never opened must stay silent, and so must the second of the two
  // closings below, which leaves a single "exit".
  popup->CloseExpland();
  EXPECT_TRUE(heard.empty());
  popup->OpenExpland(*menu->Find("SwordCell"), "Cuts");
  popup->CloseExpland();
  popup->CloseExpland();
  EXPECT_THAT(heard, ElementsAre("enter", "text Cuts", "exit"));
}

}  // namespace
}  // namespace Kestrova

/*
 * Checks the screen on which a player looks through super weapons and selects one. Chosen means
 * the cell whose details are on display, selected means the weapon stored for the player, and the
 * two can differ. The tests write won and selected weapons into the preferences, log in and open
 * the screen, then tap cells or select and compare the cells, buttons, film and part icons.
 * Selecting changes the screen at once, while the player data's answer comes some frames later and
 * may undo it.
 */
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VideoPlayer.h"
#include "screens/economy/weapons/MiniUISupWeapChooseItem.h"
#include "screens/economy/weapons/MiniUISupWeapManager.h"
#include "tests/screens/economy/Menu.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

// The player data knows the weapons Hill (id 1) and Gate (id 2); the screen lists three, and Moon is no weapon of
// the player data's. The stage list describes the stages of the first level, which it lists at the login.
constexpr char kScreen[] = R"(
- name: StateReward
  MiniUIStateRewardManager:
    UitraWeaponBtn: Button
    ultraWeaponBtnRedPoint: RedPoint
    rewardData: [{keyName: Gate, icon: ui/icons/star}, {keyName: Field, icon: ui/icons/coin}, {keyName: Hill, icon: ui/icons/coin}]
  children: [{name: Button}, {name: RedPoint, active: false}]
- name: Weapons
  active: false
  MiniUISupWeapManager:
    spWeapItem: Cells/Cell
    activeWeapParItem: Parts/Part
    selectButton: Select
    selected: Selected
    unLockText: Unlock
    activeWeapDesc: Desc
    videoPlayer: Film
    returnButton: Return
    stateRewardManager: StateReward
    firstGetUltraWeapTechObj: Hints/Hint
    needCreate: true
    inverTimeAction: [Done.SetActive(true)]
    weapData:
      - {keyName: Hill, name: Hammer, introduction: Smashes, unlockParTip: Clear the hill, index: 0, veido: films/hammer,
         activeWeapParIcon: [ui/icons/coin, ui/icons/coin, ui/icons/coin, ui/icons/coin]}
      - {keyName: Gate, name: Cannon, introduction: Booms, unlockParTip: Clear the gate, index: 1, veido: films/cannon,
         activeWeapParIcon: [ui/icons/star, ui/icons/star]}
      - {keyName: Moon, name: Laser, introduction: Burns, unlockParTip: Reach the moon, index: 2}
  children:
    - name: Cells
      children:
        - name: Cell
          active: false
          MiniUISupWeapChooseItem:
            manager: Weapons
            normalBg: Normal
            selectBg: Chosen
            textName: Name
            setectEffect: Effect
            LockNorBg: LockNormal
            lockSelBg: LockChosen
            lockImage: Lock
            newTag: New
          children:
            - {name: Normal}
            - {name: Chosen, active: false}
            - {name: Name, Text: {}}
            - {name: Effect, active: false}
            - {name: LockNormal}
            - {name: LockChosen, active: false}
            - {name: Lock}
            - {name: New, active: false}
    - {name: Parts, children: [{name: Part, active: false, Image: {}, MiniUISupWeapActiveWeapItem: {icon: this}}]}
    - {name: Select, active: false}
    - {name: Selected, active: false}
    - {name: Unlock, active: false, Text: {}}
    - {name: Desc, Text: {}}
    - {name: Film, VideoPlayer: {}}
    - {name: Return}
    - {name: Hints, children: [{name: Hint, active: false}]}
    - {name: Done, active: false}
)";

// Holds the scene and readers for its parts. Own() has to come before OpenScreen(), because the
// login and the opening work from what the preferences hold by then.
class SuperWeapons : public Menu {
 protected:
  explicit SuperWeapons(const std::string& screen = kScreen) {
    // The clips are added before the scene is opened, since its weapon rows refer to them as
    // films/hammer and films/cannon.
    test::AddAsset("films", "{type: VideoClip, assets: {hammer: {frameRate: 12}, cannon: {frameRate: 12}}}");
    Open(screen);
  }

  /// A player who has won these weapons, as the player data keeps them, and who selected one of them.
  void Own(const std::string& names, int selected = 0) {
    store().SetString("UserWeapons", names);
    // Zero stands for no selection and leaves the key unset. The other values are weapon ids and
    // not cell indices: 2 is Gate, which the screen shows as Cannon in cell 1.
    if (selected != 0) store().SetInt("UserWeaponSelected", selected);
  }
  void OpenScreen() {
    // The login comes first so that the player is known when the screen opens; the steps
    // afterwards let the answer reach the cells.
    LogIn();
    SetOpen("Weapons", true);
    engine.Step(3);
  }
  static engine::Preferences& store() { return engine::Get<engine::Preferences>(); }

  MiniUISupWeapManager& screen() const { return *At("Weapons").Get<MiniUISupWeapManager>(); }
  // Indices follow weapData: 0 is Hammer, 1 is Cannon and 2 is Laser. The template cell is not
  // counted here, unlike among the scene children of Cells.
  MiniUISupWeapChooseItem& cell(int index) const { return *screen().spWeapItemArray.at(index); }
  bool IsShown(std::string_view path) const { return At(path).activeSelf(); }
  /// Each cell as "name lock chosen effect", with - for what is hidden.
  std::vector<std::string> Cells() const {
    std::vector<std::string> cells;
    for (const auto& handle : screen().spWeapItemArray) {
      const engine::SceneObject& cell = handle->object();
      const auto shown = [&](const char* part, const char* text) {
        return cell.Find(part)->activeSelf() ? std::string(text) : std::string("-");
      };
      cells.push_back(fmt::format("{} {} {} {}", cell.Find("Name")->Get<engine::ui::Text>()->text(),
                                  shown("Lock", "locked"), shown("Chosen", "chosen"), shown("Effect", "selected")));
    }
    return cells;
  }
  std::string Text(std::string_view path) const { return At(path).Get<engine::ui::Text>()->text(); }
  engine::VideoClip* Film() const { return At("Weapons/Film").Get<Nerq::UI::VideoPlayer>()->clip.get(); }
  std::vector<std::string> Parts() const {
    std::vector<std::string> parts;
    // Hidden parts give "-", so a part that is shown with an old picture can be told from one that
    // is not shown.
    for (const auto& part : screen().activeWeapParArray)
      parts.push_back(part->object().activeSelf() ? part->icon->sprite()->name() : "-");
    return parts;
  }
};

TEST_F(SuperWeapons, WithoutWeaponsEveryCellIsLockedAndTheFirstIsChosen) {
  OpenScreen();
  EXPECT_THAT(Cells(), ElementsAre("Hammer locked chosen -", "Cannon locked - -", "Laser locked - -"));
  EXPECT_FALSE(IsShown("StateReward/Button")) << "the stage list hides its super-weapon button";
  // Opening with a locked first cell still offers Select and shows no unlock text. Tapping a
  // locked cell is the other way round, as the test of tapping cells shows.
  EXPECT_TRUE(IsShown("Weapons/Select"));
  EXPECT_FALSE(IsShown("Weapons/Selected"));
  EXPECT_FALSE(IsShown("Weapons/Unlock"));
  EXPECT_EQ(Text("Weapons/Desc"), "Smashes");
  // With nothing selected the index is -1, although cell 0 is chosen.
  EXPECT_EQ(screen().currentSelectIndex, -1);
}

TEST_F(SuperWeapons, TheSelectedWeaponIsChosenAndTheOpeningClearsTheNewTags) {
  Own("Hill,Gate", 2);
  // Hidden by hand first, so that finding the button shown later proves that the owned weapons
  // brought it back.
  At("StateReward/Button").SetActive(false);
  OpenScreen();
  EXPECT_THAT(Cells(), ElementsAre("Hammer - - -", "Cannon - chosen selected", "Laser locked - -"));
  EXPECT_TRUE(IsShown("StateReward/Button"));
  EXPECT_TRUE(IsShown("Weapons/Selected"));
  EXPECT_FALSE(IsShown("Weapons/Select"));
  EXPECT_EQ(Text("Weapons/Desc"), "Booms");
  EXPECT_EQ(std::tuple(screen().currentChooseIndex, screen().currentSelectIndex), std::tuple(1, 1));

  // Every owned cell is either chosen or told it is not, and both count as seen.
  EXPECT_EQ(store().GetInt("MiniSPWeapHammer"), 1);
  EXPECT_EQ(store().GetInt("MiniSPWeapCannon"), 1);
  EXPECT_FALSE(store().HasKey("MiniSPWeapLaser"));
  EXPECT_FALSE(IsShown("StateReward/RedPoint"));
  EXPECT_FALSE(cell(0).newTag->activeSelf());
}

// Renames Gate in the weapon rows, so that the player data's Gate matches none of them. The
// pattern includes the display name to leave the stage list's own Gate row alone; if kScreen's
// wording changes there, nothing is replaced and the test loses its case.
class RenamedWeapon : public SuperWeapons {
 protected:
  RenamedWeapon()
      : SuperWeapons(engine::ReplaceAll(kScreen, "keyName: Gate, name: Cannon", "keyName: Old gate, name: Cannon")) {}
};

TEST_F(RenamedWeapon, AWeaponTheListDoesNotKnowOpensTheFirstCell) {
  Own("Gate");
  OpenScreen();
  EXPECT_THAT(Cells(), ElementsAre("Hammer - chosen -", "Cannon locked - -", "Laser locked - -"));
  // The weapon without a row falls to cell 0, which carries Gate's id 2 and shows no lock.
  EXPECT_EQ(cell(0).GetWeapId(), 2u);
}

TEST_F(SuperWeapons, TappingCellsShowsTheirWeaponAndWhetherItCanBeSelected) {
  Own("Hill,Gate", 1);
  OpenScreen();
  // Hill is selected, so its four coin icons fill the four parts. They are what remains visible
  // when a weapon with fewer icons is chosen later.
  EXPECT_THAT(Parts(), ElementsAre("ui/icons/coin", "ui/icons/coin", "ui/icons/coin", "ui/icons/coin"));

  cell(0).ChooseApply();
  EXPECT_THAT(Cells(), ElementsAre("Hammer - chosen selected", "Cannon - - -", "Laser locked - -"))
      << "the chosen cell again changes nothing";

  cell(2).ChooseApply();
  EXPECT_THAT(Cells(), ElementsAre("Hammer - - selected", "Cannon - - -", "Laser locked chosen -"));
  EXPECT_TRUE(IsShown("Weapons/Unlock"));
  EXPECT_EQ(Text("Weapons/Unlock"), "Reach the moon");
  EXPECT_FALSE(IsShown("Weapons/Select"));
  EXPECT_FALSE(IsShown("Weapons/Selected"));
  // Child 0 of Cells is the inactive template, so Laser, cell 2, is child 3.
  EXPECT_TRUE(At("Weapons/Cells").children()[3].Find("LockChosen")->activeSelf());
  EXPECT_EQ(Text("Weapons/Desc"), "Burns");
  EXPECT_EQ(Film(), nullptr) << "a weapon without a film clears the last one";

  cell(1).ChooseApply();
  EXPECT_TRUE(IsShown("Weapons/Select")) << "an owned weapon that is not the selected one";
  EXPECT_FALSE(IsShown("Weapons/Selected"));
  EXPECT_FALSE(IsShown("Weapons/Unlock"));
  EXPECT_EQ(Film()->name(), "films/cannon");
  // Cannon has two icons, which replace the first two parts. Laser, chosen in between, has none
  // and changed nothing, so parts 2 and 3 still show Hammer's coins.
  EXPECT_THAT(Parts(), ElementsAre("ui/icons/star", "ui/icons/star", "ui/icons/coin", "ui/icons/coin"))
      << "the parts beyond keep their pictures";

  cell(0).ChooseApply();
  EXPECT_TRUE(IsShown("Weapons/Selected"));
  EXPECT_FALSE(IsShown("Weapons/Select"));
}

TEST_F(SuperWeapons, SelectingStoresTheWeaponAndOnlyThenOffersTheWayBack) {
  Own("Hill,Gate", 1);
  OpenScreen();
  cell(1).ChooseApply();
  screen().SelectItem();
  // Checked before any step: the cells already mark Cannon as selected while the request is still
  // under way, and the hidden Return button keeps the player on the screen until it is answered.
  EXPECT_THAT(Cells(), ElementsAre("Hammer - - -", "Cannon - chosen selected", "Laser locked - -"));
  EXPECT_TRUE(IsShown("Weapons/Selected"));
  EXPECT_FALSE(IsShown("Weapons/Return")) << "until the player data has it";
  engine.Step(3);
  EXPECT_TRUE(IsShown("Weapons/Return"));
  EXPECT_EQ(store().GetInt("UserWeaponSelected"), 2);

  // A locked weapon has no id, which the player data refuses: the screen goes back to the weapon selected before.
  cell(2).ChooseApply();
  screen().SelectItem();
  engine.Step(3);
  EXPECT_TRUE(IsShown("Weapons/Return"));
  // The selection falls back to Cannon, but the choice does not: Laser stays the cell on display.
  // The stored id is still 2.
  EXPECT_THAT(Cells(), ElementsAre("Hammer - - -", "Cannon - - selected", "Laser locked chosen -"));
  EXPECT_FALSE(IsShown("Weapons/Selected"));
  EXPECT_FALSE(IsShown("Weapons/Select")) << "a locked weapon still cannot be selected";
  EXPECT_EQ(store().GetInt("UserWeaponSelected"), 2);
}

TEST_F(SuperWeapons, TheHintWaitsItsDelayOnce) {
  LogIn();
  const struct {
    float delay;
    // Used just to tell zero from more than zero. With 0 the action must already have run when the
    // call returns; otherwise it must not have, and it has to come within 100 steps.
    int framesBefore;
  } cases[] = {{0, 0}, {0.5f, 3}};
  for (const auto& c : cases) {
    // The action switches Done on and nothing switches it off, so each round has to start by
    // hiding it.
    At("Weapons/Done").SetActive(false);
    screen().firstActiveWeapInverTime = c.delay;
    SetOpen("Weapons", true);
    screen().StartFirstGetUltraWeap();
    EXPECT_EQ(At("Weapons/Done").activeSelf(), c.framesBefore == 0) << c.delay;
    if (c.framesBefore > 0) {
      EXPECT_TRUE(engine.StepUntil([&] { return At("Weapons/Done").activeSelf(); }, 100));
    }
    SetOpen("Weapons", false);
  }
  int hints = 0;
  for (const engine::SceneObject& hint : At("Weapons/Hints").children()) hints += hint.activeSelf() ? 1 : 0;
  // Two rounds leave two active copies beside the inactive template, which is still child 0.
  EXPECT_EQ(hints, 2) << "each start places a hint, after the others";
  EXPECT_FALSE(At("Weapons/Hints").child(0).activeSelf()) << "the template stays as it was";
}

}  // namespace
}  // namespace Kestrova

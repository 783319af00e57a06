/*
 * Builds the scene that the economy tests share and reads its state back as plain text. The
 * constructor fixes the screen, clock, time zone and random seed, adds the player-data asset and
 * listens to the event bus. Open then enters a canvas holding the test's own objects, with the
 * player data beside it, and LogIn adds the lobby and waits for the answers. That order is needed:
 * Open uses the asset as a template, and the reading methods go through the menu that Open stores.
 */
#include "tests/screens/economy/Menu.h"

#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/host/Screen.h"
#include "engine/ui/Text.h"
#include "screens/economy/Register.h"
#include "screens/services/Mini_EventManager.h"
#include "startup/lobby/LoginManager.h"
#include "tests/playerdata/Tables.h"
#include "tests/screens/economy/Lobby.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {
namespace {

// A free function has no fixture to write to, so it reaches the list through the static Raised().
void Note(CollectTaskData data) { Menu::Raised().push_back(data); }

void RegisterStandIns(engine::Engine& engine) {
  engine.types().Add<NotingTrack>("NotingTrack");
  engine.types().Add<NotingBoxes>("NotingBoxes");
  engine.types().Add<NotingShop>("NotingShop");
}

}  // namespace

// The text opens with a line break, which code that nests it has to allow for. The _OnCollect
// entries each write one word into State, so a row's state can be read as text. The row starts
// inactive, and Rows skips it until something shows it.
const char Menu::kRow[] = R"(
name: Row
active: false
rect: {size: [400, 40]}
Mini_ActiveStyle:
  _tip: Tip.Text.text
  _count: Count.Text.text
  _icon: Icon.Image.sprite
  _progressCurrValue: Price.Text.text
  _btn_collect: Collect
  _btn_goto: Goto
  _OnCollect: [{action: State.Text.text(ready)}, {action: State.Text.text(unfinished)}, {action: State.Text.text(collected)}]
children:
  - {name: Tip, Text: {}}
  - {name: Count, Text: {}}
  - {name: State, Text: {}}
  - {name: Price, Text: {}}
  - {name: Icon, Image: {raycastTarget: false}}
  - {name: Collect, template: ui/button, rect: {anchor: Left, size: [60, 40]}}
  - {name: Goto, template: ui/button, rect: {anchor: Right, size: [60, 40]}}
)";

std::vector<CollectTaskData>& Menu::Raised() { return engine::Global<std::vector<CollectTaskData>>(); }

Menu::Menu() : engine(RegisterScreensEconomy, packer::RegisterImporters, RegisterStandIns) {
  engine::Get<engine::Screen>().set_size({400, 400});
  // A fixed time and seed give each run the same dates and the same random picks; a zone offset of
  // 0 keeps local time equal to this clock.
  engine::Global<engine::Calendar>().set_clock([] { return engine::DateTime::FromUnixSeconds(1'930'305'600); });
  engine::Global<engine::Calendar>().set_zone([](engine::DateTime) { return 0; });
  engine::Global<engine::GlobalRandom>().Seed(1);
  test::AddAsset("test/player-data", test::kPlayerDataTables);
  Mini_EventManager::RegisterListener(&Note);
}

// Each line break in `children` gains four spaces, which puts entries written at the margin at the
// depth of the canvas's children. `tables` lands inside the braces of UserDataMain, so it is
// passed without outer braces: "_tip_v0: {max: 100}" becomes "UserDataMain: {_tip_v0: {max:
// 100}}".
void Menu::Open(const std::string& children, const std::string& tables) {
  menu = &test::EnterScene(R"(
- name: Menu
  template: ui/canvas
  CanvasScaler: $none
  Mini_UMain: {mini_cLoading: Loading, mini_iconMoveEffectManager: Effects, mini_database: Tables, mini_lockSkill: Popup}
  children:
    - {name: Loading, Mini_CLoading: {loading: Veil}, children: [{name: Veil, active: false}]}
    - name: Effects
      Mini_IconMoveEffectManager:
        moveEffectDatas:
          - {name: Points, target: Effects, style: Icon, group: Effects, type: [{maxLength: 10, time: 0.1}]}
      children: [{name: Icon, active: false}]
    - name: Tables
      Mini_Database:
        _itemSprite: [{name: once pioneer, sprite: ui/icons/coin}]
        _gameObjectItem: [{name: Coins, gameObject: Items/Item}, {name: Gems, gameObject: Items/Item}]
    - name: Items
      active: false
      children: [{name: Item, MiniStoreItemStyle: {countText: Count}, children: [{name: Count, Text: {}}]}]
    - name: Popup
      active: false
      Mini_UnLockSkill: {styles: [{style: Cells/Cell}]}
      children: [{name: Cells, children: [{name: Cell, active: false, Mini_UnLockSkillStyle: {group: this}}]}]
    )" + engine::ReplaceAll(children, "\n", "\n    ") +
                           R"(
- {name: Data, template: test/player-data, UserDataMain: {)" +
                           tables + "}}");
  engine.Step();
}

void Menu::LogIn() {
  LogInTheLobby(engine);
  // The lobby's wait ends as soon as the user ID is known; these frames are for what the screens
  // ask after that.
  engine.Step(10);
}

// Needs Open first, since `menu` is null until then.
engine::SceneObject& Menu::At(std::string_view path) const { return test::At(*menu, path); }

// Keeps the order of the list's children, and expects a Tip, Count and State text in each active
// row. An offer with 2 purchases left and 10 energy reads "2 10 ready".
std::vector<std::string> Menu::Rows(std::string_view list) const {
  std::vector<std::string> rows;
  for (const engine::SceneObject& row : At(list).children()) {
    if (!row.activeSelf()) continue;
    const auto text = [&](const char* name) { return row.Find(name)->Get<engine::ui::Text>()->text(); };
    rows.push_back(fmt::format("{} {} {}", text("Tip"), text("Count"), text("State")));
  }
  return rows;
}

engine::SceneObject& Menu::RowOf(std::string_view list, std::string_view tip) const {
  for (engine::SceneObject& row : At(list).children()) {
    if (row.activeSelf() && row.Find("Tip")->Get<engine::ui::Text>()->text() == tip) return row;
  }
  // Throwing names the list and the tip that were not found. Among rows with the same tip, the
  // first one is returned.
  throw engine::Error("no row of {} shows {}", list, tip);
}

void Menu::SetOpen(std::string_view panel, bool isOpen) {
  At(panel).SetActive(isOpen);
  engine.Step();
}

std::vector<std::string> Menu::PopupCells() const {
  std::vector<std::string> cells;
  // A closed popup gives an empty list, the same as an open one without cells.
  if (!At("Popup").activeSelf()) return cells;
  for (const engine::SceneObject& cell : At("Popup/Cells").children()) {
    if (!cell.activeSelf()) continue;
    for (const engine::SceneObject& item : cell.children())
      cells.push_back(fmt::format("{} {}", item.name(), item.Find("Count")->Get<engine::ui::Text>()->text()));
  }
  return cells;
}

bool Menu::IsLoading() const { return At("Loading/Veil").activeSelf(); }

}  // namespace Kestrova

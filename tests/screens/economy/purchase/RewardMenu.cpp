/*
 * Builds the scene in which the reward tests run and gives them shortcuts for reading it. The
 * constructor sets up the clock, the random seed and the player-data asset, then enters a scene
 * assembled from text, into which a derived fixture can splice its own objects and design tables.
 * Rewards shown in a popup are read from its cells, while gold and energy are read from the lobby.
 * LogIn is left to the tests, so one that does not call it runs without a logged-in user.
 */
#include "tests/screens/economy/purchase/RewardMenu.h"

#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/host/Screen.h"
#include "engine/ui/Text.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "screens/economy/Register.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"
#include "tests/playerdata/Tables.h"
#include "tests/screens/economy/Lobby.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {
namespace {

// The scene text names Notes and NotingShop as components, so the engine has to know both types
// before the scene is read.
void RegisterStandIns(engine::Engine& engine) { engine.types().Add<test::Notes, NotingShop>(); }

// Text of one reward popup, with WHO in place of its name. The name is also part of each note, so
// a test can tell the outer popup's events from the inner one's. Accessory and Role rewards take
// the Weapon cell and others the Plain cell; both are inactive templates. The icon times are
// short, so that effects end within a few frames.
constexpr char kPopup[] = R"(
name: WHO
active: false
Notes: {}
Mini_UnLockSkill:
  styles:
    - {style: Cells/Plain, OnHasItem: this.Note(WHO plain on), OnUnHasItem: this.Note(WHO plain off)}
    - {types: [Accessory, Role], style: Cells/Weapon, OnHasItem: this.Note(WHO weapon on), OnUnHasItem: this.Note(WHO weapon off)}
  go_txt_reward: Reward
  go_txt_skill: Skill
  iconMoveEffectDatas:
    - {name: Gold, source: Counter, target: Counter, style: Icon, group: Icons, type: [{time: 0.05}, {time: 0.05}]}
    - {name: Energy, source: Counter, target: Counter, style: Icon, group: Bolts, type: [{time: 0.05}, {time: 0.05}]}
    - {name: Diamond, source: Counter, target: Counter, style: Icon, group: Gems, type: [{time: 0.05}, {time: 0.05}]}
  firetGetRewardEvents: [{name: Cap, onEvent: this.Note(WHO first cap)}, {name: Cap, onEvent: this.Note(WHO cap again)}]
children:
  - {name: Reward, active: false}
  - {name: Skill, active: false}
  - name: Cells
    children:
      - {name: Plain, active: false, Mini_UnLockSkillStyle: {group: this}}
      - {name: Weapon, active: false, Mini_UnLockSkillStyle: {group: Slot}, children: [{name: Slot}]}
)";

std::string Popup(const std::string& who) {
  // The `+ 1` skips the line break that opens the raw string, so the name follows directly on the
  // scene's "- ". The ten spaces after each further line break line up with that first key;
  // another depth would break the nesting.
  return engine::ReplaceAll(engine::ReplaceAll(kPopup + 1, "WHO", who), "\n", "\n          ");
}

}  // namespace

RewardMenu::RewardMenu(const std::string& children, const std::string& tables)
    : engine(RegisterScreensEconomy, packer::RegisterImporters, RegisterStandIns) {
  engine::Get<engine::Screen>().set_size({400, 400});
  // Reads `now` on each call instead of copying it, so a test moves the game's time just by
  // assigning `now`. It is set before the scene is entered, so components start on the fixture's
  // time.
  engine::Global<engine::Calendar>().set_clock([this] { return engine::DateTime::FromUnixSeconds(now); });
  // With no offset, local midnight falls on multiples of 86,400 seconds, which the day arithmetic
  // of the tests relies on.
  engine::Global<engine::Calendar>().set_zone([](engine::DateTime) { return 0; });
  // A fixed seed gives the same draws in each run.
  engine::Global<engine::GlobalRandom>().Seed(1);
  // Has to exist before the scene is entered, because the Data object at its end names this asset
  // as its template.
  test::AddAsset("test/player-data", test::kPlayerDataTables);
  // Several rewards share one item template: Coins, Purse and Scroll all appear as Coin, Gems and
  // Silver as Gem. `children` lands at the end of the menu's own children, hence four spaces after
  // each of its line breaks. `tables` lands inside the braces of UserDataMain, so it must be
  // flow-style entries separated by commas. Data is a sibling of Menu, so paths given to At() do
  // not reach it.
  menu = &test::EnterScene(R"(
- name: Menu
  template: ui/canvas
  CanvasScaler: $none
  Mini_UMain:
    mini_database: Tables
    mini_coroutine: Tasks
    mini_cLoading: Loading
    mini_iconMoveEffectManager: Effects
    mini_roleManager: Roles
    mini_lockSkill: Popups/Outer
    miniCarLevelLoginManager: Cards
  children:
    - {name: Tasks, Mini_Coroutine: {}}
    - {name: Loading, Mini_CLoading: {loading: Veil}, children: [{name: Veil, active: false}]}
    - {name: Effects, Mini_IconMoveEffectManager: {}}
    - name: Tables
      Mini_Database:
        _gameObjectItem:
          - {name: Coins, gameObject: Items/Coin}
          - {name: Purse, gameObject: Items/Coin}
          - {name: Gems, gameObject: Items/Gem}
          - {name: Silver, gameObject: Items/Gem}
          - {name: Bolt, gameObject: Items/Bolt}
          - {name: Cap, gameObject: Items/Weapon}
          - {name: Fire, gameObject: Items/Card}
          - {name: Storm, gameObject: Items/Card}
          - {name: Scroll, gameObject: Items/Coin}
        _itemSprite: [{name: Coins, sprite: ui/icons/coin}]
    - name: Items
      active: false
      children:
        - {name: Coin, MiniStoreItemStyle: {countText: Count}, children: [{name: Count, Text: {}}]}
        - {name: Gem, MiniStoreItemStyle: {countText: Count}, children: [{name: Count, Text: {}}]}
        - {name: Bolt, MiniStoreItemStyle: {countText: Count}, children: [{name: Count, Text: {}}]}
        - {name: Card, MiniStoreItemStyle: {countText: Count}, children: [{name: Count, Text: {}}]}
        - name: Weapon
          MiniStoreItemStyle: {countText: Count, stageIndexObj: [A, B, C]}
          children: [{name: Count, Text: {}}, {name: A}, {name: B}, {name: C}]
    - {name: Counter}
    - {name: Icons}
    - {name: Gems}
    - {name: Bolts}
    - {name: Icon, active: false}
    - name: Popups
      Mini_LockSkill: {lockSkill_outside: Outer, lockSkill_inside: Inner}
      children:
        - )" + Popup("Outer") +
                           R"(
        - )" + Popup("Inner") +
                           R"(
    - {name: Roles, Mini_RoleManager: {}}
    - name: CardTable
      MiniCardLevelDatabase:
        _cardDataDatase:
          - {targetName: Fire, showName: Blaze, styleIndex: 0}
          - {targetName: Storm, showName: Tempest, styleIndex: 1}
    - name: Cards
      MiniCarLevelLoginManager: {db: CardTable, styleObj: Tile}
      children: [{name: Tile, active: false, MiniCarLevelLoginStyle: {}}]
    - {name: Shop, NotingShop: {}}
    - name: Paid
      Notes: {}
      MiniPurchaseManager:
        lockSkill: Popups
        loading: Wait
        firstChangeStyleOne: FirstCharge
        goldBankStyle: Bank
        goldBankPrefabTargetName: Coins
        goldBankRefreshDayText: Countdown
        goldBankProValue: Bar
        goldBankUnFull: this.Note(bank below cap)
        goldBankFull: this.Note(bank at cap)
      children:
        - {name: Wait, active: false}
        - {name: Countdown, Text: {}}
        - {name: Bar, MixProgressbar: {}}
        - name: Bank
          Notes: {}
          MiniStoreCostBuyStyle:
            valueText: Value
            prefabParent: Face
            noBeSellEvent: this.Note(bank on sale)
            hasBeSellEvent: this.Note(bank sold)
          children: [{name: Value, Text: {}}, {name: Face}]
        - name: FirstCharge
          Notes: {}
          MiniStoreFirstChangeCostStyle:
            signInPrefab: [Day1, Day2]
            dailyHasCollect: [this.Note(first day 1 collected), this.Note(first day 2 collected)]
            dailyCanCollect: [this.Note(first day 1 ready), this.Note(first day 2 ready)]
            hasBeSellEvent: this.Note(first sold)
            noBeSellEvent: this.Note(first on sale)
            costMoneyBuyFallEvent: this.Note(first refused)
          children: [{name: Day1}, {name: Day2}]
    )" + engine::ReplaceAll(children, "\n", "\n    ") +
                           R"(
- {name: Data, template: test/player-data, UserDataMain: {)" +
                           tables + "}}");
  shop = menu->Find("Shop")->Get<NotingShop>();
  // Code that looks up the store under this key gets the noting shop, whose diamond count the
  // tests read. The entry can be made only now, as the shop comes into being with the scene.
  menu->Get<Mini_UMain>()->ioc["MiniStoreLoginManager"] = engine::Handle<engine::Behaviour>(shop);
  engine.Step();
}

// Needed before anything that dereferences LoginManager::userID() or counts on the lobby's gold
// and energy.
void RewardMenu::LogIn() {
  LogInTheLobby(engine);
  engine.Step(10);
}

std::vector<UserReward> RewardMenu::Grant(UserRewardType type, int count, const std::string& name) {
  // Goes straight to the reward rules, without a task, so the grant is made on return and no
  // frames are needed. The entry starts with the name, while the parameters start with the type.
  return UserDataMain::instance()->rules().rewards.ApplyRewards({{name, type, count}});
}

Mini_UnLockSkill& RewardMenu::outer() const { return *At("Popups/Outer").Get<Mini_UnLockSkill>(); }
Mini_UnLockSkill& RewardMenu::inner() const { return *At("Popups/Inner").Get<Mini_UnLockSkill>(); }

void RewardMenu::Close(Mini_UnLockSkill& popup) {
  popup.object().SetActive(false);
  // One frame lets the scene notice the closing. Coins that fly to the lobby need more, so tests
  // step on before they read Gold().
  engine.Step();
}

Texts RewardMenu::Cells(const Mini_UnLockSkill& popup) const {
  Texts cells;
  for (const engine::SceneObject& cell : popup.object().Find("Cells")->children()) {
    // The inactive templates Plain and Weapon lie among the cells and must not be listed as
    // rewards.
    if (!cell.activeSelf()) continue;
    // The items hang below the style's group, which is the cell itself for Plain but the child
    // Slot for Weapon.
    const engine::SceneObject* group = cell.Get<Mini_UnLockSkillStyle>()->GetGroup();
    for (const engine::SceneObject& item : group->children()) {
      const engine::SceneObject* count = item.Find("Count");
      // Children without a Count are not made from an item template and are passed over.
      if (!count) continue;
      const std::string shown = count->activeSelf() ? count->Get<engine::ui::Text>()->text() : "-";
      cells.push_back(fmt::format("{}:{} {}", cell.name(), item.name(), shown));
    }
  }
  return cells;
}

// This is the lobby's figure, not the service's record. It trails a grant until the popup has
// brought the coins over.
int RewardMenu::Gold() const { return LoginManager::instance()->gold(); }
int RewardMenu::Energy() const { return LoginManager::instance()->energy(); }
bool RewardMenu::IsLoading() const { return At("Loading/Veil").activeSelf(); }

engine::SceneObject& RewardMenu::At(std::string_view path) const { return test::At(*menu, path); }

}  // namespace Kestrova

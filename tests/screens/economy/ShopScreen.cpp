/*
 * Builds a small menu scene from inline YAML, puts the shop and a real player-data service in it,
 * and reads back what the shop shows. A test first calls Open, which enters the scene and sets
 * `menu` and `shop`, then optionally Grant, then LogIn, after which the panels exist and can be
 * pressed. Results come back along three paths: scene texts and cells, the notes that scene events
 * write on the menu, and the quest events gathered from the bus. Opening again replaces the scene,
 * so pointers taken from an earlier one must be fetched anew.
 */
#include "tests/screens/economy/ShopScreen.h"

#include "engine/core/Calendar.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "screens/economy/Register.h"
#include "screens/economy/purchase/MiniStoreItemStyle.h"
#include "screens/economy/shop/MiniStoreLoginUserItemStyle.h"
#include "screens/services/Mini_EventManager.h"
#include "startup/lobby/LoginManager.h"
#include "tests/playerdata/Tables.h"
#include "tests/screens/economy/Lobby.h"
#include "tests/support/analytics/PageRecorder.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {
namespace {

// The scene text names Notes and PageRecorder as components of Menu, so both must be known to the
// engine before Open parses it.
void RegisterTestTypes(engine::Engine& engine) { engine.types().Add<test::Notes, test::PageRecorder>(); }

// Results and the detail test look up the Count child by name, so a card display without it cannot
// be read by them.
constexpr char kDisplay[] = R"(
MiniStoreItemStyle: {countText: Count}
children: [{name: Count, Text: {}}]
)";

// One template serves the large cell, the result cell of a panel and the cell of the details
// popup. Place receives the card's display; Chance is the text that the popup fills.
constexpr char kCell[] = R"(
MiniStoreLoginUserItemStyle: {prefabParent: Place, chanceText: Chance}
children: [{name: Place}, {name: Chance, Text: {}}]
)";

// Every text of the panel is a child named after its field.
constexpr char kPanel[] = R"(
$poolType: Cards
active: false
MiniStoreLoginStyle:
  poolType: $poolType
  getChaStyleItem: Big
  getChaResultStyle: Results/Cell
  oneGetChaKeyImage: OneKey
  againOneGetChaKeyImage: AgainOneKey
  againTenGetChaKeyImage: AgainTenKey
  tenGetChaKeyImage: TenKey
  outSideTitle: Title
  oneChaKeyCountShow: OneKeys
  tenChaKeyCountShow: TenKeys
  tenRewardCountShow: TenDraws
  againOneChaKeyCountShow: AgainOneKeys
  againTenChaKeyCountShow: AgainTenKeys
  againTenRewardCountShow: AgainTenDraws
  againTenCostDiamdShow: AgainTenPrice
  againOneCostDiamdShow: AgainOnePrice
  oneGetChaCostDiamdText: OnePrice
  tenGetChaCostDiamdText: TenPrice
  prefabParent: Display
  oneGetChaEvent: Menu.Note(one shown)
  tenGetChaEvent: Menu.Note(several shown)
  getChaFallEvent: Menu.Note(cannot pay)
  hasEnughKeyInOneButton: Menu.Note(one by keys)
  noHasEnughKeyInOneButton: Menu.Note(one not by keys)
  hasEnughtKeyInTenButton: Menu.Note(several by keys)
  noHasEnughtKeyInTenButton: Menu.Note(several not by keys)
  rePointOpen: Menu.Note(red on)
  rePointClose: Menu.Note(red off)
  teachEvent: Menu.Note(teach)
  hasAdsGetCha: Menu.Note(advert offered)
  noAdsGetCha: Menu.Note(no advert)
  seeAdsFallEvent: Menu.Note(advert missed)
children:
  - {name: Title, Text: {}}
  - {name: OneKeys, Text: {}}
  - {name: TenKeys, Text: {}}
  - {name: TenDraws, Text: {}}
  - {name: AgainOneKeys, Text: {}}
  - {name: AgainTenKeys, Text: {}}
  - {name: AgainTenDraws, Text: {}}
  - {name: AgainTenPrice, Text: {}}
  - {name: AgainOnePrice, Text: {}}
  - {name: OnePrice, Text: {}}
  - {name: TenPrice, Text: {}}
  - {name: OneKey, Image: {}}
  - {name: AgainOneKey, Image: {}}
  - {name: AgainTenKey, Image: {}}
  - {name: TenKey, Image: {}}
  - {name: Display}
  - {name: Big, template: test/shop-cell}
  - {name: Details, template: ui/button, $onClick: Shop.ShowItemDetial(parent)}
  - name: Results
    children: [{name: Cell, active: false, template: test/shop-cell}]
)";

// Open fills the three placeholders before the text is parsed. Displays come in pairs such as Fire
// and FireBig, because bigPrefabSuffix is added to a card's name for the large picture. The data
// is uneven on purpose for the tests: Void has no record in Db, Wind has a record but no display,
// and Silver lists a Fire under Epic although Epic is not among its headings.
constexpr char kMenu[] = R"(
- name: Menu
  template: ui/canvas
  Notes: {}
  PageRecorder: {}
  Mini_UMain: {mini_database: Tables, mini_cLoading: Overlay, miniCarLevelLoginManager: Cards, miniStoreLoginManager: Shop}
  children:
    - name: Tables
      Mini_Database:
        _gameObjectItem:
          - {name: Fire, gameObject: Displays/Fire}
          - {name: FireBig, gameObject: Displays/FireBig}
          - {name: Storm, gameObject: Displays/Storm}
          - {name: StormBig, gameObject: Displays/StormBig}
          - {name: Crest, gameObject: Displays/Crest}
          - {name: Bundle, gameObject: Displays/Crest}
    - name: Displays
      active: false
      children:
        - {name: Fire, template: test/shop-display}
        - {name: FireBig, template: test/shop-display}
        - {name: Storm, template: test/shop-display}
        - {name: StormBig, template: test/shop-display}
        - {name: Crest}
    - {name: Overlay, Mini_CLoading: {loading: Veil}, children: [{name: Veil, active: false}]}
    - name: Db
      MiniCardLevelDatabase:
        _storePrivilegeCardDatabase: [{prefabTargetName: Crest, styleIndex: 0, type: MonthlyCard}]
        _cardDataDatase:
          - {targetName: Fire, showName: Blaze, styleIndex: 0}
          - {targetName: Storm, showName: Tempest, styleIndex: 1}
          - {targetName: Wind, showName: Gust, styleIndex: 0}
    - name: Cards
      MiniCarLevelLoginManager: {db: Db, styleObj: Tiles/Tile}
      children: [{name: Tiles, children: [{name: Tile, active: false, MiniCarLevelLoginStyle: {}}]}]
    - name: Shop
      MiniStoreLoginManager:
        cardManager: Cards
        storeStyleList: [Panels/Silver, Panels/Bronze]
        storeLoginData:
          - name: Silver
            styleIndex: 0
            outSideTitle: Silver chest
            deitalTitle: In the silver chest
            prefab: Displays/Crest
            itemDetialParentName: [Rare, Common, Unknown]
            styleItemDetialDataList:
              - {name: Storm, deitalParentName: Rare, chanceShow: 2.5}
              - {name: Void, deitalParentName: Rare, chanceShow: 10}
              - {name: Fire, deitalParentName: Common, chanceShow: 50}
              - {name: Wind, deitalParentName: Common, chanceShow: 30}
              - {name: Fire, deitalParentName: Epic, chanceShow: 7}
          - {name: Bronze, styleIndex: 1, outSideTitle: Bronze chest, deitalTitle: In the bronze chest, itemDetialParentName: [Common], styleItemDetialDataList: [{name: Wind, deitalParentName: Common, chanceShow: 100}]}
        diamondText: Diamonds
        bigPrefabSuffix: Big
        loading: Wait
        firstActiveEvent: Menu.Note(first visit)
        unFirstActiveEvent: Menu.Note(known shop)
        InputActiveEvent: Menu.Note(input)
        rePointOpen: Menu.Note(shop red on)
        rePointClose: Menu.Note(shop red off)
        OneGetChaEndCardEvent: Menu.Note(end of one)
        TenGetChaEndCardEvent: Menu.Note(end of several)
        finalTenGetChaEvent: Menu.Note(last card)
        nextGetChaHasEnghtOneKeyOrDiamdEvent: Menu.Note(one again payable)
        nextGetChaNoEnghtOneKeyOrDiamdEvent: Menu.Note(one again unpayable)
        nextGetChaHasEnghtTenKeyOrDiamdEvent: Menu.Note(several again payable)
        nextGetChaNoEnghtTenKeyOrDiamdEvent: Menu.Note(several again unpayable)
        poolDetialTitle: Popup/Title
        itemDetialParentStyleList:
          - {name: Rare, parentIndex: 0, showValue: Rare cards, parentStyle: Popup/RareHeading}
          - {name: Common, parentIndex: 1, showValue: Common cards, parentStyle: Popup/CommonHeading}
          - {name: Epic, parentIndex: 0, showValue: Epic cards, parentStyle: Popup/RareHeading}
        storeItemStyle: Popup/Cell
        packagePrefabTargetNameList: [Crest]
        packageStyle: Offers/Packages/Package
        storePrivilegeCardStyles: [Offers/Privileges/Privilege]
        rechargeDiamdPrefabTargetNameList: [Crest, Crest]
        rechargeDiamondStyle: Offers/Packs/Pack
        dailyProductStyle: Offers/Daily/Daily
        diamondBuyGoldStyle: Offers/ForGold/ForGold
        ${shop}
      children:
        - {name: Diamonds, Text: {}}
        - {name: Wait, active: false}
        - name: Panels
          children:
            - {name: Silver, template: test/shop-panel${silver}}
            - {name: Bronze, template: test/shop-panel${bronze}}
        - name: Popup
          children:
            - {name: Title, Text: {}}
            - {name: RareHeading, active: false, MiniStoreLoginDetialParentStyle: {text: Text}, children: [{name: Text, Text: {}}]}
            - {name: CommonHeading, active: false, MiniStoreLoginDetialParentStyle: {text: Text}, children: [{name: Text, Text: {}}]}
            - {name: Cell, active: false, template: test/shop-cell}
        - name: Offers
          children:
            - name: Packages
              children: [{name: Package, template: test/offer}]
            - name: Privileges
              children: [{name: Privilege, template: test/offer}]
            - name: Packs
              children: [{name: Pack, template: test/offer}]
            - name: Daily
              children: [{name: Daily, template: test/offer}]
            - name: ForGold
              children: [{name: ForGold, template: test/offer}]
    - name: Paid
      MiniPurchaseManager: {loading: Wait}
      children: [{name: Wait, active: false}]
)";

// An offer card that notes its state on the menu.
constexpr char kOffer[] = R"(
active: false
MiniStoreCostBuyStyle:
  valueText: Value
  prefabParent: Face
  itemStyleParent: Items
  hasBeSellEvent: Menu.Note(sold)
  noBeSellEvent: Menu.Note(on sale)
  isFirstRechargeDiamdEvent: Menu.Note(first recharge)
  noFirstRechargeDiamdEvent: Menu.Note(regular recharge)
  canCollectEvent: Menu.Note(tokens ready)
  hasCollectEvent: Menu.Note(tokens collected)
  noCollectEvent: Menu.Note(no tokens)
children: [{name: Value, Text: {}}, {name: Face}, {name: Items}]
)";

}  // namespace

// The member `game` starts the engine with the type registrations first, since the lines below
// already use engine services. Clock, zone and random seed are then fixed before a scene exists,
// so that nothing in it can read the real ones.
ShopScreen::ShopScreen() : game(RegisterScreensEconomy, packer::RegisterImporters, RegisterTestTypes) {
  // The fixed moment is midday in UTC, and with a zone offset of zero it is midday locally too,
  // half a day away from either change of date.
  engine::Global<engine::Calendar>().set_clock([] { return engine::DateTime::FromUnixSeconds(1'930'305'600); });
  engine::Global<engine::Calendar>().set_zone([](engine::DateTime) { return 0; });
  // A constant seed makes whatever draws from the shared generator repeat from run to run. The
  // tests still read which cards came out and do not assume particular ones.
  engine::Global<engine::GlobalRandom>().Seed(1);
  // Templates are looked up by these names when Open enters the scene, so they have to be added
  // here first.
  test::AddAsset("test/player-data", test::kPlayerDataTables);
  test::AddAsset("test/shop-display", kDisplay);
  test::AddAsset("test/shop-cell", kCell);
  test::AddAsset("test/shop-panel", kPanel);
  test::AddAsset("test/offer", kOffer);
  // The listener holds a plain pointer to this fixture, so the destructor must remove the same
  // pair of object and method. Otherwise a quest event raised later would call into a destroyed
  // object.
  Mini_EventManager::RegisterListener(this, &ShopScreen::Collect);
}

ShopScreen::~ShopScreen() { Mini_EventManager::RemoveListener(this, &ShopScreen::Collect); }

// Each argument replaces its placeholder in a copy of kMenu, so one test's settings never reach
// the next. The counts 7 and 9 are the lengths of the placeholders and must change with their
// names. `silver` and `bronze` land inside a flow map right after the template's name, which is
// why they start with a comma.
void ShopScreen::Open(const std::string& shopSettings, const std::string& silver, const std::string& bronze) {
  std::string yaml = kMenu;
  // The placeholder stands eight spaces deep. Each later line of the settings gets the same
  // indent, so "a: 1\nb: 2" stays two sibling keys of the shop manager.
  yaml.replace(yaml.find("${shop}"), 7, engine::ReplaceAll(shopSettings, "\n", "\n        "));
  yaml.replace(yaml.find("${silver}"), 9, silver);
  yaml.replace(yaml.find("${bronze}"), 9, bronze);
  // The service is part of the scene, which is why Grant works only after Open. Its Gold pool has
  // no entry in the shop's storeLoginData, so it must not get a panel.
  yaml += R"(
- name: Data
  template: test/player-data
  UserDataMain:
    _purchasePools: [{name: Silver, diamond: 100, gold: 10}, {name: Bronze, diamond: 50, gold: 5}, {name: Gold, diamond: 500, gold: 50}]
    _purchaseItems:
      - {type: MonthlyCard, capacity: 5, rewards: [{type: Diamond, count: 300}]}
      - {type: Level, level: 0, capacity: 3, rewards: [{type: Diamond, count: 80}]}
      - {type: Diamond, level: 1, rewards: [{type: Diamond, count: 10}]}
      - {type: Diamond, level: 7, rewards: [{type: Diamond, count: 20}]}
    _purchaseTokens: [{name: Wage, type: MonthlyCard, rewards: [{type: Diamond, count: 30}]}]
)";
  menu = &test::EnterScene(yaml);
  shop = menu->Find("Shop")->Get<MiniStoreLoginManager>();
  // Page reports go into the same list as the Menu.Note events, so one Take returns both kinds and
  // a test interested in one has to filter.
  auto* recorder = menu->Get<test::PageRecorder>();
  recorder->notes = &test::Notes::notes();
  IAnalytics::instance() = recorder;
  game.Step();
}

// Goes straight to the service's reward rules and tells the shop nothing. Before LogIn that is
// enough, as the login answers carry the new amounts; afterwards a test must also call
// AddKeysEvent or DispatchRewards for the shop to follow.
void ShopScreen::Grant(UserRewardType type, int count, const std::string& name) {
  UserDataMain::instance()->rules().rewards.ApplyRewards({{name, type, count}});
}

// LoginManager's instance is used by tests only after this call. The six frames of Settle let the
// service's answers arrive and the panels be made.
void ShopScreen::LogIn(const std::string& lobby) {
  LogInTheLobby(game, lobby);
  Settle();
}

// Searches the shop's own list by pool name, not the scene by object name, so the designs under
// Shop/Panels are not considered. The tests dereference the result directly, so a name without a
// panel is a crash, not a failed check.
MiniStoreLoginStyle* ShopScreen::Panel(const std::string& poolName) const {
  for (const auto& panel : shop->currentStoreStyleList)
    if (panel && panel->GetPoolName() == poolName) return panel.get();
  return nullptr;
}

// The path is relative to `root` and must end at an object with a Text component, because the
// component is used without a null check.
std::string ShopScreen::TextOf(const engine::SceneObject& root, std::string_view path) {
  return test::At(root, path).Get<engine::ui::Text>()->text();
}

// Reused cells stay in the list while inactive, so they are skipped. An active Fire cell whose
// Count text is 2 gives "Fire 2"; one that has no display gives "Fire no display" and does not
// fail.
Texts ShopScreen::Results(MiniStoreLoginStyle& panel) {
  Texts shown;
  for (const auto& cell : panel.getChaResultActiveStylePools) {
    if (!cell || !cell->object().activeSelf()) continue;
    const engine::SceneObject* display = cell->childPrefab.get();
    shown.push_back(cell->itemData.targetName + " " +
                    (display ? TextOf(*display, "Count") : std::string("no display")));
  }
  return shown;
}

// Looks at direct children only. The offer template itself starts inactive and so is left out, as
// is any copy that has been switched off.
std::vector<MiniStoreCostBuyStyle*> ShopScreen::Cards(std::string_view list) const {
  std::vector<MiniStoreCostBuyStyle*> cards;
  for (engine::SceneObject& child : menu->Find(list)->children()) {
    if (child.activeSelf())
      if (auto* card = child.Get<MiniStoreCostBuyStyle>()) cards.push_back(card);
  }
  return cards;
}

// The full path matters: the purchase manager under Paid has a child called Wait as well.
bool ShopScreen::IsLoading() const { return menu->Find("Shop/Wait")->activeSelf(); }

Texts ShopScreen::TakeQuests() {
  Texts taken;
  // The exchange empties the member before formatting, so an event is reported by one call only.
  // The returned vector lives until the loop ends.
  for (const CollectTaskData& quest : std::exchange(quests, {}))
    taken.push_back(fmt::format("{} {}", engine::EnumName(quest.type), quest.count));
  return taken;
}

}  // namespace Kestrova

namespace Kestrova {

// Every answered draw logs one line, so this is called after each draw; two draws left untaken
// would break the expected count of one.
int ShopScreen::TakeDrawLine() {
  const std::vector<std::string> lines = test::TakeErrors("Card");
  EXPECT_EQ(lines.size(), 1u);
  if (lines.empty()) return -1;
  // Skips the four letters of "Card", so "Card12" gives 12 and a refused draw gives 0. A missing
  // line or one without a number gives -1, which no draw can answer.
  return engine::TryParse<int>(std::string_view(lines.front()).substr(4)).value_or(-1);
}

}  // namespace Kestrova

/*
 * Builds the card page that the card tests share: a player with a small set of cards, a menu scene
 * written in YAML, and lookups into the tiles and positions it shows. The constructor sets up what
 * outlives a scene, namely the clock, the tile asset, the player and the event listener. Open then
 * enters the menu with a test's own settings and points menu, cards and detail at it, so TileOf
 * and Positions need an Open before them. Grant changes the player's data directly and needs only
 * the constructor.
 */
#include "tests/screens/collection/cards/CardScreen.h"

#include "engine/core/Calendar.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "playerdata/Register.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "screens/collection/cards/Register.h"
#include "screens/services/Mini_EventManager.h"
#include "startup/lobby/LoginManager.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {
namespace {

// The YAML below names components by type, so their types have to be registered before any of it
// is spawned. The scenario object runs this as it is constructed, ahead of the constructor's body.
void RegisterTestTypes(engine::Engine& engine) {
  engine.Install(RegisterPlayerData);
  engine.Install(RegisterScreensCollectionCards);
  engine.types().Add<test::Notes, test::PageRecorder>();
}

// Fire, Frost and Wind are Common, and Storm and Void are Rare. _cardLevels is listed by style:
// two rows for Common, asking 2 then 3 cards and 40 then 80 gold, and one for Rare, asking 1 card
// and 60 gold. Fire's default count of 3 is above the 2 in the first Common row, while the 1 of
// Frost and Wind is below it. Storm and Void have no default, so a test that wants them calls
// Grant.
constexpr char kPlayer[] = R"(
keep: true
UserData: {}
UserDataMain:
  _skills:
    - {name: Fire1, group: Fire}
    - {name: Frost1, group: Frost}
    - {name: Wind1, group: Wind}
    - {name: Storm1, group: Storm}
    - {name: Void1, group: Void}
  _cardStyles: [Common, Rare]
  _cardLevels:
    - {name: I, styleName: Common, count: 2, gold: 40}
    - {name: II, styleName: Common, count: 3, gold: 80}
    - {name: I, styleName: Rare, count: 1, gold: 60}
  _cards:
    - {name: Fire, styleName: Common, skillName: Fire1}
    - {name: Frost, styleName: Common, skillName: Frost1}
    - {name: Wind, styleName: Common, skillName: Wind1}
    - {name: Storm, styleName: Rare, skillName: Storm1}
    - {name: Void, styleName: Rare, skillName: Void1}
  _cardGroups: [Main, Spare]
  _cardDefaults: [{name: Fire, count: 3}, {name: Frost, count: 1}, {name: Wind, count: 1}]
)";

// Fire has three levels, the last a max level; the others two. Void is not in the screen's table.
constexpr char kTile[] = R"(
$isEx: false
Notes: {}
MixProgressbar: {}
MiniCarLevelLoginStyle:
  isEx: $isEx
  mixPro: this
  nameText: Name
  level: Level
  cardCount: Count
  redPoint: Red
  bgSprites: [F0, F1, F2]
  tagSchoolPrefabs: [TagA, TagB]
  equitEvent: this.Note(equip shown)
  disEquitEvent: this.Note(equip hidden)
  lockEvent: this.Note(lock)
  unLockEvent: this.Note(unlock)
  newTagOpen: [this.Note(new), New.SetActive(true)]
  newTagClose: [this.Note(seen), New.SetActive(false)]
  cardTeachEventArray: [this.Note(teach 0), this.Note(teach 1)]
  cardTeachUpLevelEvent: this.Note(teach level-up)
  cardReplaceShowEvent: this.Note(replace shown)
  repalceChooseToTeachEvent: this.Note(replace teach)
  replaceTeachNoSameTagEvent: this.Note(no shared tag)
children:
  - {name: Name, Text: {}}
  - {name: Level, Text: {}}
  - {name: Count, Text: {}}
  - {name: Red, active: false}
  - {name: New, active: false}
  - {name: F0}
  - {name: F1}
  - {name: F2}
  - {name: TagA, MiniTagSchoolLittleStyle: {skillKeyStyle: this}, SkillKeyStyle: {onSprite: this.Image.sprite}, Image: {}}
  - {name: TagB, MiniTagSchoolLittleStyle: {skillKeyStyle: this}, SkillKeyStyle: {onSprite: this.Image.sprite}, Image: {}}
)";

// The events of the manager and the detail view write to the Notes on Menu, so a test can read
// them from one place in the order they fired; a tile's events go to the tile's own Notes. A
// card's indexs pick rows of _cardEvelDataDatase by position from 0: Fire takes rows 0, 1 and 2
// and ends on the max level, Storm takes row 3 and then row 2, and Frost and Wind end on row 1,
// which is not marked as max. Inserting a row therefore shifts these numbers. OpenFire acts on
// position P0, whichever card that holds.
constexpr char kMenu[] = R"(
- name: Menu
  template: ui/canvas
  Notes: {}
  Mini_UMain: {mini_database: Tables, miniCarLevelLoginManager: Cards, mini_cLoading: Overlay}
  PageRecorder: {}
  children:
    - {name: Tables, Mini_Database: {}}
    - {name: Overlay, Mini_CLoading: {loading: Veil}, children: [{name: Veil, active: false}]}
    - name: Lobby
      LoginManager: {_style: Level}
      children: [{name: Level, active: false, Toggle: {}, LevelStyle: {toggle: this}}]
    - name: Db
      MiniCardLevelDatabase:
        _cardDataDatase:
          - {targetName: Fire, showName: Blaze, indexs: [0, 1, 2], indexCount: 3, styleIndex: 0, tagSchoolTargetIndexs: [1], upStartDamageData: [x, Fire1, Fire2, Fire3, Fire4, Fire5]}
          - {targetName: Frost, showName: Chill, indexs: [0, 1], indexCount: 2, styleIndex: 0}
          - {targetName: Wind, showName: Gust, indexs: [0, 1], indexCount: 2, styleIndex: 0}
          - {targetName: Storm, showName: Tempest, indexs: [3, 2], indexCount: 2, styleIndex: 1}
        _cardEvelDataDatase:
          - {currentLevel: 1, nextLevel: 2, detial: [{titleValue: Heat, property: "+1"}], noUpLevelDetial: [{titleValue: Plain}], onlyUpPropDetial: [{titleValue: Gained1}]}
          - {currentLevel: 2, nextLevel: 3, onlyUpPropDetial: [{titleValue: Gained2a}, {titleValue: Gained2b}]}
          - {currentLevel: 3, nextLevel: 3, isMaxLevel: true}
          - {currentLevel: 1, nextLevel: 2}
    - {name: Loading, active: false}
    - name: Cards
      MiniCarLevelLoginManager:
        db: Db
        styleObj: Collection/Tile
        exStyle: [Positions/P0, Positions/P1, Positions/P2, Positions/P3, Positions/P4]
        groupNameList: [Main, Spare]
        showActiveGroupObjList: [Tabs/Main, Tabs/Spare]
        loadingObj: Loading
        detialShow: Detail
        equitCardHasFullEvent: Menu.Note(full)
        unFirstActiveEvent: Menu.Note(not first)
        firstActiveCarLevelEvent: Menu.Note(first active)
        rePointActive: Menu.Note(red on)
        rePointUnActive: Menu.Note(red off)
        newCardActive: Menu.Note(new on)
        newCardUnActive: Menu.Note(new off)
        hasDisEquiteCardEvent: Menu.Note(collection)
        noHasDisEquiteCardEvent: Menu.Note(no collection)
        noEquitFullCardEvent: Menu.Note(all placed)
        hasEquisFullCardEvent: Menu.Note(room)
        unLockCardPosOuSideEvnent: Menu.Note(unlocked outside)
        unLockCardPosInSideEvent: Menu.Note(unlocked inside)
        hasActionEquitTeachEvent: Menu.Note(equip teach off)
        hasActionUpLevelTeachEvent: Menu.Note(level-up teach off)
        firstEquitCardEvent: Menu.Note(first equip)
        teachUpLevelCardEvent: Menu.Note(teach level-up)
        cardReplaceTeachEvent: Menu.Note(teach replace)
        styleReplaceFinishEvent: Menu.Note(replaced)
        unHasAnyActionEvent: Menu.Note(idle)
        unHasAnyActionHasInBattleEvent: Menu.Note(idle in battle)
        hasTouchAnyActionInBuattle: Menu.Note(idle touched)
        ${cards}
      children:
        - name: Positions
          children:
            - {name: P0, template: test/tile, $isEx: true}
            - {name: P1, template: test/tile, $isEx: true}
            - {name: P2, template: test/tile, $isEx: true}
            - {name: P3, template: test/tile, $isEx: true}
            - {name: P4, template: test/tile, $isEx: true}
        - name: Collection
          children: [{name: Tile, active: false, template: test/tile}]
        - name: Tabs
          children: [{name: Main}, {name: Spare}]
    - name: Detail
      MiniCarLevelLoginDetial:
        manager: Cards
        cardCountShowText: Count
        nextCardCountShowText: Next
        needGoldCountText: Price
        ownGoldCountText: Gold
        currentLevelText: Level
        nextLevelText: NextLevel
        levelInUpLevelText: Reached
        levelInUpLastLevelText: Left
        equipButton: Equip
        disChangeButton: Unequip
        propertyDetialShowStyle: Rows/Row
        upLevelExplandTextStyle: Gains/Row
        levelDetialShowText: Levels/Row
        tagSchoolStyle: [TagCells/A, TagCells/B]
        skillKeyStyle: [KeyIcons/A, KeyIcons/B]
        greenImage: Green
        leftPurpleImage: LeftPurple
        rightPurpleImage: RightPurple
        leftGoldImage: LeftGold
        rightGoldImage: RightGold
        isMaxLevelEvent: Menu.Note(max)
        disMaxLevelEvent: Menu.Note(below max)
        isUpLevelEvent: Menu.Note(level-up view)
        disUpLevelEvnet: Menu.Note(plain view)
        canUpLevelEvnet: Menu.Note(can level up)
        UnUpLevelEvnet: Menu.Note(cannot level up)
        goldUnEnoughEvent: Menu.Note(gold short)
        CardCountUnEnoughEvent: Menu.Note(copies short)
        UpLevelEvent: Menu.Note(levelled up)
        EquitFullEvent: Menu.Note(detail full)
        EquitUnFullEvnet: Menu.Note(detail room)
      children:
        - {name: Count, Text: {}}
        - {name: Next, Text: {}}
        - {name: Price, Text: {}}
        - {name: Gold, Text: {}}
        - {name: Level, Text: {}}
        - {name: NextLevel, Text: {}}
        - {name: Reached, Text: {}}
        - {name: Left, Text: {}}
        - {name: Equip}
        - {name: Unequip}
        - name: TagCells
          children: [{name: A}, {name: B}]
        - name: KeyIcons
          children: [{name: A, SkillKeyStyle: {onSprite: this.Image.sprite}, Image: {}}, {name: B, SkillKeyStyle: {onSprite: this.Image.sprite}, Image: {}}]
        - {name: Green, MiniCarLevelStateDetialStyle: {onName: Menu.Note}}
        - {name: LeftPurple, MiniCarLevelStateDetialStyle: {onName: Menu.Note}}
        - {name: RightPurple, MiniCarLevelStateDetialStyle: {onName: Menu.Note}}
        - {name: LeftGold, MiniCarLevelStateDetialStyle: {onName: Menu.Note}}
        - {name: RightGold, MiniCarLevelStateDetialStyle: {onName: Menu.Note}}
        - name: Rows
          children: [{name: Row, active: false, MiniCarLevelDetialPropertyStyle: {title: Title}, children: [{name: Title, Text: {}}]}]
        - name: Gains
          children: [{name: Row, active: false, MiniCarLevelDetialPropertyStyle: {title: Title}, children: [{name: Title, Text: {}}]}]
        - name: Levels
          children: [{name: Row, active: false, MiniCarLevelStateDetialStyle: {onName: Menu.Note}}]
        - name: LevelUp
          template: ui/button
          $onClick: Detail.UpdateLevleCard
          rect: {size: [200, 100]}
    - name: OpenFire
      template: ui/button
      $onClick: Cards/Positions/P0.ShowDetial(Detail)
      rect: {anchor: Top, size: [200, 100]}
)";

}  // namespace

// The order matters: the tile asset must exist before Open enters a menu that uses it as a
// template, and the player must exist before Grant or the page asks for her data.
CardScreen::CardScreen() : game(RegisterTestTypes, packer::RegisterImporters) {
  // Pins the calendar to one instant, noon in UTC, so that nothing that depends on the date varies
  // with the day or hour of the test run.
  engine::Global<engine::Calendar>().set_clock([] { return engine::DateTime::FromUnixSeconds(1'930'305'600); });
  test::AddAsset("test/tile", kTile);
  // Open enters a new scene, and the player has to survive that, with whatever a test granted her
  // beforehand.
  test::Spawn(kPlayer).KeepAcrossScenes();
  Mini_EventManager::RegisterListener(this, &CardScreen::Collect);
}

// The listener is registered with this object's address, so it must go before the object does; an
// event sent later would call into a destroyed screen. The arguments have to match those of the
// registration.
CardScreen::~CardScreen() { Mini_EventManager::RemoveListener(this, &CardScreen::Collect); }

// Goes straight to the reward rules, past the service and its answers, so the data has changed by
// the time this returns. A page that is already open is not told from here.
void CardScreen::Grant(UserRewardType type, int count, const std::string& name) {
  UserDataMain::instance()->rules().rewards.ApplyRewards({{name, type, count}});
}

// Each call starts again from the untouched kMenu, so settings from an earlier call do not carry
// over. It also replaces menu, cards and detail, and pointers a test kept from the previous scene
// should not be used after it.
void CardScreen::Open(const std::string& cardSettings) {
  std::string yaml = kMenu;
  // The 8 is the length of the placeholder, and the two must change together; without the
  // placeholder, replace throws std::out_of_range. The settings land among the manager's keys,
  // eight spaces in. Their first line takes that indent from the template, but further lines must
  // bring their own eight spaces.
  yaml.replace(yaml.find("${cards}"), 8, cardSettings);
  menu = &test::EnterScene(yaml);
  // The recorder belongs to the menu just entered, so it is installed anew on each Open. It has to
  // be in place before Settle, or what the page reports while settling would go elsewhere.
  IAnalytics::instance() = menu->Get<test::PageRecorder>();
  cards = menu->Find("Cards")->Get<MiniCarLevelLoginManager>();
  detail = menu->Find("Detail")->Get<MiniCarLevelLoginDetial>();
  Settle();
}

// Matches targetName, the key in the tables, and not the shown name: "Fire" finds the tile
// labelled Blaze. Returns null when no tile in the list has that card, so a caller can also use it
// to check that a card is absent.
MiniCarLevelLoginStyle* CardScreen::TileOf(const std::string& cardName) const {
  // Entries of the list can be empty, so each is tested before its data is read.
  for (const auto& tile : cards->activeCarLoginStyleList)
    if (tile && tile->miniCarLevelLoginData.targetName == cardName) return tile.get();
  return nullptr;
}

// Gives one entry for every position in exStyle order, so an index in the result is the position's
// number. With Fire alone in P0 it is Fire followed by four "-".
Texts CardScreen::Positions() const {
  Texts names;
  // The equip state decides, not the name, so a name still left in an emptied position's data is
  // not reported as a card.
  for (const auto& position : cards->exStyle)
    names.push_back(position->GetEquitType() ? position->miniCarLevelLoginData.targetName : "-");
  return names;
}

}  // namespace Kestrova

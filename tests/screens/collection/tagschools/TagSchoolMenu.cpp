/*
 * Builds the menu that the tag tests share: a small scene in YAML with its tables, cards, roles,
 * tier cells and detail panel. The constructor registers the types and templates and spawns the
 * objects that outlast a scene change; only then can Open enter the scene, since the scene names
 * those templates. Open puts the battle rows into the text, fetches the components the tests use,
 * and runs the first load. It does not recount the tags, so a test asks for that itself.
 */
#include "tests/screens/collection/tagschools/TagSchoolMenu.h"

#include "engine/core/Calendar.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "playerdata/Register.h"
#include "screens/collection/tagschools/MiniTagSchoolStyle.h"
#include "screens/collection/tagschools/Register.h"
#include "screens/services/Mini_UMain.h"
#include "tests/playerdata/Tables.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {
namespace {

// The scenes below name components by type, so the types must be known to the engine before any of
// that YAML is read. Besides the player data and the screens, this adds the helpers Notes, Talents
// and PageRecorder, which the menu places like any other component.
void RegisterTestTypes(engine::Engine& engine) {
  engine.Install(RegisterPlayerData);
  engine.Install(RegisterScreensCollectionTagSchools);
  engine.types().Add<test::Notes, Talents, test::PageRecorder>();
}

// A tile is an equipped position by default. The tile under Collection uses the same template and
// sets isEx back to false.
constexpr char kTile[] = R"(
MixProgressbar: {}
MiniCarLevelLoginStyle: {isEx: true, mixPro: this}
)";

// A tier cell with its key's title and rank objects.
constexpr char kTier[] = R"(
LevelSkillKeyStyle: {ranks: [R0, R1, R2]}
MiniTagSchoolStyle: {levelKeyStyle: this}
children: [{name: R0}, {name: R1}, {name: R2}]
)";

// Tags are referred to by position: 0 is Blaze, 1 Chill, 2 Iron and 3 Gale. The cards'
// tagSchoolTargetIndexs, the roles' entryIndexs, tagSchoolTargetName, tagSchoolStyle and
// _tagSchoolDatabase must therefore keep one order. The tests' counts come from these lists: Fire
// [0, 0, 1] gives Blaze and Chill one each, Frost gives Chill one, Cap [1, 1] gives it two and
// Cannon gives Iron one, which makes 1, 4, 1, 0. Events call Menu.Note, so the order in which they
// fire can be read from the notes. Renaming an object breaks the paths that point to it.
constexpr char kMenu[] = R"(
- name: Menu
  template: ui/canvas
  Notes: {}
  PageRecorder: {}
  Mini_UMain:
    mini_database: Tables
    mini_coroutine: Tasks
    mini_cLoading: Overlay
    mini_guide: Guide
    mini_roleManager: Roles
    miniCarLevelLoginManager: Cards
    miniTagSchoolManager: Schools
  children:
    - name: Tables
      Mini_Database:
        _roleItmes: [{name: Cap, entryIndexs: [1, 1]}, {name: Cannon, entryIndexs: [2]}, {name: Knight, entryIndexs: [3]}]
        _itemSprite: [{name: fire, sprite: ui/icons/coin}, {name: Cap, sprite: ui/icons/coin}, {name: still, sprite: ui/icons/coin}]
    - {name: Tasks, Mini_Coroutine: {}}
    - {name: Overlay, Mini_CLoading: {loading: Veil}, children: [{name: Veil, active: false}]}
    - {name: Guide, Mini_Guide: {}}
    - {name: Roles, Mini_RoleManager: {}}
    - {name: Talents, Talents: {}}
    - name: Lobby
      LoginManager: {_style: Level}
      children: [{name: Level, active: false, Toggle: {}, LevelStyle: {toggle: this}}]
    - name: Db
      MiniCardLevelDatabase:
        _cardDataDatase:
          - {targetName: Fire, indexs: [0, 1, 2], indexCount: 3, styleIndex: 1, spriteTagName: fire, tagSchoolTargetIndexs: [0, 0, 1]}
          - {targetName: Frost, indexs: [0, 1], indexCount: 2, tagSchoolTargetIndexs: [1]}
          - {targetName: Wind, indexs: [0, 1], indexCount: 2}
          - {targetName: Storm, indexs: [0, 1], indexCount: 2}
        _cardEvelDataDatase:
          - {currentLevel: 1, nextLevel: 2}
          - {currentLevel: 2, nextLevel: 3}
          - {currentLevel: 3, nextLevel: 3, isMaxLevel: true}
        _battleValueDatabase: ${rows}
        _tagSchoolDatabase:
          - {targetName: Blaze, name: Blazing, viedoUnPrepareSpriteTargetName: still, numConditionArray: [1, 3], tagSchoolExpland: [warm, hot]}
          - {targetName: Chill, name: Chilling, numConditionArray: [2, 4, 6], tagSchoolExpland: [cool, cold, frozen]}
          - {targetName: Iron, name: Ironclad, numConditionArray: [1], tagSchoolExpland: [hard]}
          - {targetName: Gale, name: Gale, numConditionArray: [2], tagSchoolExpland: [windy]}
    - name: Cards
      MiniCarLevelLoginManager:
        db: Db
        styleObj: Collection/Tile
        exStyle: [Positions/P0, Positions/P1, Positions/P2, Positions/P3, Positions/P4]
        groupNameList: [Main, Spare]
      children:
        - name: Positions
          children:
            - {name: P0, template: test/tile}
            - {name: P1, template: test/tile}
            - {name: P2, template: test/tile}
            - {name: P3, template: test/tile}
            - {name: P4, template: test/tile}
        - name: Collection
          children: [{name: Tile, active: false, template: test/tile, MiniCarLevelLoginStyle: {isEx: false}}]
    - name: Schools
      MiniTagSchoolManager:
        tagSchoolTargetName: [Blaze, Chill, Iron, Gale]
        tagSchoolStyle: [Tiers/Blaze, Tiers/Chill, Tiers/Iron, Tiers/Gale]
        cardDatabase: Db
        alwFightValueTextOne: Value
        calBattleValueText: Value2
        balttleDifference: Difference
        battleUpEvent: Menu.Note(up)
        battleDownEvent: Menu.Note(down)
        waitTimeToChangeBattle: 0.125
        timeToUpdateBattle: 0.25
        tagSchoolAddEvent: Menu.Note(tier rose)
        noTagSchoolAddEvent: Menu.Note(no tier rose)
        levelSkillKeyStyles: [Announce/A0, Announce/A1]
        detial: Detail
        showDetialEvent: Menu.Note(detail)
      children:
        - {name: Value, Text: {}}
        - {name: Value2, Text: {}}
        - {name: Difference, Text: {}}
        - name: Tiers
          children:
            - {name: Blaze, template: test/tier}
            - {name: Chill, template: test/tier, MiniTagSchoolStyle: {activeTagSchoolObjCreate: true}}
            - {name: Iron, template: test/tier}
            - {name: Gale, template: test/tier}
        - name: Announce
          children:
            - {name: A0, active: false, LevelSkillKeyStyle: {onTitle: Menu.Note}}
            - {name: A1, active: false, LevelSkillKeyStyle: {onTitle: Menu.Note}}
    - name: Detail
      MiniTagSchoolDetial:
        titleNameText: Title
        icon: Icon
        videoPlayer: Film
        unPrepareSprite: Still
        tagSchoolStyle: [Tiers/T0, Tiers/T1, Tiers/T2, Tiers/T3]
        cardStateStyle: [CardEntries/C0, CardEntries/C1]
        accessoryStyle: [AccessoryEntries/A0, AccessoryEntries/A1]
        roleStateStyle: RoleEntry
      children:
        - {name: Title, Text: {}}
        - {name: Icon, Image: {}}
        - {name: Film, VideoPlayer: {}}
        - {name: Still, active: false, Image: {}}
        - name: Tiers
          children:
            - {name: T0, template: test/tier, MiniTagSchoolStyle: {inDetialExplandShow: Text, hasActive: Menu.Note(T0 reached)}, children: [{name: Text, Text: {}}]}
            - {name: T1, template: test/tier, MiniTagSchoolStyle: {inDetialExplandShow: Text, hasActive: Menu.Note(T1 reached)}, children: [{name: Text, Text: {}}]}
            - {name: T2, template: test/tier, MiniTagSchoolStyle: {inDetialExplandShow: Text, hasActive: Menu.Note(T2 reached)}, children: [{name: Text, Text: {}}]}
            - {name: T3, template: test/tier, MiniTagSchoolStyle: {inDetialExplandShow: Text, hasActive: Menu.Note(T3 reached)}, children: [{name: Text, Text: {}}]}
        - name: CardEntries
          children: [{name: C0, template: test/carrier}, {name: C1, template: test/carrier}]
        - name: AccessoryEntries
          children: [{name: A0, template: test/carrier}, {name: A1, template: test/carrier}]
        - {name: RoleEntry, template: test/carrier}
)";

// One entry for a card, an accessory or the role. It has two frames, of which a card's styleIndex
// picks one, and three key places, just enough for Fire's three tags. A key place draws the sprite
// it receives on its own Image.
constexpr char kCarrier[] = R"(
Image: {}
MiniTagSchoolDetialStyle: {iconImage: this, bgSprites: [F0, F1], skillKeyStyles: [K0, K1, K2]}
children:
  - {name: F0}
  - {name: F1}
  - {name: K0, SkillKeyStyle: {onSprite: this.Image.sprite}, Image: {}}
  - {name: K1, SkillKeyStyle: {onSprite: this.Image.sprite}, Image: {}}
  - {name: K2, SkillKeyStyle: {onSprite: this.Image.sprite}, Image: {}}
)";

// Blaze has no key of its own title; Gale has no key at all.
constexpr char kKeys[] = R"(
SkillManager:
  _keys:
    - {name: Blaze, title: Blazing, icon: ui/icons/coin, sprite: ui/icons/coin, capacity: 3, ranks: [1, 3]}
    - {name: Chill, title: Chilling, icon: ui/icons/coin, sprite: ui/icons/coin, capacity: 6, ranks: [2, 4, 6]}
    - {name: Iron, title: Ironclad, icon: ui/icons/coin, capacity: 1, ranks: [1]}
)";

}  // namespace

// The game member comes first, so the engine is set up before the body uses its calendar and
// assets.
TagSchoolMenu::TagSchoolMenu() : game(RegisterTestTypes, packer::RegisterImporters) {
  // A fixed clock gives the same time in every run, whatever the day the tests are run on.
  engine::Global<engine::Calendar>().set_clock([] { return engine::DateTime::FromUnixSeconds(1'930'305'600); });
  // Templates are added before anything that names them: the player data is spawned from its
  // template just below, and the menu uses the other three when Open enters it.
  test::AddAsset("test/tile", kTile);
  test::AddAsset("test/tier", kTier);
  test::AddAsset("test/carrier", kCarrier);
  test::AddAsset("test/player-data", test::kPlayerDataTables);
  // The player data and the keys must outlive the scene change in Open; without the keep they
  // would be gone by the time the menu loads.
  test::Spawn("{template: test/player-data, keep: true}").KeepAcrossScenes();
  test::Spawn(kKeys).KeepAcrossScenes();
}

// Sets the pointers the tests work with. They point into the scene entered here, so they are good
// only while it and the object concerned last; a test that destroys Schools must not use schools
// afterwards.
void TagSchoolMenu::Open(const std::string& battleRows) {
  std::string yaml = kMenu;
  // The 7 is the length of the placeholder ${rows} and must change with it. An empty argument
  // becomes [], a valid empty list, where a blank would leave the field without a value. If the
  // placeholder were missing from the menu, replace would throw std::out_of_range.
  yaml.replace(yaml.find("${rows}"), 7, battleRows.empty() ? "[]" : battleRows);
  menu = &test::EnterScene(yaml);
  // The recorder belongs to the menu just entered, so the analytics instance has to be set again
  // on every Open.
  IAnalytics::instance() = menu->Get<test::PageRecorder>();
  schools = menu->Find("Schools")->Get<MiniTagSchoolManager>();
  cards = menu->Find("Cards")->Get<MiniCarLevelLoginManager>();
  roles = menu->Find("Roles")->Get<Mini_RoleManager>();
  talents = menu->Find("Talents")->Get<Talents>();
  // The talents are registered by name before the first load, so whatever runs from then on can
  // find them. Tests change the fighting value through this same object.
  Mini_UMain::Instance()->ioc["MiniTalentManager"] = talents;
  roles->StartFirstLoad();
  Settle();
}

// Names come in child order, with hidden cells in brackets, so one list checks both the sorting
// and the visibility. The menu lists Blaze first; at counts 1, 4, 1, 0 the result is Chill, Blaze,
// Iron, (Gale).
Texts TagSchoolMenu::TierOrder() const {
  Texts names;
  for (const engine::SceneObject& cell : menu->Find("Schools/Tiers")->children()) {
    names.push_back(cell.activeSelf() ? cell.name() : "(" + cell.name() + ")");
  }
  return names;
}

// Reads the text that counts up or down, so during a count this is a value in between and not yet
// the manager's fightingValue.
std::string TagSchoolMenu::ValueText() const { return menu->Find("Schools/Value")->Get<engine::ui::Text>()->text(); }

}  // namespace Kestrova

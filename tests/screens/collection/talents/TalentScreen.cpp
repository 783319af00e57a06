/*
 * Builds the world the talent tests run in: a player-data service, a menu written as inline
 * content and a log of the events that content fires. The constructor starts the service and
 * listens for quest messages; the state of the player is then written to the store, and Open
 * enters the menu, which reads it. Open also fills the pointers to the screens, so purchases and
 * the reading helpers work only after it. Events wired in the content end up in one shared list of
 * notes, in the order they fired.
 */
#include "tests/screens/collection/talents/TalentScreen.h"

#include <fmt/format.h>

#include "engine/core/Calendar.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "playerdata/Register.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "playerdata/stored/Saved.h"
#include "screens/collection/tagschools/Register.h"
#include "screens/collection/talents/Register.h"
#include "screens/services/Mini_EventManager.h"
#include "startup/lobby/LoginManager.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {
namespace {

void RegisterTestTypes(engine::Engine& engine) {
  engine.Install(RegisterPlayerData);
  engine.Install(RegisterScreensCollectionTalents);
  engine.Install(RegisterScreensCollectionTagSchools);
  engine.types().Add<Notes>();
}

constexpr int kTalents = 9;

// Talent Ti costs 10 * i gold and gives i points of an attribute that cycles through four types:
// T1 Hp 1, T2 Attack 2, T3 Defence 3, T4 Recovery 4, T5 Hp 5. The role talent goes in right after
// T1, so from T2 on a talent's place in the service's list is one higher than its place among the
// screen's rows.
std::string PlayerData() {
  std::string talents;
  for (int i = 1; i <= kTalents; ++i) {
    constexpr const char* kTypes[] = {"Hp", "Attack", "Defence", "Recovery"};
    talents += fmt::format("    - {{name: T{}, gold: {}, attribute: {{type: {}, value: {}}}}}\n", i, 10 * i,
                           kTypes[(i - 1) % 4], i);
    if (i == 1) talents += "    - {name: Valour, roleName: Knight, gold: 5, attribute: {type: Attack, value: 100}}\n";
  }
  return R"(
keep: true
UserData: {}
UserDataMain:
  _levels:
    - {name: Meadow, energy: 5, stageNames: [Gate, Field]}
    - {name: Cave, energy: 5, stageNames: [Mouth]}
  _stages: [{name: Gate}, {name: Field}, {name: Mouth}]
  _roles: [{name: Knight}]
  _skills: [{name: Fire1, group: Fire}]
  _cardStyles: [Common]
  _cardLevels: [{name: I, styleName: Common, count: 0, gold: 1000}]
  _cards: [{name: Fire, styleName: Common, skillName: Fire1}]
  _cardGroups: [Main]
  _talents:
)" + talents;
}

/// Row i opens at stage 0 of level 0 and is of class i mod 2, unless `rows` says otherwise.
std::string Rows(const std::string& rows) {
  if (!rows.empty()) return rows;
  std::string text = "[";
  for (int i = 1; i <= kTalents; ++i) {
    // Doubled braces come out as single ones. For i = 2 the row is named Talent2, has class index
    // 0, battle value 2 and the texts About2, Locked2, Title2 and Value2; the last argument
    // separates the rows or closes the list after the ninth.
    text += fmt::format(
        "{{prefabTargetName: Art, name: Talent{0}, index: {1}, introduction: About{0}, battleValue: {0}, "
        "canNotGetChaExpland: Locked{0}, detials: [{{propertySpriteName: Coin, titleValue: Title{0}, "
        "propertyValue: Value{0}}}]}}{2}",
        i, i % 2, i < kTalents ? ", " : "]");
  }
  return text;
}

// Two marks are filled in by Open: ${rows} with the talent rows and ${talents} with extra settings
// at the end of the talent manager's block. The card's events call Note on the card itself, so
// their notes can carry a talent name; the others call it on the menu. The notes' wording is what
// the tests compare, so a change here must be made there too.
constexpr char kMenu[] = R"(
- name: Menu
  Notes: {}
  Mini_UMain: {mini_database: Tables, miniCarLevelLoginManager: Cards, miniTalentManager: Talents, miniTagSchoolManager: Schools, mini_cLoading: Overlay}
  children:
    - {name: Tables, Mini_Database: {_gameObjectItem: [{name: Art, gameObject: Art}], _itemSprite: [{name: Coin, sprite: ui/icons/coin}]}}
    - {name: Art, active: false}
    - {name: Overlay, Mini_CLoading: {loading: Veil}, children: [{name: Veil, active: false}]}
    - name: Lobby
      LoginManager: {_style: Level}
      children: [{name: Level, active: false, Toggle: {}, LevelStyle: {toggle: this}}]
    - name: Db
      MiniCardLevelDatabase:
        _cardDataDatase: [{targetName: Fire, showName: Blaze, indexs: [0], indexCount: 1}]
        _cardEvelDataDatase: [{currentLevel: 1, nextLevel: 2}]
        _talentCardDataDataDatase: ${rows}
    - name: Cards
      MiniCarLevelLoginManager:
        db: Db
        styleObj: Collection/Tile
        rePointActive: Menu.Note(cards red on)
        rePointUnActive: Menu.Note(cards red off)
      children:
        - name: Collection
          children: [{name: Tile, active: false, MiniCarLevelLoginStyle: {redPoint: Red}, children: [{name: Red, active: false}]}]
    - {name: Buying, active: false}
    - {name: Price, Text: {}}
    - {name: Why, Text: {}}
    - name: Talents
      MiniTalentManager:
        levelDatabase: Db
        talentStyle: Grid/Card
        unActiveTalentStyle: [Fill/P0, Fill/P1, Fill/P2, Fill/P3]
        needGoldText: Price
        canNotGetChaExpland: Why
        Loading: Buying
        getTalentShowDetial: Detail
        talentClassGetChaEvent: [Menu.Note(class 0), Menu.Note(class 1)]
        hasEnoughGoldEvent: Menu.Note(enough gold)
        noEnoughGoldEvent: Menu.Note(short of gold)
        inMaxTalentEvent: Menu.Note(max)
        noMaxTalentEvent: Menu.Note(below max)
        talentCardLevelIsSatisfyEnvent: Menu.Note(stage open)
        talentCardLevelNoSatisfyEnvent: Menu.Note(stage locked)
        getTalentEnven: Menu.Note(bought)
        unFirstUnLockTalentEvent: Menu.Note(unlocked before)
        talentTeachEvent: Menu.Note(teach)
        ${talents}
      children:
        - name: Grid
          children:
            - name: Card
              Notes: {}
              MiniTalentCardStyle:
                nameText: Name
                prefabParent: Picture
                detialContorl: Detail
                showDetialEvent: this.Note(shown)
                cancleShowDetialEvent: this.Note(left)
              children: [{name: Name, Text: {}}, {name: Picture}]
        - name: Fill
          children: [{name: P0, active: false}, {name: P1, active: false}, {name: P2, active: false}, {name: P3, active: false}]
    - {name: Schools, MiniTagSchoolManager: {cardDatabase: Db, alwFightValueTextOne: Value}, children: [{name: Value, Text: {}}]}
    - {name: Open, position: [0, 10, 0]}
    - name: Detail
      MiniTalentCardDetial:
        manager: Talents
        prefabParent: Picture
        targetTransform: Open
        speed: 5
        nameText: Name
        introducText: Intro
        propertyStyle: Line
        leftInMaxEvent: Menu.Note(left end)
        leftNoMaxEvent: Menu.Note(left free)
        rightInMaxEvent: Menu.Note(right end)
        rightNoMaxEvent: Menu.Note(right free)
      children:
        - {name: Picture}
        - {name: Name, Text: {}}
        - {name: Intro, Text: {}}
        - name: Line
          MiniTalentCardPropertyStyle: {iconImage: Icon, titleValue: Title, descriptionValue: Value}
          children: [{name: Icon, Image: {}}, {name: Title, Text: {}}, {name: Value, Text: {}}]
)";

// Replaces the first occurrence only. The key has to be in the text: otherwise find returns npos
// and replace throws std::out_of_range.
std::string Replace(std::string text, std::string_view key, const std::string& value) {
  return text.replace(text.find(key), key.size(), value);
}

}  // namespace

// Registers the method under its name, so that content such as Menu.Note(max) can call it.
void Notes::Describe(engine::Type<Notes>& type) { type.Method("Note", &Notes::Note); }

// One list serves all recorders, on the menu and on the cards, which keeps their notes in a common
// order.
Texts& Notes::lines() { return engine::Global<Texts>(); }

void Notes::Note(std::string note) {
  // A recorder beside a card adds the talent's name, as in "shown Talent2"; the one on the menu
  // finds no card and writes the note as it is.
  if (const auto* card = object().Get<MiniTalentCardStyle>()) note += " " + card->nameValue;
  lines().push_back(std::move(note));
}

// The clock is fixed so that the date of the run has no influence. The service is kept across
// scenes because Open enters a new scene afterwards and the menu still has to find it.
TalentScreen::TalentScreen() : game(RegisterTestTypes, packer::RegisterImporters) {
  engine::Global<engine::Calendar>().set_clock([] { return engine::DateTime::FromUnixSeconds(1'930'305'600); });
  test::Spawn(PlayerData()).KeepAcrossScenes();
  Mini_EventManager::RegisterListener(this, &TalentScreen::Collect);
}

// Undoes the registration made in the constructor; without it the event manager would go on
// calling a destroyed fixture.
TalentScreen::~TalentScreen() { Mini_EventManager::RemoveListener(this, &TalentScreen::Collect); }

// Goes through the service's own reward rules, so the grant lands in the same records as a reward
// won in play.
void TalentScreen::Grant(UserRewardType type, int count, const std::string& name) {
  UserDataMain::instance()->rules().rewards.ApplyRewards({{name, type, count}});
}

// Sets the collected flags directly: no gold is taken and no quest is counted. The names are the
// service's T1, T2 and so on, not the Talent1 of the screen's rows.
void TalentScreen::Bought(int count) {
  for (int i = 1; i <= count; ++i) saved::TalentFlag(fmt::format("T{}", i)).Set(UserTalent::Flag::Collected);
}

// For a first-time unlock the TalentsUnlockFirst flag is left as it stands; otherwise it is
// cleared, as if the player had seen the unlock before.
void TalentScreen::Unlock(bool isFirstTime) {
  saved::Menu().Clear(MenuFlag::UnlockFirst);
  saved::Menu().Set(MenuFlag::TalentsUnlock);
  if (!isFirstTime) saved::Menu().Clear(MenuFlag::TalentsUnlockFirst);
}

void TalentScreen::Open(const std::string& talentSettings, const std::string& rows) {
  // The rows go in first, then the settings. An empty settings text simply removes its mark, and
  // empty rows stand for the nine default ones.
  menu = &test::EnterScene(Replace(Replace(kMenu, "${rows}", Rows(rows)), "${talents}", talentSettings));
  talents = menu->Find("Talents")->Get<MiniTalentManager>();
  cards = menu->Find("Cards")->Get<MiniCarLevelLoginManager>();
  detail = menu->Find("Detail")->Get<MiniTalentCardDetial>();
  schools = menu->Find("Schools")->Get<MiniTagSchoolManager>();
  // The lobby lists the levels after it has collected the last run, a few frames after the talents' answer.
  EXPECT_TRUE(game.StepUntil([this] { return !talents->levelCurrentData.levels.empty(); }, 30));
  Settle();
}

// The purchase is answered some frames later, so the result can be read only after the wait.
void TalentScreen::Buy() {
  talents->UpGetTalent();
  Settle();
}

Texts TalentScreen::Cards() const {
  Texts names;
  // Empty entries and hidden cards are skipped, so the result holds just what a player would see.
  for (const auto& card : talents->hasActiveTalentCardList)
    if (card && card->object().activeSelf()) names.push_back(card->nameValue);
  return names;
}

std::string TalentScreen::Placeholders() const {
  std::string shown;
  for (const auto& placeholder : talents->unActiveTalentStyle) shown += placeholder->activeSelf() ? "+" : "-";
  return shown;
}

// Reads the figure the lobby shows, not the service's stored amount.
int TalentScreen::LobbyGold() const { return LoginManager::instance()->gold(); }

// The path starts below the menu and must lead to an object with a Text, as in "Detail/Name".
std::string TalentScreen::Text(const std::string& path) const {
  return menu->Find(path)->Get<engine::ui::Text>()->text();
}

}  // namespace Kestrova

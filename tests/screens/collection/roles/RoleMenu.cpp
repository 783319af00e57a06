/*
 * Builds the menu scene the role tests run in and gathers what the role cache sends out. Calls to
 * neighbouring screens reach `RoleNeighbours` through the menu's `ioc` table and end up in
 * `peers`, quests come through the event manager into `quests`, and the analytics write to
 * `pages`. Commands go to the cache, while `Grant` and `Stored` go straight to the service, which
 * gives the tests a second view to compare with. The constructor has to register types and spawn
 * the player data before it enters the scene that uses them.
 */
#include "tests/screens/collection/roles/RoleMenu.h"

#include <fmt/format.h>

#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "screens/collection/roles/Register.h"
#include "screens/services/Mini_EventManager.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"
#include "tests/playerdata/Tables.h"
#include "tests/support/analytics/PageRecorder.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {
namespace {

void Note(CollectTaskData quest);

// The quest listener is a plain function without a menu of its own, so it finds the menu here. The
// latest one constructed gets the quests, so use one menu at a time.
RoleMenu*& Current() { return engine::Global<RoleMenu*>(); }

void Note(CollectTaskData quest) { Current()->quests.push_back(quest); }

}  // namespace

void RoleNeighbours::SetGuide_UpGrade(bool isOn) { Note(fmt::format("upgrade {}", isOn)); }
void RoleNeighbours::SetGuide_UpStage(bool isOn) { Note(fmt::format("upstage {}", isOn)); }
void RoleNeighbours::SetGuide_UnLockRole(bool isOn) { Note(fmt::format("unlock {}", isOn)); }
void RoleNeighbours::SetGuide_GetNew(bool) { Note("new"); }

// With two names, 0 and 1 answer a name; -1 and 2 answer nothing.
std::optional<std::string> RoleNeighbours::GetTagSchoolNameByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(tagNames.size())) return std::nullopt;
  return tagNames[index];
}

void RoleNeighbours::UpdateAlwFightingValue(bool isFirstUpdate) { Note(fmt::format("recount {}", isFirstUpdate)); }

float RoleNeighbours::GetTalentValue(UserAttributeType type) const {
  if (!menu) return 0;
  // Every type other than Hp and Attack gets the defence bonus.
  return type == UserAttributeType::Hp       ? menu->talentHp
         : type == UserAttributeType::Attack ? menu->talentAttack
                                             : menu->talentDefence;
}

void RoleNeighbours::FistTalentTeachOpen() { Note("talents"); }
void RoleNeighbours::FirstStoreUpdateEvent() { Note("store"); }
void RoleNeighbours::FirstActiveCardUpdateEvent() { Note("cards"); }
void RoleNeighbours::FirstEventStartUpdate() { Note("stage"); }

void RoleNeighbours::Note(std::string line) {
  if (menu) menu->peers.lines.push_back(std::move(line));
}

RoleMenu::RoleMenu(const std::string& tables, const std::string& database, bool isAnalytics, const std::string& screen,
                   engine::Engine::Registration standIns)
    : device(RegisterScreensCollectionRoles, packer::RegisterImporters) {
  if (standIns) device.Install(standIns);
  Current() = this;
  // Reads `now` at each call, so a test can move the time by changing the field.
  engine::Global<engine::Calendar>().set_clock([this] { return engine::DateTime::FromUnixSeconds(now); });
  // A zone offset of 0 keeps dates independent of the machine's own time zone.
  engine::Global<engine::Calendar>().set_zone([](engine::DateTime) { return 0; });
  test::AddAsset("test/player-data", test::kPlayerDataTables);
  // Has to outlive the scene change made by `EnterScene` below. The caller's `tables` go in as
  // fields over the template.
  test::Spawn("{template: test/player-data, keep: true, UserDataMain: {" + tables + "}}").KeepAcrossScenes();

  Mini_EventManager::RegisterListener(&Note);
  // The scene text below names `PageRecorder`, so the type must be known before the text is read.
  device.types().Add<test::PageRecorder, RoleNeighbours>();

  // The four single pairs of braces take, in order, the optional `mini_uRole` line, the design
  // tables, the analytics object's active state and the extra objects. The optional line brings
  // its own line break and four spaces, to line up with the fields above it.
  menu_ =
      &test::EnterScene(fmt::format(R"(
- name: Menu
  Mini_UMain:
    mini_database: Tables
    mini_coroutine: Tasks
    mini_cLoading: Loading
    mini_guide: Guide
    mini_roleManager: Roles{}
  children:
    - {{name: Lobby, LoginManager: {{_style: Level}}, children: [{{name: Level, active: false, Toggle: {{}}, LevelStyle: {{toggle: this}}}}]}}
    - {{name: Tables, Mini_Database: {{{}}}}}
    - {{name: Tasks, Mini_Coroutine: {{}}}}
    - {{name: Loading, Mini_CLoading: {{loading: Veil}}, children: [{{name: Veil, active: false}}]}}
    - {{name: Guide, Mini_Guide: {{}}}}
    - {{name: Roles, Mini_RoleManager: {{}}}}
    - {{name: Analytics, active: {}, PageRecorder: {{}}, Analytics: {{}}}}
{}
)",
                                    screen.empty() ? "" : "\n    mini_uRole: Screen", database, isAnalytics, screen));
  menu_->Find("Analytics")->Get<test::PageRecorder>()->notes = &pages;
  roles_ = menu_->Find("Roles")->Get<Mini_RoleManager>();
  guide_ = menu_->Find("Guide")->Get<Mini_Guide>();
  neighbours_ = &menu_->Add<RoleNeighbours>();
  neighbours_->menu = this;
  // With a role screen of its own, the menu leaves the screen's signals to it.
  if (screen.empty()) StandIn(IRoleGuides::kScreen);
  StandIn(ICardTagSchools::kScreen);
  StandIn(IRoleTalents::kScreen);
}

RoleMenu::~RoleMenu() {
  // Members are destroyed in reverse order, so `peers` goes before `device` and the scene in it. A
  // callback during that teardown finds a null menu and writes nothing.
  if (neighbours_) neighbours_->menu = nullptr;
}

void RoleMenu::StandIn(std::string_view screen) { Mini_UMain::Instance()->ioc[std::string(screen)] = neighbours_; }

void RoleMenu::Load() {
  roles().StartFirstLoad();
  Settle(10);
}

// The cache is not told of the grant: call this before `Load`, or pass the gain on to the cache
// afterwards.
std::vector<std::uint32_t> RoleMenu::Grant(UserRewardType type, int count, const std::string& name) {
  std::vector<std::uint32_t> ids;
  for (const UserReward& reward : UserDataMain::instance()->rules().rewards.ApplyRewards({{name, type, count}})) {
    ids.push_back(reward.id);
  }
  return ids;
}

// Needs a logged-in user, so call `Load` first. It runs one frame to get the answer, which also
// moves on any other work in progress. If no answer comes, the test fails and an empty result is
// returned.
IUserData::Roles RoleMenu::Stored() {
  std::optional<IUserData::Roles> answer;
  IUserData& data = *IUserData::instance();
  data.StartCoroutine(data.QueryRoles(*LoginManager::userID(), [&](const IUserData::Roles& roles) { answer = roles; }));
  device.Step();
  EXPECT_TRUE(answer.has_value());
  return answer.value_or(IUserData::Roles());
}

std::uint32_t RoleMenu::AccessoryId(const std::string& name, int nth) const {
  for (const UserAccessory& accessory : roles().accessorys()) {
    // `nth` goes down on a name match only. Among Cap, Cannon, Cap with `nth` 1, the first Cap
    // lowers it to 0, the Cannon leaves it alone, and the second Cap is answered.
    if (accessory.name == name && nth-- == 0) return accessory.id;
  }
  return 0;
}

std::uint32_t RoleMenu::RoleId(const std::string& name) const {
  for (const UserRole& role : roles().roles()) {
    if (role.name == name) return role.id;
  }
  // 0 stands for a name the cache does not hold, as in `AccessoryId`.
  return 0;
}

bool RoleMenu::isLoading() const { return menu_->Find("Loading/Veil")->activeSelf(); }

}  // namespace Kestrova

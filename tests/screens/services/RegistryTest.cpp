/*
 * Tests the Mini_UMain registry, which finds services by type, together with three things used
 * beside it: the loading overlay, the coroutine host and the Mini_EventManager bus. The registry
 * tests load a menu in which some service fields are set and the others stay empty, then change
 * the ioc map or the fields and look at what Get returns. The bus tests need no scene; they
 * register listeners by parameter type, raise events and check who was called.
 */
#include <stdexcept>

#include "screens/services/CollectTaskData.h"
#include "screens/services/Mini_CLoading.h"
#include "screens/services/Mini_Coroutine.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_EventManager.h"
#include "screens/services/Mini_UMain.h"
#include "screens/services/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

class Registry : public testing::Test {
 protected:
  /// A menu with the registry at its root and three of the services it lists.
  engine::SceneObject& Menu() {
    // Tables2 is not referenced by the registry, so it can stand in as a replacement registered by
    // hand.
    return test::EnterScene(R"(
- name: Menu
  Mini_UMain: {mini_database: Tables, mini_coroutine: Tasks, mini_cLoading: Loading}
  children:
    - {name: Tables, Mini_Database: {}}
    - {name: Tables2, Mini_Database: {}}
    - {name: Tasks, Mini_Coroutine: {}}
    - name: Loading
      Mini_CLoading: {loading: Veil}
      children: [{name: Veil, active: false}]
    - {name: Screen}
)");
  }

  test::TestEngine engine{RegisterScreensServices};
};

TEST_F(Registry, AnswersEachRegisteredTypeAndNothingForAnEmptyReference) {
  engine::SceneObject& menu = Menu();
  Mini_UMain& registry = *Mini_UMain::Instance();
  EXPECT_EQ(&registry, menu.Get<Mini_UMain>());
  EXPECT_EQ(registry.ioc.size(), 16u) << "empty references are registered too";
  EXPECT_EQ(registry.Get<Mini_Database>(), menu.Find("Tables")->Get<Mini_Database>());
  EXPECT_EQ(registry.Get<Mini_CLoading>(), menu.Find("Loading")->Get<Mini_CLoading>());
  EXPECT_EQ(registry.Get<Mini_Coroutine>(), menu.Find("Tasks")->Get<Mini_Coroutine>());
  EXPECT_TRUE(registry.ioc.contains("Mini_RoleManager"));
  // The key is present with a null value, which differs from a missing key: only a missing one
  // makes Get register again.
  EXPECT_EQ(registry.ioc.at("Mini_RoleManager").get(), nullptr);
}

// The key is the template argument, not the type of the object passed in. A second registration
// under the same key replaces the first.
TEST_F(Registry, KeysByTheTypeNamedAndKeepsTheLastRegistration) {
  engine::SceneObject& menu = Menu();
  Mini_UMain& registry = *Mini_UMain::Instance();
  Mini_Database* second = menu.Find("Tables2")->Get<Mini_Database>();
  registry.Register<Mini_Database>(second);
  EXPECT_EQ(registry.Get<Mini_Database>(), second);

  // Under a base type the object is found only by that type.
  Mini_CLoading* loading = registry.Get<Mini_CLoading>();
  registry.Register<engine::Behaviour>(menu.Find("Tasks")->Get<Mini_Coroutine>());
  EXPECT_EQ(registry.Get<Mini_CLoading>(), loading);
  EXPECT_EQ(registry.Get<engine::Behaviour>(), menu.Find("Tasks")->Get<Mini_Coroutine>());
}

// Get answers a missing key by registering every field anew. This undoes changes made by hand:
// Mini_Database goes back from Tables2 to the Tables of its field, and the cleared mini_cLoading
// now yields null. A registration made in code therefore lasts only until some lookup misses.
TEST_F(Registry, AMissingEntryRunsTheWholeRegistrationAgain) {
  engine::SceneObject& menu = Menu();
  Mini_UMain& registry = *Mini_UMain::Instance();
  registry.Register<Mini_Database>(menu.Find("Tables2")->Get<Mini_Database>());
  registry.mini_cLoading = nullptr;
  registry.ioc.erase("Mini_Coroutine");

  EXPECT_EQ(registry.Get<Mini_Coroutine>(), menu.Find("Tasks")->Get<Mini_Coroutine>());
  EXPECT_EQ(registry.Get<Mini_Database>(), menu.Find("Tables")->Get<Mini_Database>()) << "re-registered from its field";
  EXPECT_EQ(registry.Get<Mini_CLoading>(), nullptr);
  // Still missing after the repeated registration, so the answer is null.
  EXPECT_EQ(registry.Get<Mini_UMain>(), nullptr) << "not one of the sixteen";
}

TEST_F(Registry, AReferenceWithoutItsComponentIsReported) {
  test::EnterScene("[{name: Menu, Mini_UMain: {mini_database: Screen}, children: [{name: Screen}]}]");
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("Screen has no Mini_Database")));
  EXPECT_EQ(Mini_UMain::Instance()->ioc.at("Mini_Database").get(), nullptr);
}

// Two calls to Show are undone by one Hide, so overlapping users of the overlay can hide it from
// each other.
TEST_F(Registry, TheOverlayKeepsNoCount) {
  Menu();
  Mini_CLoading& loading = *Mini_UMain::Instance()->Get<Mini_CLoading>();
  loading.Show();
  loading.Show();
  EXPECT_TRUE(loading.loading_->activeSelf());
  loading.Hide();
  EXPECT_FALSE(loading.loading_->activeSelf());
}

/// A screen's player-data call: it counts frames until it is told to stop.
engine::Task CountFrames(int* frames) {
  for (;;) {
    ++*frames;
    co_await engine::NextFrame();
  }
}

TEST_F(Registry, TasksOnTheHostGoOnWhenTheScreenCloses) {
  engine::SceneObject& menu = Menu();
  engine::SceneObject& screen = *menu.Find("Screen");
  int frames = 0;
  Mini_UMain::Instance()->Get<Mini_Coroutine>()->Run(CountFrames(&frames));
  screen.SetActive(false);
  engine.Step(3);
  // One count comes from Run itself and three from the steps. Closing the screen changes nothing,
  // as the task belongs to the Tasks object.
  EXPECT_EQ(frames, 4);

  // Switching the host off ends its tasks for good; switching it on again does not resume them.
  menu.Find("Tasks")->SetActive(false);
  menu.Find("Tasks")->SetActive(true);
  engine.Step(3);
  EXPECT_EQ(frames, 4) << "a host that went inactive has ended its tasks";
}

/// Records what reaches it, and spoils its copy.
struct Panel : engine::Object {
  void Collect(CollectTaskData data) {
    seen.push_back(data.count);
    // Were the data shared between listeners, a later entry would record -1.
    data.count = -1;
  }
  std::vector<int> seen;
};

// Kept in a global because a free function has no object to record into.
std::vector<int>& FreeSeen() { return engine::Global<std::vector<int>>(); }
// The factor of 10 tells its records from the panel's: a count of 3 is stored as 30.
void CollectFreely(CollectTaskData data) { FreeSeen().push_back(data.count * 10); }
void IgnoreNumber(int) {}

TEST_F(Registry, TheBusCallsEachEntryInOrderWithAnUnchangedCopy) {
  Panel panel;
  Mini_EventManager::RegisterListener(&panel, &Panel::Collect);
  Mini_EventManager::RegisterListener(&CollectFreely);
  // The same method is registered a second time and kept as an entry of its own, so one event
  // reaches the panel twice.
  Mini_EventManager::RegisterListener(&panel, &Panel::Collect);
  Mini_EventManager::TriggerEvent(CollectTaskData{UserQuest::Type::Tip, 3});
  EXPECT_THAT(panel.seen, ElementsAre(3, 3));
  EXPECT_THAT(FreeSeen(), ElementsAre(30));

  Mini_EventManager::RemoveListener(&panel, &Panel::Collect);
  EXPECT_EQ(Mini_EventManager::CountListeners<CollectTaskData>(), 1u) << "both entries go at once";
  Mini_EventManager::TriggerEvent(CollectTaskData{UserQuest::Type::Tip, 2});
  EXPECT_THAT(panel.seen, ElementsAre(3, 3));
  EXPECT_THAT(FreeSeen(), ElementsAre(30, 20));

  Mini_EventManager::RemoveListener(&CollectFreely);
  Mini_EventManager::TriggerEvent(CollectTaskData{UserQuest::Type::Tip, 1});
  Mini_EventManager::RemoveListener(&IgnoreNumber);  // A type without a list is left alone.
  // Nobody listens for int, so raising one does nothing.
  Mini_EventManager::TriggerEvent(7);
  EXPECT_THAT(FreeSeen(), ElementsAre(30, 20));
}

struct Failing : engine::Object {
  void Throw(int) { throw std::runtime_error("broken panel"); }
  void Count(int) { ++calls; }
  int calls = 0;
};

// The exception passes through TriggerEvent to its caller, and Count, registered after the failing
// listener, is not called for that event.
TEST_F(Registry, AFailingListenerStopsTheCallAndReachesTheRaiser) {
  Failing failing;
  Mini_EventManager::RegisterListener(&failing, &Failing::Throw);
  Mini_EventManager::RegisterListener(&failing, &Failing::Count);
  EXPECT_THROW(Mini_EventManager::TriggerEvent(1), std::runtime_error);
  EXPECT_EQ(failing.calls, 0);
}

// Records into the global list instead of a member, so a call made after the object is gone would
// leave a visible -1.
struct Gone : engine::Object {
  void Collect(CollectTaskData) { FreeSeen().push_back(-1); }
};

TEST_F(Registry, AListenerWhoseObjectIsGoneIsPassedOver) {
  auto gone = std::make_unique<Gone>();
  Mini_EventManager::RegisterListener(gone.get(), &Gone::Collect);
  // Destroyed without RemoveListener: the bus does not keep the object alive and must skip its
  // entry.
  gone.reset();
  Mini_EventManager::TriggerEvent(CollectTaskData{UserQuest::Type::Login, 1});
  EXPECT_TRUE(FreeSeen().empty());
}

}  // namespace
}  // namespace Kestrova

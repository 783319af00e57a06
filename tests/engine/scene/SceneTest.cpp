/*
 * Drives a small engine step by step and checks how scene objects are created, wired, cloned,
 * found, reparented, loaded and destroyed. Probe writes each of its callbacks into one shared
 * trace and then fires an event, which lets content interfere from within a callback; TakeTrace
 * reads and empties that trace, so every expectation covers what happened since the last one. Lamp
 * and Switch supply fields, overloaded methods and references for content to set and call.
 * Creation and enabling happen while content is entered or spawned, whereas starting, updating and
 * delayed destruction need engine.Step().
 */
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/CloneBatch.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Trace {
  std::string text;
};

std::string TakeTrace() { return std::exchange(Global<Trace>().text, ""); }

/// Traces its callbacks and passes each on to an event, so that content can act from inside any of them.
class Probe final : public MessageReceiver {
 public:
  // These names are how content reaches the class: an event is wired under its field name, and
  // Fail and Vanish can be called by name although they are private.
  static void Describe(Type<Probe>& type) {
    type.Field("onCreate", &Probe::onCreate).Field("onEnable", &Probe::onEnable).Field("onUpdate", &Probe::onUpdate);
    type.Field("onDisable", &Probe::onDisable).Method("Fail", &Probe::Fail).Method("Vanish", &Probe::Vanish);
  }

  Event<> onCreate, onEnable, onUpdate, onDisable;

 private:
  void Fail() { throw Error("broken"); }
  void Vanish() { object().Destroy(); }
  void Note(std::string_view what, const Event<>& event = {}) {
    // The trace is written before the event fires, so whatever a listener sets off appears after
    // its cause. Callbacks without an event of their own pass the default, an empty event that
    // calls nothing.
    Global<Trace>().text += fmt::format("{}{} ", what, name());
    event.Invoke();
  }

  void OnCreate() override { Note("create", onCreate); }
  void OnEnable() override { Note("enable", onEnable); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update", onUpdate); }
  void OnDisable() override { Note("disable", onDisable); }
  void OnDestroy() override { Note("destroy"); }
};

struct Named {
  virtual ~Named() = default;
};

class Lamp : public MessageReceiver {
 public:
  enum class Mode { Dim, Bright };

  static void Describe(Type<Lamp>& type) {
    // Set is registered twice and the argument decides between them: an int reaches Set, while a
    // mode name such as Bright reaches SetMode.
    type.Field("level", &Lamp::level).Method("Set", &Lamp::Set).Method("Set", &Lamp::SetMode);
    type.Method("Aim", &Lamp::Aim).AfterLoad(&Lamp::Check);
  }

  int level = 0;
  Mode mode = Mode::Dim;
  Handle<SceneObject> target;

 private:
  void Set(int value) { level = value; }
  void SetMode(Mode value) { mode = value; }
  void Aim(SceneObject* object) { target = object; }
  // Runs once the fields are loaded, for Switch as well through its described base, and turns a
  // negative level into a refusal of the content.
  void Check() {
    if (level < 0) throw Error("too dark");
  }
};

/// Its described base is not its first, and so lies at an offset.
class Switch final : public Named, public Lamp {
 public:
  struct Link {
    static void Describe(Type<Link>& type) { type.Required("lamp", &Link::lamp).Field("onFlip", &Link::onFlip); }

    Handle<Lamp> lamp;
    Event<int> onFlip;
  };

  static void Describe(Type<Switch>& type) { type.Base<Lamp>().Field("links", &Switch::links); }

  std::vector<Link> links;
};

class SceneTest : public testing::Test {
 protected:
  // Content names behaviours by type, so the types have to be registered before a test enters a
  // scene or spawns anything.
  SceneTest() { engine.types().Add<Probe, Lamp, Switch>(); }

  test::TestEngine engine;
  Scenes& scenes = Get<Scenes>();
};

TEST_F(SceneTest, EverythingIsCreatedAndEnabledBeforeAnythingStarts) {
  SceneObject& root = test::EnterScene(R"(
    - {name: A, Probe: {}, children: [{name: B, Probe: {enabled: false}}, {name: C, active: false, Probe: {}}]}
    - {name: D, Probe: {}})");
  engine.Step();
  // B is created but not enabled, because only its behaviour is off; C is inactive as an object
  // and is not even created. No start comes before the last create.
  EXPECT_EQ(TakeTrace(), "createA enableA createB createD enableD startA startD updateA updateD ");

  const Handle child = root.Find("B");
  root.Destroy();
  // Destroy takes effect at the end of the next step, so the handle still holds here and A gets
  // one more update. B was never enabled and therefore gets destroy without disable.
  EXPECT_TRUE(child);
  engine.Step();
  EXPECT_EQ(TakeTrace(), "updateA updateD disableA destroyA destroyB ");
  EXPECT_FALSE(child);
}

TEST_F(SceneTest, OnlyTheFirstSceneHasAHookBeforeItButEachIsAnnouncedAfterItsCallbacks) {
  scenes.onBeforeFirstScene.Add([] { Global<Trace>().text += "first "; });
  scenes.onSceneLoaded.Add([] { Global<Trace>().text += "loaded "; });
  test::EnterScene("[{name: A, Probe: {}}]");
  test::EnterScene("[{name: B, Probe: {}}]");
  // The old scene is torn down completely before the first object of the new one is created.
  EXPECT_EQ(TakeTrace(), "first createA enableA loaded disableA destroyA createB enableB loaded ");
}

TEST_F(SceneTest, CallbacksMayDeactivateDestroyOrFail) {
  // An object switched off before its turn gets no callbacks: when A deactivates itself in
  // onCreate, neither its enable nor anything of B follows. Destruction waits instead, so B still
  // updates after A vanishes, and destroying B again from A's onDisable gives just one destroyB. A
  // callback that throws is reported and the object carries on.
  const struct {
    const char *wiring, *trace;
  } cases[] = {
      {"onCreate: this.SetActive(false)", "createA "},
      {"onCreate: B.enabled(true)", "createA enableA createB enableB startA startB updateA updateB "},
      {"onEnable: this.SetActive(false)", "createA enableA disableA "},
      {"onEnable: B.SetActive(false)", "createA enableA startA updateA "},
      {"onUpdate: this.SetActive(false)", "createA enableA createB enableB startA startB updateA disableA disableB "},
      {"onUpdate: this.Vanish, onDisable: B.Vanish",
       "createA enableA createB enableB startA startB updateA updateB disableA disableB destroyA destroyB "},
      {"onCreate: this.Fail", "createA enableA createB enableB startA startB updateA updateB "},
  };
  for (const auto& c : cases) {
    test::EnterScene("[{name: Empty}]");
    // Entering the empty scene tears down the objects of the previous case, and that trace must
    // not count towards this one.
    TakeTrace();
    test::Spawn(fmt::format("{{name: A, Probe: {{{}}}, children: [{{name: B, Probe: {{}}}}]}}", c.wiring));
    engine.Step();
    EXPECT_EQ(TakeTrace(), c.trace) << c.wiring;
  }
  // One error for the whole table: only the last wiring throws.
  EXPECT_THAT(test::TakeErrors(), ElementsAre("A (Probe): broken"));
}

TEST_F(SceneTest, AClonesReferencesFollowItInsideAndStayOutside) {
  SceneObject& root = test::EnterScene(R"(
    - name: Row
      Switch:
        level: 4
        links:
          - {lamp: Inner, onFlip: [Inner.Set, Outer.Lamp.Set(Bright), Outer.Aim(Inner)]}
          - {lamp: Outer}
      children: [{name: Inner, active: false, Lamp: {}}]
    - {name: Outer, Lamp: {}})");
  Switch& original = *root.Get<Switch>();
  // A listener added by code belongs to the original alone. If cloning copied it, invoking the
  // copy's event would fail the test.
  original.links[0].onFlip.Add([](int) { FAIL(); });
  Switch& copy = Clone(original, nullptr);
  // The 7 goes to the Set without an argument of its own; the other two calls carry theirs in the
  // content. Inner is replaced by the clone's own child both as a target and as an argument, while
  // Outer, outside the cloned tree, stays the same object.
  copy.links[0].onFlip.Invoke(7);

  EXPECT_EQ(copy.level, 4);
  EXPECT_EQ(copy.links[0].lamp->level, 7);
  EXPECT_EQ(original.links[0].lamp->level, 0);
  EXPECT_EQ(copy.links[1].lamp, original.links[1].lamp);
  EXPECT_EQ(copy.links[1].lamp->mode, Lamp::Mode::Bright);
  EXPECT_EQ(copy.links[1].lamp->target.get(), copy.object().Find("Inner"));
}

TEST_F(SceneTest, WiredListenersRunFirstAndOutliveRemovingTheOthers) {
  SceneObject& root = test::EnterScene(R"(
    - {name: Row, Switch: {links: [{lamp: Outer, onFlip: [Outer.Lamp.Set]}]}}
    - {name: Outer, active: false, Lamp: {}})");
  Event<int>& onFlip = root.Get<Switch>()->links[0].onFlip;
  Lamp& outer = *root.Get<Switch>()->links[0].lamp;
  std::vector<int> seen;
  onFlip.Add([&](int) { seen.push_back(outer.level); });
  onFlip.Invoke(5);
  // The listener reads the lamp and already sees 5, so the wired call came first. It also reached
  // Outer although that object is inactive.
  EXPECT_THAT(seen, ElementsAre(5));

  onFlip.RemoveAll();
  onFlip.Invoke(6);
  EXPECT_EQ(outer.level, 6);
  EXPECT_THAT(seen, ElementsAre(5));
  ASSERT_EQ(onFlip.wired().size(), 1u);
  EXPECT_EQ(onFlip.wired()[0].target.get(), &outer);
}

TEST_F(SceneTest, ATemplateLivesWhileSomethingRefersToIt) {
  test::AddAsset("lamp", "Lamp: {level: 3}");
  SceneObject& holder = test::Spawn("Switch: {links: [{lamp: lamp}]}");
  SceneObject& copy = holder.Clone();
  // This handle does not keep the template alive. The two Switches do, so it survives the holder
  // and becomes empty once the copy is gone too; the lamp cloned from it below does not count as a
  // reference.
  const Handle<Lamp> lamp = holder.Get<Switch>()->links[0].lamp;
  EXPECT_FALSE(lamp->object().activeInHierarchy());

  holder.Destroy();
  engine.Step();
  EXPECT_EQ(Clone(*lamp, nullptr).level, 3);
  copy.Destroy();
  engine.Step();
  EXPECT_FALSE(lamp);
}

TEST_F(SceneTest, MistakesInContentAreRefusedWithTheirReason) {
  // The asset refers to itself, the shortest possible ring.
  test::AddAsset("rings/a", "Switch: {links: [{lamp: rings/a}]}");
  // Two cases depend on the int type: 1.5 is no whole number, and 3000000000 is above 2147483647.
  // The bare this.Set is refused because onCreate passes no argument and both overloads need one.
  const std::pair<const char*, const char*> cases[] = {
      {"Torch: {}", "no such behaviour"},
      {"Lamp: {levle: 1}", "no such field"},
      {"Lamp: {level: 1.5}", "whole number"},
      {"Lamp: {level: 3000000000}", "outside"},
      {"Switch: {level: -1}", "too dark"},
      {"Switch: {links: [{}]}", "needs its field lamp"},
      {"Switch: {links: [{lamp: Nowhere}]}", "no object or asset"},
      {"Switch: {links: [{lamp: rings/a}]}", "in a ring"},
      {"Probe: {onCreate: this.Missing}", "no method Missing"},
      {"{Lamp: {}, Probe: {onCreate: this.Set}}", "suits the event"},
      {"{Lamp: {}, Probe: {onCreate: this.Set(Blinding)}}", "whole number"},
  };
  for (const auto& [yaml, reason] : cases) {
    // A lambda could not capture a structured binding by name before C++20; the init capture
    // copies it.
    EXPECT_THAT([yaml = yaml] { test::Spawn(yaml); }, ThrowsMessage<ContentError>(HasSubstr(reason))) << yaml;
  }
}

TEST_F(SceneTest, ACallByNameReachesEveryFittingReceiverOrIsAnError) {
  SceneObject& root = test::EnterScene("[{name: A, Lamp: {}, Probe: {}, children: [{Switch: {}, Probe: {}}]}]");
  root.Broadcast("Aim", &root);
  for (const Lamp* lamp : root.GetAllInChildren<Lamp>()) EXPECT_EQ(lamp->target.get(), &root);
  // Named is not described anywhere, so this search goes by the C++ type, across to a base beside
  // the described one.
  EXPECT_EQ(root.GetInChildren<Named>(), root.child(0).Get<Switch>());

  root.Broadcast("Fail");
  // Two errors show that the second Probe is still called after the first has thrown.
  EXPECT_EQ(test::TakeErrors("broken").size(), 2u);
  // A Probe is not a SceneObject, so no Aim fits it and the call finds no receiver.
  root.Broadcast("Aim", root.Get<Probe>());
  EXPECT_EQ(test::TakeErrors("no receiver").size(), 1u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesRings) {
  SceneObject& parent = test::Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
  SceneObject& child = test::Spawn("{position: [0, 0, 1]}", &parent);
  for (SceneObject* next : {static_cast<SceneObject*>(nullptr), &parent}) {
    child.SetParent(next);
    // The child's local z of 1 is doubled by the scale, turned onto x by the 90 degrees and moved
    // by 1, giving x = 3. That must hold both after detaching and after attaching again.
    EXPECT_LT(glm::distance(child.transform().position(), glm::vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.transform().forward(), kRight), 1e-5f);
    EXPECT_EQ(child.transform().scale(), glm::vec3(2));
  }
  EXPECT_THROW(parent.SetParent(&child), Error);
}

TEST_F(SceneTest, AHeldLoadWaitsAndKeptObjectsSurviveIt) {
  test::AddAsset("next", "{type: Scene, children: [{name: New, Probe: {}}]}");
  test::EnterScene("[{name: Old, Probe: {}}, {name: Kept, keep: true, Lamp: {}}]");
  EXPECT_FALSE(scenes.LoadAsync("missing"));
  EXPECT_EQ(test::TakeErrors("missing").size(), 1u);

  const auto overtaken = scenes.LoadAsync("Next");
  const auto load = scenes.LoadAsync("Next");
  load->allowActivation = false;
  // While activation is held, progress stops at 0.9 however many steps pass. The second request
  // has already ended the first, whose scene never appears: the trace after the release still
  // starts with Old.
  engine.Step(5);
  EXPECT_TRUE(overtaken->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);

  TakeTrace();
  load->allowActivation = true;
  engine.Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(scenes.name(), "Next");
  EXPECT_EQ(TakeTrace(), "disableOld destroyOld createNew enableNew startNew updateNew ");
  EXPECT_EQ(scenes.FindAll<Lamp>().size(), 1u);

  const auto abandoned = scenes.LoadAsync("Next");
  abandoned->allowActivation = false;
  engine.Step();
  abandoned->Abandon();
  // Allowing activation after Abandon must not bring the scene in. Three plain updates, one for
  // each step, show that New was neither replaced nor recreated.
  abandoned->allowActivation = true;
  engine.Step(2);
  EXPECT_TRUE(abandoned->isDone());
  EXPECT_EQ(TakeTrace(), "updateNew updateNew updateNew ");
}

TEST_F(SceneTest, ABatchOfClonesArrivesWholeOrNotAtAll) {
  SceneObject& original = test::Spawn("Lamp: {}");
  auto cancelled = std::make_unique<CloneBatch>(&original, 100);
  const CloneBatch batch(&original, 100);
  engine.Step();
  cancelled.reset();
  // One root also means that the second batch, still running after one step, shows none of its
  // copies yet. The count of 100 has to be large enough for that.
  EXPECT_EQ(scenes.roots().size(), 1u);

  ASSERT_TRUE(engine.StepUntil([&] { return batch.isDone(); }));
  EXPECT_EQ(batch.copies().size(), 100u);
  EXPECT_EQ(scenes.roots().size(), 101u);
}

}  // namespace
}  // namespace engine

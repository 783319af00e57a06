/*
 * Checks how a name is read from a value, how a name is made unique, and how components are
 * published and found by name. The small types at the top differ only in where their name comes
 * from, so a result tells which source won. The manager tests build inactive objects first and
 * activate them afterwards, because activation is what publishes.
 */
#include <gmock/gmock.h>

#include "engine/core/Type.h"
#include "framework/ComponentManager.h"
#include "framework/NameHelper.h"
#include "framework/Register.h"
#include "tests/support/TestEngine.h"

namespace Nerq {
namespace {

using engine::SceneObject;

struct Marker : engine::Behaviour {
  std::string label = "label";
  static constexpr auto kNameAttribute = &Marker::label;
};

// Answers with its target whatever type is asked for, so a lookup for a Marker can succeed through
// an Alias entry.
struct Alias : engine::Behaviour, IComponentWrapper {
  Object* As(std::string_view) override { return target; }
  Object* target = nullptr;
};

struct Record {
  std::string Name = "field";
};

struct Tagged : Record {
  std::string tag = "marked";
  static constexpr auto kNameAttribute = &Tagged::tag;
};

struct Failing : Record {
  std::string name() const { throw engine::Error("no name today"); }
};

TEST(NameHelper, PrefersMethodsThenMarkedFieldsThenPlainOnes) {
  const test::TestEngine engine(RegisterFramework);
  EXPECT_EQ(NameHelper::GetName(Record()), "field");
  EXPECT_EQ(NameHelper::GetName(Tagged()), "marked");
  // The marker's own label is passed over, since the name of its scene object comes from a method
  // and methods go first.
  EXPECT_EQ(NameHelper::GetName(&SceneObject::Create("Hero").Add<Marker>()), "Hero");
  EXPECT_EQ(NameHelper::GetName(engine::Handle<Marker>()), std::nullopt);
  EXPECT_EQ(NameHelper::GetName(5), std::nullopt);

  // The exception from name() is logged and the search goes on to the plain field.
  EXPECT_EQ(NameHelper::GetName(Failing()), "field");
  EXPECT_EQ(test::TakeErrors("no name today").size(), 1u);
}

TEST(NameHelper, NumbersANameUntilItIsUnique) {
  const std::vector<std::string> taken = {"A", "A (0)", "B(3)", "C ( 3 ) ", "(1) D", "E (2147483647)"};
  // A number at the end is counted up and its spacing made regular, so B(3) becomes B (4). The
  // number in (1) D is not at the end, so a new (0) is appended.
  const std::pair<std::string, std::string> cases[] = {
      {"A", "A (1)"}, {"Z", "Z"}, {"B(3)", "B (4)"}, {"C ( 3 ) ", "C (4)"}, {"(1) D", "(1) D (0)"}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(NameHelper::MakeUnique(name, taken), expected);

  EXPECT_EQ(NameHelper::MakeUnique(std::optional<std::string>(), taken), "");
  // The suffix is already the largest 32-bit int, so there is no next number to try.
  EXPECT_THROW(NameHelper::MakeUnique(taken.back(), taken), engine::Error);
  EXPECT_EQ(NameHelper::IndexOf(taken, "B(3)"), 2);
  EXPECT_EQ(NameHelper::IndexOf(taken, std::nullopt), -1);
}

/// An inactive object with a manager, followed by a marker.
SceneObject& MakePublisher(std::string name) {
  // The object is switched off before the manager is added, which lets a test finish its setup
  // before anything is published.
  SceneObject& object = SceneObject::Create(std::move(name));
  object.SetActive(false);
  object.Add<ComponentManager<>>();
  object.Add<Marker>();
  return object;
}

TEST(ComponentManager, TheLastToPublishANameKeepsIt) {
  const test::TestEngine engine(RegisterFramework);
  SceneObject& first = MakePublisher("Hero");
  SceneObject& second = MakePublisher("Hero");
  first.SetActive(true);
  second.SetActive(true);
  EXPECT_EQ(ComponentManager<Marker>::Find("Hero"), second.Get<Marker>());
  EXPECT_EQ(ComponentManager<Alias>::Find("Hero"), nullptr);

  int withdrawals = 0;
  ComponentManager<>::onChanged().Add([&](std::string_view, engine::Behaviour* now) { withdrawals += !now; });
  // The name belongs to the second object by now, so switching off the first must neither remove
  // it nor count as a withdrawal.
  first.SetActive(false);
  EXPECT_EQ(ComponentManager<Marker>::Find("Hero"), second.Get<Marker>());
  second.SetActive(false);
  EXPECT_EQ(ComponentManager<Marker>::Find("Hero"), nullptr);
  EXPECT_EQ(withdrawals, 1);
}

TEST(ComponentManager, AClonePublishesItsOwnObjectsThroughWrappers) {
  test::TestEngine engine(RegisterFramework);
  SceneObject& original = MakePublisher("Hero");
  // The entry points at the original's Alias. The clone has to point at its own copy instead, or
  // the lookup below would reach the original, whose target is still null.
  original.Get<ComponentManager<>>()->_instances.Add("Target", &original.Add<Alias>());
  SceneObject& copy = original.Clone();
  copy.Get<Alias>()->target = copy.Get<Marker>();
  copy.SetActive(true);
  EXPECT_EQ(ComponentManager<Marker>::Find("Target"), copy.Get<Marker>());
  EXPECT_EQ(ComponentManager<Marker>::Find("Hero"), nullptr);

  copy.Get<Alias>()->Destroy();
  engine.Step();
  EXPECT_EQ(ComponentManager<Marker>::Find("Target"), nullptr);
}

}  // namespace
}  // namespace Nerq

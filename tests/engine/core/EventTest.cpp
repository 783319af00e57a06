/*
 * Covers what must hold while objects come and go: handles, events, enum names and packed nodes.
 * Counter is the listener whose sum shows which calls arrived.
 */
#include "engine/core/Event.h"

#include "engine/core/Enum.h"
#include "engine/core/Node.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

struct Counter : Object {
  void Add(int amount) { sum += amount; }
  void Subtract(int amount) { sum -= amount; }

  int sum = 0;
};

TEST(Handle, GoesAbsentWithItsObjectAndStaysSoWhenTheSlotIsReused) {
  auto first = std::make_unique<Counter>();
  const Handle handle = first.get();
  first.reset();
  // May take the slot that the first counter left, yet the old handle must not come to mean this
  // one.
  Counter second;

  EXPECT_FALSE(handle);
  // isSet tells that the handle was once given an object, even if that object is gone.
  EXPECT_TRUE(handle.isSet());
  EXPECT_FALSE(Handle<Counter>().isSet());
  EXPECT_NE(handle, Handle(&second));
  EXPECT_THROW(handle->Add(1), Error);
}

TEST(Event, ListenersLeaveByMethodOrWithTheirOwner) {
  Event<int> event;
  Counter counter;
  event.Add(&counter, &Counter::Add);
  event.Add(&counter, &Counter::Subtract);
  // The owner is destroyed at the end of this statement, so its listener must be gone before
  // Invoke.
  event.Add(std::make_unique<Counter>().get(), [](int) { FAIL(); });
  event.Remove(&counter, &Counter::Subtract);
  event.Invoke(3);
  EXPECT_EQ(counter.sum, 3);
}

TEST(Event, AListenerMayReplaceItselfReenterAndDestroyTheEvent) {
  auto event = std::make_unique<Event<std::string>>();
  std::string trace;
  ListenerToken token = event->Add([&](std::string text) {
    event->Remove(token);
    event->Add([&](std::string text) { trace += "new:" + text + " "; });
    event->Invoke("inner");
    // Destroys the event while two of its Invoke calls are under way or just done; the outer one
    // still has to reach its remaining listener.
    event.reset();
    trace += "old:" + text + " ";
  });
  event->Add([&](std::string text) { trace += "last:" + text + " "; });
  event->Invoke("outer");
  // The inner call reaches both listeners present by then. The outer one skips the new listener,
  // which was added after it began, but still reaches the last.
  EXPECT_EQ(trace, "last:inner new:inner old:outer last:outer ");
}

TEST(Enum, KnowsTheNamesOfSmallValuesAndBits) {
  enum class Odd { Unknown = -1, Zero, Last = 63, Bit = 1 << 20 };
  enum class Small : std::uint8_t { First, Top = 128 };
  EXPECT_EQ(Enumerators<Odd>().size(), 4u);
  EXPECT_EQ(Enumerators<Small>().size(), 2u);
  EXPECT_EQ(EnumName(Odd::Unknown), "Unknown");
  // A value without an enumerator has an empty name and is no error.
  EXPECT_EQ(EnumName(static_cast<Odd>(5)), "");
  EXPECT_EQ(ParseEnum<Odd>("Bit"), Odd::Bit);
  EXPECT_EQ(ParseEnum<Small>("Top"), Small::Top);
}

TEST(Node, SurvivesPackingAndRefusesCutOrBottomlessBytes) {
  Node node;
  // The explicit length keeps the zero byte, at which a plain literal would end.
  node.Set("bytes", Node(std::string("a\0b", 3)));
  node.Set("list", Node(Node::Kind::List)).children() = {Node(), Node("x")};
  const std::string packed = node.Encode();

  const auto decoded = Node::Decode(packed);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Find("bytes")->text().size(), 3u);
  EXPECT_EQ(decoded->Find("list")->items()[1].text(), "x");
  // No shorter piece of the bytes may pass for a whole node.
  for (std::size_t size = 0; size < packed.size(); ++size) EXPECT_FALSE(Node::Decode(packed.substr(0, size)));
  EXPECT_FALSE(Node::Decode(std::string(1 << 20, '\2')));
}

}  // namespace
}  // namespace engine

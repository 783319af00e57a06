/*
 * Checks a slot-based Pool, the recycling behind Object::Create and a Map that can be saved and
 * loaded. Several tests fill a container, free some places and then look at which place the next
 * value takes, so the order of the removals matters as much as the contents. Misuse goes through
 * ErrorOf, which turns a thrown ContainerError into its kind.
 */
#include <gmock/gmock.h>

#include "framework/Map.h"
#include "framework/Object.h"
#include "framework/Pool.h"
#include "tests/support/TestEngine.h"

namespace Nerq {
namespace {

using Kind = ContainerError::Kind;
using testing::ElementsAre;
using testing::Pair;

// Gives the kind of the ContainerError that the call throws, or nothing if it returns normally. An
// exception of another type passes through and fails the calling test.
std::optional<Kind> ErrorOf(const std::function<void()>& misuse) {
  try {
    misuse();
    return {};
  } catch (const ContainerError& error) {
    return error.kind;
  }
}

auto Listed(const auto& range) {
  std::vector<std::ranges::range_value_t<decltype(range)>> list;
  std::ranges::copy(range, std::back_inserter(list));
  return list;
}

Pool<char> PoolOf(std::string_view values) {
  Pool<char> pool;
  for (const char value : values) pool.Add(value);
  return pool;
}

// The pool comes by value, so the adds land on a copy and the caller's pool keeps its free slots
// for later checks.
std::vector<int> NextSlots(Pool<char> pool, int count) {
  std::vector<int> slots(count);
  std::ranges::generate(slots, [&] { return pool.Add('+'); });
  return slots;
}

TEST(Pool, ReusesTheSlotFreedLast) {
  Pool<char> pool = PoolOf("abc");
  pool.RemoveAt(0);
  pool.Remove('c');
  EXPECT_THAT(Listed(pool), ElementsAre('b'));
  // Slot 0 was freed first and slot 2 last, so the adds take 2, then 0, and then grow the pool at
  // 3.
  EXPECT_THAT(NextSlots(pool, 3), ElementsAre(2, 0, 3));

  pool = PoolOf("abcd");
  pool.Clear();
  EXPECT_EQ(pool.count(), 0);
  EXPECT_THAT(NextSlots(pool, 5), ElementsAre(3, 2, 1, 0, 4));
}

TEST(Pool, InsertingGrowsAndTakesItsSlotOffTheFreeStack) {
  Pool<char> pool;
  pool.Insert(5, 'x');
  EXPECT_THAT(NextSlots(pool, 6), ElementsAre(4, 3, 2, 1, 0, 6));

  // The free stack is 0 1 2 3 4 here. The order checked below fits a stack whose top entry fills
  // the gap: taking 1 leaves 0 4 2 3, the second insert only overwrites y, and taking 4 leaves 0 3
  // 2.
  pool.Insert(1, 'y');
  pool.Insert(1, 'z');
  pool.Insert(4, 'w');
  EXPECT_THAT(Listed(pool), ElementsAre('z', 'w', 'x'));
  EXPECT_THAT(NextSlots(pool, 4), ElementsAre(2, 3, 0, 6));
}

TEST(Pool, AFreedSlotKeepsItsValueButCountsAsEmpty) {
  Pool<char> pool = PoolOf("abc");
  char value = 0;
  EXPECT_TRUE(pool.RemoveAt(1, value));
  EXPECT_EQ(value, 'b');
  EXPECT_FALSE(pool.RemoveAt(1, value));
  // A failed RemoveAt clears the output, whereas the failed TryGetValue below still hands out the
  // old value, so a caller must look at the result first.
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(pool.TryGetValue(1, value));
  EXPECT_EQ(value, 'b');
  EXPECT_FALSE(pool.Contains('b'));
  EXPECT_FALSE(pool.Remove('b'));
  EXPECT_EQ(pool.count(), 2);
}

TEST(Pool, NamesEachMisuse) {
  Pool<char> pool = PoolOf("abc");
  pool.RemoveAt(1);
  EXPECT_EQ(ErrorOf([&] { pool[1]; }), Kind::IndexOutOfRange);
  EXPECT_EQ(ErrorOf([&] { pool[3]; }), Kind::ArgumentOutOfRange);
  EXPECT_EQ(ErrorOf([&] { pool.Insert(-1, 'x'); }), Kind::IndexOutOfRange);
  EXPECT_EQ(ErrorOf([&] { pool.set_length(2); }), Kind::ArgumentOutOfRange);
  EXPECT_EQ(ErrorOf([&] { pool.CopyTo({}, 0); }), Kind::MissingArgument);
}

TEST(Pool, OnlyThePairWalkSurvivesAChange) {
  Pool<char> pool = PoolOf("abc");
  const auto removeWhileWalking = [&] {
    for (const char value : pool) pool.Remove(value);
  };
  EXPECT_EQ(ErrorOf(removeWhileWalking), Kind::InvalidOperation);

  for (const auto& [slot, value] : pool.pairs()) pool.RemoveAt(slot);
  EXPECT_EQ(pool.count(), 0);
}

TEST(Pool, CopiesWhatFitsAndSavesSlotsByNumber) {
  Pool<char> pool = PoolOf("abcd");
  std::string array = "...";
  pool.CopyTo(array, 1);
  EXPECT_EQ(array, ".ab");

  pool.RemoveAt(2);
  pool.RemoveAt(1);
  EXPECT_THAT(pool.GetObjectData(), ElementsAre(Pair("0", 'a'), Pair("3", 'd')));
  // The saved entries carry no free order. Slot 1 was freed last, yet the rebuilt pool hands out 2
  // before 1.
  EXPECT_THAT(NextSlots(Pool<char>(pool.GetObjectData()), 3), ElementsAre(2, 1, 4));
  EXPECT_THROW(Pool<char>(Pool<char>::Entries{{"first", 'a'}}), engine::Error);
}

TEST(RecycledObject, ComesBackAsItWasLeft) {
  struct Note : Object {
    int value = 0;
  };
  const test::TestEngine engine;
  Note& first = Object::Create<Note>();
  first.value = 7;
  EXPECT_NE(&Object::Create<Note>(), &first);

  EXPECT_TRUE(first.Dispose());
  EXPECT_FALSE(first.Dispose());
  EXPECT_EQ(&Object::Create<Note>(), &first);
  // Nothing resets a recycled object, so its next user finds the 7 that was left in it.
  EXPECT_EQ(first.value, 7);
  EXPECT_FALSE(Note().Dispose());
}

TEST(Map, ANewPairTakesThePlaceOfTheOneRemovedLast) {
  Map<char, int> map;
  for (const char key : {'x', 'b', 'm'}) map.Add(key, 1);
  EXPECT_FALSE(map.Remove({'x', 2}));
  EXPECT_TRUE(map.Remove({'x', 1}));
  map.Set('z', 2);
  map.Set('b', 3);
  map.OnBeforeSerialize();
  // z takes the first place, which x left, and b stays where it was when its value changes.
  EXPECT_THAT(map._keys, ElementsAre('z', 'b', 'm'));
  EXPECT_THAT(map._values, ElementsAre(2, 3, 1));

  map.Clear();
  for (const char key : {'q', 'a'}) map.Add(key, 1);
  EXPECT_THAT(*map.Keys(), ElementsAre('q', 'a'));
}

TEST(Map, NamesEachMisuse) {
  Map<char, int> map;
  EXPECT_FALSE(map.Keys());
  EXPECT_EQ(ErrorOf([&] { map['a']; }), Kind::ArgumentOutOfRange);
  map.Add('b', 1);
  EXPECT_EQ(ErrorOf([&] { map['a']; }), Kind::KeyNotFound);
  EXPECT_EQ(ErrorOf([&] { map.Add('b', 2); }), Kind::DuplicateKey);
  EXPECT_EQ(ErrorOf([&] { map.CopyTo({}, 0); }), Kind::ArgumentOutOfRange);
}

TEST(Map, LoadingRenamesRepeatedKeysOrKeepsTheFirst) {
  const auto load = [](auto map, std::vector<std::string> keys) {
    map._keys = keys;
    map._values = {1, 2, 3};
    map.OnAfterDeserialize();
    return Listed(map);
  };
  // The second a skips the suffix (0) because a later key already has it, and spare is dropped for
  // want of a fourth value.
  EXPECT_THAT(load(NameMap<int>(), {"a", "a", "a (0)", "spare"}),
              ElementsAre(Pair("a", 1), Pair("a (1)", 2), Pair("a (0)", 3)));
  EXPECT_THAT(load(NameMap<int>(), {"a", "a", "a"}), ElementsAre(Pair("a", 1), Pair("a (0)", 2), Pair("a (1)", 3)));
  EXPECT_THAT(load(Map<std::string, int>(), {"a", "a"}), ElementsAre(Pair("a", 1)));
}

}  // namespace
}  // namespace Nerq

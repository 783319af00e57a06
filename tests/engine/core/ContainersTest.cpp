/*
 * Pins down the byte layout of written values and the edge cases of two small containers.
 */
#include <gmock/gmock.h>

#include "engine/core/Bytes.h"
#include "engine/core/FixedList.h"
#include "engine/core/OrderedMap.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Bytes, ReadsBackWhatWasWrittenAndRefusesEveryTruncation) {
  ByteWriter writer;
  writer.Write<std::int16_t>(-2);
  writer.WriteVarint(300);
  writer.WriteText("abc");
  // -2 is stored low byte first, 300 as a varint in seven-bit groups (ac 02), and the text after
  // its length. The length is written in octal because a hex escape would swallow the letters abc.
  ASSERT_EQ(writer.bytes(), "\xfe\xff\xac\x02\003abc");

  const auto read = [&](std::size_t size) {
    ByteReader reader(std::string_view(writer.bytes()).substr(0, size));
    // Braces evaluate from left to right, which keeps the reads in the order of the writes.
    return std::tuple{reader.Read<std::int16_t>(), reader.ReadVarint(), reader.ReadText()};
  };
  EXPECT_THAT(read(writer.size()), testing::FieldsAre(-2, 300, "abc"));
  for (std::size_t size = 0; size < writer.size(); ++size) EXPECT_THROW(read(size), Error) << size;
  // 2^62 items of 4 bytes come to 2^64, which wraps to 0 in 64 bits, so a plain multiplication
  // would let this count through.
  EXPECT_THROW(ByteReader("12345678").CheckCount(std::uint64_t{1} << 62, 4), Error);
  EXPECT_THROW(ByteReader("\xff\xff\xff\xff\xff\x01").ReadVarint(), Error);
}

TEST(FixedList, RefusesToOverflowAndIgnoresErasedValues) {
  FixedList<int, 3> list{1, 2, 3};
  EXPECT_THROW(list.push_back(4), Error);
  list.erase(list.begin());
  EXPECT_EQ(list, (FixedList<int, 3>{2, 3}));
}

TEST(OrderedMap, KeepsInsertionOrderThroughErasure) {
  OrderedMap<int, char> map;
  for (const int key : {9, 2, 7}) map[key] = '0' + key;
  EXPECT_FALSE(map.TryAdd(2, 'x'));
  EXPECT_TRUE(map.erase(9));
  // A key that comes back after erasure goes to the end, not to its old place.
  map[9] = 'z';
  EXPECT_THAT(map, ElementsAre(std::pair(2, '2'), std::pair(7, '7'), std::pair(9, 'z')));
  EXPECT_EQ(*map.Find(7), '7');
}

}  // namespace
}  // namespace engine

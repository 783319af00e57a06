/*
 * Reads and writes a compact binary form, in which `ReadBytes` checks that enough data is left
 * before it moves the position.
 */
#include "engine/core/Bytes.h"

#include "engine/core/Error.h"

namespace engine {

std::string_view ByteReader::ReadBytes(std::size_t count) {
  const std::string_view bytes = bytes_.substr(position_, CheckCount(count));
  position_ += count;
  return bytes;
}

// Varints are lengths and counts, for which five bytes are enough.
std::uint64_t ByteReader::ReadVarint() {
  std::uint64_t value = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    const std::uint64_t byte = Read<std::uint8_t>();
    value |= (byte & 0x7f) << shift;
    if (byte < 0x80) return value;
  }
  throw Error("A number does not end at byte {}", position_);
}

std::string_view ByteReader::ReadText() { return ReadBytes(ReadVarint()); }

// Dividing avoids the overflow that `count * itemSize` could have: with 10 bytes left, items of 4
// bytes allow a count of 2. `itemSize` must not be 0.
std::size_t ByteReader::CheckCount(std::uint64_t count, std::size_t itemSize) const {
  if (count > remaining() / itemSize) throw Error("The data ends too soon after byte {}", position_);
  return count;
}

// 300 becomes the bytes AC 02: its low seven bits, 44, with the top bit set, then 2. `ReadVarint`
// takes five bytes at most, so values must stay below 2^35.
void ByteWriter::WriteVarint(std::uint64_t value) {
  for (; value >= 0x80; value >>= 7) Write<std::uint8_t>(value | 0x80);
  Write<std::uint8_t>(value);
}

void ByteWriter::WriteText(std::string_view text) {
  WriteVarint(text.size());
  WriteBytes(text);
}

}  // namespace engine

#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

static_assert(std::endian::native == std::endian::little, "Values are stored as they lie in memory.");

/// Reads little-endian values from untrusted bytes, which must outlive it. Throws rather than pass their end.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }

  /// A number, an enumeration, a one-byte bool or a record without padding.
  template <class T>
    requires std::is_trivially_copyable_v<T>
  T Read() {
    if constexpr (std::is_same_v<T, bool>) {
      return Read<std::uint8_t>() != 0;
    } else {
      T value;
      std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
      return value;
    }
  }

  std::string_view ReadBytes(std::size_t count);
  /// Seven bits a byte, lowest first; the top bit says that more follow.
  std::uint64_t ReadVarint();
  /// Bytes behind their count as a varint.
  std::string_view ReadText();

  /// Gives `count` back if that many items of at least `itemSize` bytes can follow, so that it may size an allocation.
  std::size_t CheckCount(std::uint64_t count, std::size_t itemSize = 1) const;

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

/// Writes what ByteReader reads.
class ByteWriter {
 public:
  std::size_t size() const { return bytes_.size(); }
  const std::string& bytes() const& { return bytes_; }
  std::string bytes() && { return std::move(bytes_); }

  /// The type is always spelled out, since it is part of the format.
  template <class T>
    requires std::is_trivially_copyable_v<T>
  void Write(std::type_identity_t<T> value) {
    WriteBytes({reinterpret_cast<const char*>(&value), sizeof value});
  }

  void WriteBytes(std::string_view bytes) { bytes_ += bytes; }
  void WriteVarint(std::uint64_t value);
  void WriteText(std::string_view text);

 private:
  std::string bytes_;
};

}  // namespace engine

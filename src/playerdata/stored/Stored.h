#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Flags.h"

namespace Kestrova {

/// Stands between the parts of a key or of a stored text.
inline constexpr char SEPARATOR = ',';

/// The parts of a stored text.
using TextParts = std::vector<std::string>;

/// One key of the preference store. A value of the other type reads as absent.
class StoredKey {
 public:
  explicit StoredKey(std::string key) : key_(std::move(key)) {}

  void Delete() const;
  /// Logs that the stored text cannot be used. It stays stored, in case a later version can read it.
  void ReportMalformed() const;

 protected:
  int ReadInt(int fallback) const;
  void WriteInt(int value) const;
  std::string ReadText() const;
  void WriteText(const std::string& text) const;
  TextParts ReadParts() const;
  void WriteParts(const TextParts& parts) const;

 private:
  std::string key_;
};

/// A count, balance or level.
class StoredInt : public StoredKey {
 public:
  explicit StoredInt(std::string key, int fallback = 0) : StoredKey(std::move(key)), fallback_(fallback) {}

  int value() const { return ReadInt(fallback_); }
  void set_value(int value) const { WriteInt(value); }
  /// Stops at the limits of an int.
  void Add(std::int64_t amount) const;
  /// Adds one, unless the value has reached the limit.
  bool RaiseBelow(int limit) const;

 private:
  int fallback_;
};

/// An id or a time stamp, kept as the int with the same bits. 0 is none.
class StoredUnsigned : public StoredKey {
 public:
  using StoredKey::StoredKey;

  std::uint32_t value() const { return static_cast<std::uint32_t>(ReadInt(0)); }
  void set_value(std::uint32_t value) const { WriteInt(static_cast<int>(value)); }
};

/// A set of bits, kept as an int.
template <class Enum>
class StoredFlags : public StoredKey {
 public:
  using StoredKey::StoredKey;
  using Flags = engine::Flags<Enum>;

  Flags value() const { return Flags::FromBits(ReadInt(0)); }
  void Set(Flags flags) const { WriteInt(value().bits() | flags.bits()); }
  void Clear(Flags flags) const { WriteInt(value().bits() & ~flags.bits()); }
};

/// The name of a row; empty when absent.
class StoredName : public StoredKey {
 public:
  using StoredKey::StoredKey;

  std::string value() const { return ReadText(); }
  void set_value(const std::string& name) const { WriteText(name); }

  /// The named row of a table, or null. A name that the table no longer has is logged.
  const auto* FindIn(const auto& table) const {
    const std::string name = value();
    const auto* row = table.Find(name);
    if (!row && !name.empty()) ReportMalformed();
    return row;
  }
};

/// A list of names or numbers.
class StoredList : public StoredKey {
 public:
  using StoredKey::StoredKey;

  TextParts value() const { return ReadParts(); }
  /// An empty list deletes the key.
  void set_value(const TextParts& entries) const;
  void Append(std::string entry) const;
};

/// The text form of a record: `Write` gives its parts, and `Read` takes them back unless they are malformed.
template <class T>
struct TextForm;

/// A record in its text form.
template <class T>
class StoredRecord : public StoredKey {
 public:
  using StoredKey::StoredKey;

  /// A malformed text is logged and reads as absent.
  std::optional<T> value() const {
    const TextParts parts = ReadParts();
    if (parts.empty()) return std::nullopt;
    std::optional<T> record = TextForm<T>::Read(parts);
    if (!record) ReportMalformed();
    return record;
  }

  void set_value(const T& record) const { WriteParts(TextForm<T>::Write(record)); }
};

}  // namespace Kestrova

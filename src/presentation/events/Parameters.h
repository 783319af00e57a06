#pragma once

#include <optional>
#include <ranges>
#include <vector>

#include "engine/core/Asset.h"
#include "presentation/components/IMessage.h"

namespace Kestrova {

/// The argument of a message with parameters. All such assets are views of one table, which is refilled for every
/// message, so a receiver reads it during its call. Ids are numbers or members of an enumeration.
class Parameters final : public engine::Asset, public IMessage {
 public:
  void Clear() override { table().clear(); }
  void Set(int id, int value) override;

  std::optional<int> TryGet(auto id) const {
    const Entry* entry = Find(static_cast<int>(id));
    return entry ? std::optional(entry->value) : std::nullopt;
  }

  /// Throws when the id is absent.
  int operator[](auto id) const { return At(static_cast<int>(id)); }

  int count() const { return std::ssize(table()); }
  auto values() const { return std::as_const(table()) | std::views::transform(&Entry::value); }

 private:
  struct Entry {
    int id;
    int value;
  };

  static std::vector<Entry>& table();
  static Entry* Find(int id);
  static int At(int id);
};

}  // namespace Kestrova

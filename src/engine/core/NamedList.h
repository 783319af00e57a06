#pragma once

#include <algorithm>

#include "engine/core/Codec.h"

namespace engine {

/// A table that content writes as a map, so that other entries can refer to its rows by name. Rows keep their order.
template <class T>
class NamedList {
 public:
  struct Row {
    std::string name;
    T value;
  };

  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }

  /// Throws, saying which `kind` of row is missing, when none has the name.
  int IndexOf(std::string_view name, std::string_view kind) const {
    const auto row = std::ranges::find(rows_, name, &Row::name);
    if (row == end()) throw Error("there is no {} \"{}\"", kind, name);
    return static_cast<int>(row - begin());
  }

 private:
  friend struct Codec<NamedList>;

  std::vector<Row> rows_;
};

template <class T>
struct Codec<NamedList<T>> {
  using Item = T;
  static constexpr bool kItemsAreEntries = true;
  static void Read(const Node& node, NamedList<T>& list, Reader& reader) {
    list.rows_.clear();
    for (const Node& entry : node.entries()) list.rows_.push_back({entry.key, ReadAs<T>(entry, reader)});
  }
};

}  // namespace engine

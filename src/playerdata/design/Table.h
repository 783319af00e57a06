#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "playerdata/stored/Stored.h"

namespace Kestrova::design {

/// The id of the entry at an index.
constexpr std::uint32_t ToID(std::size_t index) { return static_cast<std::uint32_t>(index + 1); }

/// The entry of a list that an id names; null for 0 and beyond the list.
template <class List>
const typename List::value_type* FromID(const List& list, std::uint32_t id) {
  return id >= 1 && id <= list.size() ? &list[id - 1] : nullptr;
}

/// Finds the rows of a table by name and by id. The rows must outlive it.
template <class Row>
class Table {
 public:
  /// Throws unless the names are unique and fit to be part of a key or a stored list.
  Table(std::string_view title, const std::vector<Row>& rows) : title_(title), rows_(rows) {
    for (const Row& row : rows) {
      if (row.name.empty() || row.name.find(SEPARATOR) != std::string::npos) {
        throw engine::Error("{}: the name \"{}\" is empty or holds a comma", title, row.name);
      }
      if (!byName_.emplace(row.name, &row).second) {
        throw engine::Error("{} has two rows named \"{}\"", title, row.name);
      }
    }
  }

  std::string_view title() const { return title_; }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  int size() const { return static_cast<int>(rows_.size()); }

  std::uint32_t IDOf(const Row& row) const { return ToID(&row - rows_.data()); }
  std::uint32_t IDOf(std::string_view name) const { return IDOf((*this)[name]); }
  /// Null, with a warning, when the id names no row: callers have their ids from earlier answers.
  const Row* Find(std::uint32_t id) const {
    const Row* row = FromID(rows_, id);
    if (!row) engine::LogWarning("{} has no row with the id {}", title_, id);
    return row;
  }
  /// Null when no row has the name.
  const Row* Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
  }

  /// For the names that one table has of another, which are checked on loading. Throws when no row has the name.
  const Row& operator[](std::string_view name) const {
    if (const Row* row = Find(name)) return *row;
    throw engine::Error("{} has no row named \"{}\"", title_, name);
  }

 private:
  std::string_view title_;
  std::span<const Row> rows_;
  std::unordered_map<std::string_view, const Row*> byName_;
};

/// The levels of a style or the stages of an accessory. Step 0 has no row: it is the owner's own values.
template <class Row>
class Ladder {
 public:
  explicit Ladder(std::span<const Row> rows) : rows_(rows) {}

  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  int top() const { return static_cast<int>(rows_.size()); }

  /// The row in force at a step: null at 0, and the last for a saved step that the design no longer has.
  const Row* At(int step) const { return step < 1 || rows_.empty() ? nullptr : &rows_[std::min(step, top()) - 1]; }
  /// The row that leads on from a step; null at the top.
  const Row* After(int step) const { return step < 0 || step >= top() ? nullptr : &rows_[step]; }

 private:
  std::span<const Row> rows_;
};

/// The rows of a table, gathered in table order under the owner that each names.
template <class Row>
class RowsByOwner {
 public:
  RowsByOwner(const std::vector<Row>& rows, std::string Row::*owner) {
    for (const Row& row : rows) rows_[row.*owner].push_back(row);
  }

  std::span<const Row> operator[](std::string_view owner) const {
    const auto found = rows_.find(owner);
    return found == rows_.end() ? std::span<const Row>() : found->second;
  }

 private:
  std::unordered_map<std::string_view, std::vector<Row>> rows_;
};

}  // namespace Kestrova::design

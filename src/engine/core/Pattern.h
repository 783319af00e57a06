#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace engine {

/// A regular expression in RE2's syntax, matched in linear time. Safe to share between threads.
class Pattern {
 public:
  /// Views into the searched text; positions count bytes.
  struct Match {
    std::size_t position = 0;
    /// The whole match, then each group. A group that took no part is empty.
    std::vector<std::string_view> groups;

    std::size_t end() const { return position + groups.front().size(); }
  };

  /// Throws when the expression is malformed.
  explicit Pattern(std::string_view expression);

  /// The first match that starts at or after `from`.
  std::optional<Match> Find(std::string_view text, std::size_t from = 0) const;
  std::vector<Match> FindAll(std::string_view text) const;

 private:
  std::shared_ptr<const re2::RE2> compiled_;
};

}  // namespace engine

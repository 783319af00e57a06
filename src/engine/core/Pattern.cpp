/*
 * Wraps a compiled RE2 expression and reports matches as views into the searched text.
 */
#include "engine/core/Pattern.h"

#include <re2/re2.h>

#include "engine/core/Error.h"

namespace engine {

Pattern::Pattern(std::string_view expression) : compiled_(std::make_shared<RE2>(expression, RE2::Quiet)) {
  if (!compiled_->ok()) throw Error("The pattern {} is malformed: {}", expression, compiled_->error());
}

std::optional<Pattern::Match> Pattern::Find(std::string_view text, std::size_t from) const {
  // One more than the groups, for the whole match at index 0.
  const int count = compiled_->NumberOfCapturingGroups() + 1;
  std::vector<re2::StringPiece> pieces(count);
  if (!compiled_->Match(text, from, text.size(), RE2::UNANCHORED, pieces.data(), count)) return std::nullopt;
  Match match{.position = static_cast<std::size_t>(pieces.front().data() - text.data())};
  for (const re2::StringPiece piece : pieces) match.groups.emplace_back(piece.data(), piece.size());
  return match;
}

std::vector<Pattern::Match> Pattern::FindAll(std::string_view text) const {
  std::vector<Match> matches;
  for (std::size_t from = 0; auto match = Find(text, from);) {
    // An empty match ends where it starts, so the search moves on by at least one byte, or it
    // would never finish: an empty match at 4 resumes from 5.
    from = std::max(match->end(), match->position + 1);
    matches.push_back(std::move(*match));
  }
  return matches;
}

}  // namespace engine

#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "tests/support/TestEngine.h"

namespace test {

/// Takes from the log the error lines that the menu screens write by design, so that only real errors are left for
/// the test to find: the shop's offer states, its draw counts and the gold bank's daily refresh, and the collects of
/// the stage panel and the tracks.
inline void TakeMenuNotes() {
  for (const char* note :
       {"  Valid", "  Invalid", "  Purchased", "更新", "StateReward", "收集全部奖励", "Can not check any reward"})
    TakeErrors(note);
  // A draw notes "Card" and its count, a privilege card "Card", its type and whether it is owned. Any other line
  // that speaks of cards is put back.
  for (const std::string& line : TakeErrors("Card")) {
    const std::string_view rest = std::string_view(line).substr(std::min<std::size_t>(4, line.size()));
    const bool isDraw = !rest.empty() && std::ranges::all_of(rest, [](char c) { return c >= '0' && c <= '9'; });
    const bool isOffer = rest.starts_with(' ') && (rest.ends_with("  True") || rest.ends_with("  False"));
    if (!line.starts_with("Card") || !(isDraw || isOffer)) engine::LogError("{}", line);
  }
}

}  // namespace test

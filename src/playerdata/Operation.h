#pragma once

#include <functional>
#include <utility>

#include "engine/core/Task.h"

namespace Kestrova {

/// Receives the answer of a player-data operation. It may be empty.
template <class... Answer>
using Callback = std::function<void(Answer...)>;

/// Hands an answer to the callback, if there is one.
template <class... Answer>
void Report(const Callback<Answer...>& onComplete, std::type_identity_t<Answer>... answer) {
  if (onComplete) onComplete(std::move(answer)...);
}

/// The shape of an operation: it waits one frame, then does all of its work in one step.
engine::Task AfterOneFrame(std::function<void()> work);

}  // namespace Kestrova

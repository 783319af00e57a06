#pragma once

#include "engine/core/Type.h"
#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// The first active T on or below a behaviour's object, remembered in `found`. Throws when there is none, so a getter
/// that calls it also serves as the after-load hook that refuses such content.
template <class T>
T& FindBelow(const engine::Behaviour& owner, engine::Handle<T>& found) {
  if (!found) found = owner.object().GetInChildren<T>();
  if (!found) throw engine::Error("{} finds no {} on or below its object", owner.type().name, engine::TypeOf<T>().name);
  return *found;
}

}  // namespace Kestrova

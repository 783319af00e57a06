/*
 * Compares lower-case names, using only what follows the asset name's last slash; without a slash,
 * rfind gives npos, and npos + 1 wraps to 0, keeping the whole name.
 */
#include "presentation/events/MessageEvent.h"

#include "engine/core/Text.h"

namespace Kestrova {

bool MessageEvent::IsNamed(std::string_view shortName) const {
  return engine::ToLower(std::string_view(name()).substr(name().rfind('/') + 1)) == engine::ToLower(shortName);
}

}  // namespace Kestrova

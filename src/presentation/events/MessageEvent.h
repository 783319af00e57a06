#pragma once

#include <string_view>

#include "engine/core/Asset.h"

namespace Kestrova {

/// A message's argument that says what it means by its name.
class MessageEvent : public engine::Asset {
 public:
  /// Neither case nor folders count: "hero/die" is named "Die".
  bool IsNamed(std::string_view shortName) const;
};

}  // namespace Kestrova

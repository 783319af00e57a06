#pragma once

#include <string>

namespace Kestrova {

// What the role cache's panels ask of the role screen, which implements it and is found through the registry by its
// type name (see FindNeighbour); where it is absent nothing happens.

/// The role screen's accessory tip (registered as "Mini_URole").
class IRoleAccessoryTips {
 public:
  /// Opens the accessory tip read-only for the accessory of that name, as at `stage`.
  virtual void ShowAccessoryDetailTip(const std::string& name, int stage) = 0;

 protected:
  ~IRoleAccessoryTips() = default;
};

}  // namespace Kestrova

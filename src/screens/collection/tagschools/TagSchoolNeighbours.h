#pragma once

#include <string_view>

namespace Kestrova {

// What the tag schools ask of the screens around them, found with `FindNeighbour`.

/// The talents.
class ITagSchoolTalents {
 public:
  static constexpr std::string_view kScreen = "MiniTalentManager";

  /// The fighting value of the bought talents.
  virtual int GetTalentAlwBattleValue() const = 0;

 protected:
  ~ITagSchoolTalents() = default;
};

}  // namespace Kestrova

#pragma once

namespace Kestrova {

// What the tag schools ask of the screens around them, found through the registry by the screen's type name.

/// The talents (registered as "MiniTalentManager").
class ITagSchoolTalents {
 public:
  /// The fighting value of the bought talents.
  virtual int GetTalentAlwBattleValue() const = 0;

 protected:
  ~ITagSchoolTalents() = default;
};

}  // namespace Kestrova

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Kestrova {

class MiniCarLevelLoginDetial;

// What the card screens ask of the screens around them. Each of those screens implements its interface, and the card
// screens find it with `FindNeighbour`.

/// The tag schools and the fighting value.
class ICardTagSchools {
 public:
  static constexpr std::string_view kScreen = "MiniTagSchoolManager";

  /// Every tag name, in tag-index order.
  virtual const std::vector<std::string>& tagSchoolTargetName() const = 0;
  /// Per tag index, the number of equipped pieces that carry the tag.
  virtual const std::vector<int>& tagSchoolCountList() const = 0;
  /// The tag's name, or none for an index outside the tags.
  virtual std::optional<std::string> GetTagSchoolNameByIndex(int index) const = 0;
  /// The first opening's update; later calls do nothing.
  virtual void FirstTagSchoolUpdate() = 0;
  /// Recounts the tags and the fighting value; true shows the new value at once.
  virtual void UpdateAlwFightingValue(bool isFirstUpdate) = 0;

 protected:
  ~ICardTagSchools() = default;
};

/// A tag tier cell (`MiniTagSchoolStyle`), found on the objects that the detail panel lists.
class ICardTagSchoolCell {
 public:
  /// Shows the tag at that count; answers whether a tier is reached.
  virtual bool SetLevelSkillKeyData(const std::string& name, int count, bool check) = 0;

 protected:
  ~ICardTagSchoolCell() = default;
};

/// The talents.
class ICardTalents {
 public:
  static constexpr std::string_view kScreen = "MiniTalentManager";

  /// The talent screen's red point.
  virtual bool GetTalentRepoint() const = 0;
  /// Re-tests what the lobby's gold affords, the cards' red points included.
  virtual void CheckGold() = 0;

 protected:
  ~ICardTalents() = default;
};

/// The shop, whose small reward items open the card detail.
class ICardStore {
 public:
  static constexpr std::string_view kScreen = "MiniStoreLoginManager";

  virtual MiniCarLevelLoginDetial* detial() const = 0;
  virtual void RaiseShowStoreItemDetial() = 0;

 protected:
  ~ICardStore() = default;
};

/// The role screen's tips.
class ICardRoleTips {
 public:
  static constexpr std::string_view kScreen = "Mini_URole";

  virtual void ShowAccessoryDetailTip(const std::string& name) = 0;
  virtual void ShowRoleDetailTip(const std::string& name) = 0;

 protected:
  ~ICardRoleTips() = default;
};

/// The role cache.
class ICardRoleSprites {
 public:
  static constexpr std::string_view kScreen = "Mini_RoleManager";

  /// The tag icons of a design role item.
  virtual std::vector<std::shared_ptr<engine::Sprite>> GetAccessoryEntrySprite(const std::string& name) = 0;

 protected:
  ~ICardRoleSprites() = default;
};

}  // namespace Kestrova

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova {

class MiniCarLevelLoginDetial;

// What the card screens ask of the screens around them. Each of those screens implements its interface, and the card
// screens find it through the registry under that screen's type name, so that neither needs the other's headers.

/// The tag schools and the fighting value (registered as "MiniTagSchoolManager").
class ICardTagSchools {
 public:
  /// Every tag name, in tag-index order.
  virtual const std::vector<std::string>& tagSchoolTargetName() const = 0;
  /// Per tag index, the number of equipped pieces that carry the tag.
  virtual const std::vector<int>& tagSchoolCountList() const = 0;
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

/// The talents (registered as "MiniTalentManager").
class ICardTalents {
 public:
  /// The talent screen's red point.
  virtual bool GetTalentRepoint() const = 0;
  /// Re-tests what the lobby's gold affords, the cards' red points included.
  virtual void CheckGold() = 0;

 protected:
  ~ICardTalents() = default;
};

/// The shop (registered as "MiniStoreLoginManager"), whose small reward items open the card detail.
class ICardStore {
 public:
  virtual MiniCarLevelLoginDetial* detial() const = 0;
  virtual void RaiseShowStoreItemDetial() = 0;

 protected:
  ~ICardStore() = default;
};

/// The role screen's tips (registered as "Mini_URole").
class ICardRoleTips {
 public:
  virtual void ShowAccessoryDetailTip(const std::string& name) = 0;
  virtual void ShowRoleDetailTip(const std::string& name) = 0;

 protected:
  ~ICardRoleTips() = default;
};

/// The role cache (registered as "Mini_RoleManager").
class ICardRoleSprites {
 public:
  /// The tag icons of a design role item.
  virtual std::vector<std::shared_ptr<engine::Sprite>> GetAccessoryEntrySprite(const std::string& name) = 0;

 protected:
  ~ICardRoleSprites() = default;
};

/// The registered screen of that type name as the interface, or null when it is not registered or lacks it.
template <class Interface>
Interface* FindNeighbour(std::string_view typeName) {
  Mini_UMain* registry = Mini_UMain::Instance().get();
  if (!registry) return nullptr;
  return dynamic_cast<Interface*>(registry->Find(typeName));
}

inline ICardTagSchools* FindTagSchools() { return FindNeighbour<ICardTagSchools>("MiniTagSchoolManager"); }
inline ICardTalents* FindTalents() { return FindNeighbour<ICardTalents>("MiniTalentManager"); }

}  // namespace Kestrova

#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kestrova {

class MiniUISupWeapManager;
struct MiniUISupWeapData;

/// One super weapon's cell on the choice screen: its icon and name, whether it is owned, chosen or selected, and a
/// new tag until the player has looked at it.
class MiniUISupWeapChooseItem final : public engine::Behaviour {
 public:
  /// An integer of the preference store, under this + the weapon's name: 1 once its new tag was seen.
  static constexpr char kSeenKey[] = "MiniSPWeap";

  static void Describe(engine::Type<MiniUISupWeapChooseItem>& type);

  void SetChooseDataItem(const MiniUISupWeapData& data, int index);
  /// A locked cell shows its lock; an unlocked one shows its new tag until the weapon has been seen.
  void SetIsLock(bool isLock);
  /// Shows the cell chosen or not; choosing it again, or choosing an unlocked one, marks the weapon seen.
  void SetChoose(bool value);
  /// Marks the weapon seen when its new tag is up.
  void SetFalseNewTag();
  /// Shows or hides the selection effect.
  void Select(bool value);
  /// Makes this the cell shown in the screen's description.
  void ChooseApply();

  bool GetIsLock() const { return isLock; }
  void SetWeapId(std::uint32_t id) { weapId = id; }
  std::uint32_t GetWeapId() const { return weapId; }
  const std::string& GetSupWeapSkillName() const { return supWeapSkillName; }
  const std::string& GetUnLockParTip() const { return unLockParValue; }

  engine::Handle<MiniUISupWeapManager> manager;
  engine::Handle<engine::SceneObject> normalBg, selectBg;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::ui::Text> textName;
  engine::Handle<engine::SceneObject> setectEffect, LockNorBg, lockSelBg, lockImage, newTag;
  bool isLock = true;
  bool isSelect = false;
  std::string dataName;
  int index = 0;
  /// The owned weapon's id; 0, which names no weapon, until the service has reported it owned.
  std::uint32_t weapId = 0;
  std::string unLockParValue;
  std::string supWeapSkillName;
};

}  // namespace Kestrova

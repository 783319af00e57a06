#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/cards/MiniCarLevelLoginData.h"
#include "screens/collection/cards/MiniCardLevelDatabase.h"

namespace Kestrova {

class MiniCarLevelLoginDetial;
class MiniCarLevelLoginManager;

/// A cell of the saved run's loadout on the stage panel: a card, a super weapon, the role or the package.
class MiniStateRewardV1SkillStyle final : public SkillStyle {
 public:
  using Type = MiniCardLevelDatabase::MiniStateSkillStyleType;

  static void Describe(engine::Type<MiniStateRewardV1SkillStyle>& type);

  /// For a card, takes the card's record from the card screen and has it read again.
  void SetData(Type cellType, const std::string& name, const std::string& skillName, MiniCarLevelLoginManager* cards);
  void SetLockType(bool isLock);
  /// Shows a copy of the role's model in place of the one shown before.
  void SetRolePrefab(const engine::SceneObject* model);
  /// The detail of the card, the super weapon or the role.
  void ShowDetial();
  void ShowSupWeapDetial();
  void ShowRoleDetial();

  const std::string& GetCardSkillName() const { return cardSkillName; }
  void SetFindDataName(std::string name) { cardName = std::move(name); }

  Type type = Type::None;
  engine::Handle<MiniCarLevelLoginDetial> detial;
  MiniCarLevelLoginData cardData;
  engine::Handle<MiniCarLevelLoginManager> cardManager;
  /// The card, role or accessory whose template or detail is shown.
  std::string cardName;
  /// The skill the cell stands for.
  std::string cardSkillName;
  engine::Handle<engine::SceneObject> RolePrefabParent, rolePrefab;
  engine::Event<> equitEvent, noEquitEvent, lockEvent, unLockEvent;
};

/// A small cell with a picture and a count, placed by the scene.
class MiniStateRewardV1TipItemStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniStateRewardV1TipItemStyle>& type);

  void SetData(std::shared_ptr<engine::Sprite> sprite, const std::string& text);

  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::Text> countText;
};

}  // namespace Kestrova

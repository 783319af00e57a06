#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/records/UserCard.h"
#include "screens/collection/cards/MiniCarLevelLoginData.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Nerq::UI {
class MixProgressbar;
}

namespace Kestrova {

class HierarchyActivator;
class MiniCarLevelLoginDetial;
class MiniCarLevelLoginManager;
class SkillKeyStyle;

/// A small tag icon on a card tile; the card screens raise its events.
class MiniTagSchoolLittleStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniTagSchoolLittleStyle>& type);

  engine::Handle<SkillKeyStyle> skillKeyStyle;
  /// Raised on an equip position whose tag the card being placed shares.
  engine::Event<> jumpEvent;
  /// Raised on every position as a replacing card goes in.
  engine::Event<> normalEvent;
};

/// One card tile: an equip position of the current card group when `isEx`, otherwise a tile of the collection,
/// cloned and recycled by the card screen.
class MiniCarLevelLoginStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniCarLevelLoginStyle>& type);

  /// Shows the record with the player's card, priced by `carStyle`, which must be set first.
  void SetUserCarData(const MiniCarLevelLoginData& record, MiniCarLevelLoginManager* owner);
  /// Equip positions only: shows or hides the equipped look.
  void SetExActiveObj(bool value);
  /// Equip positions only: marks the position as beyond the player's card capacity.
  void SetExLockObj(bool isLocked);
  /// Shows the frame at that index alone; an index outside the list hides them all.
  void SeExBackgroundSprite(int index);
  void SetRePointActive(bool value);
  /// Marks the tile's card as seen.
  void CloseNewTag();
  void ClearNewTag(const std::string& targetName);
  /// Shows the tag markers at these indices alone.
  void SetTagSchoolIndexObjectOpen(const std::vector<int>& indices);
  /// Opens the detail panel with the level-up view, then tells the tutorial.
  void ShowDetial(MiniCarLevelLoginDetial* detial);

  void SetUserCarStyle(UserCardStyle style) { carStyle = std::move(style); }
  const UserCardStyle& GetUserCarStyle() const { return carStyle; }
  bool GetCanUpLevel() const { return canUpLevel; }
  bool GetIsLockType() const { return isLock; }
  void SetEquiteType(bool value) { equit = value; }
  bool GetEquitType() const { return equit; }
  MiniCarLevelLoginData GetUserCardData() const { return miniCarLevelLoginData; }
  int GetCurrentLevel() const { return currentLevel; }

  UserCardStyle carStyle;
  bool isEx = false;
  std::vector<engine::Handle<MiniTagSchoolLittleStyle>> tagSchoolPrefabs;
  engine::Handle<MiniCarLevelLoginManager> manager;
  engine::Handle<Nerq::UI::MixProgressbar> mixPro;
  engine::Handle<engine::ui::Image> itemSprite;
  engine::Handle<engine::ui::Text> nameText, level, cardCount;
  engine::Event<> equitEvent, disEquitEvent, unLockEvent, lockEvent, newTagOpen, newTagClose;
  /// Tutorial events, picked by index.
  std::vector<engine::Event<>> cardTeachEventArray;
  engine::Event<> cardTeachUpLevelEvent, cardEquitInUpEvent, cardReplaceShowEvent, repalceChooseToTeachEvent,
      replaceTeachNoSameTagEvent;
  /// Raised with true when a card moves back into the collection.
  engine::Handle<HierarchyActivator> heierComponent;
  MiniCarLevelLoginData miniCarLevelLoginData;
  bool equit = false;
  int currentCount = 0, nextNeedCount = 0, nextNeedGold = 0;
  engine::Handle<engine::SceneObject> redPoint;
  /// One rarity frame per `styleIndex`.
  std::vector<engine::Handle<engine::SceneObject>> bgSprites;
  std::vector<engine::Handle<engine::SceneObject>> tagSchoolObj;
  bool isLock = false;
  bool canUpLevel = false;
  /// The level number shown.
  int currentLevel = 0;
};

/// Orders collection tiles: higher rarity frames first, then higher levels.
struct MiniCardStructComparer {
  /// Below 0 when x comes first.
  static int Compare(const MiniCarLevelLoginStyle& x, const MiniCarLevelLoginStyle& y);
  bool operator()(const MiniCarLevelLoginStyle* x, const MiniCarLevelLoginStyle* y) const {
    return Compare(*x, *y) < 0;
  }
};

}  // namespace Kestrova

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "playerdata/records/UserCard.h"

namespace Kestrova {

/// A card as the card screens show it: its design rows and the player's copy of it. A value: copies are independent.
struct MiniCarLevelLoginData {
  /// A row of a card level's property list.
  struct CardDetialPropertyData {
    static void Describe(engine::Type<CardDetialPropertyData>& type);

    /// The icon's name in the content tables.
    std::string propertySpriteName;
    std::string titleValue;
    std::string property;
    /// Which of the row's two events is raised.
    bool active = false;
  };

  /// One level of a card.
  struct CarEveryLevelData {
    static void Describe(engine::Type<CarEveryLevelData>& type);

    int currentLevel = 0;
    int nextLevel = 0;
    /// The card's last level.
    bool isMaxLevel = false;
    /// Listed when the detail opens with the level-up view.
    std::vector<CardDetialPropertyData> detial;
    /// Listed when it opens as a plain view.
    std::vector<CardDetialPropertyData> noUpLevelDetial;
    /// What leaving this level adds, listed in the level-up result.
    std::vector<CardDetialPropertyData> onlyUpPropDetial;
  };

  void SetCardData(UserCard card) { cardData = std::move(card); }
  /// The row of the card's level. A level past the rows shows as the last row, at the top: nothing is left to buy.
  CarEveryLevelData LevelEntry() const;
  const UserCard& GetCardData() const { return cardData; }
  /// The card picture, looked up on first use and then kept; null when the content tables lack it.
  const std::shared_ptr<engine::Sprite>& GetItemSprite();
  /// The same for the picture shown until the preview film is ready.
  const std::shared_ptr<engine::Sprite>& GetViedoSprite();

  std::string showName;
  /// The key; the card's name in the player's data.
  std::string targetName;
  std::shared_ptr<engine::Sprite> itemSprite;
  std::shared_ptr<engine::Sprite> videoSprite;
  /// The name of the picture and of the preview film.
  std::string itemSpriteTargetName;
  /// The rarity frame.
  int styleIndex = 0;
  std::string viedoSpriteName;
  /// One entry per level, in level order.
  std::vector<CarEveryLevelData> everyLevelData;
  /// The skill names of the detail panel.
  std::vector<std::string> detialLevelData;
  std::vector<int> tagSchoolTargetIndexs;
  /// All zero until the player's data reports the card.
  UserCard cardData;
};

}  // namespace Kestrova

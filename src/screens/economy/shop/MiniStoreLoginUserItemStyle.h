#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "screens/collection/cards/MiniCarLevelLoginData.h"

namespace Kestrova {

/// One card cell of the shop: a drawn card with its count, or a card of a pool's detail list with its chance.
class MiniStoreLoginUserItemStyle final : public engine::Behaviour {
 public:
  /// An event raised for cards of one rarity frame.
  struct MiniStoreGetChaStyleIndexEvent {
    static void Describe(engine::Type<MiniStoreGetChaStyleIndexEvent>& type);

    int styleIndex = 0;
    engine::Event<> styleEvent;
  };

  static void Describe(engine::Type<MiniStoreLoginUserItemStyle>& type);

  /// Shows the card's display, from the content tables by the card's name (with the shop's large suffix when
  /// `useSuffix`). A drawn card shows `count` as its number; otherwise `count` is the chance, shown in `chanceText`.
  void SetData(const MiniCarLevelLoginData& record, bool isGetCha, float count, bool useSuffix);

  float GetCountValue() const { return countValue; }
  int GetStyleIndex() const { return styleIndex; }
  const MiniCarLevelLoginData& GetDetialItemData() const { return itemData; }

  engine::Handle<engine::SceneObject> prefabParent;
  engine::Handle<engine::ui::Text> chanceText;
  int styleIndex = 0;
  MiniCarLevelLoginData itemData;
  bool isGetChaStyle = false;
  std::vector<MiniStoreGetChaStyleIndexEvent> isGetChaStyleAndGetGoldEvents;
  float countValue = 0;
  /// The card display placed in the cell; replaced by each `SetData`.
  engine::Handle<engine::SceneObject> childPrefab;
};

}  // namespace Kestrova

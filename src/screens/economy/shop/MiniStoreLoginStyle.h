#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/records/UserProduct.h"
#include "screens/economy/shop/MiniStoreLoginPoolData.h"

namespace Kestrova {

class MiniStoreLoginManager;
class MiniStoreLoginUserItemStyle;

/// The panel of one draw pool: its buttons for one and for several draws, an advert draw, and the cells of the
/// last draw's cards. The shop clones it from a template for each pool the player data lists.
class MiniStoreLoginStyle final : public engine::Behaviour {
 public:
  enum class MiniStorePoolType { Cards, Accessory };

  static void Describe(engine::Type<MiniStoreLoginStyle>& type);

  /// Fills the panel from the pool as the player data answered it and its design record.
  void SetData(std::uint32_t poolID, bool isUseAds, const MiniStoreLoginPoolData& record, const UserPurchasePool& pool,
               int keys, MiniStoreLoginManager* shop);
  /// Shows the key count on both buttons, and the red point while there are keys.
  void SetPoolKeyNum(int keys);
  void UpdateTenGetChaShowDiamndCost();
  /// Re-reads the keys, then pays n draws with keys, else with diamonds; `isFree` pays nothing.
  void GetChaCar(int n, bool isFree);

  /// Controls.
  void GetChaInOneButton();
  /// Draws as many as there are keys from 2 to 9, otherwise 10.
  void GetChaInTenButton();
  void GetChaInAbsButton();
  /// Tells the player when even one draw cannot be paid with diamonds.
  void BuyItem();

  const MiniStoreLoginPoolData& GetStorePoolData() const { return storePoolData; }
  int GetOneChaGetGoldCount() const { return oneGetChaGetGoldCount; }
  std::uint32_t GetPoolId() const { return id; }
  const std::string& GetPoolName() const { return storePoolName; }
  int GetPoolKeyNum() const { return poolKeyNum; }
  engine::Transform* GetParentTransform() const { return prefabParent ? &prefabParent->transform() : nullptr; }
  std::vector<engine::Handle<MiniStoreLoginUserItemStyle>>& GetChaResultActiveStylePools() {
    return getChaResultActiveStylePools;
  }
  void SetChaResultActiveStylePools(std::vector<engine::Handle<MiniStoreLoginUserItemStyle>> cells) {
    getChaResultActiveStylePools = std::move(cells);
  }
  std::vector<engine::Handle<MiniStoreLoginUserItemStyle>>& GetChaResultUnActiveStylePools() {
    return getChaResultUnActiveStylePools;
  }
  void SetChaResultUnActiveStylePools(std::vector<engine::Handle<MiniStoreLoginUserItemStyle>> cells) {
    getChaResultUnActiveStylePools = std::move(cells);
  }

  std::uint32_t id = 0;
  std::string storePoolName;
  engine::Handle<MiniStoreLoginManager> loginManager;
  MiniStorePoolType poolType = MiniStorePoolType::Cards;
  /// Draws granted for a watched advert.
  int absGetChaCount = 1;
  /// The large display of one drawn card.
  engine::Handle<MiniStoreLoginUserItemStyle> getChaStyleItem;
  /// The template of a result cell.
  engine::Handle<MiniStoreLoginUserItemStyle> getChaResultStyle;
  std::vector<engine::Handle<MiniStoreLoginUserItemStyle>> getChaResultActiveStylePools, getChaResultUnActiveStylePools;
  engine::Handle<engine::ui::Image> oneGetChaKeyImage, againOneGetChaKeyImage, againTenGetChaKeyImage,
      tenGetChaKeyImage;
  engine::Handle<engine::ui::Text> outSideTitle, oneChaKeyCountShow, tenChaKeyCountShow, tenRewardCountShow,
      againOneChaKeyCountShow, againTenChaKeyCountShow, againTenRewardCountShow, againTenCostDiamdShow,
      againOneCostDiamdShow, oneGetChaCostDiamdText, tenGetChaCostDiamdText;
  engine::Handle<engine::SceneObject> prefabParent;
  int oneCostDiamond = 0;
  int poolKeyNum = 0;
  engine::Event<> oneGetChaEvent, tenGetChaEvent, getChaFallEvent;
  engine::Event<> hasEnughKeyInOneButton, noHasEnughKeyInOneButton, hasEnughtKeyInTenButton, noHasEnughtKeyInTenButton;
  engine::Event<> rePointOpen, rePointClose;
  engine::Event<> teachEvent;
  MiniStoreLoginPoolData storePoolData;
  int oneGetChaGetGoldCount = 0;
  bool useAds = false;
  engine::Event<> hasAdsGetCha, noAdsGetCha, seeAdsFallEvent;

 private:
  engine::Task DrawTask(int n, bool isFree);
  engine::Task AdvertTask();
};

/// Marks the draw page in the scene; it does nothing itself.
class MiniStoreLoginGetChaStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniStoreLoginGetChaStyle>&) {}
};

}  // namespace Kestrova

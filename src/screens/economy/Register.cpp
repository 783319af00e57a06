/*
 * Registers the economy screens with the engine in two stages. The registration functions of the
 * services, popup, startup, cards and roles modules are handed to Install first, and after that
 * the module's own behaviours go into the engine's type registry, grouped roughly by screen.
 * Nothing is kept between the stages but a reference to that registry. A behaviour missing from
 * these lists is not registered by this function, even if its header is included above.
 */
#include "screens/economy/Register.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "screens/collection/cards/Register.h"
#include "screens/collection/roles/Register.h"
#include "screens/economy/activities/Mini_ActiveStyle.h"
#include "screens/economy/activities/Mini_CAchievement.h"
#include "screens/economy/activities/Mini_CActive.h"
#include "screens/economy/activities/Mini_CActiveTreasureBox.h"
#include "screens/economy/activities/Mini_CDailyActive.h"
#include "screens/economy/activities/Mini_CEnergyShop.h"
#include "screens/economy/activities/Mini_CSignIn.h"
#include "screens/economy/purchase/MiniPaymentSheet.h"
#include "screens/economy/purchase/MiniPurchaseManager.h"
#include "screens/economy/purchase/MiniStoreCostBuyStyle.h"
#include "screens/economy/purchase/MiniStoreItemStyle.h"
#include "screens/economy/shop/MiniStoreLoginDetialParentStyle.h"
#include "screens/economy/shop/MiniStoreLoginManager.h"
#include "screens/economy/shop/MiniStoreLoginStyle.h"
#include "screens/economy/shop/MiniStoreLoginUserItemStyle.h"
#include "screens/economy/stage/MiniStateRewardV1Manager.h"
#include "screens/economy/stage/MiniStateRewardV1SkillStyle.h"
#include "screens/economy/stage/MiniStateRewardV1Style.h"
#include "screens/economy/stage/MiniUIStateRewardManager.h"
#include "screens/economy/tracks/MiniFundAndWarOrderManager.h"
#include "screens/economy/tracks/MiniFundAndWarOrderStyle.h"
#include "screens/economy/travel/MiniUIGoldBoxManager.h"
#include "screens/economy/travel/MiniUITravelManager.h"
#include "screens/economy/travel/MiniUITravelStyle.h"
#include "screens/economy/weapons/MiniUISupWeapChooseItem.h"
#include "screens/economy/weapons/MiniUISupWeapManager.h"
#include "screens/services/Register.h"
#include "screens/services/popup/Register.h"
#include "startup/Register.h"

namespace Kestrova {

void RegisterScreensEconomy(engine::Engine& engine) {
  engine.Install(RegisterScreensServices);
  engine.Install(RegisterScreensServicesPopup);
  engine.Install(RegisterStartup);
  engine.Install(RegisterScreensCollectionCards);
  // RegisterScreensCollectionTalents hands over the cards and roles functions too, so an engine
  // given both modules receives these two more than once.
  engine.Install(RegisterScreensCollectionRoles);

  // Bound by reference so that the calls below add to the engine's own registry.
  engine::TypeRegistry& types = engine.types();
  types.Add<MiniStoreItemStyle, MiniStoreItemShowIntroductStyle, MIniStorePopupControl>();
  types.Add<MiniPaymentSheet, MiniPurchaseManager, MiniStoreCostBuyStyle, MiniStoreFirstChangeCostStyle,
            MiniStoreSecondCorrect>();
  // Mini_ActiveStyle_Popup names Mini_ActiveStyle as its base in Describe, so the two are added
  // together. Helper records such as Mini_CActive::GuideEventData have a Describe of their own but
  // no entry here.
  types.Add<Mini_ActiveStyle, Mini_ActiveStyle_Popup, Mini_CActive>();
  // Mini_CAchievement has described fields that point to a Mini_VAchievement and a Mini_CActive.
  types.Add<Mini_VDailyActive, Mini_CDailyActive, Mini_VAchievement, Mini_CAchievement>();
  types.Add<Mini_VEnergyShop, Mini_CEnergyShop>();
  types.Add<Mini_VActiveTreasureBox, Mini_CActiveTreasureBox, Mini_VSignIn, Mini_CSignIn>();
  types.Add<MiniUIGoldBoxManager, MiniUIStateRewardManager, MiniUIStateRewardItem>();
  types.Add<MiniUISupWeapActiveWeapItem, MiniUISupWeapChooseItem, MiniUISupWeapManager>();
  types.Add<MiniStateRewardV1Style, MiniStateRewardV1SkillStyle, MiniStateRewardV1TipItemStyle,
            MiniStateRewardV1Manager>();
  types.Add<MiniUITravelManager, MiniUITravelStyle>();
  types.Add<MiniFundAndWarOrderStyle, MiniFundAndWarOrderRecParentStyle, MiniFundAndWarOrderLineParentStyle,
            MiniFundAndWarOrderManager>();
  types.Add<MiniStoreLoginManager, MiniStoreLoginStyle, MiniStoreLoginGetChaStyle, MiniStoreLoginUserItemStyle,
            MiniStoreLoginDetialParentStyle>();
}

}  // namespace Kestrova

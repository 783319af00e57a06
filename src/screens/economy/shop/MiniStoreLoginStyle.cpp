/*
 * Runs the panel of one draw pool, from showing prices and key counts to deciding whether a draw
 * can be paid. SetData must come first, since it stores the pool id, the shop and the diamond
 * price that the other steps read. The one-draw, multi-draw and advert buttons all end in
 * GetChaCar, which starts DrawTask; that task refreshes the keys through the shop and then either
 * hands the draw to the shop or raises getChaFallEvent. poolKeyNum is the shared state: it sets
 * the button texts, the size of a multi-draw and the payment check.
 */
#include "screens/economy/shop/MiniStoreLoginStyle.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "playerdata/IAdvertisementData.h"
#include "screens/economy/purchase/MiniPurchaseManager.h"
#include "screens/economy/shop/MiniStoreLoginManager.h"
#include "screens/economy/shop/MiniStoreLoginUserItemStyle.h"

namespace Kestrova {
namespace {

void Show(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

void ShowKey(const engine::Handle<engine::ui::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
  if (image) image->set_sprite(sprite);
}

void SetShown(const engine::Handle<engine::ui::Image>& image, bool isShown) {
  if (image) image->object().SetActive(isShown);
}

}  // namespace

// Registers the panel's scene fields and its four controls by name. State that SetData fills, such
// as id, storePoolName, loginManager and oneCostDiamond, is left out.
void MiniStoreLoginStyle::Describe(engine::Type<MiniStoreLoginStyle>& type) {
  type.Field("poolType", &MiniStoreLoginStyle::poolType)
      .Field("absGetChaCount", &MiniStoreLoginStyle::absGetChaCount)
      .Field("getChaStyleItem", &MiniStoreLoginStyle::getChaStyleItem)
      .Field("getChaResultStyle", &MiniStoreLoginStyle::getChaResultStyle)
      .Field("oneGetChaKeyImage", &MiniStoreLoginStyle::oneGetChaKeyImage)
      .Field("againOneGetChaKeyImage", &MiniStoreLoginStyle::againOneGetChaKeyImage)
      .Field("againTenGetChaKeyImage", &MiniStoreLoginStyle::againTenGetChaKeyImage)
      .Field("tenGetChaKeyImage", &MiniStoreLoginStyle::tenGetChaKeyImage)
      .Field("outSideTitle", &MiniStoreLoginStyle::outSideTitle)
      .Field("oneChaKeyCountShow", &MiniStoreLoginStyle::oneChaKeyCountShow)
      .Field("tenChaKeyCountShow", &MiniStoreLoginStyle::tenChaKeyCountShow)
      .Field("tenRewardCountShow", &MiniStoreLoginStyle::tenRewardCountShow)
      .Field("againOneChaKeyCountShow", &MiniStoreLoginStyle::againOneChaKeyCountShow)
      .Field("againTenChaKeyCountShow", &MiniStoreLoginStyle::againTenChaKeyCountShow)
      .Field("againTenRewardCountShow", &MiniStoreLoginStyle::againTenRewardCountShow)
      .Field("againTenCostDiamdShow", &MiniStoreLoginStyle::againTenCostDiamdShow)
      .Field("againOneCostDiamdShow", &MiniStoreLoginStyle::againOneCostDiamdShow)
      .Field("oneGetChaCostDiamdText", &MiniStoreLoginStyle::oneGetChaCostDiamdText)
      .Field("tenGetChaCostDiamdText", &MiniStoreLoginStyle::tenGetChaCostDiamdText)
      .Field("prefabParent", &MiniStoreLoginStyle::prefabParent)
      .Field("oneGetChaEvent", &MiniStoreLoginStyle::oneGetChaEvent)
      .Field("tenGetChaEvent", &MiniStoreLoginStyle::tenGetChaEvent)
      .Field("getChaFallEvent", &MiniStoreLoginStyle::getChaFallEvent)
      .Field("hasEnughKeyInOneButton", &MiniStoreLoginStyle::hasEnughKeyInOneButton)
      .Field("noHasEnughKeyInOneButton", &MiniStoreLoginStyle::noHasEnughKeyInOneButton)
      .Field("hasEnughtKeyInTenButton", &MiniStoreLoginStyle::hasEnughtKeyInTenButton)
      .Field("noHasEnughtKeyInTenButton", &MiniStoreLoginStyle::noHasEnughtKeyInTenButton)
      .Field("rePointOpen", &MiniStoreLoginStyle::rePointOpen)
      .Field("rePointClose", &MiniStoreLoginStyle::rePointClose)
      .Field("teachEvent", &MiniStoreLoginStyle::teachEvent)
      .Field("hasAdsGetCha", &MiniStoreLoginStyle::hasAdsGetCha)
      .Field("noAdsGetCha", &MiniStoreLoginStyle::noAdsGetCha)
      .Field("seeAdsFallEvent", &MiniStoreLoginStyle::seeAdsFallEvent)
      .Method("GetChaInOneButton", &MiniStoreLoginStyle::GetChaInOneButton)
      .Method("GetChaInTenButton", &MiniStoreLoginStyle::GetChaInTenButton)
      .Method("GetChaInAbsButton", &MiniStoreLoginStyle::GetChaInAbsButton)
      .Method("BuyItem", &MiniStoreLoginStyle::BuyItem);
}

void MiniStoreLoginStyle::SetData(std::uint32_t poolID, bool isUseAds, const MiniStoreLoginPoolData& record,
                                  const UserPurchasePool& pool, int keys, MiniStoreLoginManager* shop) {
  useAds = isUseAds;
  (useAds ? hasAdsGetCha : noAdsGetCha).Invoke();
  // The id and the shop have to be stored before SetPoolKeyNum runs below, because with no keys it
  // clears this pool's tag in the shop by that id.
  id = poolID;
  loginManager = shop;
  oneGetChaGetGoldCount = pool.gold;
  storePoolData = record;
  Show(outSideTitle, record.outSideTitle);
  for (const auto* image : {&oneGetChaKeyImage, &againOneGetChaKeyImage, &againTenGetChaKeyImage, &tenGetChaKeyImage})
    ShowKey(*image, record.keySprtie);
  // The multi-draw price is ten times the single one, with no discount: a pool at 30 diamonds
  // shows 30 and 300.
  oneCostDiamond = pool.diamond;
  Show(oneGetChaCostDiamdText, std::to_string(oneCostDiamond));
  Show(tenGetChaCostDiamdText, std::to_string(10 * oneCostDiamond));
  SetPoolKeyNum(keys);
  storePoolName = pool.name;
  // One key picture at a time: the one-draw button's for up to ten keys, the multi-draw button's beyond.
  SetShown(oneGetChaKeyImage, keys > 0 && keys <= 10);
  SetShown(tenGetChaKeyImage, keys > 10);
}

// With 0 keys the red point closes and both buttons take their no-key form. With 1 key only the
// one-draw button shows keys, as 1/1. With 7 the multi-draw button shows 7/7 and a reward count of
// 7; with 12 it shows 12/10 and 10.
void MiniStoreLoginStyle::SetPoolKeyNum(int keys) {
  poolKeyNum = keys;
  if (keys <= 0) {
    rePointClose.Invoke();
    if (loginManager) loginManager->ClearRePointTag(id);
  } else {
    rePointOpen.Invoke();
  }

  if (keys <= 0) {
    noHasEnughKeyInOneButton.Invoke();
  } else {
    Show(againOneChaKeyCountShow, fmt::format("{}/1", keys));
    Show(oneChaKeyCountShow, fmt::format("{}/1", keys));
    hasEnughKeyInOneButton.Invoke();
  }

  if (keys < 2) {
    noHasEnughtKeyInTenButton.Invoke();
    return;
  }
  // The draw count is capped at ten, and GetChaInTenButton has to pick the same number, or the
  // button would promise a different draw than it makes.
  const int draws = keys > 9 ? 10 : keys;
  for (const auto* text : {&tenChaKeyCountShow, &againTenChaKeyCountShow})
    Show(*text, fmt::format("{}/{}", keys, draws));
  for (const auto* text : {&tenRewardCountShow, &againTenRewardCountShow}) Show(*text, std::to_string(draws));
  hasEnughtKeyInTenButton.Invoke();
}

// Fills the prices on the buttons for drawing again, which SetData leaves untouched.
void MiniStoreLoginStyle::UpdateTenGetChaShowDiamndCost() {
  Show(againTenCostDiamdShow, std::to_string(10 * oneCostDiamond));
  Show(againOneCostDiamdShow, std::to_string(oneCostDiamond));
}

void MiniStoreLoginStyle::GetChaInOneButton() { GetChaCar(1, false); }

void MiniStoreLoginStyle::GetChaInTenButton() {
  // From 2 to 9 keys the draw shrinks to what the keys cover, so 7 keys give 7 draws. With 0, 1 or
  // at least 10 keys it is a full draw of ten.
  GetChaCar(poolKeyNum >= 2 && poolKeyNum <= 9 ? poolKeyNum : 10, false);
}

void MiniStoreLoginStyle::GetChaInAbsButton() { StartTask(AdvertTask()); }

engine::Task MiniStoreLoginStyle::AdvertTask() {
  // The free draws start only from the callback that reports the advert as watched; otherwise
  // seeAdsFallEvent is raised and nothing is drawn.
  return CallAdvertisementData([this](IAdvertisementData& adverts, std::uint32_t userID) {
    return adverts.Broadcast(userID, AdvertisementType::Tip, "", [this](bool isWatched) {
      if (isWatched) {
        GetChaCar(absGetChaCount, true);
      } else {
        seeAdsFallEvent.Invoke();
      }
    });
  });
}

void MiniStoreLoginStyle::GetChaCar(int n, bool isFree) {
  if (!loginManager) {
    engine::LogError("MiniStoreloginManagerNullError");
    return;
  }
  // The buttons for drawing again borrow the key picture that the one-draw button has at this
  // moment, or none if that image is missing.
  const std::shared_ptr<engine::Sprite> key = oneGetChaKeyImage ? oneGetChaKeyImage->sprite() : nullptr;
  ShowKey(againOneGetChaKeyImage, key);
  ShowKey(againTenGetChaKeyImage, key);
  StartTask(DrawTask(n, isFree));
}

engine::Task MiniStoreLoginStyle::DrawTask(int n, bool isFree) {
  // The keys are read again before the payment check, so that poolKeyNum does not rest on the
  // count from when the panel was filled.
  engine::Task keys = loginManager->QueryKeys(id, this, false);
  co_await std::move(keys);
  // The shop is fetched from its handle again after the wait, as it may have gone in the meantime.
  MiniStoreLoginManager* shop = loginManager.get();
  if (!shop) co_return;
  // Keys must cover the whole draw or they do not count here. For 10 draws at 30 diamonds with 4
  // keys, the player needs the full 300 diamonds; with 250 the draw is refused. A free draw skips
  // both tests.
  if (isFree || poolKeyNum >= n || shop->diamondNum() >= n * oneCostDiamond) {
    shop->GetCha(n, id, isFree, this);
  } else {
    getChaFallEvent.Invoke();
  }
}

void MiniStoreLoginStyle::BuyItem() {
  // Raises the event for too few diamonds and does nothing else; no purchase starts here.
  if (loginManager && loginManager->diamondNum() < oneCostDiamond) getChaFallEvent.Invoke();
}

}  // namespace Kestrova

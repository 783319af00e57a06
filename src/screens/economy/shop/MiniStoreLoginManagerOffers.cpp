// The shop's offer pages: level packages, privilege cards, diamond packs and today's products.

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "framework/StyleUtility.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/cards/MiniCardLevelDatabase.h"
#include "screens/economy/purchase/MiniPurchaseManager.h"
#include "screens/economy/purchase/MiniStoreCostBuyStyle.h"
#include "screens/economy/shop/MiniStoreLoginManager.h"
#include "screens/services/MenuCalls.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

engine::SceneObject* DisplayNamed(const std::string& name) {
  Mini_Database* database = Registered<Mini_Database>();
  return database ? database->GetGameObject(name) : nullptr;
}

/// A shown copy of an offer card's template, beside it or under `parent`.
MiniStoreCostBuyStyle& CloneCard(const MiniStoreCostBuyStyle& style, engine::SceneObject* parent) {
  // The copy is activated at once because the template itself may be inactive in the scene.
  MiniStoreCostBuyStyle& card = engine::Clone(style, parent);
  card.object().SetActive(true);
  return card;
}

void PlaceDisplay(const engine::SceneObject* display, MiniStoreCostBuyStyle& card) {
  if (display && card.prefabParent) display->Clone(card.prefabParent.get());
}

}  // namespace

void MiniStoreLoginManager::CreateStorePackage(PurchaseType type, int level, bool isPackage, bool isMakeCard,
                                               engine::Handle<MiniStoreCostBuyStyle> style,
                                               engine::Handle<engine::SceneObject> display) {
  // The template and the display travel as handles and are resolved when the answer arrives, not
  // when the question is asked, so ApplyStorePackage has to cope with either being null by then.
  StartTask(CallUserData([=, this](IUserData& service, std::uint32_t) {
    return service.QueryPurchaseItems(type, level, [=, this](const IUserData::PurchaseItems& answer) {
      ApplyStorePackage(answer, type, level, isPackage, isMakeCard, style.get(), display.get());
    });
  }));
}

void MiniStoreLoginManager::ApplyStorePackage(const IUserData::PurchaseItems& answer, PurchaseType type, int level,
                                              bool isPackage, bool isMakeCard, MiniStoreCostBuyStyle* style,
                                              engine::SceneObject* display) {
  using Status = IUserData::PurchaseItems::Status;
  // Both Valid and Purchased count as active; the two differ only in the collecting step below.
  const bool isActive = answer.status != Status::Invalid;
  const char* statusText = answer.status == Status::Valid       ? "  Valid"
                           : answer.status == Status::Purchased ? "  Purchased"
                                                                : "  Invalid";
  engine::LogError("{}  {}{}", engine::EnumName(type), level, statusText);
  // Bought goods are collected before the isMakeCard test, so a call that wants no card still
  // delivers them. ApplyRecharge relies on this when it passes false and null handles.
  if (answer.status == Status::Purchased) {
    if (MiniPurchaseManager* purchases = MiniPurchaseManager::instance().get())
      purchases->CollectRewardsItem(type, level);
  }
  if (!isMakeCard) return;
  if (!style) {
    engine::LogError("MiniStoreLoginManager: no card template for {} {}", engine::EnumName(type), level);
    return;
  }

  // Sold out means that the purchases have reached the capacity: with a capacity of 3 and 2
  // purchases, one is left and the card stays open; at 3 of 3 it is sold out.
  const bool isSoldOut = answer.times >= answer.capacity;
  if (isPackage) {
    // A bought package is not offered again.
    if (isActive) return;
    MiniStoreCostBuyStyle& card = CloneCard(*style, style->object().parent());
    PlaceDisplay(display, card);
    card.SetPackageData(true, 0, level, MiniStoreCostBuyStyle::ItemsOf(answer.rewards), isSoldOut,
                        answer.capacity - answer.times, answer.capacity);
    return;
  }
  // Unlike a package, a privilege card is made whether or not it is active, and isActive is passed
  // on so that the card can show the difference.
  MiniStoreCostBuyStyle& card = CloneCard(*style, style->object().parent());
  PlaceDisplay(display, card);
  MiniStoreCostBuyStyle::Items items = MiniStoreCostBuyStyle::ItemsOf(answer.rewards);
  engine::LogError("Card {}  {}", engine::EnumName(type), isActive ? "True" : "False");
  // The card shows the accumulated validity as its days left, as it stands.
  card.SetPrivilegeCardData(type, true, isSoldOut, std::move(items), level, answer.deadline, isActive);
}

// The flag is raised before the task starts, so a second call during the wait cannot create the
// cards twice.
void MiniStoreLoginManager::CreateLevelPackage() {
  if (createLevelPacack) return;
  createLevelPacack = true;
  StartTask(LevelPackagesTask());
}

engine::Task MiniStoreLoginManager::LevelPackagesTask() {
  while (!levelIndicesActive) co_await engine::NextFrame();
  // The lobby is looked up only after levelIndicesActive has been set, since the level list is
  // read from it straight away.
  const LoginManager* lobby = LoginManager::instance().get();
  if (!lobby) co_return;
  const std::vector<int> levels = lobby->levelIndices();
  // Level k takes the display name at position k, and the shorter list ends the loop: five levels
  // with three names give three packages.
  for (std::size_t k = 0; k < levels.size() && k < packagePrefabTargetNameList.size(); ++k)
    CreateStorePackage(PurchaseType::Level, levels[k], true, true, packageStyle,
                       DisplayNamed(packagePrefabTargetNameList[k]));
}

void MiniStoreLoginManager::CreateCardPrivilege() {
  // While useAds is off the call returns without raising the flag, so a later call can still
  // create the cards.
  if (hasCreatePrivilegeCard || !useAds) return;
  hasCreatePrivilegeCard = true;
  const MiniCardLevelDatabase* tables = cardManager ? cardManager->db.get() : nullptr;
  if (!tables) return;
  for (const MiniCardLevelDatabase::StorePrivilegeCardDatabase& row : tables->_storePrivilegeCardDatabase) {
    // A styleIndex outside the template list becomes a null template. The query still goes out, so
    // a bought card is collected, but ApplyStorePackage then logs the missing template and makes
    // no card.
    const bool hasStyle = row.styleIndex >= 0 && row.styleIndex < static_cast<int>(storePrivilegeCardStyles.size());
    CreateStorePackage(row.type, 0, false, true, hasStyle ? storePrivilegeCardStyles[row.styleIndex] : nullptr,
                       DisplayNamed(row.prefabTargetName));
  }
}

void MiniStoreLoginManager::CreateRechargeDiamdStylePrefab() {
  if (hasCreateRechargeStyle) return;
  hasCreateRechargeStyle = true;
  StartTask(RechargeTask());
}

// One question is sent for all the packs, with each pack's position in the name list as its level.
// ApplyRecharge pairs the answers with the names by that same position, so the order of the inputs
// matters.
engine::Task MiniStoreLoginManager::RechargeTask() {
  std::vector<IPurchaseData::Input> inputs;
  for (std::size_t i = 0; i < rechargeDiamdPrefabTargetNameList.size(); ++i)
    inputs.push_back({.type = PurchaseType::Diamond, .level = static_cast<int>(i)});
  return CallPurchaseData([this, inputs = std::move(inputs)](IUserData&, IPurchaseData& ledger, std::uint32_t userID) {
    return ledger.Query(userID, inputs,
                        [this](const std::vector<IPurchaseData::Output>& outputs) { ApplyRecharge(outputs); });
  });
}

void MiniStoreLoginManager::ApplyRecharge(const std::vector<IPurchaseData::Output>& outputs) {
  if (!rechargeDiamondStyle) return;
  for (std::size_t i = 0; i < outputs.size() && i < rechargeDiamdPrefabTargetNameList.size(); ++i) {
    const int level = static_cast<int>(i);
    MiniStoreCostBuyStyle& card = CloneCard(*rechargeDiamondStyle, rechargeDiamondStyle->object().parent());
    PlaceDisplay(DisplayNamed(rechargeDiamdPrefabTargetNameList[i]), card);
    // A pack with no recorded purchase is shown at its own level with the second argument true.
    // Once bought it moves to the level six higher: the pack at position 2 is shown as level 2 at
    // first and as level 8 afterwards.
    if (outputs[i].times < 1) {
      card.SetDiamdData(true, true, level);
      continue;
    }
    card.SetDiamdData(true, false, level + 6);
    // Either form may still hold bought diamonds that were never collected.
    CreateStorePackage(PurchaseType::Diamond, level, false, false, nullptr, nullptr);
    // Both levels are queried with isMakeCard false, so these calls add no further card and only
    // let ApplyStorePackage collect what is marked as purchased.
    CreateStorePackage(PurchaseType::Diamond, level + 6, false, false, nullptr, nullptr);
  }
}

void MiniStoreLoginManager::CheckCreateDailyProduct() {
  if (hasCreateDailyProduct) return;
  hasCreateDailyProduct = true;
  StartTask(CallUserData([this](IUserData& service, std::uint32_t userID) {
    return service.QueryProducts(userID, [this](const std::vector<UserProduct>& products) { ApplyProducts(products); });
  }));
}

void MiniStoreLoginManager::ApplyProducts(const std::vector<UserProduct>& products) {
  for (const UserProduct& product : products) {
    // Everything that is not a Day product falls to the diamondBuyGoldStyle template, so a new
    // product type would appear there unless it gets a branch of its own. A product whose template
    // is not set is skipped.
    const bool isDaily = product.productType == UserProduct::Type::Day;
    const engine::Handle<MiniStoreCostBuyStyle>& style = isDaily ? dailyProductStyle : diamondBuyGoldStyle;
    if (!style) continue;
    MiniStoreCostBuyStyle::Items items = MiniStoreCostBuyStyle::ItemsOf(product.rewards);
    if (isDaily) {
      // A daily card gets no display placed in it, and a product already collected still gets a
      // card, with that state passed along.
      MiniStoreCostBuyStyle& card = CloneCard(*style, style->object().parent());
      card.SetDaliyProductData(false, product.price, product.flag.Has(UserProduct::Flag::Collected), std::move(items),
                               product.id, product.currencyType);
    } else {
      // This card is filled with its display first and activated afterwards.
      MiniStoreCostBuyStyle& card = *Nerq::StyleUtility::Instantiate(style);
      PlaceDisplay(DisplayNamed(product.name), card);
      card.object().SetActive(true);
      card.SetDiamondBuyGoldData(false, product.price, std::move(items), product.id, product.currencyType);
    }
  }
}

}  // namespace Kestrova

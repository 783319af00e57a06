/*
 * Sells a fixed amount of energy through two offers, one for an advert and one for diamonds.
 * OnStart makes the model and has the offers queried once the user is known; Show draws them from
 * the model. A tap on the advert offer buys at once, while the diamond offer goes through Ask, and
 * the scene answers by calling BuyForDiamonds. Both ways meet in BuyTask, and a successful
 * purchase ends in OnBought, which updates the offers, the diamonds and the lobby's energy.
 */
#include "screens/economy/activities/Mini_CEnergyShop.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/economy/purchase/MiniPurchaseManager.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {

void Mini_VEnergyShop::Describe(engine::Type<Mini_VEnergyShop>& type) {
  type.Field("style", &Mini_VEnergyShop::style_);
}

void Mini_VEnergyShop::Show(const std::vector<Data>& rows) {
  // Records and rows are paired by index. Rows beyond the records are left as they are, not
  // hidden.
  for (std::size_t i = 0; i < rows.size() && i < style_.size(); ++i) {
    Mini_ActiveStyle* row = style_[i].get();
    // An empty slot is passed over but keeps its place, so the diamond offer stays on the second
    // row even when the first is missing.
    if (!row) continue;
    const Data& data = rows[i];
    // The price goes out as the row's progress text.
    row->Show({.count = data.energyCount,
               .tip = std::to_string(data.canUseCount),
               .currBarValue = static_cast<float>(data.consumeCount),
               .maxBarValue = 0,
               .isCanCollect = data.isCanCollect});
    row->SetEvent_BtnCollect(data.onComplete);
  }
}

void Mini_CEnergyShop::Describe(engine::Type<Mini_CEnergyShop>& type) {
  type.Field("view", &Mini_CEnergyShop::view_)
      .Field("onAskDiamonds", &Mini_CEnergyShop::onAskDiamonds)
      .Field("questionFormat", &Mini_CEnergyShop::questionFormat)
      .Field("onQuestion", &Mini_CEnergyShop::onQuestion)
      .Field("onEnoughDiamonds", &Mini_CEnergyShop::onEnoughDiamonds)
      .Field("onTooFewDiamonds", &Mini_CEnergyShop::onTooFewDiamonds)
      .Method("BuyForDiamonds", &Mini_CEnergyShop::BuyForDiamonds)
      .AfterLoad([](const Mini_CEnergyShop& shop) {
        // Tries the scene's text at load with two arguments, as many as Ask passes, and drops the
        // result.
        engine::FormatComposite(shop.questionFormat, {0, 0});
      });
}

void Mini_CEnergyShop::OnStart() {
  model_ = std::make_unique<Mini_MEnergyShop>();
  // The view may outlive its controller.
  if (view_)
    view_->SetEvent_OnShow([self = engine::Handle<Mini_CEnergyShop>(this)] {
      if (self) self->Show();
    });
  StartTask(WaitForUserID([this](std::uint32_t id) { OnUserID(id); }));
}

// Runs only from OnStart, so the offers are queried at the start and OnBought keeps the remaining
// counts from then on. The answer is stored, not drawn; the view's show event does that.
void Mini_CEnergyShop::OnUserID(std::uint32_t id) {
  model_->set_UserId(id);
  StartTask(CallUserData([this](IUserData& service, std::uint32_t) {
    return service.QueryEnergies(model_->UserId(),
                                 [this](IUserData::Energies answer) { model_->SetEnergyData(answer); });
  }));
}

void Mini_CEnergyShop::Show() {
  const IUserData::Energies* offers = model_ ? model_->GetEnergyData() : nullptr;
  if (!offers || !view_) return;
  // An offer with 1 or more purchases left can be tapped; at 0 or below it is drawn as collected.
  const auto state = [](int left) {
    return left <= 0 ? Mini_ActiveStyle::CollectType::collected : Mini_ActiveStyle::CollectType::canCollect;
  };
  // The order of the records decides the row each offer gets. The diamond action copies the price
  // and the energy, so the question names the figures the row was drawn with.
  view_->Show(
      {{.energyCount = offers->energyPerTime,
        .canUseCount = offers->buyTimesByAd,
        .consumeCount = 0,
        .isCanCollect = state(offers->buyTimesByAd),
        .onComplete = [this] { Buy(BuyType::Ad); }},
       {.energyCount = offers->energyPerTime,
        .canUseCount = offers->buyTimesByDiamond,
        .consumeCount = offers->diamondPerTime,
        .isCanCollect = state(offers->buyTimesByDiamond),
        .onComplete = [this, price = offers->diamondPerTime, energy = offers->energyPerTime] { Ask(price, energy); }}});
}

// Spends nothing: it only raises the question, the price and then one of the two balance events.
// With the default text, a price of 20 for 10 energy reads "Spend 20 diamonds on 10 energy?".
// Without a store to ask, the diamonds count as enough and the service decides.
void Mini_CEnergyShop::Ask(int price, int energy) {
  onQuestion.Invoke(engine::FormatComposite(questionFormat, {price, energy}));
  onAskDiamonds.Invoke(std::to_string(price));
  // The service would refuse the purchase without a word, so the question says so before the player says yes.
  const IStoreMirrors* store = FindNeighbour<IStoreMirrors>();
  (store && store->diamondNum() < price ? onTooFewDiamonds : onEnoughDiamonds).Invoke();
}

void Mini_CEnergyShop::Buy(BuyType type) {
  if (!model_) return;
  ShowLoading();
  StartTask(BuyTask(type));
}

engine::Task Mini_CEnergyShop::BuyTask(BuyType type) {
  // The service's advert purchase takes a watched advert of the energy kind; no advert plays in the game, so the
  // tap counts as one watched.
  if (type == BuyType::Ad) {
    // Awaited before the purchase is sent, because that purchase uses up the advert reported here.
    // The reply is ignored; the purchase's own answer decides.
    co_await CallAdvertisementData([](IAdvertisementData& adverts, std::uint32_t userID) {
      return adverts.Broadcast(userID, AdvertisementType::Energy, "", [](bool) {});
    });
  }
  co_await CallUserData([this, type](IUserData& service, std::uint32_t) {
    // Serves both kinds of purchase, and hides the loading sign after a refusal too, to match the
    // ShowLoading in Buy.
    const auto done = [this, type](bool isBought) {
      if (isBought) OnBought(type);
      HideLoading();
    };
    return type == BuyType::Ad ? service.BuyEnergiesAd(model_->UserId(), done)
                               : service.BuyEnergies(model_->UserId(), done);
  });
}

void Mini_CEnergyShop::OnBought(BuyType type) {
  if (IUserData::Energies* offers = model_->GetEnergyData()) {
    // Lowers the count of the offer that was bought, before Show, so a last purchase turns its row
    // to collected at once.
    --(type == BuyType::Ad ? offers->buyTimesByAd : offers->buyTimesByDiamond);
    Show();
    if (type == BuyType::Diamond) {
      // The new balance is worked out here from the shop's copy: 100 diamonds less a price of 20
      // are passed on as 80. Advert purchases leave it alone.
      if (IStoreMirrors* store = FindNeighbour<IStoreMirrors>())
        store->UpdataDimandText(store->diamondNum() - offers->diamondPerTime);
    }
    // The lobby's figure follows the purchase, and so does whether it can start what is selected.
    if (LoginManager* lobby = LoginManager::instance().get()) {
      lobby->set_energy(lobby->energy() + offers->energyPerTime);
      // The value stays the same; the setter is called again so that the selection is judged
      // against the new energy, and must therefore follow set_energy.
      lobby->set_selectedEnergy(lobby->selectedEnergy());
    }
  }
  // Counts one purchase of either kind, whatever amount of energy it brought.
  CountQuest(UserQuest::Type::EnergiesToBuy, 1);
}

}  // namespace Kestrova

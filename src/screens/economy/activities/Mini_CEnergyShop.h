#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Events.h"
#include "playerdata/IUserData.h"
#include "screens/economy/activities/ActivityFrame.h"

namespace Kestrova {

/// The energy shop's copy of its offers and of the purchases left.
class Mini_MEnergyShop {
 public:
  std::uint32_t UserId() const { return userId_; }
  void set_UserId(std::uint32_t id) { userId_ = id; }

  void SetEnergyData(IUserData::Energies data) { energyData_ = data; }
  /// Null until the service has answered.
  IUserData::Energies* GetEnergyData() { return energyData_ ? &*energyData_ : nullptr; }

 private:
  std::optional<IUserData::Energies> energyData_;
  std::uint32_t userId_ = 0;
};

/// The two offers of the energy shop, placed in the scene.
class Mini_VEnergyShop final : public Mini_VActivity {
 public:
  /// One offer.
  struct Data {
    int energyCount = 0;
    /// Purchases left.
    int canUseCount = 0;
    /// Diamonds a purchase; 0 for the advert.
    int consumeCount = 0;
    Mini_ActiveStyle::CollectType isCanCollect{};
    std::function<void()> onComplete;
  };

  static void Describe(engine::Type<Mini_VEnergyShop>& type);

  /// Fills the placed rows in order; a record without a row is left out.
  void Show(const std::vector<Data>& rows);

  /// The advert's offer, then the diamonds'.
  std::vector<engine::Handle<Mini_ActiveStyle>> style_;
};

/// The energy shop: a fixed amount of energy for a watched advert or for diamonds, each so many times.
class Mini_CEnergyShop final : public engine::Behaviour {
 public:
  enum class BuyType { Ad, Diamond };

  static void Describe(engine::Type<Mini_CEnergyShop>& type);

  void Show();
  void Buy(BuyType type);
  /// The scene's answer to `onAskDiamonds`: the diamonds may go.
  void BuyForDiamonds() { Buy(BuyType::Diamond); }

  engine::Handle<Mini_VEnergyShop> view_;
  std::unique_ptr<Mini_MEnergyShop> model_;
  /// Raised with the price, as decimal text, when the diamond offer is tapped: diamonds are spent only once the
  /// player has said yes to it.
  Nerq::UI::StringEvent onAskDiamonds;
  /// What the player is asked then, with "{0}" the diamonds and "{1}" the energy they buy; raised just before.
  std::string questionFormat = "Spend {0} diamonds on {1} energy?";
  Nerq::UI::StringEvent onQuestion;
  /// Raised last, by whether the shop's copy of the diamonds covers the price.
  engine::Event<> onEnoughDiamonds, onTooFewDiamonds;

 private:
  void OnStart() override;
  void OnUserID(std::uint32_t id);
  void Ask(int price, int energy);
  engine::Task BuyTask(BuyType type);
  void OnBought(BuyType type);
};

}  // namespace Kestrova

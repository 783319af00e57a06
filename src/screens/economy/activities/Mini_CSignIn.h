#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "playerdata/IUserData.h"
#include "screens/economy/activities/ActivityFrame.h"

namespace Kestrova {

/// The sign-in panel's copy of this week's login days and day rewards.
class Mini_MSignIn {
 public:
  std::uint32_t UserId() const { return userId_; }
  void set_UserId(std::uint32_t id) { userId_ = id; }

  void SetSinginData(IUserData::SignIn data) { singinData_ = std::move(data); }
  /// Null until the service has answered.
  IUserData::SignIn* GetSigninData() { return singinData_ ? &*singinData_ : nullptr; }

 private:
  std::optional<IUserData::SignIn> singinData_;
  std::uint32_t userId_ = 0;
};

/// The rows of the sign-in panel, one a day; the last day has a template of its own.
class Mini_VSignIn final : public Mini_VActivity {
 public:
  /// One day.
  struct Data {
    /// The day's name.
    std::string tip;
    /// The first reward's picture, name and count.
    std::shared_ptr<engine::Sprite> sprite;
    std::string name;
    int count = 0;
    int rarity = 0;
    Mini_ActiveStyle::CollectType isCanCollect{};
    std::function<void()> onCollect;
  };

  static void Describe(engine::Type<Mini_VSignIn>& type);

  void Show(const std::vector<Data>& rows);

  /// The template of every day but the last, then the last day's.
  std::vector<engine::Handle<Mini_ActiveStyle>> styles_;
  engine::Handle<engine::SceneObject> group_;
  /// A row keeps the template it was made from.
  std::vector<engine::Handle<Mini_ActiveStyle>> pool_;
};

/// The weekly sign-in: the day's reward can be collected on the login day it belongs to.
class Mini_CSignIn final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Mini_CSignIn>& type);

  void Show();
  /// Collects what the logins of this week have earned, and shows the current day's first reward.
  void Collect();

  engine::Handle<Mini_VSignIn> view_;
  std::unique_ptr<Mini_MSignIn> model_;
  /// Raised as today's day comes to wait to be collected, and as it is collected.
  engine::Event<> CanShowRedPoint, CanNotShowRedPoint;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnUserID(std::uint32_t id);
  void OnCollected(std::span<const UserReward> granted);

  engine::ListenerToken levelsToken_{};
  std::optional<bool> isRedPointShown_;
};

}  // namespace Kestrova

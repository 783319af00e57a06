#pragma once

#include "startup/analytics/Analytics.h"

namespace Kestrova {

/// Tells the attribution service of a registration, a login, and a level in which the player got anywhere.
class AttributionAnalytics final : public AnalyticsBase {
 public:
  static void Describe(engine::Type<AttributionAnalytics>& type);

  void Activate(const std::string& channelName, const std::string& channelUser) override;
  void Login(std::uint32_t userID) override;
  void StartLevel(const std::string& name) override { levelName_ = name; }
  void Set(int value, int max, int maxExp, int exp, int count, int gold, int stage) override;
  void Quit() override;

  std::string registrationMethod = "GP";

 private:
  std::string levelName_;
  int gold_ = 0;
  int stage_ = 0;
};

}  // namespace Kestrova

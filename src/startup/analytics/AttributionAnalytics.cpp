/*
 * Turns a few reports into events for the attribution service. Activate and Login send theirs at
 * once, whereas the level's name, gold and stage are just remembered as they arrive and are used
 * when Quit decides whether to send a level event.
 */
#include "startup/analytics/AttributionAnalytics.h"

#include "engine/core/Type.h"
#include "engine/host/Telemetry.h"
#include "level/components/LevelShared.h"

namespace Kestrova {
namespace {

engine::AttributionService& service() { return engine::Get<engine::AttributionService>(); }

}  // namespace

void AttributionAnalytics::Describe(engine::Type<AttributionAnalytics>& type) {
  type.Field("registrationMethod", &AttributionAnalytics::registrationMethod);
}

void AttributionAnalytics::Activate(const std::string&, const std::string&) {
  service().SendEvent("af_complete_registration", {{"af_registration_method", registrationMethod}});
}

// The ID is set first, so that it is in place when the login event is sent.
void AttributionAnalytics::Login(std::uint32_t userID) {
  service().SetCustomerUserId(std::to_string(userID));
  service().SendEvent("af_login");
}

void AttributionAnalytics::Set(int, int, int, int, int, int gold, int stage) {
  gold_ = gold;
  stage_ = stage;
}

void AttributionAnalytics::Quit() {
  // Compares the last reported stage with the one in the shared level state. If both are 4,
  // nothing is sent; with 4 reported and 1 shared, the event goes out with the gold of the last
  // Set.
  if (stage_ == engine::Global<LevelShared>().stage) return;
  service().SendEvent("af_level_achieved", {{"af_level", levelName_}, {"af_score", std::to_string(gold_)}});
}

}  // namespace Kestrova

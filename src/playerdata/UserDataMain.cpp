/*
 * Keeps the design tables together with rules built over them, and makes sure the scene has its
 * data services. The rules are built at construction and again after loading. On creation the
 * object adds each service that is absent, then registers itself last.
 */
#include "playerdata/UserDataMain.h"

#include <limits>

#include "engine/core/Type.h"
#include "playerdata/AdvertisementData.h"
#include "playerdata/PurchaseData.h"
#include "playerdata/UserData.h"
#include "playerdata/rules/Rules.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

// One below the largest int, so adding one to it still does not overflow.
constexpr int kAllLevels = std::numeric_limits<int>::max() - 1;

}  // namespace

void UserDataMain::Describe(engine::Type<UserDataMain>& type) {
  // The rules made by the constructor predate the loaded tables, so they are built anew.
  type.Base<engine::Behaviour>().Base<design::Tables>().AfterLoad(&UserDataMain::BuildRules);
}

engine::Handle<UserDataMain>& UserDataMain::instance() { return engine::Global<engine::Handle<UserDataMain>>(); }

UserDataMain::UserDataMain() { BuildRules(); }

UserDataMain::~UserDataMain() = default;

void UserDataMain::OnCreate() {
  // A service that has gone with its scene still counts as registered, or replacing it would unlock everything.
  if (!IUserData::instance().isSet()) saved::UnlockedLevel().set_value(kAllLevels);
  if (!IUserData::instance()) object().Add<UserData>();
  if (!IPurchaseData::instance()) object().Add<PurchaseData>();
  if (!IAdvertisementData::instance()) object().Add<AdvertisementData>();
  instance() = this;
}

// Destroys the former rules, so a reference obtained from `rules()` must not be kept across a
// load.
void UserDataMain::BuildRules() { rules_ = std::make_unique<Rules>(*this); }

}  // namespace Kestrova

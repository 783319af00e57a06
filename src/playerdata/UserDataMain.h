#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "playerdata/design/Tables.h"

namespace Kestrova {

struct Rules;

/// Holds the design tables, and the rules over them to which `UserData` hands its operations.
/// Put it after `UserData` on an object that is kept across scenes. Created without one, as in a scene that is opened
/// for testing, it adds its own and unlocks every level for good.
class UserDataMain final : public engine::Behaviour, public design::Tables {
 public:
  static void Describe(engine::Type<UserDataMain>& type);
  static engine::Handle<UserDataMain>& instance();

  UserDataMain();
  ~UserDataMain() override;

  Rules& rules() const { return *rules_; }

 private:
  void OnCreate() override;
  void BuildRules();

  std::unique_ptr<Rules> rules_;
};

}  // namespace Kestrova

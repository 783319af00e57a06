#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Lets the HUD take the damage numbers out of the battle's picture while a screen of its own lies over it, so that
/// no figure shows through. Those already in the air wait, unseen and unchanged, and go on once they are shown again.
class MiniEntityDamageNumInstance final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniEntityDamageNumInstance>& type);

  /// The first one created, until it is destroyed.
  static engine::Handle<MiniEntityDamageNumInstance>& instance();

  void set_shown(bool value) { shown = value; }

  bool shown = true;

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Kestrova

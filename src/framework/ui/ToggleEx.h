#pragma once

#include "engine/ui/Toggle.h"

namespace Nerq {

/// A toggle that stays in its group while it is inactive, from the load of its scene until it is destroyed.
/// It starts off, unless content says it is on and it is still inactive once its scene has loaded. Clones start off.
class ToggleEx : public ui::Toggle {
 public:
  static void Describe(engine::Type<ToggleEx>& type);

  /// Has the toggles of every scene settled once it has loaded. Call it once, before the first scene.
  static void Init();

 protected:
  void OnCreate() override { Join(); }
  void OnEnable() override { ShowState(); }
  void OnDisable() override { Selectable::OnDisable(); }
  void OnDestroy() override;
  bool heedsGroup() const override { return status_ == Status::Awake; }
  void Notify() override;

 private:
  enum class Status { None, Deserializing, Awake };

  void OnAfterDeserialize();
  void Join();
  void Settle();

  /// Set on the original before it is cloned, so that the clone knows itself for one.
  bool _isInstance = false;
  /// The loaded state, held back until the scene is complete.
  bool oldStatus_ = false;
  Status status_ = Status::None;
};

}  // namespace Nerq

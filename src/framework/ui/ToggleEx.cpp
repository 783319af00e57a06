#include "framework/ui/ToggleEx.h"

#include <atomic>

#include "engine/core/Type.h"
#include "engine/scene/Scenes.h"

namespace Nerq {
namespace {

/// The toggles that wait for their scene to finish loading. Any thread may push; only the main thread pops.
class PendingToggles {
 public:
  ~PendingToggles() {
    while (Pop()) continue;
  }

  void Push(ToggleEx& toggle) {
    auto* link = new Link{&toggle, head_};
    while (!head_.compare_exchange_weak(link->next, link)) continue;
  }

  /// Null once the list is empty. Toggles that are gone by now are passed over.
  ToggleEx* Pop() {
    while (Link* link = head_) {
      if (!head_.compare_exchange_weak(link, link->next)) continue;
      if (ToggleEx* toggle = std::unique_ptr<Link>(link)->toggle.get()) return toggle;
    }
    return nullptr;
  }

 private:
  struct Link {
    engine::Handle<ToggleEx> toggle;
    Link* next;
  };

  std::atomic<Link*> head_ = nullptr;
};

}  // namespace

void ToggleEx::Describe(engine::Type<ToggleEx>& type) {
  type.Base<Toggle>()
      .Field("_isInstance", &ToggleEx::_isInstance)
      .BeforeSave([](ToggleEx& toggle) { toggle._isInstance = true; })
      .AfterLoad(&ToggleEx::OnAfterDeserialize);
}

void ToggleEx::Init() {
  engine::Get<engine::Scenes>().onSceneLoaded.Add([&pending = engine::Global<PendingToggles>()] {
    while (ToggleEx* toggle = pending.Pop()) engine::Guard(toggle, [=] { toggle->Settle(); });
  });
}

void ToggleEx::OnDestroy() {
  if (group_) group_->Unregister(*this);
  group_ = nullptr;
}

void ToggleEx::Notify() {
  if (isOn_ && group_ && !heedsGroup()) {
    Join();
    group_->SwitchOthersOff(*this);
  }
  Toggle::Notify();
}

void ToggleEx::OnAfterDeserialize() {
  // The toggle inside a scene or template asset is only there to be copied, and stays as it was designed.
  if (!_isInstance) return;
  oldStatus_ = std::exchange(isOn_, false);
  if (!engine::Get<engine::Scenes>().isBuildingScene()) return Join();
  status_ = Status::Deserializing;
  engine::Global<PendingToggles>().Push(*this);
}

void ToggleEx::Join() {
  if (std::exchange(status_, Status::Awake) != Status::Awake && group_) group_->Register(*this);
}

void ToggleEx::Settle() {
  if (status_ != Status::Deserializing) return;
  Join();
  if (group_) {
    isOn_ = oldStatus_;
  } else {
    set_isOn(oldStatus_);
  }
}

}  // namespace Nerq

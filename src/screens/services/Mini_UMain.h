#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/TypeInfo.h"
#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// The menu scene's registry: the one instance of each screen and service, by type, so that screens need no
/// references to one another. It registers its sixteen references when it is created, before any screen's first
/// frame, so it must come first in the scene.
class Mini_UMain final : public engine::Behaviour {
 public:
  /// A reference of the scene and the type it is registered under.
  struct Slot {
    engine::Handle<engine::SceneObject> Mini_UMain::*field;
    std::string_view fieldName;
    std::string_view typeName;
  };

  static void Describe(engine::Type<Mini_UMain>& type);
  /// The registry of the last menu scene created. Nothing clears it; once that scene is gone it answers null until
  /// the next menu scene sets it.
  static engine::Handle<Mini_UMain>& Instance();

  /// The registered instance of T, or null when the scene left its reference empty. A type without an entry makes
  /// the whole registration run again first; one outside the sixteen still finds nothing.
  template <class T>
  T* Get() {
    return dynamic_cast<T*>(Find(KeyOf<T>()));
  }

  /// The same by the name of the type registered, for a caller that knows the screen only through an interface.
  engine::Behaviour* Find(std::string_view typeName) {
    const std::string key(typeName);
    if (!ioc.contains(key)) OnInit();
    const auto found = ioc.find(key);
    return found == ioc.end() ? nullptr : found->second.get();
  }

  /// Stores the instance under T, the type named in the call, in place of any earlier one.
  template <class T>
  void Register(T* instance) {
    ioc[KeyOf<T>()] = engine::Handle<engine::Behaviour>(instance);
  }

  /// Each names the object that holds the component of its type.
  engine::Handle<engine::SceneObject> mini_database, mini_coroutine, mini_guide, mini_roleManager, mini_uRole,
      mini_lockSkill, mini_iconMoveEffectManager, mini_vsignin, mini_cActiveTreasureBox, mini_cLoading,
      miniCarLevelLoginManager, miniStoreLoginManager, miniStateRewardV1Manager, miniTalentManager, miniUITravelManager,
      miniTagSchoolManager;

  /// In registration order.
  static const std::array<Slot, 16> kSlots;

  /// By the name of the type each was registered under.
  std::unordered_map<std::string, engine::Handle<engine::Behaviour>> ioc;

 private:
  template <class T>
  static const std::string& KeyOf() {
    return engine::TypeInfo::Of(typeid(T)).name;
  }

  void OnCreate() override;
  /// Registers the sixteen references in table order. An empty one is registered as nothing.
  void OnInit();
};

/// The current menu's registered instance of T, or null when there is no menu or it has none.
template <class T>
T* Registered() {
  Mini_UMain* registry = Mini_UMain::Instance().get();
  return registry ? registry->Get<T>() : nullptr;
}

/// The current menu's screen behind an interface that it implements, found under the type name the interface gives
/// in `kScreen`, so that neither screen needs the other's headers. Null when there is no menu, the screen is not
/// registered or has gone, or it lacks the interface: the caller then does nothing.
template <class Interface>
Interface* FindNeighbour() {
  Mini_UMain* registry = Mini_UMain::Instance().get();
  return registry ? dynamic_cast<Interface*>(registry->Find(Interface::kScreen)) : nullptr;
}

}  // namespace Kestrova

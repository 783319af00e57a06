#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "framework/Map.h"

namespace Nerq {

/// Lets a published object stand for another one.
class IComponentWrapper {
 public:
  virtual engine::Object* As(std::string_view key) = 0;

 protected:
  ~IComponentWrapper() = default;
};

/// The names that all component managers publish, as `engine::Global<ComponentRegistry>()`. It outlives scenes.
class ComponentRegistry {
 public:
  /// Null when the name is unknown or its object is gone. A wrapper answers for itself.
  engine::Object* Find(std::string_view name) const;
  /// The last to publish a name has it.
  void Publish(const std::string& name, engine::Object* object);
  /// False, and no change, when another object has taken the name over.
  bool Withdraw(const std::string& name, const engine::HandleBase& object);

 private:
  std::map<std::string, engine::Handle<engine::Object>, std::less<>> values_;
};

/// Publishes objects by name while it is enabled. With nothing listed, it publishes each T on its own object.
template <class T = engine::Behaviour>
class ComponentManager : public engine::Behaviour {
 public:
  static void Describe(engine::Type<ComponentManager>& type) {
    type.Field("_values", &ComponentManager::_values).Field("_instances", &ComponentManager::_instances);
  }

  /// Null when nothing is published under the key, or something that is no T.
  static T* Find(std::string_view key) { return dynamic_cast<T*>(engine::Global<ComponentRegistry>().Find(key)); }

  /// Raised with a name and its object, or null, at each change that a manager of this T makes.
  static engine::Event<std::string_view, T*>& onChanged() { return engine::Global<Shared>().onChanged; }
  static void Change(std::string_view key) { onChanged().Invoke(key, Find(key)); }

  /// Published under the names of their objects.
  std::vector<engine::Handle<T>> _values;
  /// Published under names of the designer's choice.
  NameMap<engine::Handle<engine::Object>> _instances;

 protected:
  void OnEnable() override {
    if (_values.empty() && _instances.count() == 0) {
      for (T* component : object().template GetAll<T>()) _values.push_back(component);
    }

    auto& registry = engine::Global<ComponentRegistry>();
    for (const engine::Handle<T>& value : _values) {
      if (!value) continue;
      registry.Publish(value->name(), value.object());
      onChanged().Invoke(value->name(), value.get());
    }
    for (const auto& [name, instance] : _instances) {
      registry.Publish(name, instance.get());
      Change(name);
    }
  }

  void OnDisable() override {
    for (const engine::Handle<T>& value : _values) {
      if (value) Withdraw(value->name(), value);
    }
    for (const auto& [name, instance] : _instances) Withdraw(name, instance);
  }

 private:
  struct Shared {
    engine::Event<std::string_view, T*> onChanged;
  };

  static void Withdraw(const std::string& name, const engine::HandleBase& published) {
    if (engine::Global<ComponentRegistry>().Withdraw(name, published)) onChanged().Invoke(name, nullptr);
  }
};

}  // namespace Nerq

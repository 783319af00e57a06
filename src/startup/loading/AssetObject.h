#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Nerq {
class AssetManager;
}

namespace Kestrova {

/// A placeholder that, while it is enabled, shows an instance of the template that has its name in an archive.
class AssetObjectBase : public engine::Behaviour {
 public:
  /// The instance is the placeholder's child, or a root at its pose.
  enum class Space { Local, World };

  AssetObjectBase();

  virtual Space space() const = 0;
  /// The seconds that the instance outlasts the switching off.
  virtual float time() const = 0;
  /// The archive's name in the store.
  virtual std::string fileName() const = 0;
  virtual std::shared_ptr<Nerq::AssetManager> assetManager() const = 0;

  /// The instance, loaded and made at once if need be; null while switched off, and after a failure.
  engine::SceneObject* target();

  engine::Event<engine::SceneObject*> onCreated;

 protected:
  void OnEnable() override;
  void OnDisable() override { SwitchOff(); }

  void SwitchOff();
  /// Switches off a frame later, even if the placeholder is gone by then.
  engine::Task SwitchOffLater();

 private:
  struct Showing;

  engine::Task Load();

  std::shared_ptr<Showing> showing_;
  engine::TaskHandle load_;
};

/// A placeholder for an archive of the `GameAssetManager`'s store. It switches off a frame late.
class GameAssetObject final : public AssetObjectBase {
 public:
  static void Describe(engine::Type<GameAssetObject>& type);

  Space space() const override { return _space; }
  float time() const override { return _time; }
  std::string fileName() const override { return _fileName; }
  std::shared_ptr<Nerq::AssetManager> assetManager() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Space _space = Space::Local;
  float _time = 0;
  std::string _fileName;
  engine::TaskHandle coroutine_;
};

}  // namespace Kestrova

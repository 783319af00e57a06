/*
 * Loads a template through an archive loader and puts a copy of it where a placeholder stands.
 * OnEnable starts the load, Load makes the copy through Target, and switching off stops the load
 * and ends the copy at once or a frame later. The placeholder and any late ending share one
 * Showing, so the ending can run after the placeholder is gone.
 */
#include "startup/loading/AssetObject.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/Template.h"
#include "startup/assets/AssetBundleLoader.h"
#include "startup/loading/GameAssetManager.h"

namespace Kestrova {
namespace {

using engine::SceneObject;
using TemplateLoader = Nerq::AssetBundleLoader<engine::Template>;

/// Holds the archive that its object came from.
class AssetObject final : public engine::Behaviour {
 public:
  TemplateLoader _loader;
};

}  // namespace

/// What a placeholder has loaded and made. A late switching off shares it, since it may outlive the placeholder.
struct AssetObjectBase::Showing {
  // Makes the copy on the first call and returns the same one afterwards. Without a placeholder,
  // or when the load gave nothing, the answer is null.
  SceneObject* Target() {
    if (instance || !placeholder) return instance.get();
    TemplateLoader taken = std::move(loader);
    const auto prefab = taken.value();
    if (!prefab) return nullptr;

    const engine::Transform& at = placeholder->transform();
    SceneObject& made = placeholder->space() == Space::World ? prefab->root().Clone(at.position(), at.rotation())
                                                             : prefab->root().Clone(&placeholder->object());
    made.set_name(placeholder->name());
    // The loader moves to the copy, so the archive stays held as long as the copy exists, even
    // after End disposes of the placeholder's own loader.
    made.Add<AssetObject>()._loader = std::move(taken);
    instance = &made;
    return &made;
  }

  void End(float delay) {
    // A set delay goes through Target, which may make the copy here for the first time; otherwise
    // just one that already exists is destroyed.
    if (SceneObject* shown = engine::IsSet(delay) ? Target() : instance.get()) shown->Destroy(delay);
    instance = nullptr;
    loader.Dispose();
  }

  // The pointer is taken by value, so the coroutine's frame keeps the state alive across the wait.
  static engine::Task EndLater(std::shared_ptr<Showing> showing, float delay) {
    co_await engine::NextFrame();
    showing->End(delay);
  }

  engine::Handle<AssetObjectBase> placeholder;
  TemplateLoader loader;
  engine::Handle<SceneObject> instance;
};

AssetObjectBase::AssetObjectBase() : showing_(std::make_shared<Showing>()) { showing_->placeholder = this; }

SceneObject* AssetObjectBase::target() { return showing_->Target(); }

void AssetObjectBase::OnEnable() {
  showing_->loader = {fileName(), name(), assetManager()};
  load_ = StartTask(Load());
}

void AssetObjectBase::SwitchOff() {
  // Stopped before End disposes of the loader that Load waits for, so onCreated cannot fire for a
  // placeholder that is switched off.
  load_.Stop();
  showing_->End(time());
}

// Not a coroutine itself: the load stops and time() is read during the call, and the returned task
// no longer touches this object.
engine::Task AssetObjectBase::SwitchOffLater() {
  load_.Stop();
  return Showing::EndLater(showing_, time());
}

engine::Task AssetObjectBase::Load() {
  co_await showing_->loader;
  if (SceneObject* instance = target()) {
    onCreated.Invoke(instance);
  } else {
    engine::LogError("Asset Object {} Load Fail.", name());
  }
}

void GameAssetObject::Describe(engine::Type<GameAssetObject>& type) {
  type.Field("_space", &GameAssetObject::_space)
      .Field("_time", &GameAssetObject::_time)
      .Required("_fileName", &GameAssetObject::_fileName);
}

std::shared_ptr<Nerq::AssetManager> GameAssetObject::assetManager() const {
  return GameAssetManager::instance() ? GameAssetManager::instance()->dataManager() : nullptr;
}

void GameAssetObject::OnEnable() {
  // Enabled again before the late ending has finished: it is completed now, since run later it
  // would end the new load's copy.
  if (!coroutine_.isDone()) {
    coroutine_.Stop();
    SwitchOff();
  }
  AssetObjectBase::OnEnable();
}

// An object that is switched off can run no task of its own.
void GameAssetObject::OnDisable() {
  if (const auto assets = GameAssetManager::instance()) coroutine_ = assets->StartTask(SwitchOffLater());
}

}  // namespace Kestrova

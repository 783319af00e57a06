/*
 * Publishes named templates while a manager is enabled and passes requests for copies on to the
 * shared Factory. Loading checks each list, OnEnable enters its names into one global map, and the
 * static Instantiate looks a name up there, so callers need no manager. OnDisable takes the names
 * out and has the copies destroyed.
 */
#include "presentation/instances/InstanceManager.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "framework/ContainerError.h"
#include "framework/NameHelper.h"
#include "presentation/components/Instance.h"
#include "presentation/instances/InstanceManagerFactory.h"

namespace Kestrova {
namespace {

/// The templates of the enabled managers, by name.
struct Published {
  // Wrapped in a type of its own, so that Global is asked for a type nothing else uses;
  // std::less<> lets a string_view be looked up without making a string.
  std::map<std::string, InstanceSource, std::less<>> sources;
};

auto& PublishedSources() { return engine::Global<Published>().sources; }

}  // namespace

void InstanceManager::Prefab::Describe(engine::Type<Prefab>& type) {
  type.Required("name", &Prefab::name)
      .Offers("prefab")
      .Field("destroyMessageName", &Prefab::destroyMessageName)
      .Field("destroyMessageValue", &Prefab::destroyMessageValue)
      .Required("gameObject", &Prefab::gameObject)
      .Field("destroyTime", &Prefab::destroyTime);
}

void InstanceManager::Describe(engine::Type<InstanceManager>& type) {
  type.Field("_onAcitveCount", &InstanceManager::_onAcitveCount)
      .Field("_prefabs", &InstanceManager::_prefabs)
      .AfterLoad(&InstanceManager::CheckPrefabs);
}

void InstanceManager::Instantiate(std::string_view name, std::span<const ecs::Entity> entities) {
  const auto found = PublishedSources().find(name);
  if (found == PublishedSources().end()) {
    engine::LogError("The prefab {} can not been found!", name);
    return;
  }
  engine::Get<Factory>().Create(found->second, entities);
}

void InstanceManager::Destroy(engine::Handle<engine::SceneObject> object, bool isSendMessage) {
  if (!engine::Get<Factory>().Destroy(object, isSendMessage)) {
    engine::LogWarning("Destroy {} has been failed!", object.id());
  }
}

int InstanceManager::activeCount() { return engine::Get<Factory>().activeCount(); }

void InstanceManager::CheckPrefabs() const {
  Nerq::NameHelper::RequireUnique(_prefabs);
  for (const Prefab& prefab : _prefabs) {
    // Instance has limited room for a name; one that does not come back whole could not be named
    // by an entity.
    if (Instance{prefab.name}.name.view() != prefab.name) throw engine::Error("the name {} is too long", prefab.name);
    if (!prefab.gameObject || prefab.gameObject->activeSelf()) {
      throw engine::Error("the prefab {} needs an object with active: false", prefab.name);
    }
  }
}

void InstanceManager::OnEnable() {
  for (int index = 0; index < std::ssize(_prefabs); ++index) {
    const std::string& name = _prefabs[index].name;
    // Names are unique within a list by CheckPrefabs, so a failed insert means that another
    // manager holds the name.
    if (PublishedSources().try_emplace(name, InstanceSource{this, index}).second) continue;
    throw Nerq::ContainerError(Nerq::ContainerError::Kind::DuplicateKey,
                               fmt::format("Another manager has a prefab {} already", name));
  }
}

void InstanceManager::OnDisable() {
  // The names go first: the next call may still wake copies, whose behaviours then cannot ask this
  // manager for more.
  std::erase_if(PublishedSources(), [&](const auto& entry) { return entry.second.manager.get() == this; });
  engine::Get<Factory>().DestroyCopiesOf(*this);
}

}  // namespace Kestrova

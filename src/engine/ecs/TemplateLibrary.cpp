/*
 * Keeps a template loaded for as long as some entity requests it. Each update first loads waiting
 * templates, then marks the entries that are still requested, and finally releases the unmarked
 * ones. The entries and the arrival list hold the same references and must change together.
 */
#include "engine/ecs/TemplateLibrary.h"

#include <set>

#include "engine/core/Engine.h"
#include "engine/ecs/EntityTemplate.h"

namespace engine::ecs {
namespace {

constexpr int kLoadsPerFrame = 2;

const std::string* Intern(std::string_view name) {
  // Names are only ever added and carry no meaning beyond their text, so they can outlive the engine.
  static std::set<std::string, std::less<>> names;
  // The set does not move its elements and holds each text once, so references to equal names hold
  // the same pointer and can be compared by it.
  return &*names.emplace(name).first;
}

Entity Load(TemplateRef reference, World& world) {
  const auto asset = Get<AssetLibrary>().Load<EntityTemplate>(reference.name());
  if (!asset) throw Error("there is no entity template named \"{}\"", reference.name());
  return asset->CreateRoot(world);
}

}  // namespace

TemplateRef::TemplateRef(std::string_view name) : name_(name.empty() ? nullptr : Intern(name)) {}

Entity TemplateLibrary::FindRoot(TemplateRef reference) const {
  const auto entry = entries_.find(reference);
  return entry != entries_.end() ? entry->second.root : Entity();
}

bool TemplateLibrary::IsLoading(TemplateRef reference) const {
  const auto entry = entries_.find(reference);
  return entry != entries_.end() && entry->second.isLoading;
}

void TemplateLoadingSystem::OnUpdate(Context& context) {
  auto& library = Get<TemplateLibrary>();
  // Loading comes before the requests are read, so a new template waits for a later update. Five
  // that arrive together are loaded two, two and one over the next three updates. Both loading and
  // releasing stay outside the query's loop, where the world refuses structural changes.
  LoadNext(library, context.world);
  requests_.ForEach([&](const TemplateRequest& request) {
    if (!request.reference) return;
    const auto [entry, isNew] = library.entries_.try_emplace(request.reference);
    entry->second.isRequested = true;
    if (isNew) arrivals_.push_back(request.reference);
  });
  ReleaseUnrequested(library, context.world);
}

void TemplateLoadingSystem::LoadNext(TemplateLibrary& library, World& world) {
  int loads = 0;
  for (TemplateRef reference : arrivals_) {
    auto& entry = library.entries_[reference];
    // The flag is cleared before the attempt, so a template that fails is not tried again while
    // its entry lives. A failure counts towards the limit as well.
    if (!std::exchange(entry.isLoading, false)) continue;
    Guard(nullptr, [&] { entry.root = Load(reference, world); });
    if (++loads == kLoadsPerFrame) return;
  }
}

void TemplateLoadingSystem::ReleaseUnrequested(TemplateLibrary& library, World& world) {
  std::erase_if(arrivals_, [&](TemplateRef reference) {
    auto& entry = library.entries_[reference];
    // Reading the mark also clears it, so an entry survives the next update only if a request sets
    // it again.
    if (std::exchange(entry.isRequested, false)) return false;
    world.Destroy(entry.root);
    library.entries_.erase(reference);
    return true;
  });
}

}  // namespace engine::ecs

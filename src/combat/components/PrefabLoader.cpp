/*
 * Answers template requests from what the library already holds, without loading anything itself.
 */
#include "combat/components/PrefabLoader.h"

#include "engine/core/Engine.h"
#include "engine/ecs/TemplateLibrary.h"

namespace Kestrova {

ecs::Entity PrefabLoader::TryGetOrLoadPrefabRoot(ecs::TemplateRef reference) {
  if (!reference) return {};
  const auto& library = engine::Get<ecs::TemplateLibrary>();
  const ecs::Entity root = library.FindRoot(reference);
  const Status status = root ? Status::Loaded : library.IsLoading(reference) ? Status::InProgressLoad : Status::None;
  // Requests for loaded templates are queued too, so the queue shows which ones are still in use.
  results_.Push({status, reference});
  return root;
}

}  // namespace Kestrova

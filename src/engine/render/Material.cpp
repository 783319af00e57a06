/*
 * Reads materials from content or makes them from a named shader, and settles their draw queue and
 * keyword list.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Type.h"

namespace engine {

void Material::Describe(Type<Material>& type) {
  type.Required("shader", &Material::shader_).Field("queue", &Material::queue_);
  type.Field("keywords", &Material::keywords_).Field("values", &Material::values);
}

std::shared_ptr<Material> Material::WithShaderNamed(std::string_view name) {
  const auto shader = Get<AssetLibrary>().Load<Shader>(name);
  if (!shader) throw Error("there is no shader named {}", name);
  return std::make_shared<Material>(shader);
}

int Material::queue() const {
  // With neither a queue nor a shader this gives 2000, the opaque queue.
  return queue_.value_or(shader_ && shader_->passes().front().blends ? kTransparentQueue : kOpaqueQueue);
}

// Switching on twice adds one entry, and switching off an absent keyword does nothing.
void Material::SetKeyword(std::string_view keyword, bool isOn) {
  if (!isOn) {
    std::erase(keywords_, keyword);
  } else if (std::ranges::count(keywords_, keyword) == 0) {
    keywords_.emplace_back(keyword);
  }
}

}  // namespace engine

/*
 * Orders and hashes what is drawn by the ids of its assets, with 0 for a missing one.
 */
#include "presentation/rendering/components/RenderSharedData.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Nerq {
namespace {

int IdOf(const auto& asset) { return asset ? asset->id() : 0; }

}  // namespace

std::strong_ordering RenderSharedData::CompareTo(const RenderSharedData& other) const {
  const auto key = [](const RenderSharedData& data) {
    return std::array{IdOf(data.shader), IdOf(data.material), IdOf(data.mesh), data.subMeshIndex};
  };
  return key(*this) <=> key(other);
}

// The shader is left out here as in operator==, so equal values hash alike.
std::size_t RenderSharedData::GetHashCode() const { return subMeshIndex ^ IdOf(mesh) ^ IdOf(material); }

}  // namespace Nerq

/*
 * Turns content into 32-bit masks: each item of a node becomes bits by itself and the results are
 * joined with OR, so order and repeats do not matter. A name's bit is its place in the asset's
 * list.
 */
#include "engine/physics/collision/Layers.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/physics/collision/LayerNames.h"

namespace engine::physics {
namespace {

std::uint32_t ReadBits(const Node& node, Reader& reader, std::string_view asset, std::string_view kind) {
  if (node.text() == "All") return kAllLayers;
  // A leading digit or minus always means a number, so a name that starts with one is never looked
  // up. Reading 64 bits and keeping the low 32 lets -1 and 4294967295 both set every bit.
  if (node.text().find_first_of("-0123456789") == 0) return ReadAs<std::int64_t>(node, reader);

  const auto layers = ReadAs<std::shared_ptr<LayerNames>>(Node(std::string(asset), node.location), reader);
  const auto name = std::ranges::find(layers->names, node.text());
  if (name == layers->names.end()) throw ContentError(node, "there is no {} \"{}\"", kind, node.text());
  // The third name gives 1u << 2, or 4. The limit of 32 names keeps this shift in range.
  return 1u << (name - layers->names.begin());
}

}  // namespace

void Layers::Describe(Type<Layers>& type) { type.ReadWith(&Layers::Read); }

void Layers::Read(const Node& node, Reader& reader) {
  bits = LayerNames::ReadMask(node, reader, "physics/layers", "collision layer");
}

std::uint32_t LayerNames::ReadMask(const Node& node, Reader& reader, std::string_view asset, std::string_view kind) {
  std::uint32_t mask = 0;
  for (const Node& item : node.oneOrMore()) mask |= ReadBits(item, reader, asset, kind);
  return mask;
}

void LayerNames::Describe(Type<LayerNames>& type) {
  type.Required("names", &LayerNames::names).AfterLoad([](const LayerNames& layers) {
    if (layers.names.size() > 32) throw Error("a mask has at most 32 names");
  });
}

}  // namespace engine::physics

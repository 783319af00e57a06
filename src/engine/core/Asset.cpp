/*
 * Turns names into shared assets by asking the mounted sources for a map of fields and filling an
 * object from it. `Follow` and `Load` lead through `LoadAsset` to `Read`, and a field that names
 * another asset comes back to `Follow`, so loads nest. `loading_` is the stack of names in
 * progress, which reveals rings and tells the callbacks whose content is being read. `loaded_`
 * holds weak pointers, so the library keeps no asset alive.
 */
#include "engine/core/Asset.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Engine.h"
#include "engine/core/Reader.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Text.h"
#include "engine/core/TypeInfo.h"

namespace engine {

void AssetLibrary::Mount(AssetSource& source) { sources_.push_back(&source); }

void AssetLibrary::Unmount(AssetSource& source) { std::erase(sources_, &source); }

std::shared_ptr<Asset> AssetLibrary::LoadAsset(std::string_view givenName) {
  const std::string name = ToLower(givenName);
  if (const auto loaded = loaded_.find(name); loaded != loaded_.end() && !loaded->second.expired()) {
    return loaded->second.lock();
  }
  for (AssetSource* source : sources_ | std::views::reverse) {
    auto node = source->ReadAsset(name);
    if (!node) continue;

    loading_.push_back(name);
    // The name must leave the stack even when `Read` throws, or the next reference to it would
    // pass for a ring.
    const ScopeExit done([&] { loading_.pop_back(); });
    auto asset = Read(name, std::move(*node));
    // Entered only after a complete read, so that a failed one leaves nothing behind to be shared.
    loaded_[name] = asset;
    return asset;
  }
  return nullptr;
}

std::shared_ptr<Asset> AssetLibrary::Follow(const Node& reference) {
  // An asset in progress is not in `loaded_` yet, so without this test a ring would recurse
  // without end. If `a` holds `b` and `b` holds `a`, the second `a` is found in the stack `a, b`.
  if (std::ranges::find(loading_, ToLower(reference.text())) != loading_.end()) {
    throw ContentError(reference, "assets hold one another in a ring: {}, {}", Join(loading_, ", "), reference.text());
  }
  auto asset = LoadAsset(reference.text());
  // `LoadAsset` has popped its own name by now, so the report names the holder.
  if (asset) Report(AssetReference{reference});
  return asset;
}

std::shared_ptr<Asset> AssetLibrary::Read(std::string name, Node node, const TypeInfo* fallback) {
  const Node* typeName = node.Find("type");
  const TypeInfo* type = typeName ? Get<TypeRegistry>().Find(typeName->text()) : fallback;
  const std::shared_ptr<Asset> asset = type ? type->Create<Asset>() : nullptr;
  if (!asset && typeName) throw ContentError(*typeName, "\"{}\" is no type of asset", typeName->text());
  if (!asset) throw ContentError(node, "an asset needs a type");

  Reader reader;
  asset->name_ = std::move(name);
  asset->pins_ = reader.pins();
  if (typeName) node.Remove("type");
  // `dynamic_cast<void*>` gives the address of the whole object, whatever the place of `Asset`
  // among its bases.
  type->Read(node, dynamic_cast<void*>(asset.get()), reader);
  return asset;
}

void AssetLibrary::Report(const AssetReference& reference) const {
  if (onReference) onReference(loading_.empty() ? "" : loading_.back(), reference);
}

void AssetLibrary::Report(const NameUse& use) const {
  if (onName) onName(loading_.empty() ? "" : loading_.back(), use);
}

}  // namespace engine

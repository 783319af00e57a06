#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

/// Named, shared content: a picture, a mesh, a table, a template. It lives while a `std::shared_ptr` holds it, or
/// while something loaded from content has a `Handle` to it.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
 public:
  const std::string& name() const override { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

 private:
  friend class AssetLibrary;

  std::string name_;
  std::shared_ptr<const void> pins_;
};

/// Somewhere assets come from, such as an open archive.
class AssetSource {
 public:
  /// A map with the asset's `type` and fields. `name` is lower case, like "ui/panel".
  virtual std::optional<Node> ReadAsset(std::string_view name) = 0;

 protected:
  ~AssetSource() = default;
};

/// A mention of an asset in content.
struct AssetReference {
  /// Its text is the asset's name.
  const Node& at;
  /// Set when the asset is only named, to be loaded later: tests that an asset is of the right type.
  bool (*acceptsLater)(Object& asset) = nullptr;
};

/// A name that content gives or asks for, in a field that `Offers` or `Asks` describes.
struct NameUse {
  /// Its text is the name.
  const Node& at;
  NameRole role;
};

/// Finds assets by name, whatever the case, and shares each for as long as anything holds it.
class AssetLibrary {
 public:
  /// The newest source is asked first. It must be unmounted before it goes; its loaded assets live on.
  void Mount(AssetSource& source);
  void Unmount(AssetSource& source);

  /// Null when no source has it, or when it is of another type. Throws `ContentError` when it is malformed.
  template <class T = Asset>
  std::shared_ptr<T> Load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadAsset(name));
  }

  /// Loads the asset that content names. Null when no source has it.
  std::shared_ptr<Asset> Follow(const Node& reference);
  /// Makes an asset from its map, without sharing it. `fallback` is its type when the map names none.
  std::shared_ptr<Asset> Read(std::string name, Node node, const TypeInfo* fallback = nullptr);

  /// Lets the packer see every reference as it is read. `from` is the named asset being loaded, if any.
  std::function<void(std::string_view from, const AssetReference& reference)> onReference;
  void Report(const AssetReference& reference) const;
  /// And every name that content offers or asks for, likewise.
  std::function<void(std::string_view from, const NameUse& use)> onName;
  void Report(const NameUse& use) const;

 private:
  std::shared_ptr<Asset> LoadAsset(std::string_view name);

  std::vector<AssetSource*> sources_;
  std::unordered_map<std::string, std::weak_ptr<Asset>> loaded_;
  std::vector<std::string> loading_;
};

/// An asset that is named but not loaded with its holder, which also lets assets name one another in a ring.
template <class T>
struct AssetName {
  bool operator==(const AssetName&) const = default;

  std::string value;
};

}  // namespace engine

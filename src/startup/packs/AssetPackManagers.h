#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "startup/packs/AndroidAssetPack.h"

// Each tells the store, when it is created, which catalogues of the data folder have their files in a pack.

namespace Kestrova {

/// Registers packs of Android's asset delivery. A pack is first asked for when the store needs it, and again
/// after it has failed.
class AndroidAssetPackManager final : public engine::Behaviour {
 public:
  struct Pack : AndroidAssetPack::Settings {
    static void Describe(engine::Type<Pack>& type);

    /// The catalogues whose files it delivers.
    std::vector<std::string> filePaths;
  };

  static void Describe(engine::Type<AndroidAssetPackManager>& type);

  std::vector<Pack> packs;

 private:
  void OnCreate() override;
};

/// Registers folders of the data folder, whose archives are then read in place and not copied.
class AssetPackManager final : public engine::Behaviour {
 public:
  struct Pack {
    static void Describe(engine::Type<Pack>& type);

    /// The catalogue.
    std::string path;
    /// Whether the archives lie in the catalogue's ".pack" file.
    bool hasHeader = false;
    /// Where the single archives lie; empty for beside the catalogue.
    std::string directory;
  };

  static void Describe(engine::Type<AssetPackManager>& type);

  std::vector<Pack> packs;

 private:
  void OnCreate() override;
};

/// Registers the `ContentAssetPack` of an archive in the data folder.
class ContentAssetPackManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<ContentAssetPackManager>& type);

  std::string packName;

 private:
  void OnCreate() override;
};

}  // namespace Kestrova

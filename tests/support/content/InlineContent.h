#pragma once

#include <memory>
#include <string>

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "tools/packer/Content.h"

// Content written inside a test. It may use the templates, assets and palette of the game's own content folder, and a
// mistake in it throws. For pictures, shaders and fonts, first install `packer::RegisterImporters`.

namespace test {

/// The game's content folder, mounted from the first call until the engine ends.
packer::Content& MountContent();

/// Makes an asset, or the several of a map with `assets`, available by name.
void AddAsset(const std::string& name, const std::string& yaml);

/// Replaces the current scene with one that has this list of roots, and gives the first. Only between frames.
engine::SceneObject& EnterScene(const std::string& yaml);

/// Adds one object with its children to the current scene.
engine::SceneObject& Spawn(const std::string& yaml, engine::SceneObject* parent = nullptr);

/// The object at that path below the root. Throws when there is none.
engine::SceneObject& At(const engine::SceneObject& root, std::string_view path);

/// Adds an asset under a new name, which it gives.
std::string AddUnnamedAsset(const std::string& yaml);

/// An asset from its map, which names its `type`.
template <class T>
std::shared_ptr<T> MakeAsset(const std::string& yaml) {
  return engine::Get<engine::AssetLibrary>().Load<T>(AddUnnamedAsset(yaml));
}

/// The tree of a text as it stands, without templates or variables.
engine::Node Yaml(const std::string& yaml);

/// Any value that content can hold.
template <class T>
T Read(const std::string& yaml) {
  engine::Reader reader;
  return engine::ReadAs<T>(Yaml(yaml), reader);
}

}  // namespace test

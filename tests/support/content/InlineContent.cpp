/*
 * Turns YAML text from a test into assets of the mounted content. A text without a name gets a
 * counted one, joins the content's sources and is then loaded through the asset library by that
 * name. Entering a scene and spawning an object both go this way.
 */
#include "tests/support/content/InlineContent.h"

#include "Folders.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tools/packer/Yaml.h"

namespace test {
namespace {

using engine::Node;

struct Mounted {
  packer::Content content{kContentFolder};
  int unnamedCount = 0;
};

std::string AddUnnamed(Node document) {
  // The count rises before use, so the names run inline1, inline2 and so on, without a repeat
  // while the same mount lasts.
  const std::string name = fmt::format("inline{}", ++engine::Global<Mounted>().unnamedCount);
  MountContent().sources().Add(name, std::move(document));
  return name;
}

}  // namespace

packer::Content& MountContent() { return engine::Global<Mounted>().content; }

Node Yaml(const std::string& yaml) { return packer::ParseYaml(yaml, "inline"); }

void AddAsset(const std::string& name, const std::string& yaml) { MountContent().sources().Add(name, Yaml(yaml)); }

std::string AddUnnamedAsset(const std::string& yaml) { return AddUnnamed(Yaml(yaml)); }

engine::SceneObject& EnterScene(const std::string& yaml) {
  Node document = Yaml("type: Scene");
  document.Set("children", Yaml(yaml));
  const std::string name = AddUnnamed(std::move(document));
  auto& scenes = engine::Get<engine::Scenes>();
  scenes.Enter(name, *engine::Get<engine::AssetLibrary>().Load<engine::Scene>(name));
  // An empty list of roots makes `at` throw.
  return *scenes.roots().at(0);
}

engine::SceneObject& Spawn(const std::string& yaml, engine::SceneObject* parent) {
  // The temporary pointer holds the template until the end of the statement, so its root is there
  // to be cloned.
  return MakeAsset<engine::Template>(yaml)->root().Clone(parent);
}

engine::SceneObject& At(const engine::SceneObject& root, std::string_view path) {
  engine::SceneObject* found = root.Find(path);
  if (!found) throw engine::Error("nothing is at {}", path);
  return *found;
}

}  // namespace test

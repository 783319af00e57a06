/*
 * Gives the presentation tests their common ground: an arena with the presentation installed, a
 * few assets, and helpers that spawn, look up and send. Notes from messages and events meet in one
 * global list, which Witness fills and Take empties. A test usually enters a scene, spawns an
 * entity with SpawnShown, sends it a message and compares what Take returns.
 */
#pragma once

#include "engine/core/Type.h"
#include "engine/ecs/Transforms.h"
#include "engine/ecs/World.h"
#include "engine/scene/MessageReceiver.h"
#include "engine/scene/Scenes.h"
#include "presentation/Register.h"
#include "presentation/components/Instance.h"
#include "presentation/components/PostMessage.h"
#include "presentation/events/Parameters.h"
#include "tests/support/Near.h"
#include "tests/support/arena/Arena.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {

using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

/// Writes down what messages and events tell it, in one list for all witnesses.
class Witness final : public engine::MessageReceiver {
 public:
  // Scenes and messages call these methods by name, so a method that is not listed here cannot be
  // reached by them.
  static void Describe(engine::Type<Witness>& type) {
    type.Method("Note", &Witness::Note).Method("Hear", &Witness::Hear).Method("Flag", &Witness::Flag);
    type.Method("Fail", &Witness::Fail);
  }

  static Notes Take() { return std::exchange(engine::Global<Notes>(), {}); }

  void Note(std::string text) { engine::Global<Notes>().push_back(std::move(text)); }
  void Flag(bool isOn) { Note((isOn ? "+" : "-") + name()); }
  // Needs a message with a Parameters asset. The values 1 and 2 on an object A give "A:1,2", and
  // no values give "A:".
  void Hear(const Parameters* parameters) { Note(fmt::format("{}:{}", name(), fmt::join(parameters->values(), ","))); }
  void Fail() { throw engine::Error("broken"); }
};

/// The combat with its presentation, and the arguments of its messages.
struct Stage : testing::Test, test::Arena {
  // The types are registered before a derived fixture enters its scene, which names them.
  Stage() : Arena(packer::RegisterImporters) {
    Install(RegisterPresentation);
    types().Add<Witness>();
    test::AddAsset("play", R"({type: AnimatorParameters, assets: {
        hit: {}, die: {_parameters: [{name: Dead, type: Bool, value: 1}]}, respawn: {}}})");
    test::AddAsset("controller", R"({type: AnimatorController, states: [{name: Idle}, {name: Air, when: Jump}],
        triggers: [Jump], bools: [Dead], ints: [Count], floats: [AxisX, AxisY]})");
  }

  engine::Handle<engine::Object> Asset(const std::string& name) {
    // The library's shared pointer is kept in the fixture, so that the handle returned stays valid
    // until the test ends.
    return assets.emplace_back(engine::Get<engine::AssetLibrary>().Load(name)).get();
  }

  /// The first object of that name in the scene.
  SceneObject& At(std::string_view name) {
    // Goes through behaviours, inactive ones included, so an object without a behaviour is not
    // found. A template and its copies may share a name, and then the first one counts.
    for (auto* behaviour : engine::Get<engine::Scenes>().FindAll<engine::Behaviour>(engine::Inactive::Include)) {
      if (behaviour->name() == name) return behaviour->object();
    }
    throw engine::Error("there is no {}", name);
  }

  // Null both when the entity has no link to an object and when the link is empty.
  SceneObject* ViewOf(ecs::Entity entity) const {
    const auto* view = world.Find<const CopyMatrixToTransformInstanceID>(entity);
    return view ? view->value.get() : nullptr;
  }

  /// Spawns an entity and steps until it has its scene object.
  ecs::Entity SpawnShown(const std::string& yaml) {
    const ecs::Entity entity = Spawn(yaml);
    // Ten steps are the limit. A failure is recorded, but the entity is returned all the same.
    EXPECT_TRUE(StepUntil([&] { return ViewOf(entity) != nullptr; }, 10));
    return entity;
  }

  /// Posts a message with parameters, and steps once to deliver it.
  void Send(ecs::Entity entity, const char* method, std::initializer_list<PostedParameter> parameters) {
    // The key 1 ties the parameters to this message; the overload below sends 0 and no parameters.
    PostMessage(world, entity, {1, method, Asset("battle/parameters")}, parameters);
    Step();
  }

  void Send(ecs::Entity entity, const char* method, const std::string& asset = "battle/parameters") {
    PostMessage(world, entity, {0, method, Asset(asset)});
    Step();
  }

  std::vector<std::shared_ptr<engine::Asset>> assets;
};

// Inline because several test files include this header.
inline auto IsAt(glm::vec3 expected) { return test::IsNearPoint(expected, 1e-3f); }

}  // namespace Kestrova

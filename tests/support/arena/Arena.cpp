/*
 * Sets up a combat world with a floor and gives tests short ways to place entities, hurt them and
 * read their messages. Entities written as YAML entries are wrapped into a template, which is
 * either added by name or instantiated at once. Damage and messages lie in components that can be
 * switched on and off, so the helpers set the switch together with the contents.
 */
#include "tests/support/arena/Arena.h"

#include <fmt/ranges.h>

#include "combat/Register.h"
#include "combat/components/PrefabLoader.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/EntityTemplate.h"
#include "engine/ecs/Transforms.h"
#include "presentation/components/Message.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/walker/Walker.h"

namespace test {
namespace {

using namespace Kestrova;

std::string AsTemplate(const std::string& yaml) { return "{type: EntityTemplate, " + yaml + "}"; }

}  // namespace

void PrintTo(const Heard& heard, std::ostream* out) { *out << fmt::format("{} {}", heard.name, heard.parameters); }

Arena::Arena(Registration first) : TestEngine(RegisterCombat, RegisterWalkers), world(engine::Get<ecs::World>()) {
  if (first) Install(first);
  engine::Get<ecs::ComponentRegistry>().Add<Walker>();
  // The centre at -0.5 plus half the height of 1 puts the top at 0.
  Spawn("BodyAuthoring: {box: [400, 1, 400], center: [0, -0.5, 0], belongsTo: Ground}");
}

void Arena::AddTemplate(const std::string& name, const std::string& yaml) { AddAsset(name, AsTemplate(yaml)); }

void Arena::Preload(const std::string& name, const std::string& yaml) {
  AddTemplate(name, yaml);
  // Asking is also what requests the load, so the same call starts it and then waits for it.
  EXPECT_TRUE(StepUntil([&] { return !!engine::Get<PrefabLoader>().TryGetOrLoadPrefabRoot(ecs::TemplateRef(name)); }));
}

ecs::Entity Arena::Spawn(const std::string& yaml) {
  const ecs::Entity root = MakeAsset<ecs::EntityTemplate>(AsTemplate(yaml))->CreateRoot(world);
  const ecs::Entity instance = world.Instantiate(root);
  // The root is only the pattern for the copy, so it goes once the instance exists.
  world.Destroy(root);
  return instance;
}

ecs::Entity Arena::SpawnEnemy(glm::vec3 position, const std::string& components) {
  // The centre at 0.9 is half the capsule's height of 1.8, which puts the feet at `position`.
  // `components` lands between two commas, so it must hold at least one entry and no comma at its
  // end.
  return Spawn(fmt::format(R"(position: [{}, {}, {}], Walker: {{}}, {},
      BodyAuthoring: {{kind: Character, capsule: {{radius: 0.4, height: 1.8}}, center: [0, 0.9, 0], belongsTo: Enemy}})",
                           position.x, position.y, position.z, components));
}

void Arena::Hurt(ecs::Entity target, const EffectTargetDamage& damage) {
  world.Get<EffectTargetDamage>(target).Add(damage.value, damage.valueImmunized, damage.layerMask);
  world.Switch<EffectTargetDamage>(target, true);
}

std::vector<Heard> Arena::TakeMessages(ecs::Entity entity) {
  if (!world.IsOn<Message>(entity)) return {};
  // Switched off and emptied below, so a second call gives nothing until a message is posted anew.
  world.Switch<Message>(entity, false);
  auto* parameters = world.Find<MessageParameter>(entity);
  // An entity may lack this component; its messages then come without parameters.
  const auto posted = parameters ? std::exchange(*parameters, {}) : ecs::Buffer<MessageParameter>();

  std::vector<Heard> heard;
  for (const Message& message : std::exchange(world.Get<Message>(entity), {})) {
    heard.push_back({message.name.str()});
    for (const MessageParameter& parameter : posted) {
      // One buffer holds the parameters of all the entity's messages, so they are matched by key.
      // If an id comes twice for a message, the later value stays.
      if (parameter.messageKey == message.key) heard.back().parameters[parameter.id] = parameter.value;
    }
  }
  return heard;
}

glm::vec3& Arena::position(ecs::Entity entity) { return world.Get<ecs::LocalTransform>(entity).position; }

}  // namespace test

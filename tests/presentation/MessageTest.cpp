/*
 * Checks the way of a message from an entity to the receivers on its scene object. Post queues a
 * Hear with a key and parameters, the steps deliver it once the object is there, and a Witness
 * notes its name with the values it got. Parameters find their message through the key, and 0
 * stands for no key.
 */
#include "engine/audio/AudioSource.h"
#include "tests/presentation/Stage.h"

namespace Kestrova {
namespace {

struct Messages : Stage {
  Messages() {
    test::EnterScene(R"(
      - InstanceManager: {_prefabs: [{name: A, gameObject: A}, {name: B, gameObject: B}]}
        children:
          - {name: A, active: false, Witness: {}}
          - {name: B, active: false, children: [{name: Below, Witness: {}}]})");
  }

  void Post(ecs::Entity entity, int key, std::initializer_list<PostedParameter> parameters = {}) {
    PostMessage(world, entity, {key, "Hear", Asset("battle/parameters")}, parameters);
  }
};

TEST_F(Messages, WaitForTheSceneObjectAndKeepTheirOrderAndTheirOwnParameters) {
  const ecs::Entity a = Spawn("InstanceAuthoring: A"), b = Spawn("InstanceAuthoring: B");
  Post(a, 7, {{0, 1}, {1, 2}});
  Post(b, 7, {{0, 3}});
  Step();
  // The same key as before, yet the two messages must not share their parameters.
  Post(a, 7, {{0, 4}});
  Post(a, 0, {{0, 5}});
  Step();
  EXPECT_THAT(Witness::Take(), IsEmpty());
  // The entity's Message is already switched off although nothing has been heard; delivery follows
  // in the next step.
  EXPECT_FALSE(world.IsOn<Message>(a));

  Step();
  EXPECT_THAT(Witness::Take(), ElementsAre("A:1,2", "A:4", "A:", "Below:3"));
  EXPECT_EQ(world.Get<MessageParameter>(a).size(), 1u) << "the parameter without a key stays";
}

TEST_F(Messages, OfAParentReachOneChildThatHasNoneOfItsOwn) {
  const ecs::Entity parent = Spawn(R"(children: [{InstanceAuthoring: {name: A, messageParent: parent}},
                                                 {InstanceAuthoring: {name: B, messageParent: parent}}])");
  const ecs::Entity first = world.Get<ecs::Child>(parent)[0].entity;
  Step(3);
  Post(parent, 1, {{0, 1}});
  Step(2);
  // Both children name the parent, but its message goes to one of them.
  EXPECT_THAT(Witness::Take(), ElementsAre("A:1"));

  Post(parent, 1, {{0, 2}});
  Post(first, 1, {{0, 3}});
  Step(2);
  // The first child is taken by its own message, so the parent's goes to the second.
  EXPECT_THAT(Witness::Take(), ElementsAre("A:3", "Below:2"));
}

TEST_F(Messages, AreDroppedWithAnEntityThatNeverHadASceneObject) {
  const ecs::Entity parent = Spawn("EffectTargetAuthoring: 1"), child = Spawn("InstanceAuthoring: A");
  world.Add(child, MessageParent{parent});
  Post(parent, 0);
  Step();
  // After one step the child has no object yet, so the message is still waiting when the parent
  // dies.
  world.Destroy(parent);
  Step(4);
  EXPECT_THAT(Witness::Take(), IsEmpty());
}

TEST_F(Messages, GoOnAfterAFailureAndReachOnlyReceivers) {
  const ecs::Entity entity = SpawnShown("InstanceAuthoring: A");
  ViewOf(entity)->Add<engine::AudioSource>();
  // The first two are posted without a step, so Send delivers the three together and the exception
  // must not stop the others.
  PostMessage(world, entity, {0, "Fail"});
  PostMessage(world, entity, {0, "Play", Asset("play/hit")});
  Send(entity, "Hear");
  EXPECT_EQ(test::TakeErrors("broken").size(), 1u);
  // The object carries an AudioSource, but that does not count as a receiver of Play.
  EXPECT_EQ(test::TakeErrors("Play has no receiver").size(), 1u);
  EXPECT_THAT(Witness::Take(), ElementsAre("A:"));

  ViewOf(entity)->Destroy();
  Step();
  Send(entity, "Hear");
  EXPECT_THAT(Witness::Take(), IsEmpty());
}

TEST_F(Messages, CanBeBakedIntoATemplate) {
  SpawnShown(R"(InstanceAuthoring: A, EffectTargetAuthoring: 9,
      MessageAuthoring: {messageName: Hear, messageValue: battle/parameters, parameters: [305]},
      MessageAuthoring#2: {messageName: Hear, messageValue: battle/parameters, parameters: [{id: 4, value: 6}]})");
  Step();
  // Each authoring keeps its own parameter, be it a bare number or an id with a value.
  EXPECT_THAT(Witness::Take(), ElementsAre("A:305", "A:6"));

  EXPECT_THROW(Spawn("AttributeAuthoring: battle/parameters"), engine::Error);
  // The asset play/hit holds AnimatorParameters, which cannot take these parameters.
  EXPECT_THROW(Spawn("MessageAuthoring: {messageName: Hear, messageValue: play/hit, parameters: [1]}"), engine::Error);
}

}  // namespace
}  // namespace Kestrova

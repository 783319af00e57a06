/*
 * Checks a shot's whole life: when a weapon fires, whom it aims at, where the bullet starts, and
 * what the bullet does once it exists. A shot first waits in the gun's list with its due time,
 * target and transform, and becomes an entity when its delay is over. Many tests use a delay so
 * long that the shots stay in that list and can be read there; the others wait for the bullet
 * itself. Time moves only when a test steps the arena, so the order of spawning, stepping and
 * destroying matters.
 */
#include "character/components/FollowTarget.h"
#include "character/components/LookAt.h"
#include "combat/components/AnimationCurve.h"
#include "combat/components/Delays.h"
#include "combat/components/EffectDamage.h"
#include "engine/core/Jobs.h"
#include "engine/core/Time.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/physics/dynamics/Motion.h"
#include "tests/combat/Range.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With a delay of 99 s the shots stay pending in every test that uses this, so they can be counted
// and read without a bullet appearing. Both strings end in a comma so that further fields can be
// appended.
const std::string kPending = "prefab: pellet, delayTime: 99, ";
const std::string kSearch = "prefab: probe, hitWith: Enemy, maxDistance: 10, ";

MATCHER_P3(IsAt, x, y, z, "") { return glm::distance(arg, glm::vec3(x, y, z)) < 0.02f; }

glm::vec3 Heading(const BulletInstance& shot) { return shot.transform.rotation * engine::kForward; }

class Bullets : public testing::Test, public test::Range {
 protected:
  // A plain sphere on the enemy layer, not a character: it stays where it is put and can be found
  // by a search.
  ecs::Entity SpawnPost(glm::vec3 at, const std::string& body = "belongsTo: Enemy") {
    return Spawn(fmt::format("position: [{}, {}, {}], BodyAuthoring: {{sphere: 0.5, {}}}", at.x, at.y, at.z, body));
  }

  // The gun is itself a character that can stand or fall, which the location rules depend on. The
  // doubled braces are literal ones for fmt.
  ecs::Entity SpawnWalkingGun(glm::vec3 at, const std::string& bullet, const std::string& limits = "") {
    return SpawnEnemy(
        at,
        fmt::format(
            "BulletAuthoring: {{targets: {{aim: {{}}}}, active: [shot], bullets: {{shot: {{target: aim, {}}}}}, {}}}",
            kPending + bullet, limits));
  }

  // A gun that has not fired gives the null entity, so a case can expect {} for no target.
  ecs::Entity LastTarget(ecs::Entity gun) const {
    return shots(gun).empty() ? ecs::Entity() : shots(gun).back().target;
  }
};

// The interval also follows the last shot of a volley: three shots 0.1 apart and a cooldown of 1
// put the next volley at 0.3 + 1 = 1.3. Times closer together than a frame keep their exact
// values. With neither interval nor cooldown there is one shot, whatever the capacity.
TEST_F(Bullets, KeepTheirVolleyTimes) {
  const std::pair<std::string, std::vector<double>> cases[] = {
      {"capacity: 3, interval: 0.1, cooldown: 1", {0, 0.1, 0.2, 1.3, 1.4, 1.5}},
      {"capacity: 2, cooldown: 0.9", {0, 0, 0.9, 0.9, 1.8, 1.8}},
      {"capacity: 2, interval: 0.003, cooldown: 0.002, times: 3", {0, 0.003, 0.008, 0.011, 0.016, 0.019}},
      {"startTime: 0.5, interval: 1", {0.5, 1.5}},
      {"capacity: 5", {0}},
      {"capacity: 0, interval: 0.1", {0}},
  };
  for (const auto& [fields, expected] : cases) {
    const auto gun = SpawnGun(kPending + fields);
    Step();
    const double start = engine::Time::fixedNow();
    StepSeconds(2);
    std::vector<double> times;
    // The due time includes the delay of 99 s, which is taken off to get the moment of firing.
    for (const BulletInstance& shot : shots(gun)) times.push_back(shot.time - 99 - start);
    EXPECT_THAT(times, testing::Pointwise(testing::DoubleNear(1e-5), expected)) << fields;
  }
}

TEST_F(Bullets, OfAnAnimatedEmitterCountFromTheStartOfItsCurve) {
  const auto gun = SpawnGun(kPending + "startTime: 0.5, interval: 9");
  Step(20);
  // Clearing the list makes the schedule begin again, now under a parent whose curve started at
  // 0.125. The shot is due at 0.125 + 0.5 + 99 = 99.625, which a float holds exactly, so the
  // comparison can be exact.
  world.Get<BulletStatus>(gun).clear();
  world.Add(gun, ecs::Parent{world.Create(AnimationCurveDelta{.start = 0.125})});
  StepSeconds(1);
  ASSERT_EQ(shots(gun).size(), 1);
  EXPECT_EQ(shots(gun)[0].time, 99.625);
}

TEST_F(Bullets, WithoutATargetAreLostAndASilentKindStartsOver) {
  const auto gun = SpawnGun(kPending + "interval: 0.1, times: 2", kSearch);
  // A second without any target must not save up shots for later.
  StepSeconds(1);
  for (const int total : {2, 4}) {
    const auto post = SpawnPost({0, 0, 5});
    StepSeconds(1);
    // The gun stops after its two shots although the post still stands. Once the post is gone for
    // two steps the count starts over, so the next post draws two more.
    EXPECT_EQ(shots(gun).size(), total);
    world.Destroy(post);
    Step(2);
  }
}

// With minAirSpeed at 0 the same falling gun no longer passes as being in the air, so Air holds it
// back, while an empty list of locations asks for nothing and lets it fire.
TEST_F(Bullets, FireOnlyFromWhereTheirKindAsks) {
  const struct {
    float height;
    std::string location, limits;
    bool fires;
  } cases[] = {{0, "Ground", "", true},
               {0, "Air", "", false},
               {9, "Ground", "", false},
               {9, "Air", "", true},
               {9, "Air", "minAirSpeed: 0", false},
               {9, "[]", "minAirSpeed: 0", true}};
  float x = 0;
  for (const auto& c : cases) {
    // The guns stand 3 apart so that they do not touch, and the start time gives each a few steps
    // to find or miss the ground before its shot is due.
    const auto gun = SpawnWalkingGun({x += 3, c.height, 0}, "startTime: 0.1, location: " + c.location, c.limits);
    Step(10);
    EXPECT_EQ(!shots(gun).empty(), c.fires) << c.location << " at " << c.height << " " << c.limits;
  }
}

// The gun looks along +x at scale 2 and the camera along -x. An offset of 1 therefore becomes 2
// along the gun, giving x = 12, but in Camera space it is neither scaled nor pitched, giving x =
// 9. A Local bullet keeps its place relative to the gun. A fan angle also turns the bullet's own
// offset, so (0, 0, 3) becomes 3 along x.
TEST_F(Bullets, StartWhereTheirTargetKindAndTransformSay) {
  TurnCamera({40, -90, 0});
  const std::string box = "aabb: {min: [0, 0, 1], max: [0, 0, 1]}, ";
  const struct {
    std::string bullet, target;
    glm::vec3 position, heading;
  } cases[] = {
      {"", box + "space: World", {12, 0, 0}, {0, 0, 1}},
      {"", box + "space: Local", {12, 0, 0}, {1, 0, 0}},
      {"", box + "space: Camera", {9, 0, 0}, {-1, 0, 0}},
      {"space: Local", box + "space: Local", {0, 0, 2}, {0, 0, 1}},
      {"transform: {position: [0, 0, 3]}, direction: Horizontal", "rotation: [50, 0, 0]", {10, 0, 3}, {0, 0, 1}},
      {"transform: {position: [0, 0, 3]}, fan: [90]", "", {13, 0, 0}, {1, 0, 0}},
      {"targetPositionInterpolation: 1", kSearch, {10, 0, 4}, {-1, 0, 0}},
  };
  SpawnPost({10, 0, 4});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bullet + " from " + c.target);
    const auto gun = SpawnGun(kPending + c.bullet, c.target, "position: [10, 0, 0], rotation: [0, 90, 0], scale: 2");
    Step();
    ASSERT_EQ(shots(gun).size(), 1);
    EXPECT_THAT(shots(gun)[0].transform.position, IsAt(c.position.x, c.position.y, c.position.z));
    EXPECT_THAT(Heading(shots(gun)[0]), IsAt(c.heading.x, c.heading.y, c.heading.z));
  }
}

TEST_F(Bullets, SpreadWithinTheirLimits) {
  // One gun scatters along flat axes, the other within a cone of 0.7854 rad, which is 45 degrees.
  const auto flat = SpawnGun(kPending + "interval: 0.02", "randomAxes: [1, 0, 1]");
  const auto cone = SpawnGun(kPending + "interval: 0.02", "randomAngle: 0.7854");
  StepSeconds(4);
  for (const auto gun : {flat, cone}) {
    // The smallest z of a heading belongs to the shot furthest from straight ahead. It must stay
    // above cos 45 = 0.707, and below 0.85 to show that some of the 200 or so shots really spread.
    float widest = 1;
    for (const BulletInstance& shot : shots(gun)) widest = std::min(widest, Heading(shot).z);
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.707f), testing::Lt(0.85f)));
  }
  for (const BulletInstance& shot : shots(flat)) EXPECT_NEAR(Heading(shot).y, 0, 1e-5);
}

// The wall is nearest but on the wrong layer. Distance is measured to the surface: the flying post
// is 3.3 away with a radius of 0.5, so a minDistance of 3 rules it out and the next one is taken.
// Its heading has a dot of 1 / 3.3 = 0.3, which passes 0 but not 0.9. A kinematic body counts as
// being in the air.
TEST_F(Bullets, AimAtTheNearestSuitableBody) {
  SpawnPost({0, 0, 1}, "belongsTo: Wall");
  const auto behind = SpawnPost({0, 0, -2});
  const auto flying = SpawnPost({3, 1, 1}, "belongsTo: Enemy, kind: Kinematic");
  const auto ahead = SpawnPost({0, 0, 5});
  const auto walking = SpawnEnemy({0, 0, -8}, "name: Walker");
  // Gives the walker time to settle on the ground, which the Ground cases rely on.
  Step(5);
  const std::pair<std::string, ecs::Entity> cases[] = {
      {"", behind},
      {"dot: 0", flying},
      {"dot: 0.9", ahead},
      {"minDistance: 3", ahead},
      {"location: Air", flying},
      {"location: Ground, dot: 0", ahead},
      {"minDistance: 6, location: Ground", walking},
      {"minDistance: 6, location: Ground, groundBelongsTo: Wall", {}},
      {"minDistance: 9", {}},
  };
  for (const auto& [fields, expected] : cases) {
    const auto gun = SpawnGun(kPending, kSearch + fields);
    Step();
    EXPECT_EQ(LastTarget(gun), expected) << fields;
  }

  // targetLocation judges the target that the search has already chosen, here the post behind. It
  // does not send the search on to the flying one, so no shot is fired.
  const auto choosy = SpawnGun(kPending + "targetLocation: Air", kSearch);
  const auto centred = SpawnGun(kPending, kSearch + "minDistance: 6, coordinate: Center");
  Step();
  EXPECT_THAT(shots(choosy), IsEmpty());
  // Center aims at the middle of the walker's capsule, 0.9 above its feet, which tilts the heading
  // up by 0.9 / 8.
  EXPECT_THAT(shots(centred).at(0).targetPosition, IsAt(0, 0.9f, -8));
  EXPECT_THAT(Heading(shots(centred)[0]), IsAt(0, 0.11f, -0.99f));
}

TEST_F(Bullets, PreferTheLookAtTargetAndThenTheLastOne) {
  const auto first = SpawnPost({0, 0, 6});
  const auto gun = SpawnGun(kPending + "interval: 0.02", kSearch);
  Step(2);
  const auto nearer = SpawnPost({0, 0, 2});
  const auto watched = SpawnPost({0, 0, 8});
  // The earlier target is kept although a nearer one has appeared.
  Step(2);
  EXPECT_EQ(LastTarget(gun), first);

  world.Add(gun, LookAtTarget{watched});
  Step(2);
  EXPECT_EQ(LastTarget(gun), watched);

  // At 30 the watched post is beyond the search's 10, so neither the look-at target nor the last
  // target will do, and the nearest one is chosen afresh.
  position(watched).z = 30;
  Step(2);
  EXPECT_EQ(LastTarget(gun), nearer);
}

// The target is held for 0.35 s, so the shots at 0, 0.1, 0.2 and 0.3 are fired although the post
// has left the range. After that the search finds nobody and there are no more. Only the first
// shot is aimed; the later ones keep the gun's own heading, but still record where the target is
// now.
TEST_F(Bullets, HoldATargetWithoutTestingOrAiming) {
  const auto post = SpawnPost({5, 0, 0});
  const auto gun = SpawnGun(kPending + "interval: 0.1", kSearch + "cooldown: 0.35");
  Step();
  position(post).x = 30;
  StepSeconds(1);
  ASSERT_EQ(shots(gun).size(), 4);
  EXPECT_THAT(Heading(shots(gun)[0]), IsAt(1, 0, 0));
  EXPECT_THAT(Heading(shots(gun)[3]), IsAt(0, 0, 1));
  EXPECT_THAT(shots(gun)[3].targetPosition, IsAt(30, 0, 0));
}

// Bullets a and b use the same target kind and share its choice. Kind y avoids the post taken by x
// and gets the far one, and kind z finds both taken and falls back to the nearest. Both sides are
// tried so that the result cannot hang on where the posts lie.
TEST_F(Bullets, OfDifferentTargetKindsShareATargetOnlyWhenTheyMust) {
  for (const float side : {1, -1}) {
    const auto near = SpawnPost({2 * side, 0, 0});
    const auto far = SpawnPost({-7 * side, 0, 0});
    const auto gun = Spawn(fmt::format(R"(BulletAuthoring: {{active: [a, b, c, d],
        targets: {{x: {{{0}}}, y: {{{0}}}, z: {{{0}}}}},
        bullets: {{a: {{{1} target: x}}, b: {{{1} target: x}}, c: {{{1} target: y}}, d: {{{1} target: z}}}}}})",
                                       kSearch, kPending));
    Step();
    std::vector<ecs::Entity> targets;
    for (const BulletInstance& shot : shots(gun)) targets.push_back(shot.target);
    EXPECT_THAT(targets, ElementsAre(near, near, far, near));
    world.Destroy(std::array{near, far, gun});
  }
}

TEST_F(Bullets, WaitForTheirTemplateAndKillWithTheOwnersScale) {
  AddTemplate("dart", R"(BodyAuthoring: {kind: Kinematic, sphere: 0.2, response: Trigger, collidesWith: Enemy},
      EffectAuthoring: {effects: [{count: 1, damages: [{value: 5}]}]})");
  const auto enemy = SpawnEnemy({4, 0, 4}, "EffectTargetAuthoring: 30");
  const auto hero = SpawnGun("prefab: dart, linearSpeed: 15, interval: 1", kSearch + "coordinate: Center",
                             "position: [0, 1, 0], EffectDamage: 2");
  // Each hit does 5 times the owner's 2, so three darts use up the 30 points. The hits are
  // credited to the gun, not to the bullets.
  ASSERT_TRUE(StepUntil([&] { return !world.Exists(enemy); }));
  EXPECT_EQ(world.Get<EffectDamageStatistic>(hero).at(0).count, 3);
  EXPECT_EQ(world.Get<EffectDamageStatistic>(hero).at(0).value, 30);
}

TEST_F(Bullets, CountNoHealAsDamageDealt) {
  AddTemplate("salve", R"(BodyAuthoring: {kind: Kinematic, sphere: 0.2, response: Trigger, collidesWith: Enemy},
      EffectAuthoring: {effects: [{count: 1, damages: [{value: -5}]}]})");
  const auto enemy = SpawnEnemy({4, 0, 4}, "EffectTargetAuthoring: 30");
  const auto hero =
      SpawnGun("prefab: salve, linearSpeed: 15, interval: 1", kSearch + "coordinate: Center", "position: [0, 1, 0]");
  // Rising above 30 proves that the heal arrived. The gun still gets an entry for it, but with a
  // value of 0.
  ASSERT_TRUE(StepUntil([&] { return world.Get<EffectTarget>(enemy).hp > 30; }));
  EXPECT_EQ(world.Get<EffectDamageStatistic>(hero).at(0).value, 0);
}

// The gun has no mask of its own and takes one through its parent link. Without a setting the mask
// is -1, and a BulletLayerMask comes before the one in EffectDamage even when it is 0.
TEST_F(Bullets, TakeTheirMaskFromTheNearestOwnerThatHasOne) {
  const std::pair<std::string, int> cases[] = {{"EffectDamage: 1", -1},
                                               {"EffectDamage: {bulletLayerMask: 4}", 4},
                                               {"EffectDamage: {bulletLayerMask: 4}, BulletLayerMask: 0", 0}};
  for (const auto& [owner, mask] : cases) {
    const auto gun = SpawnGun("prefab: pellet");
    world.Add(gun, EffectDamageParent{.entity = Spawn(owner)});
    EXPECT_EQ(world.Get<EffectDamage>(AwaitBullet()).bulletLayerMask.value, mask) << owner;
    // The old gun and its bullet must be gone before the next case waits for a bullet.
    world.Destroy(gun);
    Step();
  }
}

TEST_F(Bullets, AreUnarmedOrHeldBackWhileThereIsNobodyToHurt) {
  // Without the bystander nobody is left to hurt. A shot with a layer mask is then not fired at
  // all, while one without is fired but carries no damage.
  world.Destroy(bystander);
  const auto masked = SpawnGun(kPending + "layerMask: 1");
  const auto free = SpawnGun("prefab: pellet");
  const auto bullet = AwaitBullet();
  EXPECT_THAT(shots(masked), IsEmpty());
  EXPECT_FALSE(world.Has<EffectDamage>(bullet));
  EXPECT_EQ(world.Get<EffectDamageParent>(bullet).entity, free);
}

TEST_F(Bullets, ArePendingUntilAStunAndLiveUntilTheirEmitterIsGone) {
  const std::string fields = "prefab: pellet, interval: 0.3, delayTime: 0.2, layerMask: 1";
  const auto gun = SpawnGun(fields, "", "EffectTargetAuthoring: 1");
  const auto other = SpawnGun("prefab: pellet");
  // At 0.4 s the gun's first shot has become a bullet, at 0.2, and its second, fired at 0.3, is
  // pending until 0.5. With the other gun's bullet that makes two.
  StepSeconds(0.4f);
  ASSERT_EQ(bullets().size(), 2);
  ASSERT_EQ(shots(gun).size(), 1);

  // The stun drops the pending shot and prevents new ones, so the number of bullets stays the
  // same, while the bullet already in flight goes on.
  DelayTime::Append(world.Find<DelayTime>(gun), engine::Time::now(), 1);
  StepSeconds(0.9f);
  EXPECT_EQ(bullets().size(), 2);

  // One point of damage kills the gun, which has 1, and its bullet goes with it.
  Hurt(gun, {.value = 1});
  Step(3);
  ASSERT_EQ(bullets().size(), 1);
  EXPECT_EQ(world.Get<BulletEntity>(bullets()[0]).parent, other);
}

TEST_F(Bullets, AttachToAndFollowWhatTheirKindSays) {
  const auto post = SpawnPost({3, 0, 4}, "belongsTo: Enemy, center: [0, 1, 0]");
  const std::string search = kSearch + "coordinate: Center, aabb: {min: [0, 2, 0], max: [0, 2, 0]}";
  ecs::Entity gun;
  // Destroying the old gun and taking a step also removes its bullet, so the one awaited next
  // comes from the new gun.
  const auto fire = [&](const std::string& fields) {
    world.Destroy(gun);
    Step();
    gun = SpawnGun("prefab: pellet, " + fields, search, "position: [1, 0, 0]");
    return AwaitBullet();
  };

  // As a child of the gun, the bullet has the offset of 2 as its local position. As a child of the
  // post, below, it sits at the body's centre, 1 above the post's origin.
  auto bullet = fire("space: Local");
  EXPECT_EQ(world.Get<ecs::Parent>(bullet).entity, gun);
  EXPECT_THAT(position(bullet), IsAt(0, 2, 0));

  bullet = fire("targetSpace: Local, targetPositionInterpolation: 1");
  EXPECT_EQ(world.Get<ecs::Parent>(bullet).entity, post);
  EXPECT_THAT(position(bullet), IsAt(0, 1, 0));

  FollowTarget follow = world.Get<FollowTarget>(fire("followTarget: Destination"));
  EXPECT_EQ(std::pair(follow.entity, follow.space), std::pair(post, FollowTargetSpace::World));
  EXPECT_THAT(follow.offset, IsAt(0, 1, 0));

  follow = world.Get<FollowTarget>(fire("followTarget: Source"));
  EXPECT_EQ(std::pair(follow.entity, follow.space), std::pair(gun, FollowTargetSpace::Camera));
  EXPECT_THAT(follow.offset, IsAt(0, 2, 0));
}

TEST_F(Bullets, MeantForATargetThatIsGoneStayWhereItWas) {
  for (const std::string delay : {"0", "0.1"}) {
    const auto post = SpawnPost({3, 0, 4});
    const auto gun =
        SpawnGun("prefab: pellet, targetSpace: Local, targetPositionInterpolation: 1, delayTime: " + delay, kSearch);
    Step();
    // The shot has been aimed by now, so the post's last place is known. The bullet would have
    // become its child, and must instead appear at that place in the world, whether it was due at
    // once or later.
    world.Destroy(post);
    EXPECT_THAT(position(AwaitBullet()), IsAt(3, 0, 4)) << delay;
    world.Destroy(gun);
    Step();
  }
}

TEST_F(Bullets, AreSetInMotionInTheWayOfTheirTemplate) {
  // Registers the component so that the template text of minion can name it.
  engine::Get<ecs::ComponentRegistry>().Add<ThirdPersonCharacterControl>();
  Preload("body", "BodyAuthoring: {kind: Kinematic, sphere: 0.1}, AnimationCurveAuthoring: {}");
  Preload("minion", "ThirdPersonCharacterControl: {}");
  const auto gun =
      SpawnGun("prefab: body, linearSpeed: 3, angularSpeed: [0, 0, 2], animationCurveSpeed: 4", "rotation: [0, 90, 0]");
  const auto body = AwaitBullet();
  // The linear speed follows the gun's yaw of 90 degrees, but the angular velocity is given to the
  // body unturned.
  EXPECT_THAT(world.Get<physics::Velocity>(body).linear, IsAt(3, 0, 0));
  EXPECT_THAT(world.Get<physics::Velocity>(body).angular, IsAt(0, 0, 2));
  EXPECT_NEAR(world.Get<AnimationCurveTime>(body).value, 4 * kFrame, 1e-4) << "its curve counts from the shot";

  world.Destroy(gun);
  Step();
  SpawnGun("prefab: minion, linearSpeed: 2");
  // A template with a character control instead of a body gets its speed as a wish to move, not as
  // a velocity.
  EXPECT_THAT(world.Get<ThirdPersonCharacterControl>(AwaitBullet()).MoveVector, IsAt(0, 0, 2));
}

TEST_F(Bullets, OfManyWeaponsHoldOneCharacterFromAllWorkers) {
  constexpr int kWeapons = 600;
  // Must live until the last step, so that the 600 weapons are worked on in parallel while all of
  // them write to the one character.
  const engine::WorkerPool workers(4);
  const auto character = SpawnEnemy({0, 0, 5}, "name: Bearer");
  world.Add<ThirdPersonCharacterStandTime>(character);
  const auto weapon = Spawn(R"(SkillRage: 1, BulletAuthoring: {
        targets: {aim: {)" + kSearch +
                            R"(randomAngle: 1}},
        bullets: {shot: {prefab: pellet, target: aim, fan: [-10, 10], standTimes: [{start: 1, end: 3}],
                         messages: [{messageName: Bang}]}}},
      SkillAuthoring: {active: [volley], keys: {k: [{count: 1, tag: K}]}, skills: {volley: {
        cooldown: 9, rage: 1, keys: [k], bullets: [shot], messages: [{messageName: Pay}]}}})");
  // Linked before copying, so that every copy has the same bearer.
  world.Add(weapon, EffectDamageParent{.entity = character});
  for (int i = 1; i < kWeapons; ++i) world.Instantiate(weapon);
  Step();
  const double time = engine::Time::fixedNow();
  Step(2);

  // The fan has two angles and gives each weapon two bullets, but the stand time is written once
  // for each weapon. It runs from 1 to 3 s after the shot, hence a start of time + 1 and a
  // duration of 2.
  EXPECT_EQ(bullets().size(), 2 * kWeapons);
  EXPECT_THAT(TakeMessages(weapon), ElementsAre(test::Heard{"Pay", {{1, -1}}}, test::Heard{"Bang"}));
  const auto& windows = world.Get<ThirdPersonCharacterStandTime>(character);
  ASSERT_EQ(windows.size(), kWeapons);
  EXPECT_EQ(windows[0].time, time + 1);
  EXPECT_EQ(windows[0].duration, 2);
}

// A tiny positive interval is refused like a negative cooldown. A search needs both its prefab and
// its maxDistance, so either one alone is an error, and so is a bullet that names an unknown
// target.
TEST_F(Bullets, ThatAreWrittenWronglyAreRefused) {
  const struct {
    std::string bullet, target, reason;
  } cases[] = {
      {"cooldown: -1", "", "at least"},
      {"interval: 1e-20", "", "at least"},
      {"capacity: -1", "", "capacity"},
      {"startTime: -1", "", "negative"},
      {"standTimes: [{start: 2, end: 1}]", "", "cannot end"},
      {"", "maxDistance: 5", "needs a prefab"},
      {"", "prefab: probe", "needs a maxDistance"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { SpawnGun(kPending + c.bullet, c.target); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr(c.reason)));
  }
  EXPECT_THROW(Spawn("BulletAuthoring: {bullets: {shot: {prefab: pellet, target: missing}}}"), engine::Error);
}

}  // namespace
}  // namespace Kestrova

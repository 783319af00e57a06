#include "bench/battle/Siege.h"

#include "battle-extensions/components/DamageNumbers.h"
#include "battle-extensions/components/SuperWeapon.h"
#include "battle-extensions/hud/MiniUIBouncerShow.h"
#include "battle-extensions/hud/MiniUISlotsInstance.h"
#include "bench/support/Measure.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/Skill.h"
#include "engine/core/Time.h"
#include "engine/ecs/TemplateLibrary.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/collision/CollisionWorld.h"
#include "engine/physics/dynamics/Interpolation.h"
#include "engine/physics/dynamics/Motion.h"
#include "level/components/LevelShared.h"
#include "level/components/Spawner.h"
#include "level/hud/LevelManager.h"
#include "tests/support/walker/Walker.h"

namespace bench {
namespace {

using namespace Kestrova;

constexpr int kBulletsOfEachSide = 150;
constexpr int kEndlessHp = 100'000'000;
constexpr char kArrow[] = "skills/bullets/arrow";
constexpr char kOrb[] = "enemies/bullets/orb";
// He stands in the horde, and his frost lines, icicles, snowballs and snares fall among it.
constexpr char kBoss[] = "enemies/boss";
constexpr char kBoard[] = "battle/springboards/sun";
constexpr std::array kSkills{"Shot3", "Spread3", "Blades3", "Grenade3", "Missile3", "Fury", "Sunstrike"};
/// Frames between two requests for a spin, which takes longer than that to play.
constexpr int kSpinEvery = 60;

/// Every twenty enemies hold this many of each kind.
constexpr std::pair<const char*, int> kMix[] = {
    {"enemies/slime", 12}, {"enemies/runner", 4}, {"enemies/bat", 2}, {"enemies/spitter", 1}, {"enemies/brute", 1}};

glm::vec3 Bearing(float angle) { return {std::sin(angle), 0, std::cos(angle)}; }

}  // namespace

Siege::Siege(int enemyCount, Ground ground) : enemyCount_(enemyCount), radius_(0.5f * std::sqrt(enemyCount)) {
  for (const auto& [name, share] : kMix) world().Create(ecs::TemplateRequest{ecs::TemplateRef(name)});
  for (const char* name : {kArrow, kOrb, kBoss, kBoard}) world().Create(ecs::TemplateRequest{ecs::TemplateRef(name)});
  ArmHero();
  if (ground == Ground::Plain) LevelGround();
  RaiseHorde();
  TimeFrames(300);
}

void Siege::ArmHero() {
  auto& player = engine::Global<LevelPlayerShared>();
  player.activeSkills.clear();
  for (const char* skill : kSkills) player.AddActiveSkill(skill, 0);
  LevelManager::instance()->Restart();
  game_.Step(25);
  world().Get<EffectTarget>(game_.hero()).hp = world().Get<EffectTargetData>(game_.hero()).hpMax = kEndlessHp;

  world().Singleton<SpawnerLayerMaskExclude>().value = ~0;
  ecs::Query<SpawnerEntity>().DestroyAll();
  MiniUIBouncerShowManager::Instance()->SetSupBouncerActive(true);
}

// One springboard beside her stays lit; one under her is used as soon as her weapon rests, and so she flies.
void Siege::LayBoards() {
  world().Get<SkillRage>(game_.hero()).value = kEndlessHp;
  const glm::vec3 hero = world().Get<const ecs::LocalTransform>(game_.hero()).position;
  const int boards = ecs::Query<Mini_SuperWeaponSpringBoardComponent>().Count();
  const bool isWeaponOn = !world().Get<const ecs::Buffer<Mini_SwitchBulletLayerMaskTimerBuffer>>(game_.hero()).empty();
  if (boards == 0) Place(kBoard, hero + glm::vec3(4, 0, 0) - hero.y * engine::kUp);
  if (boards < 2 && !isWeaponOn) {
    Place(kBoard, hero - hero.y * engine::kUp);
    ++boards_;
  }
}

// The reels are asked for a spin again before the last has played, so one is always waiting.
void Siege::Spin() {
  if (++frames_ % kSpinEvery != 0) return;
  MiniUISlotsInstance* slots = MiniUISlotsInstance::instance().get();
  Require(slots != nullptr, "the HUD has a slot machine");
  slots->SetSkillActive(true);
  ++spins_;
}

void Siege::LevelGround() {
  for (const physics::Body& body : engine::Get<physics::CollisionWorld>().bodies()) {
    if (body.isStatic()) world().Remove<physics::Collider>(body.entity);
  }
  test::CreateStaticBox(world(), {0, -0.5f, 0}, {200, 1, 200});
}

// The spiral of a sunflower's seeds spreads them evenly.
void Siege::RaiseHorde() {
  constexpr float kGoldenAngle = 2.399963f;
  const ecs::Entity boss = Place(kBoss, {0, 2, 6});
  world().Get<EffectTarget>(boss).hp = world().Get<EffectTargetData>(boss).hpMax = kEndlessHp;
  while (std::ssize(horde_) < enemyCount_) {
    for (const auto& [name, share] : kMix) {
      for (int made = 0; made < share && std::ssize(horde_) < enemyCount_; ++made) {
        const float place = horde_.size() + 8;
        const glm::vec3 position = Bearing(place * kGoldenAngle) * 0.55f * std::sqrt(place);
        const ecs::Entity enemy = horde_.emplace_back(Place(name, position + 2.f * engine::kUp));
        world().Get<EffectTarget>(enemy).hp = world().Get<EffectTargetData>(enemy).hpMax = kEndlessHp;
      }
    }
  }
}

ecs::Entity Siege::Place(std::string_view name, glm::vec3 position) {
  const ecs::Entity entity = world().Instantiate(engine::Get<ecs::TemplateLibrary>().FindRoot(ecs::TemplateRef(name)));
  Require(bool(entity), "the templates have loaded");
  const engine::Pose pose{position, engine::LookRotationSafe(engine::ProjectOnPlane(-position, engine::kUp))};
  world().Set(entity, ecs::LocalTransform::At(pose));
  world().Set(entity, physics::Interpolation::At(pose));
  return entity;
}

// They start outside the horde, so that arrows strike its back and orbs fly through it at the hero.
void Siege::TopUp(const ecs::BasicQuery& flying, std::string_view bullet, float speed, auto mark) {
  for (int count = flying.Count(); count < kBulletsOfEachSide; ++count) {
    const glm::vec3 bearing = Bearing(random_.NextFloat(0, 2 * engine::kPi));
    const ecs::Entity entity = Place(bullet, bearing * (radius_ + random_.NextFloat(0, 6)) + 0.7f * engine::kUp);
    world().Set(entity, physics::Velocity{-bearing * speed});
    world().Add(entity, mark);
  }
}

void Siege::Step() {
  TopUp(arrows_, kArrow, 20, Volley<false>());
  TopUp(orbs_, kOrb, 5.5f, Volley<true>());
  LayBoards();
  Spin();
  game_.Step();
  hasFrostFallen_ |= frost_.Count() > 0;
}

std::vector<double> Siege::TimeFrames(int count) {
  std::vector<double> seconds;
  while (std::ssize(seconds) < count) {
    // Her fury slows the clock for a moment, and a frame then has no step to run.
    const double before = engine::Time::fixedNow();
    const double frame = Seconds([this] { Step(); });
    if (engine::Time::fixedNow() > before) seconds.push_back(frame);
    Require(engine::Time::scale() > 0, "the battle goes on");
  }
  CheckResult();
  return seconds;
}

void Siege::CheckResult() const {
  const glm::vec3 hero = world().Get<const ecs::LocalTransform>(game_.hero()).position;
  int near = 0, hurt = 0;
  for (ecs::Entity enemy : horde_) {
    Require(world().IsOn<EffectTarget>(enemy), "all enemies live");
    near += glm::distance(world().Get<const ecs::LocalTransform>(enemy).position, hero) < radius_ + 3;
    hurt += world().Get<const EffectTarget>(enemy).hp < kEndlessHp;
  }
  // A siege without enemies measures what a frame costs besides them: the bullets, the skills and the HUD.
  if (enemyCount_ > 0) {
    Require(near > enemyCount_ * 0.9, "the horde crowds the hero");
    Require(hurt > 100, "the horde is being hit");
    Require(!ecs::Query<MiniEntityDamageTargetComponent>().IsEmpty(), "the hits show their damage");
  }
  Require(world().Get<const EffectTarget>(game_.hero()).hp < kEndlessHp, "the hero is being hit");
  // His attacks take fourteen seconds to come round.
  Require(hasFrostFallen_ || engine::Time::now() < 15, "the King's frost lines fall");
  Require(boards_ > 0, "she runs her weapon from a springboard");
  Require(std::ssize(MiniUISlotsInstance::instance()->levelUpCha) < spins_ - 1, "the slot machine spins");
}

}  // namespace bench

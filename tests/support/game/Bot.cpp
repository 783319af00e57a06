#include "tests/support/game/Bot.h"

#include <fmt/ranges.h>

#include "combat/components/EffectTarget.h"
#include "engine/core/Time.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/collision/CollisionWorld.h"
#include "engine/physics/collision/LayerNames.h"
#include "engine/ui/Button.h"
#include "level/components/LevelStatus.h"
#include "level/hud/SkillStyle.h"
#include "presentation/players/PlayerEvents.h"

namespace test {
namespace {

using namespace Kestrova;

/// A player's reaction time.
constexpr int kFramesPerDecision = 8;
constexpr int kHeadings = 16;
/// How far ahead a heading is judged, in metres.
constexpr float kStride = 1.6f;
constexpr float kShootingDistance = 4.5f;

std::uint32_t Layer(std::string_view name) {
  const auto layers = engine::Get<engine::AssetLibrary>().Load<physics::LayerNames>("physics/layers");
  return 1u << (std::ranges::find(layers->names, name) - layers->names.begin());
}

glm::vec3 Flat(glm::vec3 vector) { return engine::ProjectOnPlane(vector, engine::kUp); }

/// What lies on the field, as offsets on the ground from the hero.
class Field {
 public:
  explicit Field(const Game& game) : hero(game.world().Get<const ecs::LocalTransform>(game.hero()).position) {
    const std::uint32_t enemy = Layer("Enemy"), shot = Layer("EnemyBullet"), pickup = Layer("Pickup");
    for (const physics::Body& body : bodies_.bodies()) {
      const std::uint32_t layers = body.collider.leaves().front().filter.belongsTo;
      const glm::vec3 offset = Flat(body.pose.position - hero);
      if (layers == enemy && game.world().IsOn<EffectTarget>(body.entity)) enemies.push_back(offset);
      if (layers == shot) shots.push_back(offset);
      if (layers == pickup) loot.push_back(offset);
    }
  }

  /// How good it is to walk this way: the nearer to 0, the better.
  float Cost(glm::vec3 heading) const {
    const glm::vec3 spot = heading * kStride;
    const float fromFight = enemies.empty() ? 0 : std::abs(Nearest(enemies, spot) - kShootingDistance);
    const float fromLoot = loot.empty() ? 0 : Nearest(loot, spot);
    const float fromMiddle = std::max(glm::length(Flat(hero) + spot) - 10, 0.f);
    return 12 * Danger(enemies, spot) + 8 * Danger(shots, spot) + 6 * Blocked(heading) + 0.3f * fromFight +
           0.2f * fromLoot + 0.03f * fromMiddle * fromMiddle;
  }

  glm::vec3 hero;
  std::vector<glm::vec3> enemies, shots, loot;

 private:
  static float Nearest(std::span<const glm::vec3> things, glm::vec3 spot) {
    float nearest = engine::kInfinity;
    for (glm::vec3 thing : things) nearest = std::min(nearest, glm::distance(thing, spot));
    return nearest;
  }

  static float Danger(std::span<const glm::vec3> threats, glm::vec3 spot) {
    float danger = 0;
    for (glm::vec3 threat : threats) danger += std::exp(-engine::LengthSquared(threat - spot) / 3);
    return danger;
  }

  /// From 0 for a free way to 1 for a wall in the face.
  float Blocked(glm::vec3 heading) const {
    physics::ClosestHitCollector wall(1);
    bodies_.Cast(physics::Probe::Sphere(hero + engine::kUp, 0.3f, {.collidesWith = walls_}), heading * 3.f, wall);
    return 1 - wall.maxFraction;
  }

  const physics::CollisionWorld& bodies_ = engine::Get<physics::CollisionWorld>();
  std::uint32_t walls_ = Layer("Wall") | Layer("Ground");
};

/// The buttons of one kind of card that a finger can reach.
template <class Style>
std::vector<ui::Button*> ButtonsOf(const Game& game, engine::Handle<ui::Button> Style::*member) {
  std::vector<ui::Button*> buttons;
  for (Style* style : game.All<Style>()) {
    ui::Button* button = (style->*member).get();
    if (button && button->isUsable() && game.CanTap(button->object())) buttons.push_back(button);
  }
  return buttons;
}

}  // namespace

std::string Outcome::ToText() const {
  std::string text = end == End::Won ? "won" : end == End::Lost ? "lost" : "unfinished";
  for (const Stage& stage : stages) {
    text +=
        fmt::format("\n  stage {}: {:.0f} s, hp {} (lowest {}), {} kills, up to {} enemies, cards at {}", stage.number,
                    stage.seconds, stage.lastHp, stage.lowestHp, stage.kills, stage.mostEnemies, stage.cards);
  }
  return text;
}

const Outcome& Bot::Play(float seconds, const std::function<bool()>& until) {
  const double end = engine::Time::realNow() + seconds;
  outcome_.end = Outcome::End::Unfinished;
  while (outcome_.end == Outcome::End::Unfinished && engine::Time::realNow() < end && !(until && until())) {
    const double start = engine::Time::now();
    if (engine::Time::scale() < 1) {
      game_.Steer({});
      AnswerCards();
    } else if (style_ == Style::Kite && game_.hero()) {
      Move();
    }
    game_.Step(kFramesPerDecision);
    Record(engine::Time::now() - start);
  }
  game_.Steer({});
  return outcome_;
}

void Bot::Move() {
  const Field field(game_);
  const float turn = random_.NextFloat();
  glm::vec3 best;
  float lowest = engine::kInfinity;
  for (int index = 0; index < kHeadings; ++index) {
    const float angle = (index + turn) * 2 * engine::kPi / kHeadings;
    const glm::vec3 heading(std::sin(angle), 0, std::cos(angle));
    const float cost = field.Cost(heading) - 0.4f * glm::dot(heading, heading_);
    if (cost < std::exchange(lowest, std::min(lowest, cost))) best = heading;
  }
  heading_ = best;
  game_.Steer({best.x, best.z});

  const bool isStuck = glm::distance(field.hero, std::exchange(lastPosition_, field.hero)) < 0.1f;
  game_.HoldKey(engine::Key::Space, isStuck);
  game_.HoldKey(engine::Key::Space, false);
}

void Bot::AnswerCards() {
  const auto news = ButtonsOf(game_, &ResultSkillKeyStyle::button);
  if (!news.empty()) return game_.finger().Tap(news.front()->object());
  const auto results = ButtonsOf(game_, &ResultSkillStyle::close);
  if (!results.empty()) return game_.finger().Tap(results.front()->object());
  if (ButtonsOf(game_, &LevelSkillStyle::button).empty()) return;

  // Cards are dealt one by one, and linger after the pick.
  constexpr float kGlance = 0.6f;
  game_.StepSeconds(kGlance);
  const auto cards = ButtonsOf(game_, &LevelSkillStyle::button);
  if (cards.empty()) return;
  game_.finger().Tap(cards[random_.NextInt(std::ssize(cards))]->object());
  game_.StepSeconds(kGlance);
  if (!outcome_.stages.empty()) outcome_.stages.back().cards.push_back(outcome_.stages.back().seconds);
}

void Bot::Record(float seconds) {
  if (game_.IsAt("win")) outcome_.end = Outcome::End::Won;
  if (!PlayerEvents::isActive()) outcome_.end = Outcome::End::Lost;
  if (outcome_.end != Outcome::End::Unfinished || !game_.hero()) return;

  const LevelStatus& status = game_.status();
  std::vector<Outcome::Stage>& stages = outcome_.stages;
  const int number = status.stage + 1;
  const bool isNew = game_.IsAt(fmt::format("play{}", number)) && !stages.empty() && stages.back().number != number;
  if (stages.empty() || isNew) stages.push_back({.number = number});
  Outcome::Stage& stage = stages.back();
  stage.seconds += seconds;
  stage.lastHp = game_.world().Get<const EffectTarget>(game_.hero()).hp;
  stage.lowestHp = std::min(stage.lowestHp, stage.lastHp);
  stage.kills = std::max(stage.kills, status.count);
  stage.mostEnemies = std::max<int>(stage.mostEnemies, Field(game_).enemies.size());
}

}  // namespace test

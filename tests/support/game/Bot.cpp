/*
 * Plays the game from what its frames show and records how the run went. For each decision, Play
 * looks at a frame, answers a card choice or lets Move steer, may tap a prize, steps the game and
 * hands the same frame to Record. Move weighs a ring of headings by the costs that Field works out
 * from offsets to the hero. Her heading, last position and blocked ways carry over between
 * decisions, and Record ends the loop by setting the outcome.
 */
#include "tests/support/game/Bot.h"

#include <fmt/ranges.h>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace test {
namespace {

/// A player's reaction time.
constexpr int kFramesPerDecision = 8;
// The headings lie 360 / 16 = 22.5 degrees apart.
constexpr int kHeadings = 16;
/// How far ahead a heading is judged, in metres.
constexpr float kStride = 1.6f;
// At this distance from the nearest enemy, Cost adds nothing for being too near or too far.
constexpr float kShootingDistance = 4.5f;
/// How long a way that she ran into stays avoided.
constexpr int kBlockedDecisions = 12;

glm::vec3 Flat(glm::vec3 vector) { return {vector.x, 0, vector.z}; }

bool IsThreat(std::string_view mesh) {
  // Of what enemies bring, only their bodies, shadows, death puffs and the digits over them are harmless.
  constexpr std::string_view kHarmless[] = {"enemies/meshes/", "enemies/parts/shadow", "enemies/glyphs/",
                                            "enemies/bursts/puff"};
  // Any other mesh under enemies/ counts as a threat, so a new harmless one has to be listed
  // above.
  return mesh.starts_with("enemies/") &&
         std::ranges::none_of(kHarmless, [&](std::string_view part) { return mesh.starts_with(part); });
}

/// What the frame shows on the field, as offsets on the ground from the hero.
class Field {
 public:
  Field(const Frame& frame, glm::vec3 hero) : hero(hero) {
    for (const Drawn& drawn : frame.draws) {
      const glm::vec3 offset = Flat(drawn.position() - hero);
      // A body goes into `enemies` alone, since IsThreat passes over this prefix; otherwise Cost
      // would charge for it twice.
      if (drawn.mesh.starts_with("enemies/meshes/")) enemies.push_back(offset);
      if (IsThreat(drawn.mesh)) shots.push_back(offset);
      if (drawn.mesh.starts_with("pickups/meshes/")) loot.push_back(offset);
    }
  }

  /// How good it is to walk this way: the nearer to 0, the better.
  float Cost(glm::vec3 heading, float blocked) const {
    const glm::vec3 spot = heading * kStride;
    // With the nearest enemy 3 from the spot, this is 1.5 and adds 0.45 to the cost. Without the
    // check for an empty list, the distance would be infinite for every heading, and Move could
    // not find a cheapest one.
    const float fromFight = enemies.empty() ? 0 : std::abs(Nearest(enemies, spot) - kShootingDistance);
    const float fromLoot = loot.empty() ? 0 : Nearest(loot, spot);
    // Free within 10 of the origin, then rising with the square: a spot 14 away adds 0.03 * 16 =
    // 0.48. The hero's position is added because the spot is only an offset from it.
    const float fromMiddle = std::max(glm::length(Flat(hero) + spot) - 10, 0.f);
    return 12 * Danger(enemies, spot) + 8 * Danger(shots, spot) + 6 * blocked + 0.3f * fromFight + 0.2f * fromLoot +
           0.03f * fromMiddle * fromMiddle;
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
    // The sum makes a crowd worse than a single threat. One right on the spot adds 1, one at a
    // distance of 3 adds exp(-3), about 0.05.
    for (glm::vec3 threat : threats) danger += std::exp(-engine::LengthSquared(threat - spot) / 3);
    return danger;
  }
};

/// The widgets at that path that a finger can reach.
std::vector<engine::SceneObject*> TappableAt(const Game& game, std::string_view path) {
  std::vector<engine::SceneObject*> found = game.FindAll(path);
  std::erase_if(found, [&](engine::SceneObject* object) { return !game.CanTap(*object); });
  return found;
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
  // Only the end is reset. The stages stay, so a further call continues the same record.
  outcome_.end = Outcome::End::Unfinished;
  while (outcome_.end == Outcome::End::Unfinished && engine::Time::realNow() < end && !(until && until())) {
    const double start = engine::Time::now();
    // Kept in a member, so that Record can still read this frame after the game has stepped on.
    seen_ = game_.Look();
    const Frame& frame = seen_;
    const std::optional<glm::vec3> hero = HeroIn(frame);
    if (game_.Find("Choice")) {
      game_.Steer({});
      AnswerCards();
    } else if (style_ == Style::Kite && hero) {
      Move(frame, *hero);
    }
    // The slot machine deals its prizes under it while the battle goes on.
    if (const auto prizes = TappableAt(game_, "Prizes/Row/Card"); picksPrizes_ && !prizes.empty()) {
      game_.finger().Tap(*prizes[random_.NextInt(std::ssize(prizes))]);
    }
    game_.Step(kFramesPerDecision - 1);
    Record(frame, engine::Time::now() - start);
  }
  game_.Steer({});
  return outcome_;
}

void Bot::Move(const Frame& frame, glm::vec3 hero) {
  const Field field(frame, hero);
  // She was steered but has moved less than 0.1 since the last decision. A zero heading does not
  // count, as she was not sent anywhere.
  const bool isStuck = heading_ != glm::vec3() && glm::distance(hero, lastPosition_) < 0.1f;
  lastPosition_ = hero;
  if (isStuck) blocked_.push_back({heading_, kBlockedDecisions});
  // The count also drops in the decision that adds the way: 12 becomes 11 at once, 0 still counts,
  // and the way goes at -1, after 12 decisions.
  std::erase_if(blocked_, [](Blocked& way) { return --way.decisions < 0; });

  // One random shift for the whole ring, so that she is not bound to the same 16 directions. A
  // turn of 0.5 puts the first heading at 11.25 degrees.
  const float turn = random_.NextFloat();
  glm::vec3 best;
  float lowest = engine::kInfinity;
  for (int index = 0; index < kHeadings; ++index) {
    const float angle = (index + turn) * 2 * engine::kPi / kHeadings;
    const glm::vec3 heading(std::sin(angle), 0, std::cos(angle));
    float blocked = 0;
    // For unit vectors the product is 1 straight along the blocked way and 0 at a right angle.
    // Starting from 0 keeps ways that lead back from earning a bonus.
    for (const Blocked& way : blocked_) blocked = std::max(blocked, glm::dot(heading, way.heading));
    // Going straight on is 0.4 cheaper and turning back 0.4 dearer, which keeps her from swinging
    // between ways of nearly equal cost.
    const float cost = field.Cost(heading, blocked) - 0.4f * glm::dot(heading, heading_);
    // The exchange gives the old lowest cost and stores the new one, so the comparison is with the
    // headings before this one. On a tie the earlier heading stays.
    if (cost < std::exchange(lowest, std::min(lowest, cost))) best = heading;
  }
  heading_ = best;
  game_.Steer({best.x, best.z});
  // Space goes down only when she is stuck, and is let go at once so that it does not stay held
  // into the next decision.
  game_.HoldKey(engine::Key::Space, isStuck);
  game_.HoldKey(engine::Key::Space, false);
}

void Bot::AnswerCards() {
  const auto results = TappableAt(game_, "Picked/Continue");
  if (!results.empty()) return game_.finger().Tap(*results.front());
  if (TappableAt(game_, "Cards/Card").empty()) return;

  // Cards are dealt one by one, and linger after the pick.
  constexpr float kGlance = 0.6f;
  game_.StepSeconds(kGlance);
  // Looked up again, because during the wait further cards may have come and the ones found before
  // may have gone.
  const auto cards = TappableAt(game_, "Cards/Card");
  if (cards.empty()) return;
  // Takes the first match in the order of the cards, not of the favourites. Without a match, a
  // random card is tapped.
  const auto favourite = std::ranges::find_if(cards, [&](engine::SceneObject* card) {
    return std::ranges::find(favourites_, TitleOf(*card)) != favourites_.end();
  });
  game_.finger().Tap(favourite != cards.end() ? **favourite : *cards[random_.NextInt(std::ssize(cards))]);
  game_.StepSeconds(kGlance);
  // Notes the stage's seconds as of the last Record, so the waits here are not in them yet. A pick
  // before the first stage is not noted.
  if (!outcome_.stages.empty()) outcome_.stages.back().cards.push_back(outcome_.stages.back().seconds);
}

void Bot::Record(const Frame& frame, float seconds) {
  if (game_.IsAt("win")) outcome_.end = Outcome::End::Won;
  if (game_.Find("Menus/Defeat")) outcome_.end = Outcome::End::Lost;
  // Frames without the hero or her health number are left out, and their seconds with them.
  if (outcome_.end != Outcome::End::Unfinished || !HeroIn(frame) || !game_.Find("HeroBar/Number")) return;

  std::vector<Outcome::Stage>& stages = outcome_.stages;
  const int number = game_.NumberAt("Top/Stage");
  // A changed number is not enough: the game must also be at the play state of that number. Until
  // then, time and kills still go to the stage before.
  const bool isNew = game_.IsAt(fmt::format("play{}", number)) && !stages.empty() && stages.back().number != number;
  if (stages.empty() || isNew) stages.push_back({.number = number});
  Outcome::Stage& stage = stages.back();
  stage.seconds += seconds;
  stage.lastHp = game_.NumberAt("HeroBar/Number");
  stage.lowestHp = std::min(stage.lowestHp, stage.lastHp);
  // The highest count seen is kept, so a label that falls back does not lower it.
  stage.kills = std::max(stage.kills, game_.NumberAt("Top/Kills/Label"));
  stage.mostEnemies = std::max<int>(stage.mostEnemies, frame.Of("enemies/meshes/").size());
}

}  // namespace test

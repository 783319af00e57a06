/*
 * A bot plays Frostfall Keep while a callback, run at its decisions, samples the world: where
 * things appear, how they move and which clips they show. Most expectations are judged after the
 * play, when many of the entities are gone, so the samples are stored under keys that outlast
 * them. PlayFor drives most of this, ending on a time, on the hero's fall or on the callback's
 * answer. The tests cover the King's attacks, bouncing hailstones, runes that turn into wards, and
 * the cards offered at level-ups.
 */
#include <map>
#include <ranges>
#include <set>

#include "battle-extensions/components/Bound.h"
#include "battle-extensions/components/Facing.h"
#include "battle-extensions/components/Locks.h"
#include "battle-extensions/components/SkillPrefabs.h"
#include "battle-extensions/components/Windows.h"
#include "combat/components/Bullet.h"
#include "combat/components/BulletDefinition.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/Skill.h"
#include "engine/core/Time.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/character/CharacterBody.h"
#include "level/components/LevelSkillDefinition.h"
#include "level/components/LevelStatus.h"
#include "level/hud/SkillStyle.h"
#include "presentation/rendering/components/InstanceAnimation.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

using testing::Contains;
using testing::Each;
using testing::Lt;

/// Frostfall Keep, played by the bot, with the field read straight from the world: a scenario, not a player's view.
struct KeepScenario : testing::Test, test::Scenario {
  glm::vec3 Where(ecs::Entity entity) const { return world().Get<const ecs::LocalTransform>(entity).position; }
  glm::vec3 Hero() const { return Where(hero()); }
  // Height is left out: from (0, 0, 0) to (3, 9, 4) it is 5. What hangs right above her is
  // therefore at distance 0.
  float Across(glm::vec3 a, glm::vec3 b) const { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

  /// The clip that an entity's mesh shows now, or nothing.
  std::string ShownClip(ecs::Entity entity) const {
    // The name is empty if either component is missing or the status is switched off, so callers
    // can compare it with a clip's name without checking first.
    const auto* status = world().Find<const Nerq::InstanceAnimationStatus>(entity);
    const auto* data = world().Find<const Nerq::InstanceAnimationDefinitionData>(entity);
    if (!status || !data || !world().IsOn<Nerq::InstanceAnimationStatus>(entity)) return {};
    return std::string(data->definition->clips[status->clipIndex].name);
  }

  /// Plays on, calling `look` at each of the bot's decisions, for so many seconds of play or until it answers true.
  void PlayFor(test::Bot& bot, double seconds, const std::function<bool()>& look) {
    // The time is the game's own, counted from the call. The order of the conditions matters: once
    // the time is up or she has fallen, `look` is not called, so it may rely on her being there. A
    // failed assertion here leaves this helper, not the test that called it.
    const double end = engine::Time::now() + seconds;
    bot.Play(900, [&] { return engine::Time::now() > end || !hero() || look(); });
    ASSERT_TRUE(hero()) << "she fell";
  }

  // He is recognised by a component. Unless exactly one entity has it, the answer is an empty
  // entity, which tests as false.
  ecs::Entity King() const {
    ecs::Query<const Mini_InvincibleComponent> kings;
    // The index takes the upper 32 bits and the generation the lower. An index that is used again
    // with a new generation thus gets a new key, and two icicles are not taken for one. The cast
    // has to come before the shift, or the index would be shifted out of its type.
    return kings.Count() == 1 ? kings.Entities().front() : ecs::Entity();
  }

  /// A key of an entity that outlives it.
  static std::uint64_t Key(ecs::Entity entity) { return std::uint64_t(entity.index) << 32 | entity.generation; }
};

TEST_F(KeepScenario, TheKingsFrostTakesItsAimFromTheHeroAndTheKeep) {
  EnterLevel(3, 1);
  // What is watched is where he aims, not whether she lasts: she is spared his frost.
  EffectTarget::MakeInvincible(world(), hero(), 10000);
  test::Bot bot(*this);
  PlayFor(bot, 600, [&] { return bool(King()); });
  const ecs::Entity king = King();
  ASSERT_TRUE(king) << "the King came";

  // He turns to his gate, the way the camera looks, as he comes through it.
  const auto facing = [&] { return world().Get<const ecs::LocalTransform>(king).rotation * engine::kForward; };
  // The comma expression keeps the greatest z of his facing and returns false, so the watch lasts
  // the full 1.2 seconds. Above 0.9 he is within about 26 degrees of the camera's forward
  // direction.
  float mostNorth = -1;
  PlayFor(bot, 1.2, [&] { return mostNorth = std::max(mostNorth, facing().z), false; });
  EXPECT_GT(mostNorth, 0.9f);

  // `first` and `hero` are frozen at the first sighting, to tell what an attack aimed at; `last`
  // and `lowest` follow it afterwards.
  struct Seen {
    glm::vec3 first, hero, last;
    float lowest;
  };
  std::map<std::uint64_t, Seen> icicles, rows, columns, snowballs, snares, wolves;
  std::vector<float> trailGaps, turnsWhileIciclesForm, hpLostInArmour;
  ecs::Query<const Mini_LockPlayerComponent> icicleQuery;
  ecs::Query<const Mini_LockLineComponent> lineQuery;
  ecs::Query<const Mini_LockEnemyComponent> snowballQuery;
  ecs::Query<const Mini_LookAtTargetComponent> trailQuery;
  ecs::Query<const Mini_DestroyOnGroundComponent> snareQuery;
  ecs::Query<ecs::Present<MiniDashComponent>> wolfQuery;
  std::vector<float> wolfStrays;
  // try_emplace leaves an existing entry alone, so the first sighting survives later calls while
  // the last position and lowest height are updated. Returns true at the first sighting.
  const auto note = [&](std::map<std::uint64_t, Seen>& seen, ecs::Entity entity) {
    const glm::vec3 at = Where(entity);
    auto [found, isNew] = seen.try_emplace(Key(entity), Seen{at, Hero(), at, at.y});
    found->second.last = at;
    found->second.lowest = std::min(found->second.lowest, at.y);
    return isNew;
  };
  std::optional<glm::quat> formingFrom;
  double formingUntil = 0, armourSince = -1;
  int armourHp = 0;
  bool brokeASnare = false, kingLookedUp = false;
  std::optional<std::uint64_t> leapedFrom;

  PlayFor(bot, 30, [&] {
    if (!world().Exists(king)) return true;
    const auto& kingHp = world().Get<const EffectTarget>(king).hp;
    for (ecs::Entity icicle : icicleQuery.Entities()) {
      // note() stands first in the condition so that it runs for all icicles. Only the first one
      // starts the watch, which compares his rotation for one second with what it was at that
      // moment.
      if (note(icicles, icicle) && !formingFrom) {
        formingFrom = world().Get<const ecs::LocalTransform>(king).rotation;
        formingUntil = engine::Time::now() + 1;
      }
    }
    if (formingFrom && engine::Time::now() < formingUntil) {
      const glm::quat now = world().Get<const ecs::LocalTransform>(king).rotation;
      // The angle of the rotation that leads from the earlier one to the present one, whatever its
      // axis.
      turnsWhileIciclesForm.push_back(glm::degrees(glm::angle(glm::inverse(*formingFrom) * now)));
    }
    for (ecs::Entity line : lineQuery.Entities()) {
      // The angle tells the two kinds of line apart: 0 is a row, anything else a column.
      const bool isRow = world().Get<const Mini_LockLineComponent>(line).angle == 0;
      note(isRow ? rows : columns, line);
    }
    for (ecs::Entity snowball : snowballQuery.Entities()) note(snowballs, snowball);
    // A wolf keeps to the line from where it came toward where she stood then.
    for (ecs::Entity wolf : wolfQuery.Entities()) {
      note(wolves, wolf);
      const Seen& seen = wolves.at(Key(wolf));
      const glm::vec3 aim = engine::ProjectOnPlane(seen.hero - seen.first, engine::kUp);
      const glm::vec3 run = engine::ProjectOnPlane(seen.last - seen.first, engine::kUp);
      // Over a short run the direction is mostly jitter, and at no distance it can't be
      // normalised, so a wolf counts after two metres. The clamp keeps rounding from pushing the
      // dot product past 1, where acos gives no number.
      if (glm::length(run) > 2) {
        wolfStrays.push_back(
            glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(aim), glm::normalize(run)), -1.f, 1.f))));
      }
    }
    for (ecs::Entity trail : trailQuery.Entities()) {
      const ecs::Entity ball = world().Get<const Mini_LookAtTargetComponent>(trail).entity;
      // The ball may vanish before its trail, so it is checked first. Balls start at z = 19, and
      // their first two metres are left out, while the trail is still catching up.
      if (world().Exists(ball) && Where(ball).z < 17) trailGaps.push_back(glm::distance(Where(trail), Where(ball)));
    }
    // She leaps out of the first snare that binds her.
    for (ecs::Entity snare : snareQuery.Entities()) {
      // note() again comes first, so that later snares are recorded too. She has to stand on the
      // ground for the leap to start, and the key is released at once to make it a single press.
      if (note(snares, snare) && !leapedFrom && world().Get<const physics::CharacterBody>(hero()).isGrounded) {
        leapedFrom = Key(snare);
        HoldKey(engine::Key::Space, true);
        HoldKey(engine::Key::Space, false);
      }
    }
    if (leapedFrom && !brokeASnare) {
      // The snare must be gone while she is still in the air. One that ends after she has landed
      // may simply have run out.
      const bool isGone =
          std::ranges::none_of(snareQuery.Entities(), [&](ecs::Entity e) { return Key(e) == *leapedFrom; });
      brokeASnare = isGone && !world().Get<const physics::CharacterBody>(hero()).isGrounded;
    }
    kingLookedUp |= ShownClip(king) == "Glare";
    // Nothing hurts him while his armour holds.
    if (ShownClip(king) == "Armour") {
      // A negative time means that no armour has been seen. It is set once, so only the first
      // closing is measured, against his health at that moment and for 2.8 seconds.
      if (armourSince < 0) armourSince = engine::Time::now(), armourHp = kingHp;
      if (engine::Time::now() - armourSince < 2.8) hpLostInArmour.push_back(armourHp - kingHp);
    }
    return false;
  });

  ASSERT_GE(icicles.size(), 3u);
  for (const auto& [key, icicle] : icicles) {
    EXPECT_LT(Across(icicle.first, icicle.hero), 1.5f) << "an icicle forms above her";
    EXPECT_FLOAT_EQ(icicle.first.y, 6.5f) << "at the height of the keep's sky anchor";
    EXPECT_LT(icicle.lowest, 3) << "and then falls at her";
  }
  // This can't pass on an empty list, as the first icicle records an angle in the same look that
  // notices it.
  EXPECT_THAT(turnsWhileIciclesForm, Each(Lt(1))) << "he holds still while they form";

  // The loops below would pass without checking anything if no lines had come; the same holds for
  // the other collections that are tested for being empty.
  ASSERT_FALSE(rows.empty());
  ASSERT_FALSE(columns.empty());
  for (const auto& [key, row] : rows) {
    EXPECT_NEAR(row.first.x, 0, 1e-4f) << "a row crosses the seal";
    EXPECT_LT(std::abs(row.first.z - row.hero.z), 1.5f) << "where it passes nearest to her";
  }
  // The mirror image of a row: it starts at z = 0 and takes its x from her.
  for (const auto& [key, column] : columns) {
    EXPECT_NEAR(column.first.z, 0, 1e-4f);
    EXPECT_LT(std::abs(column.first.x - column.hero.x), 1.5f);
  }

  ASSERT_FALSE(snowballs.empty());
  for (const auto& [key, snowball] : snowballs) {
    EXPECT_FLOAT_EQ(snowball.first.z, 19) << "a snowball comes out of the north gate";
    EXPECT_LT(std::abs(snowball.first.x - snowball.hero.x), 1.5f) << "in her column";
    // One that comes out where she stands has hit her there, with no way to roll.
    if (snowball.hero.z < 17) {
      EXPECT_LT(snowball.last.z, 15) << "and rolls at her";
    }
  }
  ASSERT_FALSE(trailGaps.empty());
  EXPECT_THAT(trailGaps, Each(Lt(0.6f))) << "its powder keeps to its trail";

  ASSERT_FALSE(snares.empty());
  for (const auto& [key, snare] : snares) EXPECT_LT(Across(snare.first, snare.hero), 1.5f) << "a snare binds her feet";
  EXPECT_TRUE(brokeASnare) << "and her leap breaks it";
  EXPECT_TRUE(kingLookedUp) << "while the King looks up at her";

  ASSERT_FALSE(wolfStrays.empty()) << "his wolves ran";
  // The horde jostles them a little.
  const auto straight = std::ranges::count_if(wolfStrays, [](float stray) { return stray < 20; });
  // Counts samples, not wolves: of 100 samples, at least 81 must stray by less than 20 degrees.
  EXPECT_GT(straight, 0.8 * wolfStrays.size()) << "straight at where she stood as they came";

  ASSERT_FALSE(hpLostInArmour.empty()) << "his armour closed";
  EXPECT_THAT(hpLostInArmour, Each(0));
}

TEST_F(KeepScenario, HailstonesBounceOnAndCastLowAndHighByTurns) {
  EnterLevel(3, 1);
  test::Bot bot(*this);
  struct Flights {
    int high = 0, landings = 0;
    bool isHigh = false;
    /// Of its bullets after its second landing, by whether they started high.
    std::map<bool, int> laterCasts;
  };
  std::map<std::uint64_t, Flights> flights;
  std::map<std::string, int> clips;
  ecs::Query<const MiniBoundComponent> hailstones;
  ecs::Query<const BulletEntity> bullets;
  std::set<std::uint64_t> counted;
  PlayFor(bot, 600, [&] { return hailstones.Count() > 0; });
  PlayFor(bot, 25, [&] {
    for (ecs::Entity hailstone : hailstones.Entities()) {
      Flights& flight = flights[Key(hailstone)];
      const float height = Where(hailstone).y;
      // Two thresholds keep a wobble from counting twice, since heights between them change
      // nothing. The heights 3, 1.5, 0.5, 1, 0.5 make one high leap and one landing.
      if (height > 2.5f && !flight.isHigh) ++flight.high, flight.isHigh = true;
      if (height < 0.8f && flight.isHigh) ++flight.landings, flight.isHigh = false;
      ++clips[ShownClip(hailstone)];
    }
    for (ecs::Entity bullet : bullets.Entities()) {
      const ecs::Entity parent = world().Get<const BulletEntity>(bullet).parent;
      const auto flight = flights.find(Key(parent));
      // The order matters. Bullets of other parents are dropped first; then the bullet is marked
      // as seen, even before the second landing, so one already in flight is not counted
      // afterwards. Its height is thus taken when it is first noticed.
      if (flight != flights.end() && counted.insert(Key(bullet)).second && flight->second.landings >= 2) {
        ++flight->second.laterCasts[Where(bullet).y > 2.5f];
      }
    }
    return false;
  });
  // Judges the hailstone that landed most often, as others may have been cut short by the end of
  // the watch. It is a copy that can be changed, because operator[] adds a zero for a kind of cast
  // that never came.
  Flights longest = std::ranges::max(flights | std::views::values, {}, &Flights::landings);
  EXPECT_GE(longest.high, 3) << "a hailstone bounces on without end";
  EXPECT_GE(longest.landings, 3);
  EXPECT_GT(longest.laterCasts[false], 0) << "it casts low after its second landing";
  EXPECT_GT(longest.laterCasts[true], 0) << "and high";
  EXPECT_GT(clips["Open"], 0) << "it swells at the top of a high leap";
  EXPECT_GT(clips["Close"], 0) << "and squashes as it lands";
}

TEST_F(KeepScenario, ARuneBecomesAWardOfASkillThatSheHolds) {
  EnterLevel(3, 1);
  test::Bot bot(*this);
  ecs::Query<const Mini_CreateSkillPrefabsComponent> runes;
  PlayFor(bot, 600, [&] { return runes.Count() > 0; });
  const ecs::Entity rune = runes.Entities().front();
  // Copied now, because the rune will be gone when the ward is looked for at its place.
  const glm::vec3 place = Where(rune);
  std::string chosen;
  PlayFor(bot, 5, [&] {
    if (!world().Exists(rune)) return true;
    // Overwritten at each look, so what remains is the prefab that the rune held last before it
    // vanished.
    chosen = world().Get<const Mini_CreateSkillPrefabsComponent>(rune).entity.name();
    return false;
  });
  EXPECT_FALSE(world().Exists(rune)) << "the rune is gone";

  ecs::Query<const BulletDefinitionData, const ecs::LocalTransform> emitters;
  const auto wards = [&] {
    int count = 0;
    // A ward is told by being an emitter of bullets within 10 centimetres of the rune's place. The
    // hero emits too, and she may be standing there, so she is left out.
    for (ecs::Entity emitter : emitters.Entities()) count += emitter != hero() && Across(Where(emitter), place) < 0.1f;
    return count;
  };
  EXPECT_EQ(wards(), 1) << "and a ward stands where it was";

  const auto& names = world().Get<const LevelSkillNameDefinitionData>(hero()).definition->skills;
  const auto& table = world().Get<const Mini_CreateSkillPrefabsBuffer>(hero());
  std::vector<std::string> wardsOfHeld;
  for (const SkillActiveIndex& held : world().Get<const SkillActiveIndex>(hero())) {
    for (const auto& entry : table) {
      // An entry has to match both the index of a skill she holds and that skill's name. The views
      // make this a comparison of text.
      if (entry.index == held.value && std::string_view(entry.skillName) == std::string_view(names[held.value])) {
        wardsOfHeld.emplace_back(entry.entity.name());
      }
    }
  }
  // When none of her skills has a ward, the arrows' ward is expected instead.
  if (wardsOfHeld.empty()) wardsOfHeld.push_back("skills/wards/arrows");
  EXPECT_THAT(wardsOfHeld, Contains(chosen)) << "of one of her skills";
  PlayFor(bot, 10, [] { return false; });
  EXPECT_EQ(wards(), 0) << "for a while";
}

TEST_F(KeepScenario, EveryLevelUpToTheEndOffersAChoice) {
  EnterLevel(3, 1);
  test::Bot bot(*this);
  // The bot is driven directly, as PlayFor would fail the test if she fell.
  std::vector<int> offered, offeredLastStage;
  int shown = 0;
  // Won or lost, the run counts to its end.
  bot.Play(900, [&] {
    if (engine::Time::scale() < 1) {
      // The clock runs slower than normal while cards are up. The greatest number seen is kept,
      // since cards may not all be there at the first look: 0, 2, 3 counts as 3.
      shown = std::max<int>(shown, All<LevelSkillStyle>().size());
    } else if (shown > 0) {
      // The first look at normal speed closes the choice: its number is stored and reset to 0, so
      // the same choice is not stored twice.
      offered.push_back(std::exchange(shown, 0));
      if (status().stage == 2) offeredLastStage.push_back(offered.back());
    }
    return false;
  });
  // This also guarantees that `offered` is not empty, for which the next expectation would hold
  // trivially.
  EXPECT_GE(offeredLastStage.size(), 4u) << "she still levels up in the last stage";
  EXPECT_THAT(offered, Each(testing::Ge(2))) << "and always has cards to choose from";
}

}  // namespace
}  // namespace Kestrova

#include <map>

#include "engine/core/Time.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

using test::Drawn;
using test::Frame;
using testing::Each;
using testing::Lt;

float Across(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }
glm::vec3 Forward(const Drawn& drawn) { return glm::normalize(glm::vec3(drawn.model[2])); }

/// Follows what a frame draws of one kind from frame to frame: each is the nearest one of the frame before, within a
/// step that nothing of that kind covers in one frame.
class Tracks {
 public:
  struct Track {
    /// Where it was first drawn and where she was then, and each place since.
    glm::vec3 first, hero;
    std::vector<Drawn> seen;
    double firstAt = 0, lastAt = 0;
    bool isLive = true;
  };

  explicit Tracks(float step) : step_(step) {}

  void Note(const std::vector<Drawn>& drawn, glm::vec3 hero) {
    std::vector<bool> taken(drawn.size());
    for (Track& track : tracks_) {
      if (!track.isLive) continue;
      track.isLive = false;
      float nearest = step_;
      std::size_t found = drawn.size();
      for (std::size_t i = 0; i < drawn.size(); ++i) {
        const float gap = glm::distance(drawn[i].position(), track.seen.back().position());
        if (!taken[i] && gap < nearest) nearest = gap, found = i;
      }
      if (found == drawn.size()) continue;
      taken[found] = track.isLive = true;
      track.seen.push_back(drawn[found]);
      track.lastAt = engine::Time::now();
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const double now = engine::Time::now();
      if (!taken[i]) tracks_.push_back({drawn[i].position(), hero, {drawn[i]}, now, now});
    }
  }

  const std::vector<Track>& all() const { return tracks_; }

 private:
  float step_;
  std::vector<Track> tracks_;
};

/// Frostfall Keep as its player meets it: the Gloom King's frost and armour, his wolves, the hail, the runes, the floe
/// and what stands between the camera and her, seen in what the frames draw and the screen shows.
struct Keep : testing::Test, test::Game {
  /// Plays on at the level's third stage until its bar is nearly full, and waits before his gate until the King it
  /// calls is drawn there.
  void MeetTheKing() {
    EnterLevel(3, 2);
    Watch(600, [&](const Frame&) { return FillAt("Top/Progress") > 0.9f; });
    WalkTo({0, 7});
    // Her shots fill the rest of the bar while she stands.
    WatchEveryFrame(60, Standing, [](const Frame& frame) { return !frame.Of("enemies/king").empty(); });
    ASSERT_FALSE(frame_.Of("enemies/king").empty()) << "the King came";
    cameAt_ = engine::Time::now();
  }

  /// Plays on for so many seconds, looking at the field at each of the bot's decisions, or until `look` answers
  /// true.
  void Watch(float seconds, const std::function<bool(const Frame&)>& look) {
    bot_.Play(seconds, [&] {
      frame_ = Look();
      return !IsInPlay(frame_) ? IsOver() : look(frame_);
    });
    ASSERT_FALSE(Find("Menus/Defeat")) << "she fell";
  }

  /// Which way she runs in a frame, as the stick is held: x to the right, y up the screen, and zero to stand.
  using Steering = std::function<glm::vec2(const Frame&)>;
  static glm::vec2 Standing(const Frame&) { return {}; }
  static glm::vec2 InWideRings(const Frame&) {
    const float angle = 0.6f * engine::Time::now();
    return {std::cos(angle), std::sin(angle)};
  }
  /// Round and round the north half of the yard, so that his gate stays in view, keeping away from him and stepping
  /// off a frost line before its spikes break out. Up the screen is north.
  static glm::vec2 AboutHisYard(const Frame& frame) {
    const glm::vec3 hero = HeroIn(frame);
    const glm::vec2 at(hero.x, hero.z), middle(0, 8);
    const float radius = glm::distance(at, middle);
    const glm::vec2 out = radius > 0.1f ? (at - middle) / radius : glm::vec2(1, 0);
    glm::vec2 way = glm::vec2(-out.y, out.x) + out * (8 - radius) * 0.5f;
    for (const Drawn& line : frame.Of("frost-bursts/line")) {
      const bool isRow = std::abs(Forward(line).x) > 0.9f;
      const float off = isRow ? hero.z - line.position().z : hero.x - line.position().x;
      if (std::abs(off) < 1.8f) way += (isRow ? glm::vec2(0, 1) : glm::vec2(1, 0)) * (off < 0 ? -3.f : 3.f);
    }
    for (const Drawn& king : frame.Of("enemies/king")) {
      const glm::vec2 from = at - glm::vec2(king.position().x, king.position().z);
      if (glm::length(from) < 4) way += glm::normalize(from) * 2.f;
    }
    return way;
  }

  /// Plays on for so many seconds, looking at every frame, while she runs as steered.
  void WatchEveryFrame(float seconds, const Steering& steering, const std::function<bool(const Frame&)>& look) {
    for (const double end = engine::Time::now() + seconds; engine::Time::now() < end;) {
      frame_ = Look();
      ASSERT_FALSE(Find("Menus/Defeat")) << "she fell";
      if (!IsInPlay(frame_)) {
        bot_.Play(0.1f);
        continue;
      }
      Steer(steering(frame_));
      if (look(frame_)) break;
    }
    Steer({});
  }

  /// Steers her there on the ground, until she is there or can go no nearer.
  void WalkTo(glm::vec2 spot) {
    float nearest = engine::kInfinity;
    for (int stuck = 0; stuck < 30;) {
      frame_ = Look();
      if (!IsInPlay(frame_)) {
        ASSERT_FALSE(IsOver()) << "her run ended";
        bot_.Play(0.2f);
        continue;
      }
      const glm::vec3 hero = HeroIn(frame_);
      const glm::vec2 way = spot - glm::vec2(hero.x, hero.z);
      if (glm::length(way) < 0.3f) break;
      stuck = glm::length(way) < nearest - 0.01f ? 0 : stuck + 1;
      nearest = std::min(nearest, glm::length(way));
      Steer(way);
    }
    Steer({});
    Step(10);
  }

  /// Of the middle of the screen, where she is drawn below her bars: the cobalt of her coat, which nothing that
  /// could stand before her has.
  static int CobaltAboutHer(const test::Screenshot& picture) {
    int cobalt = 0;
    for (int x = 230; x < 310; ++x) {
      for (int y = 460; y < 520; ++y) {
        const engine::Color color = picture.At(x, y);
        cobalt += color.b > 0.55f && color.r < 0.3f && color.b - color.g > 0.3f;
      }
    }
    return cobalt;
  }

  /// The most of her coat that shows in a second after she has walked this way, in clear air: the enemies that
  /// crowd her come and go, and a squall rolls over the keep four seconds into every fourteen of the level and pales
  /// her a little for seven. She fights on through it, and then sets out again.
  int CobaltAboutHerAfter(const std::vector<glm::vec2>& way) {
    for (;;) {
      for (const glm::vec2& spot : way) WalkTo(spot);
      if (IsOver()) return 0;
      const double into = std::fmod(engine::Time::now() - enteredAt_, 14);
      if (into > 3.5 && into < 11.5) {
        bot_.Play(std::max(0.1, 9.5 - into));
        continue;
      }
      int most = 0;
      for (int look = 0; look < 10; ++look, StepSeconds(0.1f)) {
        if (IsInPlay(Look())) most = std::max(most, CobaltAboutHer(Capture()));
      }
      return most;
    }
  }

  /// Plays on, standing still, and takes the first card that a level-up offers, so that the battle goes on.
  void StandFor(float seconds) {
    for (float played = 0; played < seconds; played += 0.1f) {
      StepSeconds(0.1f);
      if (Find("Cards/Card")) {
        Tap("Cards/Card");
        Tap("Picked/Continue");
        StepSeconds(0.5f);
      }
    }
  }

  /// The mean colour of a band across the top of the view, below the stage's bar, where the keep's floor is furthest.
  static glm::vec3 Distance(const test::Screenshot& picture) {
    glm::vec3 sum{0};
    int count = 0;
    for (int y = 760; y < 860; y += 4) {
      for (int x = 150; x < 330; x += 4, ++count) sum += glm::vec3(picture.At(x, y).ToVector());
    }
    return sum / float(count);
  }

  static bool IsInPlay(const Frame& frame) {
    return engine::Time::scale() == 1 && !frame.Of("hero/meshes/body").empty();
  }
  bool IsOver() const { return Find("Menus/Defeat") || Find("Menus/Victory"); }
  static glm::vec3 HeroIn(const Frame& frame) { return frame.Of("hero/meshes/body").front().position(); }

  /// The figure that the boss's bar shows, or nothing while it is hidden.
  std::optional<int> BossHp() const {
    if (!Find("BossBar/Label")) return std::nullopt;
    return std::stoi(TextAt("BossBar/Label"));
  }

  test::Bot bot_{*this};
  Frame frame_;
  double enteredAt_ = 0;
  double cameAt_ = 0;
};

TEST_F(Keep, TheKingsFrostFindsHerWhereSheStandsAndHisArmourShutsOutHerShots) {
  MeetTheKing();

  // He faces his gate, away from the camera, as he steps through it, and then turns to her.
  const glm::vec3 gate = frame_.Of("enemies/king").front().position();
  EXPECT_GT(gate.z, 14) << "he comes through the north gate";
  float mostNorth = -1;
  WatchEveryFrame(1, Standing, [&](const Frame& frame) {
    for (const Drawn& king : frame.Of("enemies/king")) mostNorth = std::max(mostNorth, Forward(king).z);
    return false;
  });
  EXPECT_GT(mostNorth, 0.9f);
  WatchEveryFrame(cameAt_ + 2.5 - engine::Time::now(), Standing, [](const Frame&) { return false; });
  ASSERT_FALSE(frame_.Of("enemies/king").empty());
  const Drawn king = frame_.Of("enemies/king").front();
  const glm::vec3 toHer = HeroIn(frame_) - king.position();
  EXPECT_GT(glm::dot(Forward(king), glm::normalize(glm::vec3(toHer.x, 0, toHer.z))), std::cos(glm::radians(20.f)));

  Tracks icicles(0.5f), lines(0.5f), snowballs(5), snares(0.5f), wolves(2.5f);
  std::vector<float> trailGaps, kingTurnsWhileIciclesForm, icicleAims;
  std::optional<glm::vec3> kingWhenIciclesFormed;
  float lowestIcicle = engine::kInfinity;
  double iciclesFormedAt = -1;
  std::vector<std::pair<double, int>> hp;
  std::optional<std::size_t> leapedFrom;
  double leapedAt = 0;
  const auto look = [&](const Frame& frame) {
    const glm::vec3 hero = HeroIn(frame);
    if (const auto figure = BossHp()) hp.emplace_back(engine::Time::now(), *figure);

    const auto icicleDraws = frame.Of("frost-parts/icicle");
    std::vector<Drawn> hanging;
    std::ranges::copy_if(icicleDraws, std::back_inserter(hanging),
                         [](const Drawn& icicle) { return icicle.position().y > 6.49f; });
    icicles.Note(hanging, hero);
    // Once it has taken its aim, it points at her while it hangs.
    for (const auto& icicle : icicles.all()) {
      if (!icicle.isLive || icicle.seen.size() < 3) continue;
      const Drawn& now = icicle.seen.back();
      icicleAims.push_back(
          glm::degrees(std::acos(std::min(glm::dot(Forward(now), glm::normalize(hero - now.position())), 1.f))));
    }
    for (const Drawn& icicle : icicleDraws) lowestIcicle = std::min(lowestIcicle, icicle.position().y);
    const auto king = frame.Of("enemies/king");
    if (!icicleDraws.empty() && !king.empty() && iciclesFormedAt < 0) {
      iciclesFormedAt = engine::Time::now();
      kingWhenIciclesFormed = Forward(king.front());
    }
    if (kingWhenIciclesFormed && !king.empty() && engine::Time::now() - iciclesFormedAt < 1) {
      kingTurnsWhileIciclesForm.push_back(
          glm::degrees(std::acos(std::min(glm::dot(*kingWhenIciclesFormed, Forward(king.front())), 1.f))));
    }
    lines.Note(frame.Of("frost-bursts/line"), hero);
    const auto balls = frame.Of("frost-parts/snowball");
    snowballs.Note(balls, hero);
    // A trail waits where it was made for the first frame of its snowball, and then keeps to the snowball's heels.
    const bool isRolling =
        std::ranges::all_of(snowballs.all(), [](const auto& ball) { return !ball.isLive || ball.seen.size() > 2; });
    for (const Drawn& trail : frame.Of("frost-parts/trail")) {
      float nearest = engine::kInfinity;
      for (const Drawn& ball : balls) nearest = std::min(nearest, glm::distance(trail.position(), ball.position()));
      if (!balls.empty() && isRolling) trailGaps.push_back(nearest);
    }
    wolves.Note(frame.Of("frost-bursts/wolf"), hero);

    // She leaps as soon as a snare closes about her feet; she may have run on a step since it was laid there.
    const std::size_t known = snares.all().size();
    snares.Note(frame.Of("frost-bursts/snare"), hero);
    HoldKey(engine::Key::Space, false);
    if (!leapedFrom && snares.all().size() > known && Across(snares.all().back().first, hero) < 2) {
      leapedFrom = snares.all().size() - 1;
      leapedAt = engine::Time::now();
      HoldKey(engine::Key::Space, true);
    }
    return false;
  };
  // She fights on before his gate, through a round of his attacks and his armour's thaw.
  WatchEveryFrame(cameAt_ + 22 - engine::Time::now(), AboutHisYard, look);

  ASSERT_GE(icicles.all().size(), 3u);
  for (const auto& icicle : icicles.all()) {
    EXPECT_LT(Across(icicle.first, icicle.hero), 1.5f) << "an icicle forms above her";
    EXPECT_NEAR(icicle.first.y, 6.5f, 0.01f) << "high over the yard";
  }
  // Unless it strikes her, it melts a little above the snow.
  EXPECT_LT(lowestIcicle, 1.5f) << "and falls at her";
  EXPECT_THAT(icicleAims, Each(Lt(10))) << "it turns after her while it hangs";
  EXPECT_THAT(kingTurnsWhileIciclesForm, Each(Lt(1))) << "he holds still while they form";

  int rows = 0, columns = 0;
  for (const auto& line : lines.all()) {
    // A row's mesh is turned to lie along X.
    const bool isRow = std::abs(Forward(line.seen.front()).x) > 0.9f;
    rows += isRow, columns += !isRow;
    if (isRow) {
      EXPECT_NEAR(line.first.x, 0, 0.01f) << "a row crosses the seal";
      EXPECT_LT(std::abs(line.first.z - line.hero.z), 1.5f) << "where it passes nearest to her";
    } else {
      EXPECT_NEAR(line.first.z, 0, 0.01f) << "a column crosses the seal";
      EXPECT_LT(std::abs(line.first.x - line.hero.x), 1.5f);
    }
  }
  EXPECT_GT(rows, 0) << "his frost runs in rows";
  EXPECT_GT(columns, 0) << "and columns";

  int rolled = 0;
  for (const auto& ball : snowballs.all()) {
    // One seen first at the gate came out of it; the others rolled into view.
    if (ball.first.z < 18.5f) continue;
    EXPECT_LT(std::abs(ball.first.x - ball.hero.x), 1.5f) << "a snowball comes out of the north gate in her column";
    rolled += ball.seen.back().position().z < ball.first.z - 3;
  }
  EXPECT_GT(rolled, 0) << "and rolls at her";
  ASSERT_FALSE(trailGaps.empty());
  EXPECT_THAT(trailGaps, Each(Lt(1.5f))) << "its powder keeps to its trail";

  ASSERT_TRUE(leapedFrom) << "a snare binds her feet";
  for (const auto& snare : snares.all()) EXPECT_LT(Across(snare.first, snare.hero), 2) << "each at her feet";
  // It would last four seconds.
  EXPECT_LT(snares.all()[*leapedFrom].lastAt - leapedAt, 0.5) << "her leap breaks it";

  // A wolf is seen a moment after it sprang, and the horde jostles it a little.
  int ran = 0, atHer = 0;
  for (const auto& wolf : wolves.all()) {
    const glm::vec2 start(wolf.first.x, wolf.first.z),
        end(wolf.seen.back().position().x, wolf.seen.back().position().z);
    if (glm::distance(start, end) < 4) continue;
    ++ran;
    const glm::vec2 way = glm::normalize(end - start),
                    aim = glm::normalize(glm::vec2(wolf.hero.x, wolf.hero.z) - start);
    float strayed = 0;
    for (const Drawn& seen : wolf.seen) {
      const glm::vec2 offset = glm::vec2(seen.position().x, seen.position().z) - start;
      strayed = std::max(strayed, std::abs(offset.x * way.y - offset.y * way.x));
    }
    EXPECT_LT(strayed, 1.5f) << "a wolf runs in a straight line";
    atHer += glm::dot(way, aim) > std::cos(glm::radians(45.f));
  }
  ASSERT_GT(ran, 0) << "his wolves ran";
  EXPECT_GE(atHer, 2 * ran / 3.0) << "at where she stood";

  // Fourteen seconds after he came his ice closes, and for three her shots take nothing from his bar.
  ASSERT_FALSE(hp.empty()) << "his bar was shown";
  const auto lost = [&](double from, double to) {
    std::optional<int> before, after;
    for (const auto& [at, figure] : hp) {
      if (at >= cameAt_ + from && !before) before = figure;
      if (at <= cameAt_ + to) after = figure;
    }
    return before && after ? *before - *after : 0;
  };
  EXPECT_GT(lost(10, 14), 0) << "she hurts him";
  EXPECT_EQ(lost(14.4, 16.8), 0) << "but not through his armour";
  EXPECT_GT(lost(17.4, 21), 0) << "until it thaws";
}

TEST_F(Keep, HailBouncesOnAndRunesTurnIntoWardsWhereTheyLay) {
  EnterLevel(3, 1);
  Tracks hailstones(0.6f), orbs(0.5f), runes(0.1f), wards(0.1f);
  // By the hailstone's place in its tracks: how often it came down and rose again.
  std::map<std::size_t, int> bounces;
  std::map<std::size_t, bool> wasLow;
  int lowCasts = 0, highCasts = 0;
  WatchEveryFrame(25, InWideRings, [&](const Frame& frame) {
    const glm::vec3 hero = HeroIn(frame);
    const auto hail = frame.Of("frost-bursts/hailstone");
    hailstones.Note(hail, hero);
    for (std::size_t i = 0; i < hailstones.all().size(); ++i) {
      if (!hailstones.all()[i].isLive) continue;
      const float height = hailstones.all()[i].seen.back().position().y;
      if (height < 0.3f) wasLow[i] = true;
      if (height > 2.5f && wasLow[i]) ++bounces[i], wasLow[i] = false;
    }
    // Its shots start from it, low as it leaves the ground and high in its leap.
    const std::size_t known = orbs.all().size();
    orbs.Note(frame.Of("enemies/parts/orb"), hero);
    for (std::size_t i = known; i < orbs.all().size(); ++i) {
      const glm::vec3 at = orbs.all()[i].first;
      if (std::ranges::none_of(hail, [&](const Drawn& stone) { return glm::distance(stone.position(), at) < 1.2f; })) {
        continue;
      }
      if (at.y < 1.2f) ++lowCasts;
      if (at.y > 2.5f) ++highCasts;
    }
    runes.Note(frame.Of("ward-meshes/rune"), hero);
    wards.Note(frame.Of("ward-meshes/ward"), hero);
    return false;
  });

  const auto bounciest = std::ranges::max_element(bounces, {}, [](const auto& entry) { return entry.second; });
  ASSERT_NE(bounciest, bounces.end()) << "hail fell";
  EXPECT_GE(bounciest->second, 2) << "a hailstone bounces on and on";
  EXPECT_GT(lowCasts, 0) << "casting shards low";
  EXPECT_GT(highCasts, 0) << "and hail high";

  ASSERT_FALSE(runes.all().empty()) << "runes appeared";
  int raised = 0;
  for (const auto& rune : runes.all()) {
    if (rune.isLive) continue;
    ++raised;
    EXPECT_NEAR(rune.lastAt - rune.firstAt, 1.5, 0.1) << "a rune lies in the snow for a moment";
    EXPECT_TRUE(std::ranges::any_of(wards.all(), [&](const auto& ward) {
      return Across(ward.first, rune.first) < 0.05f && std::abs(ward.firstAt - rune.lastAt) < 0.1;
    })) << "and becomes a ward where it lay";
  }
  EXPECT_GT(raised, 0);
}

TEST_F(Keep, ASquallRollsDownAndThinsAgainWhileSheStaysPlainToSee) {
  EnterLevel(3);
  StandFor(2);
  const test::Screenshot clear = Capture();
  StandFor(5.5f);
  const test::Screenshot thick = Capture();
  StandFor(7);
  const glm::vec3 after = Distance(Capture());

  // The fog is paler than the floor, so the distance brightens, in every channel, and comes back.
  for (int channel = 0; channel < 3; ++channel) {
    EXPECT_GT(Distance(thick)[channel], Distance(clear)[channel] + 0.03f) << channel;
  }
  EXPECT_LT(glm::distance(after, Distance(clear)), glm::distance(Distance(thick), Distance(clear)) / 2);
  EXPECT_GT(CobaltAboutHer(thick), CobaltAboutHer(clear) / 2) << "her coat shows through it";
}

TEST_F(Keep, APillarOrACrystalBetweenTheCameraAndHerOpensAboutHer) {
  EnterLevel(3);
  enteredAt_ = engine::Time::now();
  // Drawn whole, about 850 of these show her; with the pillar's flame left whole before her, fewer than 200 would, and
  // with the crystal's spikes fewer than 500.
  EXPECT_GT(CobaltAboutHerAfter({{0, 6.1f}, {5, 6.1f}}), 650) << "behind a pillar";
  EXPECT_GT(CobaltAboutHerAfter({{-14, 15}, {-14, 12}}), 650) << "behind the crystal that she is pressed against";
}

TEST_F(Keep, TheFloeLiftsHerAboardWhereItWouldPinHerToTheTerrace) {
  EnterLevel(3);
  // In the channel, against the east terrace's sheer side, where the floe docks.
  WalkTo({6.4f, -9.5f});
  WalkTo({6.4f, -13});
  bool wasInside = false, wasAboard = false;
  for (const double end = engine::Time::now() + 13; engine::Time::now() < end;) {
    frame_ = Look();
    const auto floes = frame_.Of("keep/meshes/floe");
    if (!IsInPlay(frame_)) {
      bot_.Play(0.2f);
      continue;
    }
    if (floes.empty()) continue;
    const glm::vec3 hero = HeroIn(frame_), floe = floes.front().position();
    const bool isOver = std::abs(hero.x - floe.x) < 1.8f && std::abs(hero.z - floe.z) < 1.8f;
    wasInside |= isOver && hero.y < floe.y - 0.1f;
    wasAboard |= isOver && hero.y > floe.y - 0.05f;
  }
  EXPECT_FALSE(wasInside) << "the floe never shuts her in its ice";
  EXPECT_TRUE(wasAboard) << "it takes her on board";
}

}  // namespace
}  // namespace Kestrova

#include <map>

#include "engine/core/Time.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

using test::Drawn;
using test::Frame;

float Across(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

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

/// Frostfall Keep as its player meets it: the hail, the runes, the floe and what stands between the camera and her,
/// seen in what the frames draw and the screen shows.
struct Keep : testing::Test, test::Game {
  /// Plays on for so many seconds, looking at every frame, while she runs one way, or in wide rings about the yard.
  void WatchEveryFrame(float seconds, std::optional<glm::vec2> heading, const std::function<bool(const Frame&)>& look) {
    for (const double end = engine::Time::now() + seconds; engine::Time::now() < end;) {
      frame_ = Look();
      ASSERT_FALSE(Find("Menus/Defeat")) << "she fell";
      if (!IsInPlay(frame_)) {
        bot_.Play(0.1f);
        continue;
      }
      const float angle = 0.6f * engine::Time::now();
      Steer(heading.value_or(glm::vec2(std::cos(angle), std::sin(angle))));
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
  /// her with the rest for seven. She fights on through it, and then sets out again.
  int CobaltAboutHerAfter(const std::vector<glm::vec2>& way) {
    for (;;) {
      for (const glm::vec2& spot : way) WalkTo(spot);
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

  static bool IsInPlay(const Frame& frame) {
    return engine::Time::scale() == 1 && !frame.Of("hero/meshes/body").empty();
  }
  static glm::vec3 HeroIn(const Frame& frame) { return frame.Of("hero/meshes/body").front().position(); }

  test::Bot bot_{*this};
  Frame frame_;
  double enteredAt_ = 0;
};

TEST_F(Keep, HailBouncesOnAndRunesTurnIntoWardsWhereTheyLay) {
  EnterLevel(3, 1);
  Tracks hailstones(0.6f), orbs(0.5f), runes(0.1f), wards(0.1f);
  // By the hailstone's place in its tracks: how often it came down and rose again.
  std::map<std::size_t, int> bounces;
  std::map<std::size_t, bool> wasLow;
  int lowCasts = 0, highCasts = 0;
  WatchEveryFrame(25, std::nullopt, [&](const Frame& frame) {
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

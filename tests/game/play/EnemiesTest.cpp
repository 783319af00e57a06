#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Time.h"
#include "tests/support/game/Bot.h"

namespace {

constexpr char kCoin[] = "pickups/meshes/coin";

TEST(GoldCounter, CoinsFlyToWhereTheCounterIsOnEveryScreen) {
  for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(768, 1024)}) {
    SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
    // The glade's second wave brings brutes, whose gold springs out as a coin.
    test::Game game({.size = size});
    game.ClearStage("play1");
    test::Bot bot(game);
    // Frame by frame while coins are drawn and one comes nearer to the counter, how near it comes; the bot plays on
    // in between.
    const glm::vec2 counter = test::CenterOf(*game.Find("Top/Gold"));
    float nearest = engine::kInfinity;
    bool wasDrawn = false, hasArrived = false;
    bot.Play(300, [&] {
      float last = engine::kInfinity;
      for (int frame = 0; !bot.seen().Of(kCoin).empty() && frame < 300; ++frame) {
        const auto coins = game.Look().Of(kCoin);
        // A coin already gone by the first look was not followed on its way, and tells nothing.
        if (coins.empty()) {
          hasArrived = frame > 0;
          break;
        }
        wasDrawn = true;
        float closest = engine::kInfinity;
        for (const test::Drawn& coin : coins) {
          closest = std::min(closest, glm::distance(coin.ScreenOf(coin.position()), counter));
        }
        nearest = std::min(nearest, closest);
        if (frame >= 8 && closest >= last) break;
        last = closest;
      }
      return hasArrived;
    });
    ASSERT_TRUE(wasDrawn) << "no brute gave a coin";
    EXPECT_TRUE(hasArrived) << "the coins never arrived";
    // It is gone a little short of the counter's middle.
    EXPECT_LT(nearest, size.x * 0.1f);
  }
}

TEST(Hordes, TheCommonestEnemyOfEachLevelWearsColoursOfItsOwn) {
  test::Game game;
  std::set<std::string> commonest;
  for (const int level : {1, 2, 3}) {
    if (level > 1) {
      game.PassHours(1);
      game.EnterLevel(level);
    }
    std::map<std::string, int> drawn;
    test::Bot bot(game);
    bot.Play(20, [&] {
      for (const test::Drawn& enemy : bot.seen().Of("enemies/meshes/")) ++drawn[enemy.mesh];
      return false;
    });
    ASSERT_FALSE(drawn.empty()) << level;
    commonest.insert(std::ranges::max_element(drawn, {}, &std::pair<const std::string, int>::second)->first);
  }
  EXPECT_EQ(commonest.size(), 3u) << testing::PrintToString(commonest);
}

// The guide's second wave brings pouncers: each rides its own shot at the hero far faster than it creeps, and one
// that a blast of her egg bombs throws up hangs in the air at the top of its flight, longer than the hover that
// catches it, before it drops. They are followed from one look to the next by where they are drawn.
TEST(Pouncers, LeapAtTheHeroAndHangInTheAirWhenThrownUp) {
  test::Game game;
  game.ClearStage("play1");
  struct Track {
    glm::vec3 last;
    double lastTime = 0;
    float fastest = 0;
    float heldSeconds = 0;
    float longestHeld = 0;
    bool isSeen = true;
  };
  std::vector<Track> pouncers;
  // A pouncer is the one drawn last nearest to where it is drawn now; one too far from every other is new.
  constexpr float kFarthestStep = 3;
  test::Bot bot(game);
  bot.Favour({"Egg Bomb", "Double Yolk", "Full Nest"});
  const auto each = [&] {
    const double now = engine::Time::now();
    for (Track& track : pouncers) track.isSeen = false;
    for (const test::Drawn& drawn : bot.seen().Of("enemies/meshes/pouncer")) {
      const glm::vec3 at = drawn.position();
      const auto near = std::ranges::min_element(pouncers, {}, [&](const Track& track) {
        return track.isSeen ? engine::kInfinity : glm::distance(track.last, at);
      });
      if (near == pouncers.end() || near->isSeen || glm::distance(near->last, at) > kFarthestStep) {
        pouncers.push_back({at, now});
        continue;
      }
      Track& track = *near;
      track.isSeen = true;
      const auto seconds = static_cast<float>(now - track.lastTime);
      if (seconds > 0) {
        track.fastest = std::max(track.fastest,
                                 glm::distance(glm::vec2(at.x, at.z), glm::vec2(track.last.x, track.last.z)) / seconds);
        // Off the shrine, whose steps and ramp hold one up as well, the glade is flat.
        const bool isOnShrine = std::abs(at.x) < 6 && at.z > 2;
        const bool isHanging = !isOnShrine && at.y > 0.06f && std::abs(at.y - track.last.y) < 0.005f;
        track.heldSeconds = isHanging ? track.heldSeconds + seconds : 0;
        track.longestHeld = std::max(track.longestHeld, track.heldSeconds);
      }
      track.last = at;
      track.lastTime = now;
    }
    std::erase_if(pouncers,
                  [](const Track& track) { return !track.isSeen && track.fastest == 0 && track.longestHeld == 0; });
  };
  const auto seen = [&](auto&& what) { return std::ranges::any_of(pouncers, what); };
  const auto leapt = [](const Track& track) { return track.fastest > 7; };
  const auto hung = [](const Track& track) { return track.longestHeld > 0.9f; };
  bot.Play(300, [&] {
    each();
    return seen(leapt) && seen(hung);
  });
  ASSERT_FALSE(pouncers.empty());
  EXPECT_TRUE(seen(leapt)) << "none rode its shot";
  EXPECT_TRUE(seen(hung)) << "none hung in the air\n" << bot.outcome().ToText();
}

}  // namespace

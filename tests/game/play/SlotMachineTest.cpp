#include <set>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// Plays on for so many seconds of the real clock, doing nothing else: whether the reels stopped meanwhile.
bool StopsWithin(test::Game& game, double seconds) {
  bool hasStopped = false;
  for (const double end = engine::Time::realNow() + seconds; engine::Time::realNow() < end; game.Step()) {
    hasStopped |= game.Find("Slots/Result") != nullptr;
  }
  return hasStopped;
}

/// The slot machine over the battle, as the player sees it spin at each stage's clear and now and then in play.
struct SlotMachine : testing::Test, test::Game {
  struct Spin {
    std::string result;
    /// The pictures of the lit reels, and of all three.
    std::multiset<std::string> lit, shown;
    /// The won card that drops toward the skill bar.
    std::string prize;
    int goldBefore = 0;
  };

  std::optional<Spin> ShownSpin() const {
    if (!Find("Slots/Result")) return std::nullopt;
    Spin spin{.result = TextAt("Slots/Result"), .goldBefore = Gold()};
    for (const char* reel : {"Reels/One", "Reels/Two", "Reels/Three"}) {
      const std::string picture = PictureAt(fmt::format("{}/Symbol", reel));
      spin.shown.insert(picture);
      if (Find(reel)->Get<engine::ui::CanvasGroup>()->alpha == 1) spin.lit.insert(picture);
    }
    if (Find("Slots/Prize")) spin.prize = TextAt("Slots/Prize/Name");
    return spin;
  }

  std::string PictureAt(std::string_view path) const {
    const auto& sprite = Find(path)->Get<engine::ui::Image>()->sprite();
    return sprite ? sprite->name() : "";
  }
  int Gold() const { return std::stoi(TextAt("Top/Gold/Label")); }
  /// The pictures of the skills in the bar at the bottom.
  std::set<std::string> Held() const {
    std::set<std::string> held;
    for (engine::SceneObject* slot : Cells("Gauges/Bottom/Held")) {
      if (slot->name() != "Slot") continue;
      if (const auto& sprite = slot->Find("Icon")->Get<engine::ui::Image>()->sprite()) held.insert(sprite->name());
    }
    return held;
  }
  /// The titles of the cards on offer, once they have all been dealt.
  std::vector<std::string> Offered() {
    StepSeconds(0.6f);
    std::vector<std::string> titles;
    for (engine::SceneObject* card : Cells("Prizes/Row")) {
      if (card->name() == "Card") titles.push_back(test::TitleOf(*card));
    }
    return titles;
  }
  /// Whether this part of the screen covers her, or the bar over her head, in a frame that draws her.
  bool CoversHer(const test::Frame& frame, const engine::Rect& shown) const {
    const test::Drawn body = frame.Of("hero/meshes/body").front();
    return shown.Contains(body.ScreenOf(body.position())) ||
           !shown.Intersection(test::ScreenRectOf(*Find("Field/HeroBar"))).empty();
  }
  /// Whether the bar over her head, and she below it, show clear of the cards on offer.
  bool CardsLeaveHerInView() {
    const test::Frame frame = Look();
    if (frame.Of("hero/meshes/body").empty()) return false;
    return std::ranges::none_of(Cells("Prizes/Row"),
                                [&](engine::SceneObject* card) { return CoversHer(frame, test::ScreenRectOf(*card)); });
  }
  void Pick(std::string_view title) {
    for (engine::SceneObject* card : Cells("Prizes/Row")) {
      if (test::TitleOf(*card) == title) return finger().Tap(*card);
    }
    throw engine::Error("no card {} on offer", title);
  }

  /// Plays on with the bot until a spin shows what it drew, and waits for its reels to stop; none once the level is
  /// over.
  std::optional<Spin> AwaitSpin(test::Bot& bot) {
    // The gold is counted as the reels start: a choice of cards that opens meanwhile stops the battle but not the
    // machine, and the bot may be looking at its cards as the reels stop and their gold comes in.
    if (bot.Play(300, [&] { return IsSpinning() || Find("Slots/Result"); }).end != test::Outcome::End::Unfinished) {
      return std::nullopt;
    }
    const int goldBefore = Gold();
    bot.Play(300, [&] { return Find("Slots/Result") != nullptr; });
    std::optional<Spin> spin = ShownSpin();
    if (spin) spin->goldBefore = std::min(spin->goldBefore, goldBefore);
    return spin;
  }
  /// Plays on until the spin shown has gone.
  void AwaitNextSpin(test::Bot& bot) {
    bot.Play(4, [&] { return !Find("Slots/Result"); });
  }
  bool IsSpinning() const { return Find("Slots")->Get<engine::ui::CanvasGroup>()->alpha > 0; }
  /// Lets the won card drop, without the bot, until the machine's choice is dealt.
  void AwaitPrize() {
    Await("the prize's cards", [&] { return Find("Prizes/Row/Card") != nullptr; });
  }
};

// The machine deals the ranks of her shot, which level-ups deal too: a few runs see it offer both of the shot's
// last ranks.
TEST_F(SlotMachine, ItsReelsShowWhatItWinsAndAWonUpgradeIsPickedFromItsCards) {
  std::set<std::string> kinds;
  for (std::uint32_t run = 1; run <= 8 && !kinds.contains("Double upgrade!"); ++run) {
    EnterLevel(2);
    test::Bot bot(*this, run);
    while (const std::optional<Spin> spin = AwaitSpin(bot)) {
      SCOPED_TRACE(spin->result);
      kinds.insert(spin->result);
      ASSERT_EQ(spin->shown.size(), 3u);
      if (spin->result == "Gold!" || spin->result == "Gold rush!") {
        EXPECT_TRUE(spin->lit.contains("ui/icons/coin"));
        EXPECT_FALSE(spin->lit.contains("hud/art/seven")) << "a seven lights only in three of them";
        // Between stages at most a straggling coin of a kill is on its way, so the counter shows the prize.
        const bool isBetweenStages = !IsAt("play1") && !IsAt("play2") && !IsAt("play3");
        bot.Play(2);
        const int gained = Gold() - spin->goldBefore;
        if (isBetweenStages) {
          EXPECT_TRUE(std::ranges::any_of(std::array{10, 25, 60}, [&](int prize) {
            return gained - prize >= 0 && gained - prize <= 3;
          })) << gained;
        }
        EXPECT_GE(gained, 10);
      } else if (spin->result == "Upgrade!" || spin->result == "Double upgrade!" || spin->result == "Final form!") {
        const std::size_t levels = spin->result == "Upgrade!" ? 1 : spin->result == "Double upgrade!" ? 2 : 3;
        EXPECT_EQ(spin->lit.count("hud/art/level-up"), levels);
        ASSERT_FALSE(spin->prize.empty()) << "the won card drops toward the skill bar";
        AwaitPrize();
        const std::vector<std::string> offered = Offered();
        EXPECT_EQ(TextAt("Prizes/Heading"), "Lucky Prize!");
        EXPECT_TRUE(CanTap(*Find("PauseButton"))) << "the cards leave the battle free to go on";
        EXPECT_TRUE(CardsLeaveHerInView()) << "she fights on meanwhile";
        if (spin->result == "Double upgrade!") {
          EXPECT_THAT(offered, testing::ElementsAre("Sun Volley", "Sun Lances")) << "both last ranks, to pick one";
          Pick("Sun Volley");
        } else {
          EXPECT_THAT(offered, testing::ElementsAre(spin->prize));
          Pick(spin->prize);
        }
        bot.Play(1);
        if (spin->result == "Double upgrade!") {
          EXPECT_TRUE(Held().contains("skills/icons/volley"));
        }
      } else if (spin->result == "So close...") {
        EXPECT_FALSE(spin->lit.contains("hud/art/level-up")) << "a level symbol lights only when won";
      }
      AwaitNextSpin(bot);
    }
  }
  EXPECT_TRUE(kinds.contains("Double upgrade!")) << "twin arrows may become lances or a volley";
  EXPECT_TRUE(kinds.contains("Gold!") || kinds.contains("Gold rush!"));
}

// Once her shot has reached its last rank, nothing is left for the machine to upgrade, and it spins for gold and the
// jackpot alone. The jackpot's prizes are kept at once, for the lobby.
TEST_F(SlotMachine, ThreeSevensComeOnceHerShotIsAtItsLastRankAndTheirPrizesReachTheLobby) {
  EnterLevel(2);
  test::Bot bot(*this);
  std::optional<Spin> jackpot;
  while (const std::optional<Spin> spin = AwaitSpin(bot)) {
    if (spin->result == "Jackpot!") {
      jackpot = spin;
      break;
    }
    AwaitNextSpin(bot);
  }
  ASSERT_TRUE(jackpot) << "no jackpot in a whole run";
  EXPECT_EQ(jackpot->lit, (std::multiset<std::string>{"hud/art/seven", "hud/art/seven", "hud/art/seven"}));
  Await("the jackpot's row", [&] { return Find("Slots/Jackpot/Reward") != nullptr; });
  StepSeconds(0.5f);
  std::multiset<std::string> prizes;
  for (engine::SceneObject* row : Cells("Slots/Jackpot")) {
    prizes.insert(fmt::format("{} {}", row->Find("Title")->Get<engine::ui::Text>()->text(),
                              row->Find("Count")->Get<engine::ui::Text>()->text()));
  }
  EXPECT_EQ(prizes, (std::multiset<std::string>{"Diamonds 30", "Energy 5"}));

  LeaveTheLevel();
  TakeRewards();
  Tap("ShopTab");
  Await("the shop", [&] { return Find("ShopPage/Diamonds/Label"); });
  EXPECT_EQ(TextAt("ShopPage/Diamonds/Label"), "30") << "what the row showed is kept";
}

// A stage's clear spins the machine as the clear's banner sweeps across the battle: on a phone of either shape, each
// leaves the other to be read.
TEST(SlotMachineOnTheScreen, AStagesClearShowsItsBannerBesideTheSpinItBrings) {
  for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(1080, 2400)}) {
    SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
    test::Game game({.size = size});
    test::Bot bot(game);
    const auto isSpinning = [&] { return game.Find("Slots")->Get<engine::ui::CanvasGroup>()->alpha == 1; };
    bot.Play(300, [&] { return game.IsAt("clear1") && isSpinning(); });
    ASSERT_TRUE(game.IsAt("clear1") && isSpinning());
    const engine::Rect machine = test::ScreenRectOf(*game.Find("Slots"));
    for (const char* line : {"StageClear/Title", "StageClear/Detail"}) {
      EXPECT_TRUE(machine.Intersection(test::ScreenRectOf(*game.Find(line))).empty()) << line;
    }
  }
}

// The card of a won upgrade flies into the machine, over which its choice is dealt, and never across her.
TEST_F(SlotMachine, AWonUpgradesCardFliesClearOfHerAndTheBarOverHerHead) {
  EnterLevel(2);
  test::Bot bot(*this);
  int frames = 0;
  while (const std::optional<Spin> spin = AwaitSpin(bot)) {
    if (spin->result != "Upgrade!" && spin->result != "Double upgrade!") {
      AwaitNextSpin(bot);
      continue;
    }
    Await("the won card", [&] { return Find("Slots/Prize") != nullptr; });
    while (Find("Slots/Prize")) {
      const test::Frame frame = Look();
      engine::SceneObject* prize = Find("Slots/Prize");
      if (frame.Of("hero/meshes/body").empty() || !Find("Field/HeroBar") || !prize) continue;
      // Unseen while it is filled, before the reels stop.
      if (const auto* fade = prize->Get<engine::ui::CanvasGroup>(); fade && fade->alpha == 0) continue;
      EXPECT_FALSE(CoversHer(frame, test::ScreenRectOf(*prize))) << engine::Time::now() << " s";
      ++frames;
    }
    break;
  }
  EXPECT_GT(frames, 20) << "no won card was seen in a whole run";
}

// A prize left lying is taken, the card it recommends, as the next spin starts, so that the reels show over nothing,
// and what it offered comes to her bar. The banners that come meanwhile sweep over it.
TEST_F(SlotMachine, APrizeLeftLyingLiesUnderTheBannersAndIsTakenAsTheNextSpinStarts) {
  EnterLevel(2);
  test::Bot bot(*this);
  bot.LeavePrizes();
  bot.Play(300, [&] { return Find("Prizes/Row/Card") != nullptr; });
  ASSERT_TRUE(Find("Prizes/Row/Card")) << "no prize in a whole run";
  const std::vector<std::string> held = HeldSkills();
  // A stage's banner stays in place, unseen, for as long as the stage: only one on its way across comes over it.
  const auto isSweeping = [&](std::string_view banner) {
    const engine::SceneObject* shown = Find(banner);
    return shown && shown->Get<engine::ui::CanvasGroup>()->alpha > 0;
  };
  bot.Play(60, [&] { return !IsSpinning() && !isSweeping("StageStart") && !isSweeping("StageClear"); });
  ASSERT_TRUE(Find("Prizes/Row/Card")) << "it lies while nothing comes over it";

  // Where the next stage's banner will sweep over the card, as bright as the card is now, and then.
  const engine::Rect card = test::ScreenRectOf(*Find("Prizes/Row/Card"));
  const auto brightness = [&](const engine::Rect& where) {
    const test::Screenshot shot = Capture();
    float sum = 0;
    for (int i = 1; i <= 5; ++i) {
      for (int j = 1; j <= 3; ++j) {
        const engine::Color color = shot.At(static_cast<int>(where.min.x + where.size().x * i / 6),
                                            static_cast<int>(where.min.y + where.size().y * j / 4));
        sum += color.r + color.g + color.b;
      }
    }
    return sum;
  };
  const auto isBannerShown = [&] {
    engine::SceneObject* banner = Find("StageStart");
    return banner && banner->Get<engine::ui::CanvasGroup>()->alpha == 1;
  };
  bot.Play(120, [&] { return isBannerShown() || IsSpinning(); });
  if (isBannerShown() && Find("Prizes/Row/Card")) {
    const engine::Rect under = card.Intersection(test::ScreenRectOf(*Find("StageStart/Band")));
    ASSERT_FALSE(under.empty());
    const float shown = brightness(under);
    bot.Play(10, [&] { return !Find("StageStart"); });
    EXPECT_LT(shown, brightness(under) * 0.8f) << "the banner's dark band lies over the card";
    bot.Play(120, [&] { return IsSpinning(); });
  }

  ASSERT_TRUE(IsSpinning()) << "no next spin";
  Step(2);
  EXPECT_FALSE(Find("Prizes/Row/Card"));
  StepSeconds(0.5f);
  EXPECT_NE(HeldSkills(), held) << "the prize is hers";
}

// Her fury has no rank to climb, so there is always a skill to crown.
TEST_F(SlotMachine, TheLastStageEndsWhenAFinalFormHasFlownIntoTheSkillBar) {
  test::Bot bot(*this);
  bot.Play(900, [&] { return IsAt("crown"); });
  ASSERT_TRUE(IsAt("crown"));
  StepSeconds(0.3f);
  ASSERT_TRUE(Find("Flight/Crown"));
  const std::string form = PictureAt("Flight/Crown/Icon");
  EXPECT_FALSE(Find("Victory")) << "the stage is over only once the form is in";
  EXPECT_FALSE(Find("Prizes/Row/Card")) << "a final form is taken without a choice";

  const double start = engine::Time::now();
  Await("the victory", [&] { return Find("Victory") != nullptr; });
  EXPECT_TRUE(Held().contains(form));
  EXPECT_LT(engine::Time::now() - start, 5) << "the form's arrival ends the stage, not the wait without one";
}

// A level-up's choice hides the machine with the rest of the battle's display. A spin that it cuts into waits under it,
// and its reels stop where she sees them once the battle shows again.
TEST_F(SlotMachine, ASpinThatALevelUpCutsIntoStopsItsReelsOnceTheChoiceIsOver) {
  bool isCaught = false;
  for (std::uint32_t run = 1; run <= 12 && !isCaught; ++run) {
    EnterLevel(2);
    test::Bot bot(*this, run);
    bot.Play(300, [&] { return isCaught = Find("Offer") && IsSpinning() && !Find("Slots/Result"); });
  }
  ASSERT_TRUE(isCaught) << "no level-up came as the reels turned";
  // As long as a whole spin lasts, spent on the cards.
  EXPECT_FALSE(StopsWithin(*this, 4)) << "the reels stopped under the cards";
  Tap("Cards/Card");
  Tap("Picked/Continue");
  Await("the battle", [&] { return !Find("Choice"); });
  ASSERT_TRUE(IsSpinning()) << "the spin is still to be seen";
  Await("the reels' stop", [&] { return Find("Slots/Result") != nullptr; });
  EXPECT_TRUE(IsSpinning());
  EXPECT_FALSE(Find("Choice"));
}

// The pause menu hides the machine as a level-up's choice does. A spin that the pause cuts into waits under the menu,
// and goes on once the battle shows again: the same run's, or that of the run started over.
TEST_F(SlotMachine, ASpinThatThePauseCutsIntoWaitsUnderTheMenuAndGoesOnAfterIt) {
  for (const char* end : {"Resume", "Restart"}) {
    SCOPED_TRACE(end);
    bool isCaught = false;
    for (std::uint32_t run = 1; run <= 6 && !isCaught; ++run) {
      EnterLevel(2);
      test::Bot bot(*this, run);
      bot.Play(300, [&] { return isCaught = IsSpinning() && !Find("Slots/Result") && !Find("Choice"); });
    }
    ASSERT_TRUE(isCaught) << "no spin turned in the battle";
    Tap("PauseButton");
    ASSERT_TRUE(Find("Pause"));
    const std::string gold = TextAt("Pause/Gold/Label");
    EXPECT_FALSE(StopsWithin(*this, 4)) << "the reels stopped under the menu";
    EXPECT_EQ(TextAt("Pause/Gold/Label"), gold) << "no gold came in under the menu";
    Tap(end);
    Await("the battle", [&] { return !Find("Pause"); });
    ASSERT_TRUE(IsSpinning()) << "the spin is still to be seen";
    // A level-up's choice would let the machine go too, so its reels must stop before one comes.
    Await("the reels' stop", [&] { return Find("Slots/Result") || Find("Choice"); });
    EXPECT_TRUE(Find("Slots/Result") && !Find("Choice")) << "the machine waited for a choice to end";
  }
}

// A pause tapped in the last frame before a level-up's cards, as the reels turn: the level-up waits for the pause, and
// the machine for both of them, whichever ends first.
TEST(SlotMachineRace, APauseJustBeforeALevelUpHoldsTheSpinUntilBothAreOver) {
  const auto isSpinning = [](const test::Game& game) {
    return game.Find("Slots")->Get<engine::ui::CanvasGroup>()->alpha > 0 && !game.Find("Slots/Result");
  };
  // The same run, frame for frame, up to the tap.
  const auto playTo = [&](test::Game& game, int frames) {
    int frame = 0;
    game.EnterLevel(2);
    test::Bot(game).Play(300,
                         [&] { return ++frame == frames || (!frames && game.Find("Choice") && isSpinning(game)); });
    return frame;
  };
  int arrival = 0;
  {
    test::Game game;
    arrival = playTo(game, 0);
    ASSERT_TRUE(game.Find("Choice") && isSpinning(game)) << "no level-up came as the reels turned";
  }
  test::Game game;
  playTo(game, arrival - 1);
  ASSERT_TRUE(isSpinning(game));
  game.finger().Tap(*game.Find("PauseButton"));
  ASSERT_TRUE(game.Find("Pause") && !game.Find("Choice"));

  bool isStoppedUnseen = StopsWithin(game, 3);
  const auto watch = [&] { isStoppedUnseen |= game.Find("Slots/Result") != nullptr; };
  game.Tap("Resume");
  game.Await("the cards", [&] { return watch(), game.Find("Cards/Card") != nullptr; });
  game.Tap("Cards/Card");
  game.Await("the picked card", [&] { return watch(), game.Find("Picked/Continue") != nullptr; });
  game.Tap("Picked/Continue");
  game.Await("the battle", [&] { return watch(), !game.Find("Choice"); });
  EXPECT_FALSE(isStoppedUnseen) << "the reels stopped under the pause or the cards";
  game.Await("the reels' stop", [&] { return game.Find("Slots/Result") != nullptr; });
}

}  // namespace
}  // namespace Kestrova

#include <set>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// The slot machine over the battle, as the player sees it spin at each stage's clear and now and then in play.
struct SlotMachine : testing::Test, test::Game {
  struct Spin {
    std::string result;
    /// The pictures of the lit reels, and of all three.
    std::multiset<std::string> lit, shown;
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
    if (Find("Slots/Prize")) spin.prize = PictureAt("Slots/Prize/Icon");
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
    for (engine::SceneObject* slot : SlotsOfTheBar()) {
      if (const auto& sprite = slot->Find("Icon")->Get<engine::ui::Image>()->sprite()) held.insert(sprite->name());
    }
    return held;
  }
  std::vector<engine::SceneObject*> SlotsOfTheBar() const {
    std::vector<engine::SceneObject*> slots;
    for (engine::SceneObject& slot : Find("Gauges/Bottom/Held")->children()) {
      if (slot.activeSelf() && slot.name() == "Slot") slots.push_back(&slot);
    }
    return slots;
  }

  /// Plays on with the bot until a spin shows what it drew, and waits for its reels to stop.
  Spin AwaitSpin(test::Bot& bot) {
    // The gold is counted as the reels start: a choice of cards that opens meanwhile stops the battle but not the
    // machine, and the bot may be looking at its cards as the reels stop and their gold comes in.
    bot.Play(300, [&] { return IsSpinning() || Find("Slots/Result"); });
    const int goldBefore = Gold();
    bot.Play(300, [&] { return Find("Slots/Result") != nullptr; });
    if (!Find("Slots/Result")) throw engine::Error("no spin");
    Spin spin = *ShownSpin();
    spin.goldBefore = std::min(spin.goldBefore, goldBefore);
    return spin;
  }
  bool IsSpinning() const { return Find("Slots")->Get<engine::ui::CanvasGroup>()->alpha > 0; }
};

TEST_F(SlotMachine, ItsReelsShowWhatItWinsAndTheWinIsTaken) {
  EnterLevel(2);
  test::Bot bot(*this);
  std::set<std::string> kinds;
  while (kinds.size() < 3 && !IsAt("win")) {
    const Spin spin = AwaitSpin(bot);
    SCOPED_TRACE(spin.result);
    kinds.insert(spin.result);
    ASSERT_EQ(spin.shown.size(), 3u);
    if (spin.result == "Gold!" || spin.result == "Gold rush!") {
      EXPECT_TRUE(spin.lit.contains("ui/icons/coin"));
      EXPECT_FALSE(spin.lit.contains("hud/art/seven")) << "a seven lights only in three of them";
      // Between stages at most a straggling coin of a kill is on its way, so the counter shows the prize.
      const bool isBetweenStages = !IsAt("play1") && !IsAt("play2") && !IsAt("play3");
      bot.Play(2);
      const int gained = Gold() - spin.goldBefore;
      if (isBetweenStages) {
        EXPECT_TRUE(std::ranges::any_of(std::array{10, 25, 60}, [&](int prize) {
          return gained - prize >= 0 && gained - prize <= 3;
        })) << gained;
      }
      EXPECT_GE(gained, 10);
    } else if (spin.result == "Upgrade!" || spin.result == "Final form!") {
      const std::size_t levels = spin.result == "Upgrade!" ? 1 : 3;
      EXPECT_EQ(spin.lit.count("hud/art/level-up"), levels);
      ASSERT_FALSE(spin.prize.empty()) << "the won card drops toward the skill bar";
      bot.Play(4, [&] { return Held().contains(spin.prize); });
      EXPECT_TRUE(Held().contains(spin.prize)) << "what it shows is taken without a choice";
    } else if (spin.result == "So close...") {
      EXPECT_FALSE(spin.lit.contains("hud/art/level-up")) << "a level symbol lights only when won";
    }
    bot.Play(4, [&] { return !Find("Slots/Result"); });
  }
  EXPECT_GE(kinds.size(), 2u) << "a run meets more than one kind of spin";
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

  const double start = engine::Time::now();
  Await("the victory", [&] { return Find("Victory") != nullptr; });
  EXPECT_TRUE(Held().contains(form));
  EXPECT_LT(engine::Time::now() - start, 5) << "the form's arrival ends the stage, not the wait without one";
}

}  // namespace
}  // namespace Kestrova

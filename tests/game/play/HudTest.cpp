#include <limits>
#include <map>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace {

struct Hud : testing::Test, test::Game {};

/// The text of the label below a widget.
std::string TextIn(engine::SceneObject& widget, std::string_view path) {
  return widget.Find(path)->GetInChildren<engine::ui::Text>()->text();
}

/// What each row of a run's list of damage shows, and their sum.
std::pair<std::map<std::string, int>, int> DamageRows(const test::Game& game, std::string_view menu) {
  std::map<std::string, int> rows;
  int sum = 0;
  for (engine::SceneObject* row : game.FindAll(fmt::format("{}/Window/Body/Damage/Rows/Row", menu))) {
    const int value = std::stoi(TextIn(*row, "Value"));
    rows[TextIn(*row, "Name")] = value;
    sum += value;
  }
  return {rows, sum};
}

/// The frames from the start of the second level until her first level-up deals its cards, with nobody at the stick.
/// With the same seed and no input, it is the same in every run.
int FramesToTheFirstOffer(test::Game& game) {
  for (int frames = 0; frames < 20'000; ++frames) {
    if (game.Find("Offer")) return frames;
    game.Step();
  }
  throw engine::Error("No cards came");
}

TEST(HudRace, APauseThatRacesALevelUpLeavesOneOfThemInChargeOfTheClock) {
  const auto enter = [](test::Game& game) {
    game.EnterLevel(2);
    game.StepSeconds(0.2f);
  };
  int arrival = 0;
  {
    test::Game game;
    enter(game);
    arrival = FramesToTheFirstOffer(game);
  }
  std::set<bool> winners;
  for (int early = 9; early > 0; --early) {
    SCOPED_TRACE(early);
    test::Game game;
    enter(game);
    game.Step(arrival - early);
    game.finger().Tap(*game.Find("PauseButton"));
    game.StepSeconds(1);

    const bool isPaused = game.Find("Pause");
    winners.insert(isPaused);
    ASSERT_NE(isPaused, game.Find("Offer") != nullptr);
    EXPECT_FALSE(game.Moves("enemies/meshes/")) << "the battle stands still";

    if (isPaused) game.Tap("Resume");
    game.Tap("Cards/Card");
    game.Tap("Picked/Continue");
    game.Step(3);
    EXPECT_TRUE(game.Moves("enemies/meshes/")) << "and goes on";
  }
  EXPECT_EQ(winners.size(), 2) << "the taps must lie on both sides of the cards' arrival";
}

TEST_F(Hud, TheGuidesHintsShowInTheFirstRunOnly) {
  Await("the first hint", [&] { return Find("MoveHint") != nullptr; });
  Await("the second", [&] { return Find("CardsHint") != nullptr; });
  EnterLevel(1);
  bool isShown = false;
  for (int frame = 0; frame < 600; ++frame) {
    Step();
    isShown |= Find("MoveHint") != nullptr || Find("CardsHint") != nullptr;
  }
  EXPECT_TRUE(IsIn("Level1") && IsAt("play1")) << "the guide level runs again";
  EXPECT_FALSE(isShown);
}

/// The share of its colour with which a widget is drawn, as its canvas groups leave it.
float ShownAlpha(const engine::SceneObject& widget) {
  float alpha = 1;
  for (const engine::SceneObject* object = &widget; object; object = object->parent()) {
    if (const auto* group = object->Get<engine::ui::CanvasGroup>()) alpha *= group->alpha;
  }
  return alpha;
}

// Neither the bars over the hero and the boss nor the damage numbers in the air show under the cards and the pick's
// result; both are back once the battle goes on.
TEST_F(Hud, NoFigureOfTheBattleShowsThroughALevelUp) {
  engine::SceneObject* health = nullptr;
  Await("the hero's bar", [&] { return (health = Find("HeroBar/Number")) != nullptr; });
  ASSERT_EQ(ShownAlpha(*health), 1);
  const auto digitsDrawn = [&] { return Look().Of("enemies/glyphs/").size(); };
  std::size_t digitsBefore = 0;
  test::Bot bot(*this);
  bot.Play(120, [&] {
    if (Find("Choice")) return true;
    digitsBefore = digitsDrawn();
    return false;
  });
  ASSERT_TRUE(Find("Choice"));
  ASSERT_GT(digitsBefore, 0u) << "the hits just before the level-up show their damage";
  Await("the cards", [&] { return Find("Cards/Card") != nullptr; });
  EXPECT_EQ(ShownAlpha(*health), 0);
  EXPECT_EQ(digitsDrawn(), 0u) << "under the cards";
  Tap("Cards/Card");
  Await("the pick's result", [&] { return Find("Picked/Continue") != nullptr; });
  EXPECT_EQ(digitsDrawn(), 0u) << "under the pick's result";
  Tap("Picked/Continue");
  Await("the battle", [&] { return !Find("Choice"); });
  EXPECT_EQ(ShownAlpha(*health), 1);
  bot.Play(10, [&] { return digitsDrawn() > 0; });
  EXPECT_GT(digitsDrawn(), 0u) << "the battle's hits show their damage again";
}

// The guide level's win brings the cards that she takes into every later run: the pause menu's row of her skills, and
// the key after them, stays inside its well.
TEST_F(Hud, ThePauseShowsAFullLoadoutWithinItsWell) {
  ASSERT_EQ(test::Bot(*this).Play().end, test::Outcome::End::Won);
  LeaveTheLevel();
  TakeRewards();
  Tap("Play");
  AwaitScene("Level2");
  ASSERT_GE(HeldSkills().size(), 8u);
  Open("PauseButton");
  const engine::Rect well = test::ScreenRectOf(*Find("Pause/Window/Body/Skills"));
  for (engine::SceneObject* cell : Cells("Pause/Window/Body/Skills/Held")) {
    const engine::Rect shown = test::ScreenRectOf(*cell);
    EXPECT_EQ(shown.Intersection(well), shown) << cell->name() << " sticks out of the well";
  }
}

TEST_F(Hud, TheVictoryShowsItsRanksAndOpensItsChestOnce) {
  ClearStage("play1");
  ClearStage("play2");
  Open("Chest");
  EXPECT_TRUE(Find("Cleared/Lit"));
  EXPECT_TRUE(Find("FirstTry/Lit"));
  EXPECT_TRUE(Find("Unhurt/Lit"));
  EXPECT_TRUE(Find("Prize/Reward"));
  EXPECT_FALSE(Find("Chest"));

  Tap("Quit");
  AwaitScene("Login");
  EXPECT_TRUE(Moves("lobby/")) << "the victory's stopped clock runs again";
  EXPECT_THAT(test::TakeWarnings(), testing::IsEmpty());
}

TEST_F(Hud, TheVictoryShowsTheStarsThatTheStagesCardWill) {
  ASSERT_EQ(test::Bot(*this).Play().end, test::Outcome::End::Won);
  Await("the victory", [&] { return Find("Victory/Window/Body/Ranks/Cleared") != nullptr; });
  std::vector<bool> lit;
  for (const char* rank : {"Cleared", "FirstTry", "Unhurt"}) {
    lit.push_back(Find(fmt::format("Victory/Window/Body/Ranks/{}/Lit", rank)) != nullptr);
  }
  EXPECT_TRUE(lit[0] && lit[1]) << "her first try at the level";
  EnterLobby();

  // The lobby shows the stars on the cell of the level's last stage.
  ASSERT_TRUE(ChooseLevel(1));
  const std::vector<engine::SceneObject*> stages = FindAll("Level/Card/Stages/Stage");
  ASSERT_FALSE(stages.empty());
  std::vector<bool> stars;
  for (const char* rank : {"Cleared", "FirstTry", "Unhurt"}) {
    stars.push_back(stages.back()->Find(fmt::format("Open/Stars/{}/Lit", rank))->activeInHierarchy());
  }
  EXPECT_EQ(stars, lit);
}

TEST_F(Hud, KillingAheadOfThePaceClimbsTheComboAndANewStageStartsItAgain) {
  EnterLevel(2);
  const auto rung = [&] { return TextAt("Combo/Rung"); };
  Await("the first stage", [&] { return IsAt("play1") && Find("Combo/Rung"); });
  EXPECT_EQ(rung(), "Combo x1");
  // The canyon's first horde falls faster than the pace asks.
  test::Bot(*this).Play(60, [&] { return rung() != "Combo x1"; });
  EXPECT_THAT(rung(), testing::MatchesRegex("Combo x[2-9]"));

  ClearStage("play1");
  Await("the rest", [&] { return !IsAt("play1"); });
  StepSeconds(0.2f);
  EXPECT_FALSE(Find("Combo/Rung")) << "it is hidden between stages";
  Await("the second stage", [&] { return IsAt("play2") && Find("Combo/Rung"); });
  EXPECT_EQ(rung(), "Combo x1");
}

TEST_F(Hud, TheVictoryListsWhatEachSkillDealt) {
  ASSERT_EQ(test::Bot(*this).Play().end, test::Outcome::End::Won);
  Await("the victory", [&] { return Find("Damage/Header/Total") && Find("Damage/Rows/Row"); });
  const auto [rows, sum] = DamageRows(*this, "Victory");
  // Her arrows and the skills of the cards she took; each row is named after the highest rank that has hit.
  EXPECT_GE(rows.size(), 3u) << testing::PrintToString(rows);
  for (const auto& [name, value] : rows) EXPECT_GT(value, 0) << name;
  EXPECT_EQ(TextAt("Victory/Window/Body/Damage/Header/Total"), std::to_string(sum))
      << "every skill that dealt damage has its row, and each hit is counted once";
}

TEST_F(Hud, TheDefeatListsWhatEachSkillDealtAsTheVictoryDoes) {
  PassHours(1);
  EnterLevel(2);
  ASSERT_EQ(test::Bot(*this, 1, test::Bot::Style::StandStill).Play().end, test::Outcome::End::Lost);
  Await("the defeat", [&] { return Find("Defeat/Window/Body/Damage/Header/Total"); });
  StepSeconds(0.5f);

  const int sum = DamageRows(*this, "Defeat").second;
  EXPECT_GT(sum, 0);
  EXPECT_EQ(TextAt("Defeat/Window/Body/Damage/Header/Total"), std::to_string(sum));
}

/// A damage number as it is drawn.
struct ShownNumber {
  std::string text;
  /// Its figures, the minus first.
  std::vector<test::Drawn> figures;
};

/// The damage numbers that a frame draws, as they read, from the figures drawn.
std::vector<ShownNumber> NumbersIn(const test::Frame& frame) {
  const std::vector<test::Drawn> pieces = frame.Of("enemies/glyphs/");
  const auto figureOf = [](const test::Drawn& piece) {
    return piece.mesh.ends_with("minus") ? '-' : piece.mesh.back();
  };
  // A number's figures follow its minus in a row along the minus's own width, one step further each. A figure of
  // a neighbour may lie as far from the minus in another direction, so the place is checked, not only the distance.
  constexpr float kStep = 0.44f;
  std::vector<ShownNumber> numbers;
  for (const test::Drawn& leading : pieces) {
    if (figureOf(leading) != '-') continue;
    const glm::vec3 along = glm::normalize(glm::vec3(leading.model[0])) * kStep;
    ShownNumber number{.text = "-", .figures = {leading}};
    for (bool found = true; found;) {
      found = false;
      const glm::vec3 next = leading.position() + along * static_cast<float>(number.text.size());
      for (const test::Drawn& piece : pieces) {
        if (figureOf(piece) != '-' && glm::distance(piece.position(), next) < 1e-2f) {
          number.text += figureOf(piece);
          number.figures.push_back(piece);
          found = true;
          break;
        }
      }
    }
    numbers.push_back(std::move(number));
  }
  return numbers;
}

/// The pixels that a number's figures cover on the screen: the lower left corner and the upper right.
engine::Rect PixelsOf(const ShownNumber& number) {
  engine::Rect pixels{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  for (const test::Drawn& figure : number.figures) {
    // A figure with its rim, as it faces the camera.
    const glm::vec3 halfWidth = glm::normalize(glm::vec3(figure.model[0])) * 0.2f;
    const glm::vec3 halfHeight = glm::normalize(glm::vec3(figure.model[1])) * 0.35f;
    const glm::vec3 position = figure.position();
    for (const glm::vec3& corner : {position - halfWidth - halfHeight, position + halfWidth + halfHeight,
                                    position - halfWidth + halfHeight, position + halfWidth - halfHeight}) {
      const glm::vec2 pixel = figure.ScreenOf(corner);
      pixels.min = glm::min(pixels.min, pixel);
      pixels.max = glm::max(pixels.max, pixel);
    }
  }
  return pixels;
}

TEST_F(Hud, HitsShowTheirDamageAsFiguresThatStandApart) {
  // The second level's horde, where one shot hits several neighbours and hits come quickly on one enemy.
  PassHours(1);
  EnterLevel(2);
  // Numbers that appeared together have risen about as far, so they rise side by side. A number is new when the
  // last look drew none that read the same near it; of the new ones, those at about one height came together.
  constexpr float kNear = 1;
  constexpr float kRisenAsFar = 0.05f;
  std::vector<ShownNumber> last;
  int count = 0;
  int overlaps = 0;
  test::Bot bot(*this);
  bot.Play(30, [&] {
    std::vector<ShownNumber> shown = NumbersIn(bot.seen());
    std::vector<const ShownNumber*> fresh;
    for (const ShownNumber& number : shown) {
      // Near the edge of the screen a number's figures may lie beyond it.
      const test::Drawn& minus = number.figures[0];
      const glm::vec2 pixel = minus.ScreenOf(minus.position());
      const engine::Rect inner{minus.viewport.min + minus.viewport.size() * 0.15f,
                               minus.viewport.max - minus.viewport.size() * 0.15f};
      if (!inner.Contains(pixel)) continue;
      const bool isOld = std::ranges::any_of(last, [&](const ShownNumber& before) {
        return before.text == number.text &&
               glm::distance(before.figures[0].position(), number.figures[0].position()) < kNear;
      });
      if (!isOld) fresh.push_back(&number);
    }
    for (const ShownNumber* number : fresh) {
      ++count;
      EXPECT_TRUE(number->text.size() >= 2 && number->text[1] != '0')
          << "a minus and a figure without a leading zero: " << number->text;
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) {
      for (std::size_t j = i + 1; j < fresh.size(); ++j) {
        const float apart = std::abs(fresh[i]->figures[0].position().y - fresh[j]->figures[0].position().y);
        if (apart > kRisenAsFar || PixelsOf(*fresh[i]).Intersection(PixelsOf(*fresh[j])).empty()) continue;
        ADD_FAILURE() << fresh[j]->text << " covers " << fresh[i]->text << " at " << engine::Time::now() << " s";
        ++overlaps;
      }
    }
    last = std::move(shown);
    return overlaps >= 5;
  });
  EXPECT_GE(count, 40);
}

// The news of a key's rank that a pick brings comes before the pick's result, on its own, so that no tap on the
// result's Continue can cut it short.
TEST_F(Hud, AKeysRankThatAPickBringsIsAnnouncedOnItsOwnBeforeThePicksResult) {
  test::Bot bot(*this);
  bot.Favour({"Quill Fan", "Spirit Hawks", "Wing Blades", "Whirlwind"});
  bot.Play(300, [&] { return Find("RankUp") != nullptr; });
  ASSERT_TRUE(Find("RankUp")) << "no key reached a rank";
  ASSERT_TRUE(Find("Choice")) << "the rank came with a pick";
  float shown = 0;
  for (; Find("RankUp"); Step()) {
    if (Find("RankUp")->Get<engine::ui::CanvasGroup>()->alpha == 1) shown += engine::Time::realDelta();
    EXPECT_FALSE(Find("Picked")) << "the result waits for it";
  }
  EXPECT_GE(shown, 1.2f) << "long enough to be read";
  Await("the pick's result", [&] { return Find("Picked/Continue") != nullptr; });
}

// The digits' one is drawn as a stem in the middle of its place, standing on a foot, so that "-11" reads as minus
// eleven and not as a minus and two bars off to the side. Seen from the screen: up the middle of each one that is
// drawn, its lit face runs for most of its height, and near the bottom the face spreads to either side.
TEST_F(Hud, AOneShowsAStemInTheMiddleOfItsPlaceStandingOnAFoot) {
  PassHours(1);
  EnterLevel(2);
  Capture();
  // The figures glow, so their face shows at full red whatever the light; the ground never does.
  const auto isFace = [](engine::Color color) { return color.r > 0.98f && color.g > 0.75f; };
  int ones = 0, stems = 0, feet = 0;
  test::Bot bot(*this);
  bot.Play(40, [&] {
    const test::DrawRecorder recorder;
    const test::Screenshot shot = Capture();
    for (const test::Drawn& one : recorder.frame().Of("enemies/glyphs/1")) {
      // A figure rises as it pops up: its column runs from below its place to above where it rises to.
      const glm::vec3 up = glm::normalize(glm::vec3(one.model[1]));
      const glm::vec2 place = one.ScreenOf(one.position());
      const float metre = glm::distance(place, one.ScreenOf(one.position() + up));
      const int x = static_cast<int>(std::round(place.x));
      const int bottom = static_cast<int>(place.y - 0.5f * metre), top = static_cast<int>(place.y + 1.7f * metre);
      if (x < metre || x > shot.size().x - metre || bottom < 0 || top >= shot.size().y) continue;
      ++ones;
      // The longest lit run up the middle column.
      int runStart = 0, runLength = 0;
      for (int y = bottom, start = bottom; y <= top; ++y) {
        if (!isFace(shot.At(x, y))) {
          start = y + 1;
        } else if (y - start + 1 > runLength) {
          runStart = start;
          runLength = y - start + 1;
        }
      }
      if (runLength < 0.3f * metre) continue;  // A stem at least half as tall as a figure at rest.
      ++stems;
      const auto litWidth = [&](int y) {
        int left = x, right = x;
        while (left > 0 && isFace(shot.At(left - 1, y))) --left;
        while (right + 1 < shot.size().x && isFace(shot.At(right + 1, y))) ++right;
        return right - left + 1;
      };
      const int foot = std::max(litWidth(runStart + 1), litWidth(runStart + 2));
      if (foot >= 2 * litWidth(runStart + runLength / 2)) ++feet;
    }
    return false;
  });
  // Many are hidden behind enemies or other numbers, or have shrunk as they go; the column of some other figure may
  // cross a lit run, but no bar of a seven-bar display spreads at its foot.
  ASSERT_GE(stems, 20) << "too few of " << ones << " ones seen whole";
  EXPECT_GE(feet, stems * 2 / 3) << stems << " stems";
}

}  // namespace

#include <limits>
#include <map>
#include <set>
#include <string>

#include "battle-extensions/components/DamageNumbers.h"
#include "battle-extensions/hud/Mini_USettlement.h"
#include "engine/core/Time.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transforms.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "level/components/LevelStatus.h"
#include "presentation/rendering/components/RenderSharedData.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

struct Hud : testing::Test, test::Game {};

TEST_F(Hud, APauseThatRacesALevelUpLeavesOneOfThemInChargeOfTheClock) {
  std::set<bool> winners;
  for (int frames = 15; frames < 24; ++frames) {
    SCOPED_TRACE(frames);
    PassHours(1);
    EnterLevel(2);
    StepSeconds(0.2f);
    status().exp = status().expMax;
    Step(frames);
    finger().Tap(*Find("PauseButton"));
    StepSeconds(1);

    const bool isPaused = Find("Pause");
    winners.insert(isPaused);
    ASSERT_NE(isPaused, Find("Offer") != nullptr);
    EXPECT_EQ(engine::Time::scale(), 0);

    if (isPaused) Tap("Resume");
    Tap("Cards/Card");
    Tap("Picked/Continue");
    Step(3);
    EXPECT_EQ(engine::Time::scale(), 1);
  }
  EXPECT_EQ(winners.size(), 2) << "the frames must lie on both sides of the cards' arrival";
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
  EXPECT_TRUE(IsAt("guide") || IsAt("afterCards") || IsAt("hintCards")) << "the guide runs again";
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

TEST_F(Hud, NoFigureOfTheBattleShowsThroughALevelUp) {
  engine::SceneObject* health = nullptr;
  Await("the hero's bar", [&] { return (health = Find("HeroBar/Number")) != nullptr; });
  ASSERT_EQ(ShownAlpha(*health), 1);
  test::Bot(*this).Play(120, [&] { return Find("Offer") != nullptr; });
  ASSERT_TRUE(Find("Offer"));
  EXPECT_EQ(ShownAlpha(*health), 0);
  Tap("Cards/Card");
  Tap("Picked/Continue");
  Await("the battle", [&] { return !Find("Choice"); });
  EXPECT_EQ(ShownAlpha(*health), 1);
}

TEST_F(Hud, TheVictoryShowsItsRanksAndOpensItsChestOnce) {
  ClearStage("play1");
  ClearStage("play2");
  Tap("Chest");
  StepSeconds(0.5f);
  EXPECT_TRUE(Find("Cleared/Lit"));
  EXPECT_TRUE(Find("FirstTry/Lit"));
  EXPECT_TRUE(Find("Unhurt/Lit"));
  EXPECT_TRUE(Find("Prize/Reward"));
  EXPECT_FALSE(Find("Chest"));

  Tap("Quit");
  AwaitScene("Login");
  EXPECT_EQ(engine::Time::scale(), 1);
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
  Tap("Quit");
  AwaitScene("Login");

  const auto levels = Ask<IUserData::Levels>(&IUserData::QueryLevels);
  const auto& flags = levels.levels.at(0).stages.back().rewardFlags;
  ASSERT_TRUE(flags && flags->size() == 3u);
  for (std::size_t star = 0; star < 3; ++star) {
    EXPECT_EQ(flags->at(star).Has(UserStageReward::Flag::Unlock), lit[star]) << star;
  }
}

TEST_F(Hud, KillingAheadOfThePaceClimbsTheComboAndANewStageStartsItAgain) {
  EnterLevel(2);
  const auto rung = [&] { return Find("Combo/Rung")->Get<engine::ui::Text>()->text(); };
  Await("the first stage", [&] { return IsAt("play1") && Find("Combo/Rung"); });
  EXPECT_EQ(rung(), "Combo x1");
  status().count += 25;
  StepSeconds(0.5f);
  EXPECT_EQ(rung(), "Combo x4");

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

  std::map<std::string, int> rows;
  int sum = 0;
  for (const Mini_USettlementStyle* row : All<Mini_USettlementStyle>()) {
    if (!row->object().activeInHierarchy()) continue;
    const int value = std::stoi(row->txt_value_->text());
    rows[row->txt_name_->text()] = value;
    sum += value;
  }
  // Her arrows and the skills of the cards she took; each row is named after the highest rank that has hit.
  EXPECT_GE(rows.size(), 3u) << testing::PrintToString(rows);
  for (const auto& [name, value] : rows) EXPECT_GT(value, 0) << name;
  EXPECT_EQ(Find("Damage/Header/Total")->Get<engine::ui::Text>()->text(), std::to_string(sum))
      << "every skill that dealt damage has its row, and each hit is counted once";
}

TEST_F(Hud, TheDefeatListsWhatEachSkillDealtAsTheVictoryDoes) {
  PassHours(1);
  EnterLevel(2);
  ASSERT_EQ(test::Bot(*this, 1, test::Bot::Style::StandStill).Play().end, test::Outcome::End::Lost);
  Await("the defeat", [&] { return Find("Defeat/Window/Body/Damage/Header/Total"); });
  StepSeconds(0.5f);

  int sum = 0;
  for (const Mini_USettlementStyle* row : All<Mini_USettlementStyle>()) {
    if (row->object().activeInHierarchy()) sum += std::stoi(row->txt_value_->text());
  }
  EXPECT_GT(sum, 0);
  EXPECT_EQ(TextAt("Defeat/Window/Body/Damage/Header/Total"), std::to_string(sum));
}

/// A damage number as it appeared.
struct ShownNumber {
  std::string text;
  /// Where its figures stand.
  std::vector<glm::vec3> positions;
  double time = 0;
};

/// The damage numbers that appeared in a frame, as they read and where they stand, from the figures drawn.
std::vector<ShownNumber> NewNumbers(std::set<ecs::Entity>& seen) {
  struct Piece {
    char figure;
    glm::vec3 position;
  };
  std::vector<Piece> pieces;
  ecs::Query<MiniEntityDamageTargetComponent>().ForEach([&](ecs::Entity entity) {
    if (!seen.insert(entity).second) return;
    const auto& world = engine::Get<ecs::World>();
    const std::string& mesh = world.Get<const Nerq::RenderSharedData>(entity).mesh->name();
    const char figure = mesh.ends_with("minus") ? '-' : mesh.back();
    pieces.push_back({figure, world.Get<const ecs::LocalTransform>(entity).position});
  });
  // A number's figures follow its minus level with it, one step further each.
  constexpr float kStep = 0.44f;
  std::vector<ShownNumber> numbers;
  for (const Piece& leading : pieces) {
    if (leading.figure != '-') continue;
    ShownNumber number{.text = "-", .positions = {leading.position}, .time = engine::Time::now()};
    for (bool found = true; found;) {
      found = false;
      for (const Piece& piece : pieces) {
        const float distance = glm::distance(piece.position, leading.position);
        if (piece.figure != '-' && std::abs(piece.position.y - leading.position.y) < 1e-3f &&
            std::abs(distance - kStep * number.text.size()) < 1e-3f) {
          number.text += piece.figure;
          number.positions.push_back(piece.position);
          found = true;
          break;
        }
      }
    }
    numbers.push_back(std::move(number));
  }
  return numbers;
}

/// The pixels that a number's figures cover on screen now: the lower left corner and the upper right.
engine::Rect PixelsOf(const ShownNumber& number) {
  const engine::Camera& camera = *engine::Camera::Main();
  const glm::mat4 view = camera.viewToWorld();
  // A figure with its rim, as the camera faces it.
  const glm::vec3 halfWidth = glm::vec3(view[0]) * 0.2f;
  const glm::vec3 halfHeight = glm::vec3(view[1]) * 0.35f;
  engine::Rect pixels{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  for (const glm::vec3& position : number.positions) {
    for (const glm::vec3& corner : {position - halfWidth - halfHeight, position + halfWidth + halfHeight,
                                    position - halfWidth + halfHeight, position + halfWidth - halfHeight}) {
      const glm::vec2 pixel(camera.WorldToScreen(corner));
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
  std::set<ecs::Entity> seen;
  // Numbers that appeared within a tenth of a second have risen about as far, so they rise side by side.
  constexpr double kTogether = 0.1;
  std::vector<ShownNumber> recent;
  int count = 0;
  int overlaps = 0;
  test::Bot(*this).Play(30, [&] {
    std::erase_if(recent, [](const ShownNumber& number) { return engine::Time::now() - number.time >= kTogether; });
    for (ShownNumber& number : NewNumbers(seen)) {
      ++count;
      EXPECT_TRUE(number.text.size() >= 2 && number.text[1] != '0')
          << "a minus and a figure without a leading zero: " << number.text;
      const engine::Rect pixels = PixelsOf(number);
      for (const ShownNumber& other : recent) {
        if (PixelsOf(other).Intersection(pixels).empty()) continue;
        ADD_FAILURE() << number.text << " covers " << other.text << " at " << number.time << " s";
        ++overlaps;
      }
      recent.push_back(std::move(number));
    }
    return overlaps >= 5;
  });
  EXPECT_GE(count, 40);
}

}  // namespace
}  // namespace Kestrova

#include "combat/components/Skill.h"
#include "engine/audio/Audio.h"
#include "engine/host/Haptics.h"
#include "level/components/LevelShared.h"
#include "level/components/LevelStatus.h"
#include "presentation/input/IVibration.h"
#include "startup/lobby/LoginManager.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

struct Lobby : testing::Test, test::Game {
  static LoginManager& lobby() { return *LoginManager::instance(); }

  void Leave() {
    Tap("PauseButton");
    Tap("Quit");
    Tap("Leave");
    AwaitScene("Login");
  }
};

TEST_F(Lobby, OffersToContinueWhereAStageWasClearedAndMovesOnAfterAWin) {
  ClearStage("play1");
  ClearStage("play2");
  Tap("Quit");
  AwaitScene("Login");
  TakeRewards();
  StepSeconds(2);
  EXPECT_TRUE(Find("New"));
  EXPECT_TRUE(Find("Shut/Rewards/Reward"));
  EXPECT_FALSE(Find("Continue"));

  Tap("Previous");
  StepSeconds(1);
  EXPECT_FALSE(Find("Shut"));
  EXPECT_TRUE(Find("Continue"));
  Tap("Next");
  StepSeconds(1);
  EXPECT_FALSE(Find("Continue"));

  Tap("Play");
  AwaitScene("Level2");
  ClearStage("play1");
  Await("the second stage", [&] { return IsAt("play2"); });
  Step(5);
  Leave();
  TakeRewards();
  Tap("Continue");
  StepSeconds(0.5f);
  Tap("Choices/GoOn");
  AwaitScene("Level2");
  ClearStage("play2");
  ClearStage("play3");
  Tap("Quit");
  AwaitScene("Login");
  TakeRewards();
  StepSeconds(2);
  Tap("Play");
  AwaitScene("Level3");
}

TEST_F(Lobby, StartsNothingWithoutEnergyUntilItHasComeBack) {
  Leave();
  while (lobby().isEnergyActive()) {
    Tap("Play");
    AwaitScene("Level1");
    Leave();
  }
  EXPECT_TRUE(Find("Tired"));
  Tap("Play");
  StepSeconds(2);
  EXPECT_TRUE(IsIn("Login"));

  PassHours(1);
  Relaunch();
  Tap("Play");
  AwaitScene("Level1");
}

TEST_F(Lobby, KeepsSoundAndVibrationOffOverARelaunch) {
  const auto vibrates = [] {
    bool isFelt = false;
    engine::Get<engine::Haptics>().motor = [&](engine::Vibration) { isFelt = true; };
    VibrateUtility::Apply(VibrationType::Peek);
    engine::Get<engine::Haptics>().motor = nullptr;
    return isFelt;
  };
  EnterLobby();
  EXPECT_TRUE(vibrates());
  Tap("OpenSettings");
  StepSeconds(0.5f);
  Tap("Sound/Switch");
  Tap("Vibration/Switch");

  Relaunch();
  EXPECT_EQ(engine::Get<engine::Audio>().volume(), 0);
  EXPECT_FALSE(vibrates());
}

TEST_F(Lobby, TheDefaultRoleAndCardsNameSkillsThatTheHeroHas) {
  EnterLobby();
  Ask<IUserData::Roles>(&IUserData::QueryRoles);
  const auto cards = Ask<IUserData::Cards>(&IUserData::QueryCards).cards;
  Tap("Play");
  AwaitScene("Level1");
  Step(5);
  const std::size_t named = engine::Global<LevelPlayerShared>().activeSkills.size();
  EXPECT_EQ(named, 4 + cards.size() + 1)
      << "the role's arrows, fury and two boons, the cards' and the default charm's super weapon";
  EXPECT_EQ(world().Get<const SkillActiveIndex>(hero()).size(), named);
}

TEST_F(Lobby, TheShippedTablesPayOutEverywhere) {
  EnterLobby();
  EXPECT_THAT(Ask<UserRewards>(&IUserData::CollectSignIn), testing::Optional(testing::SizeIs(1)));
  EXPECT_TRUE(Ask<UserRewards>(&IUserData::CollectActiveQuest, 1u, UserActiveType::Day));
  EXPECT_TRUE(Ask<UserRewards>(&IUserData::CollectActive, 1u, UserActiveType::Day));
  EXPECT_TRUE(Ask<bool>(&IUserData::CollectTalent, 1u));
  EXPECT_THAT(Ask<UserRewards>(&IUserData::UseTip), testing::Optional(testing::Not(testing::IsEmpty())));

  const auto products = Ask<std::vector<UserProduct>>(&IUserData::QueryProducts);
  ASSERT_EQ(products.size(), 5u);
  const auto gift = std::ranges::find(products, UserCurrencyType::Free, &UserProduct::currencyType);
  EXPECT_TRUE(Ask<UserRewards>(&IUserData::BuyProduct, gift->id));

  Ask<IUserData::Roles>(&IUserData::QueryRoles);
  EXPECT_TRUE(Ask<bool>(&IUserData::UpgradeAccessory, 1u));
}

}  // namespace
}  // namespace Kestrova

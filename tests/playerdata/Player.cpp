/*
 * Drives the player data service for the tests as a game client would. Most methods wrap one
 * service call in a lambda and hand it to Await, which supplies the callback, lets Run play the
 * coroutine for one device step and returns the single answer. Grant is the exception: it goes
 * straight to the reward rules, without a coroutine. All of them share the clock value `now` and
 * the store of the current device.
 */
#include "tests/playerdata/Player.h"

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "playerdata/Register.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "tests/playerdata/Tables.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {

// GoogleTest finds PrintTo through the argument's namespace and uses it in failure messages, for
// example 5 Gold "Coins" #0.
void PrintTo(const UserReward& reward, std::ostream* out) {
  *out << fmt::format("{} {} \"{}\" #{}", reward.count, engine::EnumName(reward.type), reward.name, reward.id);
}

void PrintTo(const IUserData::Skill& skill, std::ostream* out) {
  *out << fmt::format("{} {} {}", engine::EnumName(skill.type), skill.name, skill.damage);
}

void PrintTo(const UserAttributeData& attribute, std::ostream* out) {
  *out << fmt::format("{} {}", engine::EnumName(attribute.type), attribute.value);
}

Player::Player(std::nullopt_t) : device(RegisterPlayerData) {
  // The lambda reads `now` through this object at each call, so Wait takes effect at once, and the
  // object must stay where it was built.
  engine::Global<engine::Calendar>().set_clock([this] { return engine::DateTime::FromUnixSeconds(now); });
  // With a zone offset of 0 days turn at midnight UTC, whatever the machine's own zone.
  engine::Global<engine::Calendar>().set_zone([](engine::DateTime) { return 0; });
  engine::Global<engine::GlobalRandom>().Seed(1);
  test::AddAsset("test/player-data", test::kPlayerDataTables);
}

Player::Player(const std::string& tables) : Player(std::nullopt) {
  // The text is pasted between the braces, so it must be the inside of a YAML flow map, such as
  // `_accessoryDefaults: []`.
  test::EnterScene("[{template: test/player-data, UserDataMain: {" + tables + "}}]");
}

void Player::Run(engine::Task task) {
  const engine::TaskHandle running = data().StartCoroutine(std::move(task));
  // One step must be enough: an operation that needs a second frame fails the check below.
  device.Step();
  EXPECT_TRUE(running.isDone());
}

std::pair<User, UserEnergy> Player::QueryUser() {
  return Await<std::pair<User, UserEnergy>>([](auto report) {
    // Await takes one answer, so the two are packed into a pair. The callback copies `report`
    // because it runs after this lambda has returned.
    return data().QueryUser("", "", [=](User user, UserEnergy energy) { report({user, energy}); });
  });
}

IUserData::Tip Player::QueryTravel() {
  return Await<IUserData::Tip>([](auto report) { return data().QueryTip(0, report); });
}

UserRewards Player::CollectTravel() {
  return Await<UserRewards>([](auto report) { return data().CollectTip(0, report); });
}

int Player::CollectGoldBox() {
  // CollectTravel makes the same call; the answer type given to Await selects the overload of
  // CollectTip.
  return Await<int>([](auto report) { return data().CollectTip(0, report); });
}

UserRewards Player::CollectToken(PurchaseType type, int level) {
  return Await<UserRewards>([=](auto report) { return data().CollectPurchaseToken(type, level, report); });
}

UserRewards Player::CollectTracks(PurchaseType type) {
  return Await<UserRewards>([=](auto report) { return data().CollectPurchaseToken(type, report); });
}

std::int64_t Player::Buy(PurchaseType type, int level) {
  const auto buy = [=](auto report) { return IPurchaseData::instance()->Buy(0, type, level, report); };
  // Throws when the purchase gives no answer, which ends the test there.
  return Await<std::optional<std::int64_t>>(buy).value();
}

void Player::WatchAd(AdvertisementType type, const std::string& name) {
  EXPECT_TRUE(
      Await<bool>([&](auto report) { return IAdvertisementData::instance()->Broadcast(0, type, name, report); }));
}

int Player::Enter(int stage, std::vector<std::string> skills, int kills, bool isUnhurt) {
  engine::Flags<IUserData::StageFlag> flag;
  flag.Set(IUserData::StageFlag::NoDamage, isUnhurt);
  // 7, 8 and 9 differ so that a swap would show: the stage cache stores them as "9,8,7".
  return Do(&IUserData::SubmitStage, flag, stage, kills, 0, 7, 8, 9, skills);
}

bool Player::Quit(int stage, int gold) {
  return Do(&IUserData::SubmitLevel, engine::Flags<IUserData::StageFlag>(), stage, 0, gold);
}

UserRewards Player::Clear(std::uint32_t levelID, int gold) {
  EXPECT_TRUE(Do(&IUserData::ApplyLevel, levelID, 0).value.skills);
  // Level ids start at 1 and rows at 0. Submitting the number of stages as the stage reached marks
  // the level as played to its end, which CollectLevel then pays for.
  Quit(static_cast<int>(UserDataMain::instance()->_levels.at(levelID - 1).stageNames.size()), gold);
  return Do(&IUserData::CollectLevel);
}

std::vector<UserReward> Player::Grant(UserRewardType type, int count, const std::string& name) {
  return UserDataMain::instance()->rules().rewards.ApplyRewards({{name, type, count}});
}

std::uint32_t Player::GrantAccessory(const std::string& name, int stage) {
  // For an accessory the count field carries its stage, so 0 still grants one. at(0) throws if
  // nothing was granted.
  return Grant(UserRewardType::Accessory, stage, name).at(0).id;
}

int Total(const UserRewards& rewards, UserRewardType type) {
  int total = 0;
  // An absent answer sums to 0, so a refused collection shows up as a wrong total and not as an
  // exception.
  for (const UserReward& reward : rewards.value_or(std::vector<UserReward>())) {
    if (reward.type == type) total += reward.count;
  }
  return total;
}

}  // namespace Kestrova

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/storage/Preferences.h"
#include "playerdata/IAdvertisementData.h"
#include "playerdata/IUserData.h"
#include "tests/support/TestEngine.h"

namespace Kestrova {

void PrintTo(const UserReward& reward, std::ostream* out);
void PrintTo(const IUserData::Skill& skill, std::ostream* out);
void PrintTo(const UserAttributeData& attribute, std::ostream* out);

inline constexpr int kHour = 3600;
inline constexpr int kDay = 24 * kHour;
/// Monday, 3 March 2031, at noon.
inline constexpr std::int64_t kFirstSecond = 1'930'305'600;

/// A device with the service over the tables of Tables.h, a clock that stands still and a seeded generator.
class Player {
 public:
  /// `tables` replaces some of the design tables, as the entries of a YAML map.
  explicit Player(const std::string& tables = "");
  /// A device on which nothing is running yet.
  explicit Player(std::nullopt_t);

  /// Runs an operation that takes the arguments, after the player id if it has one, and gives its one answer.
  template <class... Parameter, class... Argument>
  auto Do(engine::Task (IUserData::*operation)(Parameter...), Argument... arguments) {
    auto call = [&](auto onComplete) {
      if constexpr (sizeof...(Parameter) == sizeof...(Argument) + 1) {
        return (data().*operation)(arguments..., onComplete);
      } else {
        return (data().*operation)(0, arguments..., onComplete);
      }
    };
    using Last = std::tuple_element_t<sizeof...(Parameter) - 1, std::tuple<Parameter...>>;
    return Await<decltype(AnswerOf(Last()))>(call);
  }

  /// The same for any call that is given the callback.
  template <class Answer>
  Answer Await(const std::function<engine::Task(Callback<Answer>)>& call) {
    std::vector<Answer> answers;
    Run(call([&](Answer answer) { answers.push_back(std::move(answer)); }));
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? Answer() : Answer(answers.front());
  }

  void Run(engine::Task task);

  std::pair<User, UserEnergy> QueryUser();
  IUserData::Tip QueryTravel();
  UserRewards CollectTravel();
  int CollectGoldBox();
  UserRewards CollectToken(PurchaseType type, int level = 0);
  UserRewards CollectTracks(PurchaseType type);
  std::int64_t Buy(PurchaseType type, int level = 0);
  void WatchAd(AdvertisementType type, const std::string& name = "");
  /// Reports that the run has entered a stage, with a hero that has these skills, and gives the cleared one's flags.
  int Enter(int stage, std::vector<std::string> skills = {}, int kills = 0, bool isUnhurt = false);
  bool Quit(int stage, int gold = 0);
  /// Plays a level to its end and collects it.
  UserRewards Clear(std::uint32_t levelID, int gold = 0);

  std::vector<UserReward> Grant(UserRewardType type, int count, const std::string& name = "");
  std::uint32_t GrantAccessory(const std::string& name, int stage = 0);

  void Wait(std::int64_t seconds) { now += seconds; }
  static IUserData& data() { return *IUserData::instance(); }
  static engine::Preferences& store() { return engine::Get<engine::Preferences>(); }
  static int Int(std::string_view key) { return store().GetInt(key); }
  static int Lifetime(std::string_view quest) { return Int(fmt::format("UserActiveAchievement{}", quest)); }

  std::int64_t now = kFirstSecond;
  test::TestEngine device;

 private:
  template <class Answer>
  static Answer AnswerOf(Callback<Answer>);
};

/// The names in a list of records, or in one that may be absent.
template <class Record>
std::vector<std::string> NamesOf(const std::vector<Record>& records) {
  std::vector<std::string> names;
  for (const Record& record : records) names.push_back(record.name);
  return names;
}

template <class Record>
std::vector<std::string> NamesOf(const std::optional<std::vector<Record>>& records) {
  return NamesOf(records.value());
}

/// The sum of one type among what was granted.
int Total(const UserRewards& rewards, UserRewardType type);

/// Fails the test if the store has changed by the end of the scope.
class ExpectNoChange {
 public:
  ~ExpectNoChange() { EXPECT_EQ(Player::store().values(), before_); }

 private:
  engine::Preferences::Values before_ = Player::store().values();
};

}  // namespace Kestrova

/*
 * Runs a lobby from its opening to the start of a battle. `OnStart` launches `Open`, which waits
 * for the player-data service, asks for the player, collects the last run's rewards and then
 * requests the levels. The answers come back through `ApplyEnergy`, `ApplyRewards` and
 * `ApplyLevels`, in that order, and the setters pass the figures on to the screen. `ApplyStart`
 * hands the current selection to `Start`, which asks the service, shares the granted values and
 * loads the scene. The player's id and the static events live in `Statics`, beyond a single lobby.
 */
#include "startup/lobby/LoginManager.h"

#include "engine/core/Calendar.h"
#include "engine/core/Enum.h"
#include "engine/core/Type.h"
#include "framework/NameHelper.h"
#include "framework/TimeSpanFormat.h"
#include "framework/ui/TextEx.h"
#include "level/services/IAnalytics.h"
#include "startup/GameLevelData.h"
#include "startup/GameMain.h"
#include "startup/loading/GameAssetManager.h"
#include "startup/lobby/LevelValues.h"

namespace Kestrova {
namespace {

/// What outlasts each lobby.
struct Statics {
  engine::Handle<LoginManager> instance;
  std::optional<std::uint32_t> userID;
  engine::Event<std::span<const UserRewardData>> onAwake;
  engine::Event<const IUserData::Levels&> onLevelLoaded;
  engine::Event<const LoginManager::Stage&> onStageChanged;
};

Statics& statics() { return engine::Global<Statics>(); }

/// A collected reward as the screens show it. The run's own gold, and any reward that a stage grants unnamed, come
/// without a name; the pictures of such rewards bear the names of their types. One that came unnamed and paid nothing,
/// such as the gold of a run that found none, is not shown.
std::optional<UserRewardData> Shown(const UserReward& reward) {
  if (!reward.name.empty()) return UserRewardData{reward.name, reward.type, reward.count};
  if (reward.count == 0) return std::nullopt;
  return UserRewardData{std::string(engine::EnumName(reward.type)), reward.type, reward.count};
}

// Divides in double precision, since a float would round a large tick count before the division.
float ToSeconds(std::int64_t ticks) { return static_cast<float>(static_cast<double>(ticks) / engine::kTicksPerSecond); }

// Both counts rise before the loading begins, so a run counts as a visit even if it is never
// finished. `LevelToOpenAt` and `IsVisited` read them in the next lobby.
void LoadScene(const std::string& levelName, const std::string& sceneName) {
  GameMain::IncrementLevelTimes(levelName);
  GameMain::IncrementSceneTimes(sceneName);
  // So it is when the lobby was opened by itself, without the start-up scene.
  if (!GameAssetManager::instance()) {
    engine::SceneObject& host = engine::SceneObject::Create("GameAssetManager");
    // The manager carries out the scene change, so its object has to outlive the scene it was made
    // in.
    host.KeepAcrossScenes();
    host.Add<GameAssetManager>();
  }
  GameAssetManager::instance()->LoadScene(sceneName, {}, GameSceneActivation);
}

}  // namespace

void LoginManager::Scene::Describe(engine::Type<Scene>& type) {
  type.Required("name", &Scene::name).Field("prefab", &Scene::prefab).Required("stageIndices", &Scene::stageIndices);
}

void LoginManager::Level::Describe(engine::Type<Level>& type) {
  type.Required("name", &Level::name).Field("title", &Level::title).Field("scenes", &Level::scenes);
}

void LoginManager::Reward::Describe(engine::Type<Reward>& type) {
  type.Required("name", &Reward::name).Required("sprite", &Reward::sprite);
}

// `ApplyStart` is registered twice, with the flag and without; the second goes to `Restart`, which
// passes true. Level names must be unique, because `ApplyLevels` finds the design of a level by
// its name.
void LoginManager::Describe(engine::Type<LoginManager>& type) {
  type.Field("_startTime", &LoginManager::_startTime)
      .Field("_stageStyleDestroyTime", &LoginManager::_stageStyleDestroyTime)
      .Field("_rewardStyleDestroyTime", &LoginManager::_rewardStyleDestroyTime)
      .Field("_energyTimeFormat", &LoginManager::_energyTimeFormat)
      .Field("_onStageFailed", &LoginManager::_onStageFailed)
      .Field("_onStart", &LoginManager::_onStart)
      .Field("_onHotEnable", &LoginManager::_onHotEnable)
      .Field("_onHotDisable", &LoginManager::_onHotDisable)
      .Field("_onEnergyEnable", &LoginManager::_onEnergyEnable)
      .Field("_onEnergyDisable", &LoginManager::_onEnergyDisable)
      .Field("_onGold", &LoginManager::_onGold)
      .Field("_onEnergyMax", &LoginManager::_onEnergyMax)
      .Field("_onEnergy", &LoginManager::_onEnergy)
      .Field("_onEnergyTime", &LoginManager::_onEnergyTime)
      .Field("_energy", &LoginManager::_energy)
      .Required("_style", &LoginManager::_style)
      .Field("_levels", &LoginManager::_levels)
      .Field("_rewards", &LoginManager::_rewards)
      .Method("ApplyStart", &LoginManager::ApplyStart)
      .Method("ApplyStart", &LoginManager::Restart)
      .Method("CollectAndQueryLevels", &LoginManager::CollectAndQueryLevels)
      .Method("RefreshLevel", &LoginManager::RefreshLevel)
      .Method("RefreshStages", &LoginManager::RefreshStages)
      .AfterLoad([](const LoginManager& lobby) { Nerq::NameHelper::RequireUnique(lobby._levels); });
}

engine::Handle<LoginManager>& LoginManager::instance() { return statics().instance; }
std::optional<std::uint32_t> LoginManager::userID() { return statics().userID; }
engine::Event<std::span<const UserRewardData>>& LoginManager::onAwake() { return statics().onAwake; }
engine::Event<const IUserData::Levels&>& LoginManager::onLevelLoaded() { return statics().onLevelLoaded; }
engine::Event<const LoginManager::Stage&>& LoginManager::onStageChanged() { return statics().onStageChanged; }

void LoginManager::set_gold(int gold) {
  gold_ = gold;
  _onGold.Invoke(std::to_string(gold));
}

void LoginManager::set_energy(int energy) {
  energy_ = energy;
  // The maximum must be set before the energy, or the bar would be worked out from the old one; at
  // 0 the bar is left alone. The casts keep the fraction: 3 of 10 gives 0.3, not 0.
  if (_energy && energyMax_ > 0) _energy->set_value(float(energy) / float(energyMax_));
  _onEnergy.Invoke(std::to_string(energy));
  onEnergyChanged.Invoke(energy);
}

void LoginManager::set_energyMax(int energyMax) {
  energyMax_ = energyMax;
  _onEnergyMax.Invoke(std::to_string(energyMax));
}

void LoginManager::set_selectedEnergy(int price) {
  selectedEnergy_ = price;
  set_isEnergyActive(energy_ >= price);
}

void LoginManager::set_isEnergyActive(bool isActive) {
  // The events mark changes only. The flag starts out true, so a first selection that the player
  // can pay raises neither.
  if (isActive == isEnergyActive_) return;
  (isActive ? _onEnergyEnable : _onEnergyDisable).Invoke();
  isEnergyActive_ = isActive;
}

// The lobby's texts show the icons of rewards inline, by the rewards' names.
void LoginManager::OnCreate() {
  for (Nerq::TextEx* text : object().GetAllInChildren<Nerq::TextEx>(engine::Inactive::Include)) {
    // Holds a handle rather than `this`, so a text that asks after the lobby is gone gets no
    // answer.
    text->load = [lobby = engine::Handle<LoginManager>(this)](std::string_view name, std::string_view,
                                                              const Nerq::TextEx::SpriteSink& sink) {
      if (lobby) sink(lobby->IconOf(name));
    };
  }
}

void LoginManager::OnStart() {
  instance() = this;
  StartTask(Open());
}

void LoginManager::OnUpdate() {
  if (energy_ >= energyMax_ || energyUnitTime_ == 0) {
    energyNextTime_ = energyUnitTime_;
    return _onEnergyTime.Invoke({});
  }
  _onEnergyTime.Invoke(Nerq::FormatTimeSpan(_energyTimeFormat, energyNextTime_));
  energyNextTime_ -= engine::Time::delta();
  // Adds a unit instead of starting at one, which keeps the overshoot: with a unit of 300, -0.02
  // becomes 299.98.
  if (energyNextTime_ < 0) energyNextTime_ += energyUnitTime_;
}

engine::Task LoginManager::Open() {
  while (!IUserData::instance()) co_await engine::NextFrame();
  const GameUser::Shared& player = GameUser::shared();
  engine::Task query = IUserData::instance()->QueryUser(
      player.channelName, player.channelUser.value_or(""),
      [this](const User& user, const UserEnergy& stored) { ApplyEnergy(user, stored); });
  co_await std::move(query);
  co_await CollectAndList();
}

engine::Task LoginManager::CollectAndList() {
  // `value()` throws while no player is known, so this must not run before the first
  // `ApplyEnergy`.
  const std::uint32_t id = userID().value();
  engine::Task collect = IUserData::instance()->CollectLevel(id, std::bind_front(&LoginManager::ApplyRewards, this));
  // The rewards are settled before the levels are requested, because the presentation that they
  // add affects where `ApplyLevels` opens the list.
  co_await std::move(collect);
  engine::Task list = IUserData::instance()->QueryLevels(id, std::bind_front(&LoginManager::ApplyLevels, this));
  co_await std::move(list);
}

void LoginManager::ApplyEnergy(const User& user, const UserEnergy& stored) {
  statics().userID = user.id;
  set_gold(user.gold);
  set_energyMax(stored.max);
  // Bought and won energy may lie above the maximum; only regeneration stops there.
  set_energy(std::max({std::min(stored.current(), stored.max), stored.value, 0}));

  if (const std::int64_t unit = stored.unitTime * engine::kTicksPerMillisecond; unit > 0) {
    const std::int64_t elapsed = engine::Global<engine::Calendar>().UtcNow().ticks - stored.tick;
    energyUnitTime_ = ToSeconds(unit);
    // The wait for the next point is what is left of the current unit: with a unit of 300 s and
    // 730 s elapsed, 730 % 300 = 130 are used up and 170 remain. A `tick` in the future counts as
    // no time elapsed, which leaves a full unit.
    energyNextTime_ = ToSeconds(unit - std::max<std::int64_t>(elapsed, 0) % unit);
    CallEvery(energyNextTime_, energyUnitTime_, [this] { IncreaseEnergy(); });
  }
  if (auto* analytics = IAnalyticsEx::Find()) analytics->Login(user.id);
}

void LoginManager::IncreaseEnergy() {
  if (energy_ < energyMax_) set_energy(energy_ + 1);
  // Energy grows by single points here, so equality catches the moment at which the price is
  // reached.
  if (energy_ == selectedEnergy_) set_isEnergyActive(true);
}

void LoginManager::ApplyRewards(const UserRewards& granted) {
  const std::vector<UserReward> collected = granted.value_or(std::vector<UserReward>());
  std::vector<UserRewardData> rewards;
  for (const UserReward& reward : collected) {
    if (reward.type == UserRewardType::EnergyMax) set_energyMax(energyMax_ + reward.count);
    if (reward.type == UserRewardType::Energy) set_energy(energy_ + reward.count);
    if (reward.type == UserRewardType::Gold) set_gold(gold_ + reward.count);
    if (std::optional<UserRewardData> shown = Shown(reward)) rewards.push_back(std::move(*shown));
  }
  // One presentation stands for the whole payment. It is counted before `onAwake`, so a listener
  // that calls `RefreshLevel` at once finds it.
  if (!collected.empty()) AddPresentation();
  // The span points into a local vector; a listener that keeps the rewards has to copy them.
  onAwake().Invoke(rewards);
}

void LoginManager::ApplyStart(bool isRestart) {
  if (!isStart_ && userID()) StartTask(Start(isRestart, selection_));
}

// It has its own copy of the selection, since the player can go on browsing after the energy is spent.
engine::Task LoginManager::Start(bool isRestart, Selection selection) {
  // Set before the request goes out, so a second press during the wait is ignored. The answer then
  // overwrites it, and a refusal makes it false again, which lets the player try once more.
  isStart_ = true;
  const std::uint32_t id = *userID();
  IUserData& service = *IUserData::instance();
  // Generic, because the two requests answer with different types; each picks its own overload of
  // `ShareLevelValues`.
  const auto share = [this](const auto& property) { isStart_ = ShareLevelValues(property); };
  engine::Task apply = isRestart ? service.ApplyLevel(id, selection.userLevelID, selection.stageIndex, share)
                                 : service.ApplyStage(id, selection.userStageID, share);
  co_await std::move(apply);
  if (!isStart_) {
    // Only a refused continue is announced; a refused restart ends here without an event.
    if (!isRestart) _onStageFailed.Invoke();
    co_return;
  }

  ILevelData::instance() = std::make_shared<GameLevelData>(id);
  IRewardData::instance() = std::make_shared<GameRewardData>(id);
  _onStart.Invoke();
  if (auto* analytics = IAnalyticsEx::Find()) analytics->StartLevel(selection.sceneName);
  // `isStart_` stays true during this wait, so no second start slips in before the scene loads.
  co_await engine::Seconds(_startTime);
  LoadScene(selection.levelName, selection.sceneName);
}

}  // namespace Kestrova

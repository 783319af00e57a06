/*
 * Keeps the battle HUD in step with the level and hands its results to the level data service. Set
 * compares each figure with the one stored last and refreshes the display where they differ; a
 * rise in stage also submits the finished stage. Submissions go through the task runner's queue,
 * and quitting uses the same queue so that its countdown follows them. The start time and the
 * scene's time factors are kept here too. Analytics is optional and is checked before each call.
 */
#include "level/hud/LevelManager.h"

#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "framework/NameHelper.h"
#include "framework/ui/progress/Progressbar.h"
#include "level/services/TimeScaleUtility.h"

namespace Kestrova {
namespace {

void ShowFraction(engine::Handle<Nerq::UI::Progressbar> bar, int value, int max) {
  if (bar) bar->set_value(engine::InverseLerp(0, static_cast<float>(max), static_cast<float>(value)));
}

/// The lobby may install another service before the submission has had its turn.
engine::Task RunHolding(std::shared_ptr<ILevelData>, engine::Task submission) { co_await std::move(submission); }

}  // namespace

void LevelManager::Stage::Describe(engine::Type<Stage>& type) {
  type.Required("name", &Stage::name)
      .Field("max", &Stage::max)
      .Field("onCount", &Stage::onCount)
      .Field("onEnable", &Stage::onEnable)
      .Field("onDisable", &Stage::onDisable);
}

// With a max of 10, a value of 3 shows "7" and a value of 12 shows "0". The subtraction is done in
// 64 bits, so a very negative value cannot overflow it.
void LevelManager::Stage::ShowRemaining(int value) const {
  if (max > 0) onCount.Invoke(fmt::to_string(std::max<std::int64_t>(std::int64_t{max} - value, 0)));
}

void LevelManager::Describe(engine::Type<LevelManager>& type) {
  type.Field("_quitTime", &LevelManager::_quitTime)
      .Field("_onQuit", &LevelManager::_onQuit)
      .Field("_onGameTime", &LevelManager::_onGameTime)
      .Field("_onKillCount", &LevelManager::_onKillCount)
      .Field("_onGoldCount", &LevelManager::_onGoldCount)
      .Field("_progressbar", &LevelManager::_progressbar)
      .Field("_expProgressbar", &LevelManager::_expProgressbar)
      .Field("_ranks", &LevelManager::_ranks)
      .Field("_stages", &LevelManager::_stages)
      .Field("_skillActiveDatas", &LevelManager::_skillActiveDatas)
      .Field("_onSkillSelectionGuide", &LevelManager::_onSkillSelectionGuide)
      .Field("_skillSelectionGuides", &LevelManager::_skillSelectionGuides)
      .Field("_skillSelections", &LevelManager::_skillSelections)
      .Field("_skillSelectionDatas", &LevelManager::_skillSelectionDatas)
      .Method("TimeScale", &LevelManager::TimeScale)
      .Method("ClearTimeScales", &LevelManager::ClearTimeScales)
      .Method("Pause", &LevelManager::Pause)
      .Method("Restart", &LevelManager::Restart)
      .Method("Quit", &LevelManager::Quit)
      .Method("SubmitResult", &LevelManager::SubmitResult)
      .Method("AbortSkillSelection", &LevelManager::AbortSkillSelection)
      .Method("TakeRecommendedCard", &LevelManager::TakeRecommendedCard)
      .AfterLoad([](LevelManager& manager) { Nerq::NameHelper::RequireUnique(manager._stages); });
}

engine::Handle<LevelManager>& LevelManager::instance() { return engine::Global<engine::Handle<LevelManager>>(); }

void LevelManager::OnStart() {
  startTime_ = engine::Time::now();
  instance() = this;
}

// TimeScaleUtility holds the time factors outside this object, so they must be given back here or
// a slowdown would outlast the HUD.
void LevelManager::OnDestroy() {
  DestroyCards();
  ClearTimeScales();
}

void LevelManager::Set(int value, int max, int maxExp, int exp, int count, int gold, int stage) {
  // SetStage has to run before SetCount, because it submits the kill count still stored from the
  // finished stage. The results are joined with |= so that no setter is skipped once a change has
  // been found.
  bool hasChanged = SetStage(stage, gold, exp, maxExp);
  hasChanged |= SetValue(value, max);
  hasChanged |= SetExp(exp, maxExp);
  hasChanged |= SetCount(count);
  hasChanged |= SetGold(gold);

  // Comes after SetStage, which returns early when the stage is the same and would leave the flags
  // standing. Forgetting the submitted result lets the new run submit even when its figures equal
  // the old ones.
  if (isRestart) {
    dataFlag = {};
    skillSelectionGuideNames_.clear();
    isResultShown_ = false;
    submittedResult_.reset();
  }
  // Gold may still come in after the end shows, as the coins on their way do at a victory.
  if (isResultShown_) SubmitLevel({});
  const auto analytics = IAnalytics::instance();
  if (hasChanged && analytics) analytics->Set(value, max, maxExp, exp, count, gold, stage);
}

bool LevelManager::SetStage(int stage, int gold, int exp, int maxExp) {
  if (stage == stage_) return false;

  // A fall in stage, or a change during a restart, submits nothing but still takes over the new
  // stage and clears the flags below.
  if (const auto& levelData = ILevelData::instance(); levelData && stage > stage_ && !isRestart) {
    const auto names = std::views::values(skillActiveNames_);
    // The level has already zeroed its count for the new stage, so the kills are those shown last.
    Submit(levelData->SubmitStage(dataFlag, stage, count_, gold, rage, exp, maxExp, {names.begin(), names.end()},
                                  [this](int rankMask) { OnStageChanged(rankMask); }));
  }
  stage_ = stage;
  dataFlag = {};
  return true;
}

bool LevelManager::SetValue(int value, int max) {
  if (value != value_) {
    for (const int index : stages_) _stages[index].ShowRemaining(value);
    value_ = value;
  } else if (max != max_) {
    max_ = max;
  } else {
    return false;
  }
  ShowFraction(_progressbar, value, max);
  return true;
}

bool LevelManager::SetExp(int exp, int maxExp) {
  if (exp == exp_ && maxExp == maxExp_) return false;
  ShowFraction(_expProgressbar, exp, maxExp);
  exp_ = exp;
  maxExp_ = maxExp;
  return true;
}

bool LevelManager::SetCount(int count) {
  if (count == count_) return false;
  // A count of zero or less leaves count_ alone, so a later SetStage can still read the finished
  // stage's kills. It reports no change, so by itself it sends nothing to analytics.
  if (count <= 0) {
    // Between stages the last one's kills stay on show, beside the time.
    ShowTime();
    return false;
  }
  _onKillCount.Invoke(fmt::to_string(count));
  count_ = count;
  return true;
}

bool LevelManager::SetGold(int gold) {
  if (gold == gold_) return false;
  _onGoldCount.Invoke(fmt::to_string(gold));
  gold_ = gold;
  return true;
}

void LevelManager::ShowTime() const {
  // Whole hours drop out and nothing is padded: 3725 seconds show as "2 : 5".
  const int seconds = engine::TruncateToInt(engine::Time::now() - startTime_);
  _onGameTime.Invoke(fmt::format("{} : {}", seconds / 60 % 60, seconds % 60));
}

void LevelManager::OnStageChanged(int rankMask) const {
  for (std::size_t i = 0; i < _ranks.size(); ++i) {
    // Bit i switches rank i, so a mask of 5 turns entries 0 and 2 on and entry 1 off. The index
    // wraps at 32, which keeps the shift within the width of the mask.
    if (_ranks[i]) _ranks[i]->SetActive(static_cast<std::uint32_t>(rankMask) >> (i & 31) & 1);
  }
}

// The service pointer is a coroutine parameter, so the coroutine's frame shares ownership of the
// service until the submission ends.
void LevelManager::Submit(engine::Task submission) {
  taskRunner_.Enqueue(TaskRunner::Kind::Lasting, RunHolding(ILevelData::instance(), std::move(submission)));
}

bool LevelManager::EnableStage(const std::string& name) {
  if (const auto analytics = IAnalytics::instance()) analytics->EnableStage(name);

  const int index = Nerq::NameHelper::IndexOf(_stages, name);
  // An unknown name and a panel that is already on both answer false without raising onEnable.
  if (index == -1 || !stages_.insert(index).second) return false;
  _stages[index].onEnable.Invoke();
  _stages[index].ShowRemaining(value_);
  return true;
}

bool LevelManager::DisableStage(const std::string& name) {
  if (const auto analytics = IAnalytics::instance()) analytics->DisableStage(name);

  const int index = Nerq::NameHelper::IndexOf(_stages, name);
  // An unknown name gives -1, which EnableStage never stores, so nothing is erased and _stages is
  // not indexed with it.
  if (!stages_.erase(index)) return false;
  _stages[index].onDisable.Invoke();
  return true;
}

void LevelManager::TimeScale(float value) { timeScaleIndices_.push_back(TimeScaleUtility::Add(value)); }

void LevelManager::ClearTimeScales() {
  std::ranges::for_each(std::exchange(timeScaleIndices_, {}), TimeScaleUtility::Remove);
  ReleaseClock();
}

void LevelManager::Pause() {
  if (const auto analytics = IAnalytics::instance()) analytics->Pause();
  ShowTime();
}

void LevelManager::Restart() {
  if (const auto analytics = IAnalytics::instance()) analytics->Restart();
  isRestart = true;
  startTime_ = engine::Time::now();
  // The run that starts over shows none of the kills of the one before.
  count_ = 0;
  _onKillCount.Invoke("0");
}

// Once a service is known to exist, false from SubmitLevel can only mean an unchanged result. The
// callback is then dropped uncalled, so QuitInTurn takes its place.
void LevelManager::Quit() {
  if (!ILevelData::instance()) return OnQuit();
  // A result kept as it stands is not written again, but the countdown still waits for what is queued before it.
  if (!SubmitLevel([this](bool) { OnQuit(); })) Submit(QuitInTurn());
}

engine::Task LevelManager::QuitInTurn() {
  OnQuit();
  co_return;
}

void LevelManager::SubmitResult() {
  isResultShown_ = true;
  SubmitLevel({});
}

bool LevelManager::SubmitLevel(std::function<void(bool)> onComplete) {
  const auto& levelData = ILevelData::instance();
  const Result result{dataFlag, stage_, count_, gold_};
  if (!levelData || submittedResult_ == result) return false;
  // Noted before the submission is queued, so a repeated call with the same figures is turned away
  // while the first is still under way.
  submittedResult_ = result;
  Submit(levelData->SubmitLevel(result.flag, result.stage, result.count, result.gold, std::move(onComplete)));
  return true;
}

void LevelManager::OnQuit() { StartTask(CountDownToQuit()); }

// Counts in real time, so a stopped game clock cannot hold up the quit. The factors are released
// before _onQuit, so its handlers run without them.
engine::Task LevelManager::CountDownToQuit() {
  co_await engine::RealSeconds(_quitTime);
  ClearTimeScales();
  _onQuit.Invoke();
  if (const auto analytics = IAnalytics::instance()) analytics->Quit();
}

}  // namespace Kestrova

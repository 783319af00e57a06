/*
 * Runs icon effects as tasks. A run takes icons from a pool, starts them one after another at the
 * source and moves each through a spread and a curved flight to the target, where it is hidden and
 * so becomes free again. One by one, an icon's chain goes from spread to flight by itself; flying
 * together, the run waits for the spreads and then starts the flights. A run holds its own copy of
 * the effect, so later changes to the table do not reach it.
 */
#include "screens/services/Mini_IconMoveEffectManager.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

namespace Kestrova {
namespace {

constexpr float kSpreadTimeWithoutType = 0.2f;
constexpr float kFlightTimeWithoutType = 0.5f;

engine::GlobalRandom& Random() { return engine::Global<engine::GlobalRandom>(); }

// Quadratic curve from `start` at u = 0 to `end` at u = 1, pulled towards `middle` without
// reaching it: at u = 0.5 the weights are 0.25, 0.5 and 0.25.
glm::vec3 Bezier(const glm::vec3& start, const glm::vec3& middle, const glm::vec3& end, float u) {
  const float v = 1 - u;
  return v * v * start + 2 * v * u * middle + u * u * end;
}

}  // namespace

void Mini_IconMoveEffectManager::MoveEffectDataType::Describe(engine::Type<MoveEffectDataType>& type) {
  type.Field("minAngle", &MoveEffectDataType::minAngle)
      .Field("maxAngle", &MoveEffectDataType::maxAngle)
      .Field("minLength", &MoveEffectDataType::minLength)
      .Field("maxLength", &MoveEffectDataType::maxLength)
      .Field("time", &MoveEffectDataType::time);
}

void Mini_IconMoveEffectManager::MoveEffectData::Describe(engine::Type<MoveEffectData>& type) {
  type.Field("name", &MoveEffectData::name)
      .Field("source", &MoveEffectData::source)
      .Field("target", &MoveEffectData::target)
      .Field("style", &MoveEffectData::style)
      .Field("group", &MoveEffectData::group)
      .Field("time", &MoveEffectData::time)
      .Field("waitTime", &MoveEffectData::waitTime)
      .Field("minCount", &MoveEffectData::minCount)
      .Field("maxCount", &MoveEffectData::maxCount)
      .Field("flyTogether", &MoveEffectData::flyTogether)
      .Required("type", &MoveEffectData::type)
      .Field("OnFirstCreateComplete", &MoveEffectData::OnFirstCreateComplete)
      .Field("OnSingleComplete", &MoveEffectData::OnSingleComplete)
      .Field("OnAllComplete", &MoveEffectData::OnAllComplete);
}

void Mini_IconMoveEffectManager::MoveEffectDataSub::Describe(engine::Type<MoveEffectDataSub>& type) {
  type.Field("index", &MoveEffectDataSub::index).Field("source", &MoveEffectDataSub::source);
}

void Mini_IconMoveEffectManager::Describe(engine::Type<Mini_IconMoveEffectManager>& type) {
  type.Field("moveEffectDatas", &Mini_IconMoveEffectManager::moveEffectDatas_);
}

void Mini_IconMoveEffectManager::Show(const MoveEffectDataSub& sub) {
  if (sub.index < 0 || sub.index >= static_cast<int>(moveEffectDatas_.size())) {
    engine::LogError("index 超出数组界限");
    return;
  }
  MoveEffectData& row = moveEffectDatas_[sub.index];
  // Must come before the call below, which copies the whole row. Runs already under way have their
  // own copy and keep their own source.
  row.source = sub.source;
  Show(row);
}

void Mini_IconMoveEffectManager::Show(const MoveEffectData& data) {
  StartTask(Run(std::make_shared<const MoveEffectData>(data)));
}

void Mini_IconMoveEffectManager::TweenInt(std::function<void(int)> adder, std::function<void()> completion, int total,
                                          float duration) {
  StartTask(Tween(std::move(adder), std::move(completion), total, duration));
}

engine::Task Mini_IconMoveEffectManager::Run(Data data) {
  std::vector<Icon>& pool = pool_[data->name];
  // The upper bound is exclusive, hence the + 1: 2 and 5 draw from 2 to 5. A maximum below the
  // minimum counts as the minimum.
  const int count = Random().NextInt(data->minCount, std::max(data->minCount, data->maxCount) + 1);
  std::vector<Icon> icons;
  for (int i = 0; i < count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    // An icon still flying, or one this run has already taken, is not free.
    const bool isFree =
        at < pool.size() && pool[at] && !pool[at]->activeSelf() && std::ranges::find(icons, pool[at]) == icons.end();
    // A clone joins the end of the pool, where a later step of this loop can meet it. With one
    // pooled icon in flight and a count of 2, the first clone lands in slot 1, step 1 finds it
    // already taken, and a second clone is made.
    Icon icon = isFree ? pool[at] : Icon(&data->style->Clone(data->group.get()));
    if (!isFree) pool.push_back(icon);
    // Icons waiting for their turn are inactive and so look free to another run of the same name;
    // that is why overlapping effects need different names.
    icon->SetActive(false);
    icons.push_back(icon);
  }
  data->OnFirstCreateComplete.Invoke();
  // Listeners of the run's end hear of it even when there is no icon to land.
  if (icons.empty()) data->OnAllComplete.Invoke();

  std::vector<std::pair<Icon, bool>> flights;
  const int last = count - 1;
  for (int i = 0; i < count; ++i) {
    const Icon& icon = icons[static_cast<std::size_t>(i)];
    icon->SetActive(true);
    icon->transform().set_position(data->source->transform().position());
    // Starts at size zero because the spread grows the icon to full size.
    icon->transform().set_localScale(glm::vec3(0));
    if (data->flyTogether) {
      StartTask(Spread(icon, data->type.at(0)));
      flights.emplace_back(icon, i == last);
    } else {
      // With a single icon both flags are true.
      StartTask(Chain(icon, data, i == 0, i == last));
    }
    const float pause = Random().NextFloat(0.02f, 0.08f);
    co_await engine::Seconds(pause);
  }
  // The chains already carry their icons to the end, so nothing is left to start here.
  if (!data->flyTogether) co_return;

  const float spreadTime = data->type.empty() ? kSpreadTimeWithoutType : data->type[0].time;
  // Counted from after the last icon's pause, so the last spread has its full time too. A flight
  // begun earlier would fight the spread over the icon's position.
  co_await engine::Seconds(spreadTime + data->waitTime);
  for (const auto& [icon, isLast] : flights) StartTask(Flight(icon, data, false, isLast));
}

engine::Task Mini_IconMoveEffectManager::Chain(Icon icon, Data data, bool isFirst, bool isLast) {
  // Tasks are named before they are awaited: g++ 12 mishandles temporaries that own memory in a co_await.
  engine::Task spread = Spread(icon, data->type.at(0));
  co_await std::move(spread);
  co_await engine::Seconds(data->waitTime);
  engine::Task flight = Flight(icon, data, isFirst, isLast);
  co_await std::move(flight);
}

// Picks a random direction and distance in the plane of the screen: 90 degrees and length 2 end 2
// units above the start. A time of 0 skips the loop and its division, leaving the icon at the
// start in full size.
engine::Task Mini_IconMoveEffectManager::Spread(Icon icon, MoveEffectDataType spread) {
  const glm::vec3 start = icon->transform().position();
  const float angle = Random().NextFloat(spread.minAngle, spread.maxAngle);
  const float length = Random().NextFloat(spread.minLength, spread.maxLength);
  const glm::vec3 end = start + glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)) * glm::vec3(length, 0, 0);
  for (float elapsed = 0; elapsed < spread.time;) {
    elapsed += engine::Time::delta();
    const float u = engine::Clamp01(elapsed / spread.time);
    icon->transform().set_position(glm::mix(start, end, u));
    icon->transform().set_localScale(glm::vec3(u));
    co_await engine::NextFrame();
  }
  icon->transform().set_localScale(glm::vec3(1));
}

// Both ends are read once, so a target that moves during the flight is not followed.
engine::Task Mini_IconMoveEffectManager::Flight(Icon icon, Data data, bool isFirst, bool isLast) {
  const glm::vec3 start = icon->transform().position();
  const glm::vec3 end = data->target->transform().position();
  // Lifting the middle point by 0.5 to 1.5 raises the path by half of that, 0.25 to 0.75, at its
  // midpoint.
  const glm::vec3 middle = (start + end) * 0.5f + glm::vec3(0, Random().NextFloat(0.5f, 1.5f), 0);
  const float time = data->type.size() >= 2 ? data->type[1].time : kFlightTimeWithoutType;
  for (float elapsed = 0; elapsed < time;) {
    elapsed += engine::Time::delta();
    icon->transform().set_position(Bezier(start, middle, end, engine::Clamp01(elapsed / time)));
    co_await engine::NextFrame();
  }
  // The icon is still active while the listeners run, so a run they start cannot take it from the
  // pool.
  if (data->flyTogether) {
    if (isLast) data->OnAllComplete.Invoke();
  } else {
    data->OnSingleComplete.Invoke();
    if (isFirst) data->OnAllComplete.Invoke();
  }
  // Checked again because the icon may have been destroyed by now, for instance by a listener.
  if (icon) icon->SetActive(false);
}

engine::Task Mini_IconMoveEffectManager::Tween(std::function<void(int)> adder, std::function<void()> completion,
                                               int total, float duration) {
  int applied = 0;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += engine::Time::delta();
    // Works out the total due so far and hands on only the difference, so rounding errors do not
    // add up. For a total of 10, 30% of the time gives 3, and 50% then adds 2. A negative total
    // gives negative steps.
    const int goal = engine::RoundToInt(static_cast<double>(engine::Clamp01(elapsed / duration)) * total);
    if (goal != applied) {
      adder(goal - applied);
      applied = goal;
    }
    co_await engine::NextFrame();
  }
  // Delivers the whole total when the duration is 0 and the loop never ran.
  if (applied != total) adder(total - applied);
  if (completion) completion();
}

}  // namespace Kestrova

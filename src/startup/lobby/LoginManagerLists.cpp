/*
 * Builds the lobby's lists and keeps the selection in step with them. `ApplyLevels` replaces the
 * level cells; turning one on calls `ToggleLevel`, which makes its stage cells, offers its scenes
 * and turns on a default stage, and the listener of an unlocked stage calls `SelectStage`. What a
 * level has open is kept in its `LevelCell`, shared by the toggles' listeners. `sceneActiveDepth_`
 * steers the defaults: above 0 they stay with what was already played, at 0 or below they go to
 * the newest.
 */
#include <set>

#include "framework/NameHelper.h"
#include "framework/StyleUtility.h"
#include "framework/ui/scroll/ScrollRectComponentEx.h"
#include "startup/GameMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

using Nerq::StyleUtility::Instantiate;
using RewardFlags = engine::Flags<UserStageReward::Flag>;

bool IsWaiting(RewardFlags reward) {
  return reward.Has(UserStageReward::Flag::Unlock) && !reward.Has(UserStageReward::Flag::Collected);
}

/// Whether a reward waits to be collected.
bool IsHot(const UserStage& stage) { return stage.rewardFlags && std::ranges::any_of(*stage.rewardFlags, IsWaiting); }

bool IsHot(const UserLevel& level) {
  for (const UserStage& stage : level.stages) {
    // A stage without flags is locked; the search ends at the first one, so the stages after it
    // are not looked at.
    if (!stage.rewardFlags) break;
    if (IsHot(stage)) return true;
  }
  return false;
}

void ShowRanks(const StageStyle& style, std::span<const RewardFlags> rewards) {
  for (std::size_t i = 0; i < std::min(rewards.size(), style.ranks.size()); ++i) {
    if (style.ranks[i] && rewards[i].Has(UserStageReward::Flag::Unlock)) style.ranks[i]->SetActive(true);
  }
}

template <class Style>
void FadeOut(std::vector<engine::Handle<Style>>& styles, float delay) {
  // The list is emptied before the first event, so it can take new cells while the old ones fade
  // out.
  for (const engine::Handle<Style>& style : std::exchange(styles, {})) {
    if (!style) continue;
    style->onDestroy.Invoke();
    style->object().Destroy(delay);
  }
}

}  // namespace

/// A level as it is shown. The listeners of its toggles share it.
struct LoginManager::LevelCell {
  /// Where a stage is listed: its scene, and its number there, from 1.
  struct Place {
    int scene = 0;
    int number = 0;
  };

  /// What holds from the moment the level is turned on.
  struct Opening {
    std::set<int> reachableScenes;
    // Empty until a scene is shown, which is how `ShowScene` tells an opening from a change of
    // scene.
    std::optional<int> shownScene;
    int defaultScene = 0;
    /// Among the stage cells.
    std::size_t defaultStage = 0;
  };

  // The smaller count, so an index below it is valid in both the cell and the design.
  int sceneCount() const { return std::min(std::ssize(style->scenes), std::ssize(design.scenes)); }

  // A stage that no usable scene lists has no place and gets no cell. With `stageIndices` of 3, 4
  // and 5, stage 4 is number 2.
  std::optional<Place> PlaceOf(unsigned stageIndex) const {
    for (int scene = 0; scene < sceneCount(); ++scene) {
      const auto& stages = design.scenes[scene].stageIndices;
      const auto found = std::ranges::find(stages, stageIndex);
      if (found != stages.end()) return Place{scene, static_cast<int>(found - stages.begin()) + 1};
    }
    return std::nullopt;
  }

  bool IsVisited(int scene) const { return GameMain::GetSceneTimes(design.scenes[scene].name) > 0; }

  // Refers into `_levels`, which must therefore not change while cells exist; the level beside it
  // is a copy and outlasts the answer.
  const Level& design;
  UserLevel level;
  engine::Handle<LevelStyle> style;
  Opening opening;
};

std::vector<int> LoginManager::levelIndices() const {
  std::vector<int> positions;
  for (const auto& [position, cell] : levelStyles_) positions.push_back(position);
  return positions;
}

void LoginManager::RefreshLevel() {
  // Passes only for the last presentation: from 2 the first call goes to 1 and stops, the second
  // reaches 0 and goes on. With none pending the count is left alone.
  if (sceneActiveDepth_ <= 0 || --sceneActiveDepth_ > 0) return;
  for (const auto& [position, cell] : levelStyles_) {
    if (cell->style->toggle->isOn()) ToggleLevel(cell, true);
  }
  ScrollTo(std::ssize(levelStyles_) - 1);
}

void LoginManager::RefreshStages() {
  // A copy, since turning a toggle on runs listeners that may change the list.
  const auto styles = stageStyles_;
  for (const engine::Handle<StageStyle>& style : styles | std::views::reverse) {
    if (!style || !style->toggle || !style->isActiveAndEnabled() || !style->toggle->interactable()) continue;
    style->toggle->set_isOn(true);
    break;
  }
  for (const engine::Handle<StageStyle>& style : styles) {
    if (style && style->toggle && !style->isActiveAndEnabled()) style->toggle->set_isOn(false);
  }
}

void LoginManager::ApplyLevels(const IUserData::Levels& answer) {
  if (answer.flag.Has(IUserData::Levels::Flag::UnlockFirst)) AddPresentation();
  for (const auto& [position, cell] : std::exchange(levelStyles_, {})) {
    // The list counts its active cells before this frame ends.
    cell->style->object().SetActive(false);
    cell->style->object().Destroy();
  }

  bool isHot = false;
  for (const UserLevel& level : answer.levels) {
    const int position = Nerq::NameHelper::IndexOf(_levels, level.name);
    // A level without a design is skipped before its rewards are looked at, so it has no part in
    // `isHot`.
    if (position < 0) continue;
    isHot = isHot || IsHot(level);
    CreateLevelCell(position, level);
  }
  ScrollTo(LevelToOpenAt());
  (isHot ? _onHotEnable : _onHotDisable).Invoke();
  onLevelLoaded().Invoke(answer);
}

void LoginManager::CreateLevelCell(int position, const UserLevel& level) {
  LevelStyle& style = *Instantiate(_style);
  const auto cell = std::make_shared<LevelCell>(_levels[position], level, &style);
  style.onEnergy.Invoke(std::to_string(level.energy));
  style.onTitle.Invoke(cell->design.title);
  for (int scene = 0; scene < cell->sceneCount(); ++scene) {
    if (const auto& prefab = cell->design.scenes[scene].prefab) prefab->Clone(style.scenes[scene].root.get());
  }
  // The listener shares the cell and so keeps it alive after `levelStyles_` has let it go. It is
  // added before the object is switched on, so that a change on waking is not missed.
  style.toggle->onValueChanged.Add(this, [this, cell](bool isOn) { ToggleLevel(cell, isOn); });
  style.object().SetActive(true);
  levelStyles_[position] = cell;
}

int LoginManager::LevelToOpenAt() const {
  const int last = std::ssize(levelStyles_) - 1;
  // While presentations are pending, the furthest level already played is chosen: with four cells
  // of which the first three were played, 2 instead of 3. Without cells the answer is -1, which
  // `ScrollTo` ignores.
  for (int index = last; sceneActiveDepth_ > 0 && index >= 0; --index) {
    if (GameMain::GetLevelTimes(_levels[index].name) > 0) return index;
  }
  return last;
}

void LoginManager::ScrollTo(int index) const {
  // The pattern cell sits in the list beside its clones; it is switched off, hence the search that
  // includes inactive objects.
  auto* list = _style->object().GetInParents<Nerq::ScrollRectComponentEx>(engine::Inactive::Include);
  if (list && index >= 0) list->MoveTo(index);
}

void LoginManager::ToggleLevel(const Cell& cell, bool isOn) {
  DestroyStages();
  for (const LevelStyle::Scene& scene : cell->style->scenes) {
    if (scene.toggle) scene.toggle->set_interactable(false);
  }
  if (!isOn) return;

  selection_.levelName = cell->level.name;
  selection_.userLevelID = cell->level.id;
  set_selectedEnergy(cell->level.energy);

  // Starts over, since the stage cells below fill it in; `OfferScenes` needs their result and so
  // comes after them.
  cell->opening = {};
  for (int index = 0; index < std::ssize(cell->level.stages); ++index) CreateStageCell(cell, index);
  OfferScenes(cell);

  const auto styles = stageStyles_;
  if (styles.empty()) return;
  if (const auto& toggle = styles.at(cell->opening.defaultStage)->toggle) toggle->set_isOn(true);
  for (const engine::Handle<StageStyle>& style : styles) style->object().SetActive(true);
}

void LoginManager::DestroyStages() {
  // A cell that is fading out must not select its stage under another level's name.
  for (const engine::Handle<StageStyle>& style : stageStyles_) {
    if (style && style->toggle) style->toggle->onValueChanged.RemoveAll();
  }
  FadeOut(rewardStyles_, _rewardStyleDestroyTime);
  FadeOut(stageStyles_, _stageStyleDestroyTime);
}

void LoginManager::CreateStageCell(const Cell& cell, int index) {
  const auto place = cell->PlaceOf(index);
  if (!place) return;
  const UserStage& stage = cell->level.stages[index];
  const bool isUnlocked = stage.rewardFlags.has_value();

  StageStyle& style = *Instantiate(cell->style->scenes[place->scene].stageStyle);
  // The place among the cells, which falls behind `index` once a stage has been left out: if stage
  // 1 has no place, stage 2 is cell 1.
  const std::size_t listed = stageStyles_.size();
  stageStyles_.push_back(&style);
  style.onTitle.Invoke(std::to_string(place->number));
  if (isUnlocked) {
    cell->opening.reachableScenes.insert(place->scene);
    ShowRanks(style, *stage.rewardFlags);
  } else if (stage.rewards && style.rewardStyle) {
    CreateRewards(style, *stage.rewards);
  }
  style.onHot.Invoke(IsHot(stage));
  if (!style.toggle) return;

  // Turned off before the listener is added, so this selects nothing and a later turning on is a
  // change.
  style.toggle->set_isOn(false);
  style.toggle->set_interactable(isUnlocked);
  if (!isUnlocked) return;
  style.toggle->onValueChanged.Add(this, [this, cell, index, listed, &style](bool isOn) {
    if (!isOn) return;
    // `defaultStage` is read when the toggle changes, as later stages can still move it after this
    // listener is made.
    if (listed != cell->opening.defaultStage) style.onSelected.Invoke();
    SelectStage(*cell, index);
  });
  // Each unlocked stage that passes replaces the one before, so the last wins. If stages 0 to 2
  // lie in a visited scene and 3 in a new one, 3 becomes the default, but 2 while a presentation
  // is pending.
  if (sceneActiveDepth_ <= 0 || cell->IsVisited(place->scene)) {
    cell->opening.defaultStage = listed;
    cell->opening.defaultScene = place->scene;
  }
}

// A later entry of the same name wins.
std::shared_ptr<engine::Sprite> LoginManager::IconOf(std::string_view reward) const {
  const auto icons = _rewards | std::views::reverse;
  const auto icon = std::ranges::find(icons, reward, &Reward::name);
  return icon == icons.end() ? nullptr : icon->sprite;
}

void LoginManager::CreateRewards(const StageStyle& style, std::span<const UserRewardData> rewards) {
  for (const UserRewardData& reward : rewards) {
    std::shared_ptr<engine::Sprite> icon = IconOf(reward.name);
    if (!icon) continue;
    StageRewardStyle& made = *Instantiate(style.rewardStyle);
    made.onSprite.Invoke(std::move(icon));
    made.object().SetActive(true);
    rewardStyles_.push_back(&made);
  }
}

void LoginManager::SelectStage(const LevelCell& cell, int index) {
  const UserStage& stage = cell.level.stages[index];
  const LevelCell::Place place = cell.PlaceOf(index).value();
  selection_.sceneName = cell.design.scenes[place.scene].name;
  selection_.userStageID = stage.id;
  // A restart uses this index with the level's id, a continue the stage's id.
  selection_.stageIndex = index;
  onStageChanged().Invoke({std::to_string(place.number), cell.design.title, stage.id});
  set_selectedEnergy(stage.energy);
}

void LoginManager::OfferScenes(const Cell& cell) {
  for (int scene = 0; scene < cell->sceneCount(); ++scene) {
    ui::Toggle* toggle = cell->style->scenes[scene].toggle.get();
    if (!toggle) continue;
    // These toggles belong to the level's cell and outlast an opening, so the listeners of the
    // last one must go.
    toggle->onValueChanged.RemoveAll();
    toggle->onValueChanged.Add(this, [this, cell, scene](bool isOn) {
      if (isOn) ShowScene(*cell, scene);
    });
    if (scene != cell->opening.defaultScene) continue;
    // A toggle that is on already would not change, so its scene is shown directly.
    toggle->isOn() ? ShowScene(*cell, scene) : toggle->set_isOn(true);
  }
}

void LoginManager::ShowScene(LevelCell& cell, int scene) {
  const std::vector<LevelStyle::Scene>& parts = cell.style->scenes;
  const std::optional<int> before = std::exchange(cell.opening.shownScene, scene);
  if (sceneActiveDepth_ == 0 && !cell.IsVisited(scene)) {
    parts[scene].onActiveFirst.Invoke();
    // Below 0 no further scene is shown as a first one in this lobby, until new presentations have
    // come and ended: `AddPresentation` lifts -1 straight to 1.
    sceneActiveDepth_ = -1;
  } else if (before != scene) {
    (before ? parts[scene].onActiveDiff : parts[scene].onActive).Invoke();
  }

  for (int other = 0; other < cell.sceneCount(); ++other) {
    // The shown scene is not offered again, nor is one without an unlocked stage.
    const bool isOffered = other != scene && cell.opening.reachableScenes.contains(other);
    if (parts[other].toggle) parts[other].toggle->set_interactable(isOffered);
  }
}

}  // namespace Kestrova

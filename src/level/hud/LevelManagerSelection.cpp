/*
 * Runs skill selections as coroutines that wait for one another through skillSelectionStatus_.
 * SelectSkillBegin opens the panel and leads to a task that sets Start; offers and the closing
 * step are queued on the task runner and wait for that flag. An offer either takes its skills
 * unseen or shows cards and waits for a click, then stores the picks and sets End, which stays
 * until CollectSelectedSkillIndices fetches them. Only after that can the closing step finish and
 * clear the status, which lets the next selection start. Cards that leave an offer are gathered in
 * objectsToDestroy_ and linger until DestroyObjects.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "framework/NameHelper.h"
#include "framework/StyleUtility.h"
#include "level/hud/LevelManager.h"
#include "level/services/TimeScaleUtility.h"

namespace Kestrova {
namespace {

using Nerq::StyleUtility::DestroyAll;
using Nerq::StyleUtility::Instantiate;

/// The index of a panel or a layout comes from the level's entities, which know nothing of this HUD.
int CheckedIndex(int index, const auto& entries, std::string_view kind) {
  if (index == -1 || engine::IsIndexOf(index, entries)) return index;
  engine::LogError("The HUD has no skill selection {} {}", kind, index);
  return -1;
}

/// Unlike RealSeconds, takes no frame for no time.
engine::Task Delay(float seconds) {
  if (seconds > 0) co_await engine::RealSeconds(seconds);
}

}  // namespace

void LevelManager::SkillSelection::Describe(engine::Type<SkillSelection>& type) {
  type.Field("name", &SkillSelection::name)
      .Field("startTime", &SkillSelection::startTime)
      .Field("destroyTime", &SkillSelection::destroyTime)
      .Field("onFinish", &SkillSelection::onFinish)
      .Field("onEnable", &SkillSelection::onEnable)
      .Field("onDisable", &SkillSelection::onDisable)
      .Field("start", &SkillSelection::start)
      .Field("style", &SkillSelection::style);
}

void LevelManager::SkillSelectionData::Describe(engine::Type<SkillSelectionData>& type) {
  type.Field("name", &SkillSelectionData::name)
      .Field("delayTime", &SkillSelectionData::delayTime)
      .Field("destroyTime", &SkillSelectionData::destroyTime)
      .Field("style", &SkillSelectionData::style)
      .Field("onEnable", &SkillSelectionData::onEnable)
      .Field("onDisable", &SkillSelectionData::onDisable);
}

void LevelManager::SelectSkillBegin(int selectionIndex, float timeScale) {
  if (const auto analytics = IAnalytics::instance()) analytics->SelectSkillBegin(selectionIndex);

  const int index = CheckedIndex(selectionIndex, _skillSelections, "panel");
  if (index == -1) {
    startTask_ = StartTask(StartSkillSelection(index, 0, timeScale));
    return;
  }

  const SkillSelection& panel = *openPanels_.emplace_back(&_skillSelections[index]);
  panel.onEnable.Invoke();
  const auto start = [=, this, &panel] {
    if (panel.start) panel.start->onClick.RemoveAll();  // A second click would open a selection without offers.
    startTask_ = StartTask(StartSkillSelection(index, panel.startTime, timeScale));
  };
  if (!panel.start) return start();

  HoldClock(timeScale);
  panel.start->onClick.RemoveAll();
  panel.start->onClick.Add(this, start);
}

void LevelManager::SelectSkills(int styleIndex, std::vector<LevelSkillData> skills) {
  if (const auto analytics = IAnalytics::instance()) analytics->SelectSkills(styleIndex, skills);
  const int index = CheckedIndex(styleIndex, _skillSelectionDatas, "layout");
  taskRunner_.Enqueue(TaskRunner::Kind::Abortable, Offer(index, std::move(skills)));
}

void LevelManager::SelectSkillEnd() {
  if (const auto analytics = IAnalytics::instance()) analytics->SelectSkillEnd();
  taskRunner_.Enqueue(TaskRunner::Kind::Abortable, FinishSkillSelection());
}

std::optional<std::vector<int>> LevelManager::CollectSelectedSkillIndices() {
  // Having nothing to collect and having an offer without picks differ: the first gives nullopt,
  // the second an empty list. Clearing End is also what lets CompleteSkillSelection, and
  // SelectSkill when there is no panel, go on.
  if (!skillSelectionStatus_.Has(SkillSelectionStatus::End)) return std::nullopt;
  skillSelectionStatus_.Clear(SkillSelectionStatus::End);
  return std::exchange(selectedSkillIndices_, {});
}

void LevelManager::AbortSkillSelection() {
  ++abortedSkillSelections_;
  // The tasks are stopped before any state is reset, or a waiting one could resume on the cleared
  // status. An empty status and an index of -1 are what StartSkillSelection waits for, so a new
  // selection can follow.
  startTask_.Stop();
  taskRunner_.Abort();
  DestroyCards();
  selectedSkillIndices_.clear();
  skillSelectionStatus_ = {};
  selectedSkillSelectionIndex_ = -1;
  ReleaseClock();

  CloseLayout();
  // The queue is emptied before the handlers run, so a handler that begins a new selection does
  // not have its panel closed by this loop.
  for (const SkillSelection* panel : std::exchange(openPanels_, {})) {
    if (panel->start) panel->start->onClick.RemoveAll();
    panel->onDisable.Invoke();
  }
}

void LevelManager::TakeRecommendedCard() {
  if (selectedSkillSelectionIndex_ != -1 || clickedSkill_) return;
  auto selectable = skillStyles_ | std::views::filter([](const OfferedCard& card) {
                      return card.isSelectable && card.style && card.style->button;
                    });
  if (selectable.empty()) return;
  std::ranges::max_element(selectable, {}, &OfferedCard::priority)->style->button->onClick.Invoke();
}

void LevelManager::HoldClock(float timeScale) {
  selectionTimeScaleIndices_.push_back(TimeScaleUtility::Add(timeScale));
}

void LevelManager::ReleaseClock() {
  std::ranges::for_each(std::exchange(selectionTimeScaleIndices_, {}), TimeScaleUtility::Remove);
}

engine::Task LevelManager::StartSkillSelection(int selectionIndex, float delay, float timeScale) {
  co_await Delay(delay);
  // Both tests are needed: without a panel the index is -1 throughout, so only the status shows a
  // selection in progress, while with one the index is reset after the status.
  co_await engine::Until([this] { return skillSelectionStatus_.bits() == 0 && selectedSkillSelectionIndex_ == -1; });
  skillSelectionStatus_ = SkillSelectionStatus::Start;
  selectedSkillSelectionIndex_ = selectionIndex;
  // Taken only now because the previous selection closes with ClearTimeScales, which would have
  // removed this hold as well.
  HoldClock(timeScale);
}

engine::Task LevelManager::Offer(int styleIndex, std::vector<LevelSkillData> skills) {
  co_await engine::Until([this] { return skillSelectionStatus_.Has(SkillSelectionStatus::Start); });

  const SkillSelectionData* layout = styleIndex == -1 ? nullptr : &_skillSelectionDatas[styleIndex];
  engine::Task choice = layout && layout->style ? AskPlayer(layout, std::move(skills))
                                                : TakeAll(std::move(skills), layout ? layout->destroyTime : 0);
  co_await std::move(choice);
}

// Of three selectable skills only the third sets End, so the picks can be collected in one go. The
// wait applies to each of them: 0.5 seconds make at least 1.5 in all. With nothing selectable,
// SelectNothing still sets End and the loop does nothing.
engine::Task LevelManager::TakeAll(std::vector<LevelSkillData> skills, float wait) {
  std::erase_if(skills, std::not_fn(&LevelSkillData::isSelectable));
  if (skills.empty()) co_await SelectNothing();
  for (const LevelSkillData& skill : skills) {
    engine::Task pick = SelectSkill(&skill == &skills.back(), wait, skill);
    co_await std::move(pick);
  }
}

engine::Task LevelManager::AskPlayer(const SkillSelectionData* layout, std::vector<LevelSkillData> skills) {
  // A pick left over from the last offer would otherwise end this one at once.
  clickedSkill_.reset();
  openLayout_ = layout;
  layout->onEnable.Invoke();
  for (const LevelSkillData& skill : skills) {
    if (ShowCard(*layout, skill)) co_await Delay(layout->delayTime);
  }
  PointOutCards();

  // Without this test, an offer whose cards cannot be clicked would wait until it was aborted.
  if (std::ranges::any_of(skillStyles_, &OfferedCard::isSelectable)) {
    co_await engine::Until([this] { return clickedSkill_.has_value(); });
    engine::Task pick = SelectSkill(true, layout->destroyTime, *clickedSkill_);
    co_await std::move(pick);
  } else {
    co_await SelectNothing();
  }
  CloseLayout();
}

bool LevelManager::ShowCard(const SkillSelectionData& layout, const LevelSkillData& skill) {
  const auto asset = SkillManager::TryGetAsset(skill.name);
  const bool showsOrigins = static_cast<bool>(layout.style->child);
  if (!asset || !(skill.isSelectable() || showsOrigins)) return false;
  if (Nerq::NameHelper::IndexOf(skillStyles_, skill.name) != -1) return false;

  // The parent is found only if its card was shown earlier in this offer, so the order of the
  // skills matters. Otherwise the card is built from the layout's own style.
  const int origin = Nerq::NameHelper::IndexOf(skillStyles_, skill.parentName);
  const bool isUnderOrigin = origin != -1 && skillStyles_[origin].style->child;
  const auto card = Instantiate(isUnderOrigin ? skillStyles_[origin].style->child : layout.style);
  FillCard(*card, *asset);

  const bool isSelectable = skill.isSelectable() && card->button && card->object().activeSelf();
  if (isSelectable) {
    card->button->onClick.Add(this, [this, skill] {
      skillSelectionGuideNames_.insert(skill.name);
      clickedSkill_ = skill;
    });
  }
  skillStyles_.push_back({skill.name, asset->value.priority, isSelectable, card});
  return true;
}

void LevelManager::FillCard(SkillStyle& card, const SkillManager::Asset& asset) const {
  card.SetAsset(asset.value, asset.keyIcons);
  SetSkillKeyStyles(card.keyStyles(), asset.keyNames);
}

// `keyNames` needs at least one entry for each style, as the styles set the length of the loop.
// Styles of another type and keys without an asset are passed over.
void LevelManager::SetSkillKeyStyles(std::span<const engine::Handle<SkillKeyStyle>> styles,
                                     std::span<const std::string> keyNames) const {
  for (std::size_t i = 0; i < styles.size(); ++i) {
    auto* style = styles[i].As<LevelSkillKeyStyle>();
    const auto key = SkillManager::TryGetKeyAsset(keyNames[i]);
    if (style && key) style->SetAsset(*key, GetSkillActiveKeyCount(keyNames[i]), true);
  }
}

void LevelManager::PointOutCards() {
  if (skillStyles_.empty()) return;
  std::ranges::max_element(skillStyles_, {}, &OfferedCard::priority)->style->onRecommend.Invoke();

  const auto guideIndex = [this](const OfferedCard& card) {
    return Nerq::NameHelper::IndexOf(_skillSelectionGuides, card.name);
  };
  auto guides = skillStyles_ | std::views::filter([&](const OfferedCard& card) {
                  return guideIndex(card) != -1 && !skillSelectionGuideNames_.contains(card.name);
                });
  if (guides.empty()) return;
  const OfferedCard& guide = *std::ranges::max_element(guides, {}, &OfferedCard::priority);
  guide.style->onGuide.Invoke();
  // The event carries the position in the guide list, not among the cards: with guides "a" and
  // "b", a card named "b" raises it with 1 even if it was shown first.
  _onSkillSelectionGuide.Invoke(guideIndex(guide));
}

engine::Task LevelManager::SelectSkill(bool isEnd, float wait, LevelSkillData skill) {
  for (const OfferedCard& card : skillStyles_) {
    if (card.style) card.style->onDestroy.Invoke();
  }
  // The cards are only set aside here; they stay on screen until DestroyObjects below, after the
  // wait.
  RetireCards();
  selectedSkillIndices_.push_back(skill.selectIndex);
  if (isEnd) skillSelectionStatus_.Set(SkillSelectionStatus::End);

  // Without a panel there is no result to confirm: the game goes on once the pick has taken effect.
  const bool hasPanel = selectedSkillSelectionIndex_ != -1;
  if (isEnd && !hasPanel) {
    co_await engine::Until([this] { return !skillSelectionStatus_.Has(SkillSelectionStatus::End); });
    co_await AwaitResultKeys();
    CloseSkillSelectionRightNow();
  }

  co_await Delay(wait);
  DestroyObjects();
  co_await AwaitResultKeys();
  if (hasPanel) ShowResult(_skillSelections[selectedSkillSelectionIndex_], skill);
}

engine::Task LevelManager::SelectNothing() {
  co_await engine::NextFrame();
  RetireCards();
  DestroyObjects();
  // End with no index added makes the collector return an empty list, so the level gets an answer
  // and the selection can close.
  skillSelectionStatus_.Set(SkillSelectionStatus::End);
}

void LevelManager::ShowResult(const SkillSelection& panel, const LevelSkillData& skill) {
  const auto asset = SkillManager::TryGetAsset(skill.name);
  if (!asset || !panel.style) return;
  const auto card = Instantiate(panel.style);
  FillCard(*card, *asset);
  // A card that cannot be closed by hand removes itself and is not listed, so FinishPanel does not
  // wait for it.
  if (!card->close || !card->object().activeSelf()) return card->object().Destroy(panel.destroyTime);

  card->close->onClick.RemoveAll();
  card->close->onClick.Add(this, &LevelManager::CloseSkillSelectionRightNow);
  resultSkillStyles_.push_back(card);
}

void LevelManager::CloseSkillSelectionRightNow() {
  // Complete marks that the clock has been let go. CompleteSkillSelection calls this again after a
  // click on a result card, and must not remove factors that the scene has set in between.
  if (!skillSelectionStatus_.Has(SkillSelectionStatus::Complete)) ClearTimeScales();
  skillSelectionStatus_.Set(SkillSelectionStatus::Complete);
  if (clickedSkill_) CloseLayout();
}

void LevelManager::CloseLayout() {
  if (const SkillSelectionData* layout = std::exchange(openLayout_, nullptr)) layout->onDisable.Invoke();
}

void LevelManager::ClosePanel() {
  // The queue must not be empty here. Panels are closed in the order they were opened, so the
  // front one belongs to the selection that is ending.
  const SkillSelection* panel = openPanels_.front();
  openPanels_.pop_front();
  panel->onDisable.Invoke();
  // The next selection may be waiting on the very panel that this one has just hidden.
  if (!openPanels_.empty() && openPanels_.front() == panel) panel->onEnable.Invoke();
}

engine::Task LevelManager::FinishSkillSelection() {
  co_await engine::NextFrame();
  co_await engine::Until([this] { return skillSelectionStatus_.Has(SkillSelectionStatus::Start); });
  if (selectedSkillSelectionIndex_ == -1) {
    co_await CompleteSkillSelection();
  } else {
    co_await FinishPanel(&_skillSelections[selectedSkillSelectionIndex_]);
  }
}

engine::Task LevelManager::FinishPanel(const SkillSelection* panel) {
  panel->onFinish.Invoke();
  for (const auto& card : resultSkillStyles_) {
    if (card) card->onFinish.Invoke();
  }
  // With no result card listed there is nothing to confirm. Otherwise a click on any one of them
  // ends the wait, as all share the Complete flag.
  co_await engine::Until(
      [this] { return resultSkillStyles_.empty() || skillSelectionStatus_.Has(SkillSelectionStatus::Complete); });
  ClosePanel();
  co_await CompleteSkillSelection();

  // From here the next selection may start, while the result cards of this one stay for
  // destroyTime.
  selectedSkillSelectionIndex_ = -1;
  RetireResults();
  co_await engine::RealSeconds(panel->destroyTime);
  DestroyObjects();
}

engine::Task LevelManager::CompleteSkillSelection() {
  // The status may be wiped only after the picks are collected, or End would be lost with them
  // still unread.
  co_await engine::Until([this] { return !skillSelectionStatus_.Has(SkillSelectionStatus::End); });
  CloseSkillSelectionRightNow();
  co_await engine::NextFrame();
  skillSelectionStatus_ = {};
}

void LevelManager::RetireCards() {
  // The list is emptied at once, so the next offer's duplicate and parent lookups see only its own
  // cards.
  for (const OfferedCard& card : std::exchange(skillStyles_, {})) objectsToDestroy_.push_back(card.style);
}

void LevelManager::RetireResults() {
  for (const auto& card : std::exchange(resultSkillStyles_, {})) {
    if (!card) continue;
    card->close->onClick.RemoveAll();  // While it lingers, it must not close the next selection.
    objectsToDestroy_.push_back(card);
  }
}

void LevelManager::DestroyObjects() { DestroyAll(objectsToDestroy_); }

// Skips the lingering time, for an abort or the end of the HUD. The cards on show are retired
// first because DestroyObjects removes only what has been retired.
void LevelManager::DestroyCards() {
  RetireCards();
  RetireResults();
  DestroyObjects();
  DestroyAll(resultKeyStyles_);
}

}  // namespace Kestrova

/*
 * Runs a task panel: it asks the service for the period's tasks, draws them as rows and collects
 * finished ones. The model made in OnStart is the shared state; an answer to OnUserID replaces its
 * contents, while collects, AddExp and CollectTask change them in place. Show draws the rows from
 * it and then has the treasure boxes draw from the same model. A tap on a row goes through the
 * view's callback to CollectQuest and the service, and a grant comes back through
 * OnQuestCollected. OnUpdate works out the red point from whatever the model holds.
 */
#include "screens/economy/activities/Mini_CDailyActive.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "screens/services/Mini_EventManager.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

// Gives both the figure on the row and the points added on a collect, so the two agree. A task
// without rewards counts as 0.
int FirstRewardCount(const UserQuest& quest) { return quest.rewards.empty() ? 0 : quest.rewards.front().count; }

}  // namespace

void Mini_VDailyActive::Describe(engine::Type<Mini_VDailyActive>& type) {
  type.Field("type", &Mini_VDailyActive::type_)
      .Field("style", &Mini_VDailyActive::style_)
      .Field("group", &Mini_VDailyActive::group_);
}

void Mini_VDailyActive::Show(const std::vector<Data>& rows) {
  // Hiding comes first, so a shorter list leaves no old rows behind: after five tasks, a list of
  // three leaves two rows hidden.
  HideRows(pool_);
  if (!style_) return;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Data& data = rows[i];
    Mini_ActiveStyle& row = PooledRow(pool_, i, *style_, group_.get());
    row.Show({.count = data.count,
              .tip = data.tip,
              .currBarValue = static_cast<float>(data.currBarCount),
              .maxBarValue = static_cast<float>(data.maxBarCount),
              .isCanCollect = data.type});
    // The action is copied because the records last only as long as the controller's Show. The row
    // is held by handle, so a tap whose row is gone does nothing.
    row.SetEvent_BtnCollect([action = data.collectAction, target = engine::Handle<engine::SceneObject>(&row.object())] {
      if (action && target) action(*target);
    });
    row.SetEvent_BtnGoto(data.conditionAction);
  }
}

void Mini_CDailyActive::Describe(engine::Type<Mini_CDailyActive>& type) {
  type.Field("type", &Mini_CDailyActive::type_)
      .Field("view", &Mini_CDailyActive::view_)
      .Field("mini_cActiveTreasuerBox", &Mini_CDailyActive::mini_cActiveTreasuerBox_)
      .Field("mini_cActive", &Mini_CDailyActive::mini_cActive_)
      .Field("moveIconEffectData", &Mini_CDailyActive::moveIconEffectData_)
      .Field("miniFundAndWarOrderManager", &Mini_CDailyActive::miniFundAndWarOrderManager_)
      .Field("CanShowRedPoint", &Mini_CDailyActive::CanShowRedPoint)
      .Field("CanNotShowRedPoint", &Mini_CDailyActive::CanNotShowRedPoint);
}

// Reads the model at each update, so code that changes a flag, a count or the points need not deal
// with the red point itself. Until the first answer neither event is raised, as nothing is known
// yet.
void Mini_CDailyActive::OnUpdate() {
  const IUserData::Actives* answer = model_ ? model_->GetActiveData() : nullptr;
  if (!answer) return;
  constexpr auto kReady = Mini_ActiveStyle::CollectType::canCollect;
  const bool isQuestReady =
      std::ranges::any_of(answer->quests, [](const UserQuest& quest) { return QuestState(quest) == kReady; });
  const bool isBoxReady =
      std::ranges::any_of(answer->actives, [&](const UserActive& box) { return BoxState(box, answer->exp) == kReady; });
  ShowRedPoint(isRedPointShown_, isQuestReady || isBoxReady, CanShowRedPoint, CanNotShowRedPoint);
}

void Mini_CDailyActive::OnStart() {
  // The model has to come first: OnUserID uses it unchecked, and the treasure boxes keep a plain
  // pointer to it. Replacing it later would leave them with a dangling pointer.
  model_ = std::make_unique<Mini_MDailyActive>();
  // The view may outlive its controller.
  if (view_)
    view_->SetEvent_OnShow([self = engine::Handle<Mini_CDailyActive>(this)] {
      if (!self) return;
      // Gold, energy and collects of other screens reach the service only, so an opened panel asks it again and
      // shows its answer; until then it shows what it knew.
      self->Show();
      // Passing true draws the answer when it arrives, since the panel is open by now. With no
      // user known, the panel stays with what Show just drew.
      if (const std::optional<std::uint32_t> id = LoginManager::userID()) self->OnUserID(*id, true);
    });
  if (IActiveTreasureBox* boxes = TreasureBox()) boxes->OnStart(*model_);
  StartTask(WaitForUserID([this](std::uint32_t id) { OnUserID(id); }));
  // The lobby counts the day's login when it lists the levels, so the week's logins and the day's tasks are asked
  // again after each listing; a lobby entered again past midnight would show yesterday's otherwise.
  levelsToken_ = LoginManager::onLevelLoaded().Add(this, [this](const IUserData::Levels&) {
    // The answer refreshes the model, and through OnUpdate the red point, but the rows are not
    // drawn until the next Show.
    if (const std::optional<std::uint32_t> id = LoginManager::userID()) OnUserID(*id);
  });
  Mini_EventManager::RegisterListener(this, &Mini_CDailyActive::CollectTask);
}

void Mini_CDailyActive::OnDisable() { Mini_EventManager::RemoveListener(this, &Mini_CDailyActive::CollectTask); }

// The listener captures `this`, so it must be removed before the object goes away.
void Mini_CDailyActive::OnDestroy() { LoginManager::onLevelLoaded().Remove(levelsToken_); }

// Sets the period and the user before the request, which reads both from the model, as the
// treasure boxes' collects do. The answer replaces the whole copy, so points and progress added
// locally give way to the service's figures.
void Mini_CDailyActive::OnUserID(std::uint32_t id, bool isShown) {
  model_->set_Type(type_);
  model_->set_UserId(id);
  StartTask(CallUserData([this, isShown](IUserData& service, std::uint32_t) {
    return service.QueryActives(model_->UserId(), model_->Type(), [this, isShown](IUserData::Actives answer) {
      model_->SetActiveData(std::move(answer));
      if (isShown) Show();
    });
  }));
}

void Mini_CDailyActive::Show() {
  IUserData::Actives* answer = model_ ? model_->GetActiveData() : nullptr;
  if (!answer || !view_) return;
  std::vector<Mini_VDailyActive::Data> rows;
  for (const UserQuest& quest : answer->quests) {
    // The callbacks copy the id and the type, as `quest` refers into an answer that a later query
    // may replace while the row is still on screen.
    rows.push_back({.tip = quest.name,
                    .count = FirstRewardCount(quest),
                    .type = QuestState(quest),
                    .currBarCount = quest.count,
                    .maxBarCount = quest.capacity,
                    .collectAction = [this, id = quest.id](engine::SceneObject& row) { CollectQuest(id, row); },
                    .conditionAction = [this, type = quest.type] { Goto(type); }});
  }
  view_->Show(rows);
  // The boxes follow every redraw of the rows, because a collected task raises the points that
  // their bar measures.
  if (IActiveTreasureBox* boxes = TreasureBox()) boxes->Show();
}

void Mini_CDailyActive::CollectQuest(std::uint32_t questID, engine::SceneObject& row) {
  ShowLoading();
  // The row travels as a handle, since it may be destroyed before the service answers.
  StartTask(CallUserData([this, questID, row = engine::Handle<engine::SceneObject>(&row)](IUserData& service,
                                                                                          std::uint32_t) {
    return service.CollectActiveQuest(model_->UserId(), questID, model_->Type(), [=, this](const UserRewards& granted) {
      if (granted) OnQuestCollected(questID, row);
      HideLoading();
      // A refused collect means the panel's count ran ahead of the service's: the service's is read again.
      if (!granted) return OnUserID(model_->UserId(), true);
      // The model surely holds an answer here, as the tapped row was drawn from one and nothing
      // clears it. A task missing from a newer answer is worth 0 points.
      const auto& quests = model_->GetActiveData()->quests;
      const auto quest = std::ranges::find(quests, questID, &UserQuest::id);
      const int points = quest == quests.end() ? 0 : FirstRewardCount(*quest);
      for (const auto& holder : miniFundAndWarOrderManager_) {
        // These tracks gain the points in addition to this panel, which OnQuestCollected has
        // already credited. Listing the panel's own object among the holders would therefore count
        // them twice. Empty handles and objects without a track are skipped.
        if (IActiveExpTrack* track = holder ? holder->Get<IActiveExpTrack>() : nullptr) track->AddExp(points);
      }
    });
  }));
}

void Mini_CDailyActive::OnQuestCollected(std::uint32_t questID, const engine::Handle<engine::SceneObject>& row) {
  IUserData::Actives& answer = *model_->GetActiveData();
  const auto quest = std::ranges::find(answer.quests, questID, &UserQuest::id);
  if (quest != answer.quests.end()) {
    quest->flag.Set(UserQuest::Flag::Collected);
    // The points are raised before Show, so the boxes are drawn with the new total: 40 points and
    // a task worth 10 give a bar measured at 50.
    answer.exp += FirstRewardCount(*quest);
  }
  Show();
  // Only the source changes from one collect to the next; the other settings stay as the scene
  // gave them.
  moveIconEffectData_.source = row;
  if (auto* effects = Registered<Mini_IconMoveEffectManager>()) effects->Show(moveIconEffectData_);
}

// Changes the points without a redraw. Before the first answer there is nothing to add to, and
// that answer brings the service's own total.
void Mini_CDailyActive::AddExp(int exp) {
  if (IUserData::Actives* answer = model_ ? model_->GetActiveData() : nullptr) answer->exp += exp;
}

void Mini_CDailyActive::Goto(UserQuest::Type type) {
  if (engine::Event<>* action = mini_cActive_ ? mini_cActive_->GetGuideAction(type) : nullptr) action->Invoke();
}

// Adds to the local copy only, without a request or a redraw; the red point follows at the next
// OnUpdate.
void Mini_CDailyActive::CollectTask(CollectTaskData data) {
  const auto value = static_cast<int>(data.type);
  if (value < 0 || value > 31) engine::LogError("Unknown type");
  if (IUserData::Actives* answer = model_ ? model_->GetActiveData() : nullptr)
    AddQuestProgress(answer->quests, data.type, data.count);
}

// Looks the behaviour up at each call and gives null when the object or the behaviour is absent,
// so callers must test the result. The panel works without boxes.
IActiveTreasureBox* Mini_CDailyActive::TreasureBox() const {
  return mini_cActiveTreasuerBox_ ? mini_cActiveTreasuerBox_->Get<IActiveTreasureBox>() : nullptr;
}

}  // namespace Kestrova

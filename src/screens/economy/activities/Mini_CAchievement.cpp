/*
 * Loads the player's achievements, draws them as rows and collects the finished ones. Once the
 * user id is known, the quests are fetched into the model without being drawn; each opening of the
 * view then draws the model at once and again when a fresh answer arrives. Between answers,
 * records from the event bus raise the counts in the model. A click on a row's collect button goes
 * to the service, and only a granted answer marks the quest, redraws the list and applies the
 * rewards.
 */
#include "screens/economy/activities/Mini_CAchievement.h"

#include <algorithm>

#include "engine/core/Type.h"
#include "screens/economy/activities/RewardPopup.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_EventManager.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {

void Mini_VAchievement::Describe(engine::Type<Mini_VAchievement>& type) {
  type.Field("style", &Mini_VAchievement::style_).Field("group", &Mini_VAchievement::group_);
}

void Mini_VAchievement::Show(const std::vector<Data>& rows) {
  // Hiding comes first, so a shorter list leaves no old rows: after 5 rows, a list of 3 keeps rows
  // 3 and 4 inactive.
  HideRows(pool_);
  if (!style_) return;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Data& data = rows[i];
    Mini_ActiveStyle& row = PooledRow(pool_, i, *style_, group_.get());
    row.Show({.icon = data.sprite,
              .count = data.count,
              .tip = data.tip,
              .currBarValue = static_cast<float>(data.currBarValue),
              .maxBarValue = static_cast<float>(data.maxBarValue),
              .isCanCollect = data.type});
    // The row is held through a handle, so a click does nothing once the scene has destroyed it.
    // The action is copied because the rows passed in do not outlive the call.
    row.SetEvent_BtnCollect([action = data.collectAction, target = engine::Handle<engine::SceneObject>(&row.object())] {
      if (action && target) action(*target);
    });
    row.SetEvent_BtnGoto(data.gotoAction);
  }
}

void Mini_CAchievement::Describe(engine::Type<Mini_CAchievement>& type) {
  type.Field("view", &Mini_CAchievement::view_)
      .Field("mini_cActive", &Mini_CAchievement::mini_cActive_)
      .Field("moveIconEffectData", &Mini_CAchievement::moveIconEffectData_);
}

void Mini_CAchievement::OnStart() {
  // Must come before the task and the listener below, since OnUserID uses the model without a null
  // check.
  model_ = std::make_unique<Mini_MAchievement>();
  // The view may outlive its controller.
  if (view_)
    view_->SetEvent_OnShow([self = engine::Handle<Mini_CAchievement>(this)] {
      if (!self) return;
      // The service measures levels, cards and gear as they stand, and the bus brings only some of what changes
      // them, so an opened list asks it again and shows its answer; until then it shows what it knew.
      self->Show();
      if (const std::optional<std::uint32_t> id = LoginManager::userID()) self->OnUserID(*id, true);
    });
  StartTask(WaitForUserID([this](std::uint32_t id) { OnUserID(id); }));
  Mini_EventManager::RegisterListener(this, &Mini_CAchievement::CollectTask);
}

void Mini_CAchievement::OnDisable() { Mini_EventManager::RemoveListener(this, &Mini_CAchievement::CollectTask); }

void Mini_CAchievement::OnUserID(std::uint32_t id, bool isShown) {
  // Stored first because the query below, and later each collect, reads the id from the model.
  model_->set_UserId(id);
  StartTask(CallUserData([this, isShown](IUserData& service, std::uint32_t) {
    return service.QueryAchievements(model_->UserId(), [this, isShown](std::vector<UserQuest> quests) {
      model_->SetUserQuestData(std::move(quests));
      if (isShown) Show();
    });
  }));
}

void Mini_CAchievement::Show() {
  std::vector<UserQuest>* quests = model_ ? model_->GetUserQuestData() : nullptr;
  // Before the first answer there is no list, and the view is left as it was. An empty answer is
  // different: it is drawn and hides all rows.
  if (!quests || !view_) return;
  Mini_Database* database = Registered<Mini_Database>();
  std::vector<Mini_VAchievement::Data> rows;
  for (const UserQuest& quest : *quests) {
    // Only the first reward is pictured; a quest without rewards shows no sprite and a count of 0.
    const UserRewardData* first = quest.rewards.empty() ? nullptr : &quest.rewards.front();
    rows.push_back({.tip = quest.name,
                    .sprite = first && database ? database->GetItemSprite(first->name) : nullptr,
                    .count = first ? first->count : 0,
                    .type = QuestState(quest),
                    .currBarValue = quest.count,
                    .maxBarValue = quest.capacity,
                    .collectAction = [this, id = quest.id](engine::SceneObject& row) { CollectQuest(id, row); },
                    .gotoAction =
                        [this, type = quest.type] {
                          // Looked up at the click, so without a Mini_CActive, or an event for
                          // this type, the button has no effect.
                          if (engine::Event<>* action = mini_cActive_ ? mini_cActive_->GetGuideAction(type) : nullptr)
                            action->Invoke();
                        }});
  }
  view_->Show(rows);
}

void Mini_CAchievement::CollectQuest(std::uint32_t questID, engine::SceneObject& row) {
  // Shown before the request and hidden in its answer, whether the collect was granted or refused.
  ShowLoading();
  StartTask(
      CallUserData([this, questID, row = engine::Handle<engine::SceneObject>(&row)](IUserData& service, std::uint32_t) {
        return service.CollectAchievementQuest(model_->UserId(), questID, [=, this](const UserRewards& granted) {
          // A refused collect changes nothing here: the quest stays as the service has it.
          if (granted) OnQuestCollected(questID, row, *granted);
          HideLoading();
        });
      }));
}

void Mini_CAchievement::OnQuestCollected(std::uint32_t questID, const engine::Handle<engine::SceneObject>& row,
                                         std::span<const UserReward> granted) {
  // The list exists here, because a collect starts from a row that was built from it.
  std::vector<UserQuest>& quests = *model_->GetUserQuestData();
  // Searched by id, since a fresh answer may have replaced the whole list while the collect was
  // under way.
  const auto quest = std::ranges::find(quests, questID, &UserQuest::id);
  if (quest != quests.end()) quest->flag.Set(UserQuest::Flag::Collected);
  // Show rebuilds the rows from the model, so the flag has to be set before it.
  Show();
  moveIconEffectData_.source = row;
  if (auto* effects = Registered<Mini_IconMoveEffectManager>()) effects->Show(moveIconEffectData_);
  // Its icons only show the collect; nothing of the grant is shown or flown.
  ApplyActivityRewards(nullptr, granted);
}

// Changes the model without redrawing: a quest at 4 of 5 that gains 1 turns ready in the list at
// the next Show.
void Mini_CAchievement::CollectTask(CollectTaskData data) {
  if (std::vector<UserQuest>* quests = model_ ? model_->GetUserQuestData() : nullptr)
    AddQuestProgress(*quests, data.type, data.count);
}

}  // namespace Kestrova

/*
 * Shows granted rewards as pooled cells in a popup and settles them when it closes. Both Show
 * overloads lead to GetSkill, which drops items without a template, fills the cells, collects the
 * items in shown_ and hangs OnClose on OnExit. Deactivating the popup raises OnExit, and OnClose
 * then fires the first-time events and starts one flight per currency; gold and energy are added
 * to the lobby when their flight completes. Mini_LockSkill routes screen grants to one popup and
 * the lobby's start-up rewards to another.
 */
#include "screens/services/popup/Mini_UnLockSkill.h"

#include <algorithm>

#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"
#include "engine/storage/Preferences.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "screens/services/popup/IRewardItemCell.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

/// The same, only while it can run tasks: a popup that closes with its scene starts nothing.
template <class T>
T* Running() {
  T* found = Registered<T>();
  return found && found->isActiveAndEnabled() && found->object().activeInHierarchy() ? found : nullptr;
}

}  // namespace

void Mini_UnLockSkillStyle::Describe(engine::Type<Mini_UnLockSkillStyle>& type) {
  type.Field("group", &Mini_UnLockSkillStyle::group_);
}

void Mini_UnLockSkillStyle::Show(const Data& data) {
  if (IRewardItemCell* cell = style()) {
    cell->SetData(data.count);
    cell->SetCountTextActive(data.count != 0);
    cell->SetStage(data.stage);
  }
  if (item_) item_->SetActive(true);
  object().SetActive(true);
}

void Mini_UnLockSkillStyle::SetStyle(engine::SceneObject& item) { item_ = &item; }

IRewardItemCell* Mini_UnLockSkillStyle::style() const { return item_ ? item_->Get<IRewardItemCell>() : nullptr; }

void Mini_UnLockSkill::StyleData::Describe(engine::Type<StyleData>& type) {
  type.Field("types", &StyleData::types)
      .Field("style", &StyleData::style)
      .Field("OnHasItem", &StyleData::OnHasItem)
      .Field("OnUnHasItem", &StyleData::OnUnHasItem);
}

void Mini_UnLockSkill::FirstGetRewardEvent::Describe(engine::Type<FirstGetRewardEvent>& type) {
  type.Field("name", &FirstGetRewardEvent::name).Field("onEvent", &FirstGetRewardEvent::onEvent);
}

void Mini_UnLockSkill::Describe(engine::Type<Mini_UnLockSkill>& type) {
  type.Field("styles", &Mini_UnLockSkill::styles_)
      .Field("go_txt_reward", &Mini_UnLockSkill::go_txt_reward_)
      .Field("go_txt_skill", &Mini_UnLockSkill::go_txt_skill_)
      .Field("iconMoveEffectDatas", &Mini_UnLockSkill::iconMoveEffectDatas_)
      .Field("firetGetRewardEvents", &Mini_UnLockSkill::firetGetRewardEvents_)
      .Field("OnExit", &Mini_UnLockSkill::OnExit)
      .Method("SetIsShowLevelReward", &Mini_UnLockSkill::SetIsShowLevelReward)
      .Method("SetSkillActive", &Mini_UnLockSkill::SetSkillActive);
}

// With the mark set, neither an empty list nor the next close starts the role cache through
// LevelReward.
void Mini_UnLockSkill::Show(const std::vector<Skill>& skills) {
  isShowLevelReward_ = true;
  GetSkill(skills);
}

// The first style that lists the type wins. A type listed nowhere falls back to group 0, so making
// a cell needs at least one style.
std::size_t Mini_UnLockSkill::StyleGroupOf(UserRewardType type) const {
  const auto found = std::ranges::find_if(
      styles_, [type](const StyleData& style) { return std::ranges::find(style.types, type) != style.types.end(); });
  return found == styles_.end() ? 0 : static_cast<std::size_t>(found - styles_.begin());
}

void Mini_UnLockSkill::GetSkill(std::vector<Skill> skills) {
  Mini_Database* database = Registered<Mini_Database>();
  std::vector<Skill> kept;
  for (Skill& skill : skills) {
    // Without a database every prefab is null, so nothing is kept and the popup does not open.
    skill.prefab = database ? database->GetGameObject(skill.name) : nullptr;
    if (skill.prefab) kept.push_back(std::move(skill));
  }
  if (kept.empty()) {
    LevelReward();
    return;
  }

  // What is shown again before the popup closes joins what it shows already: the close credits all of it, once, and a
  // cell shows the whole amount of its name.
  for (Skill& skill : kept) {
    const std::size_t group = StyleGroupOf(skill.type);
    styleGroupHasItem_.insert(group);
    auto cell = pool_.find(skill.name);
    // The handle is also tested because a cell's object can be gone while its name is still in the
    // pool; the new cell then replaces the dead entry.
    if (cell == pool_.end() || !cell->second) {
      const Mini_UnLockSkillStyle& style = *styles_.at(group).style;
      Mini_UnLockSkillStyle& made = engine::Clone(style, style.object().parent());
      made.SetStyle(skill.prefab->Clone(made.GetGroup()));
      cell = pool_.insert_or_assign(skill.name, engine::Handle<Mini_UnLockSkillStyle>(&made)).first;
    }
    // Moving takes the strings out of kept but leaves the plain count readable, which the caption
    // below relies on.
    shown_.push_back(std::move(skill));
    // Gold 50 followed by Gold 30 before a close gives 80 on the one Gold cell. The stage is not
    // summed: the latest one is shown.
    int count = 0;
    for (const Skill& earlier : shown_) count += earlier.name == shown_.back().name ? earlier.count : 0;
    cell->second->Show({.count = count, .stage = shown_.back().stage});
  }

  // The groups gather until the popup closes, so a group used by an earlier show still counts as
  // used here.
  for (std::size_t i = 0; i < styles_.size(); ++i) {
    (styleGroupHasItem_.contains(i) ? styles_[i].OnHasItem : styles_[i].OnUnHasItem).Invoke();
  }
  // The caption belongs to this show: a skill unlock (count 0) takes the skill caption, a counted reward the other.
  SetSkillActive(kept.front().count <= 0);
  // Clearing first keeps repeated shows from stacking listeners. The exchange empties shown_ as it
  // hands the items over, so raising OnExit again without a new show credits nothing.
  OnExit.RemoveAll();
  OnExit.Add(this, [this] { OnClose(std::exchange(shown_, {})); });
  object().SetActive(true);
}

void Mini_UnLockSkill::Show(std::span<const UserRewardData> rewards) {
  if (rewards.empty()) {
    LevelReward();
    return;
  }
  std::vector<Skill> skills;
  for (const UserRewardData& reward : rewards) {
    // The amount goes to the stage marker: the lobby has credited these already, so nothing may count them again.
    skills.push_back({.name = reward.name, .count = 0, .type = reward.type, .stage = reward.count});
  }
  const auto isCapacity = [](const UserRewardData& reward) { return reward.type == UserRewardType::CardsCapacity; };
  if (std::ranges::any_of(rewards, isCapacity)) {
    if (auto* cards = Registered<MiniCarLevelLoginManager>()) cards->SetCardPosUnLock();
  }
  GetSkill(std::move(skills));
  // Only the first key reward is reported to the store, by its name, after the popup has been
  // filled.
  const auto key = std::ranges::find(rewards, UserRewardType::PurchasePoolKey, &UserRewardData::type);
  if (key != rewards.end()) {
    if (auto* store = FindNeighbour<IStoreMirrors>()) store->AddKeysEvent(key->name);
  }
}

void Mini_UnLockSkill::SetSkillActive(bool isSkill) {
  if (go_txt_skill_) go_txt_skill_->SetActive(isSkill);
  if (go_txt_reward_) go_txt_reward_->SetActive(!isSkill);
}

void Mini_UnLockSkill::OnClose(const std::vector<Skill>& kept) {
  // Totals go by type, not by name: two gold rewards of 50 and 30 make a single flight worth 80.
  // The first-time events still run over the separate items, since they go by name.
  engine::OrderedMap<UserRewardType, Skill> merged;
  for (const Skill& skill : kept) {
    if (Skill* first = merged.Find(skill.type))
      first->count += skill.count;
    else
      merged.TryAdd(skill.type, skill);
  }
  for (const Skill& skill : kept) FirstGetReward(skill.name);
  for (const auto& [type, skill] : merged) Fly(skill);
}

void Mini_UnLockSkill::FirstGetReward(const std::string& name) {
  engine::Preferences& preferences = engine::Get<engine::Preferences>();
  const std::string key = NAME_SPACE + name;
  if (preferences.GetInt(key) != 0) return;
  for (FirstGetRewardEvent& entry : firetGetRewardEvents_) {
    if (entry.name != name) continue;
    // Saved before the event runs, so a listener that leads back here with the same name finds it
    // set. The key is written only for names with an entry; several entries of one name all fire
    // in this pass.
    preferences.SetInt(key, 1);
    entry.onEvent.Invoke();
  }
}

void Mini_UnLockSkill::Fly(const Skill& merged) {
  const char* name = merged.type == UserRewardType::Diamond  ? "Diamond"
                     : merged.type == UserRewardType::Gold   ? "Gold"
                     : merged.type == UserRewardType::Energy ? "Energy"
                                                             : nullptr;
  // Other reward types have no flight and are not credited here.
  if (!name) return;
  const auto config = std::ranges::find(iconMoveEffectDatas_, std::string_view(name),
                                        &Mini_IconMoveEffectManager::MoveEffectData::name);
  Mini_IconMoveEffectManager* effects = Running<Mini_IconMoveEffectManager>();
  if (config == iconMoveEffectDatas_.end() || !effects) return;

  // Diamonds fly without a credit from here, and the listeners of their entry are left alone. For
  // gold and energy the old listener must go first, or an earlier total would be added again. The
  // lobby's start-up rewards arrive with count 0, so their total is 0.
  if (merged.type != UserRewardType::Diamond) {
    const bool isGold = merged.type == UserRewardType::Gold;
    config->OnAllComplete.RemoveAll();
    // The listener runs after this call has returned, so it holds a handle and checks it instead
    // of keeping the raw pointer.
    config->OnAllComplete.Add(
        [effects = engine::Handle<Mini_IconMoveEffectManager>(effects), isGold, total = merged.count] {
          if (!effects) return;
          // Adds each amount to the lobby's current value instead of writing a stored result, so
          // changes made in the meantime are kept. The lobby is looked up on every call because it
          // may have gone.
          const auto adder = [isGold](int amount) {
            LoginManager* lobby = LoginManager::instance().get();
            if (!lobby) return;
            if (isGold)
              lobby->set_gold(lobby->gold() + amount);
            else
              lobby->set_energy(lobby->energy() + amount);
          };
          std::function<void()> completion;
          if (isGold)
            completion = [] {
              if (ICardTalents* talents = FindNeighbour<ICardTalents>()) talents->CheckGold();
            };
          effects->TweenInt(adder, completion, total, 0.2f);
        });
  }
  effects->Show(*config);
}

// The mark is set whether or not a running role manager was found; SetIsShowLevelReward clears it
// for another round.
void Mini_UnLockSkill::LevelReward() {
  if (isShowLevelReward_) return;
  if (auto* roles = Running<Mini_RoleManager>()) roles->StartFirstLoad();
  isShowLevelReward_ = true;
}

void Mini_UnLockSkill::OnDisable() {
  // Must come before the cleanup: OnClose, run from here, settles what was shown. The cells below
  // are only hidden, so the next show of the same name reuses them.
  OnExit.Invoke();
  styleGroupHasItem_.clear();
  if (auto* roles = Running<Mini_RoleManager>()) roles->SetStoreRewardV1();
  for (auto& [name, cell] : pool_) {
    if (cell) cell->object().SetActive(false);
  }
  LevelReward();
}

void Mini_LockSkill::Describe(engine::Type<Mini_LockSkill>& type) {
  type.Field("lockSkill_outside", &Mini_LockSkill::lockSkill_outside_)
      .Field("lockSkill_inside", &Mini_LockSkill::lockSkill_inside_);
}

void Mini_LockSkill::Show(const std::vector<Mini_UnLockSkill::Skill>& skills) {
  if (lockSkill_outside_) lockSkill_outside_->Show(skills);
}

void Mini_LockSkill::OnCreate() {
  isListening_ = true;
  // The listener captures this object, so the token is kept for OnDisable to remove it.
  onAwake_ = LoginManager::onAwake().Add(this, [this](std::span<const UserRewardData> rewards) {
    if (lockSkill_inside_) lockSkill_inside_->Show(rewards);
  });
}

void Mini_LockSkill::OnDisable() {
  // Makes a second disable harmless: the token is handed back only once.
  if (!isListening_) return;
  LoginManager::onAwake().Remove(onAwake_);
  isListening_ = false;
}

}  // namespace Kestrova

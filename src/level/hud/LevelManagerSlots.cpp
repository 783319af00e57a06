/*
 * Shows the active skills of a level as cards and counts the keys that those skills bring. Setting
 * a skill fills the cards of its slot and level, then ReplaceKeys compares the old key names with
 * the new and adds or removes counts. A count that lifts a key to another rank starts a
 * ReturnResultKey task for each SkillActiveData, and AwaitResultKeys waits for those tasks. Card
 * lists and key styles run parallel to _skillActiveDatas, so position i in each belongs to the
 * same entry there.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/ui/Button.h"
#include "framework/StyleUtility.h"
#include "framework/ui/progress/Progressbar.h"
#include "level/hud/LevelManager.h"

namespace Kestrova {

using Nerq::StyleUtility::DestroyAll;
using Nerq::StyleUtility::Instantiate;

void LevelManager::SkillActiveData::Describe(engine::Type<SkillActiveData>& type) {
  type.Field("name", &SkillActiveData::name)
      .Field("style", &SkillActiveData::style)
      .Field("keyStyle", &SkillActiveData::keyStyle)
      .Field("resultKeyStyle", &SkillActiveData::resultKeyStyle)
      .Field("resultKeyStyleDestroyTime", &SkillActiveData::resultKeyStyleDestroyTime)
      .Field("onKeyEnable", &SkillActiveData::onKeyEnable)
      .Field("onKeyDisable", &SkillActiveData::onKeyDisable);
}

// Level 0 holds the roots, made from the style of each data; a deeper level copies the template
// that GetChild finds along the root's chain. Setting level 2 on a fresh slot thus fills levels 0
// and 2 and leaves 1 empty. Cards that exist already are kept and only filled anew.
void LevelManager::SkillActive::Reset(int index, int level, std::span<const SkillActiveData> datas,
                                      const SkillManager::Asset& asset) {
  if (level >= std::ssize(styles)) styles.resize(level + 1);
  if (!styles[0]) {
    Cards& roots = styles[0].emplace();
    for (const SkillActiveData& data : datas) {
      if (const auto& root = roots.emplace_back(Instantiate(data.style))) root->object().set_siblingIndex(index);
    }
  }
  if (!styles[level]) {
    Cards& cards = styles[level].emplace();
    // An absent root passes on its empty handle, so that later positions do not shift.
    for (const auto& root : *styles[0]) cards.push_back(root ? Instantiate(root->GetChild(level)) : root);
  }

  for (const auto& card : *styles[level]) {
    if (card) card->SetAsset(asset.value, asset.keyIcons);
  }
}

// The level must hold cards, as the optional is dereferenced unchecked. True means that no level
// has cards left, which tells the caller to drop the slot.
bool LevelManager::SkillActive::Dispose(int level) {
  DestroyAll(*styles[level]);
  styles[level].reset();
  return std::ranges::none_of(styles, [](const auto& cards) { return cards.has_value(); });
}

void LevelManager::SetActiveSkill(int index, int level, std::string_view name) {
  const auto asset = SkillManager::TryGetAsset(name);
  // An unknown name leaves the recorded name, the cards and the key counts as they were.
  if (!asset) return;
  const std::string oldName = std::exchange(skillActiveNames_[{index, level}], name);
  // Setting the same skill again ends here, or its keys would be counted twice.
  if (oldName == name) return;

  if (const auto analytics = IAnalytics::instance()) analytics->SetActiveSkill(asset->value.name);
  if (!skillActives_.IsOccupied(index)) skillActives_.Insert(index, {});
  skillActives_[index].Reset(index, level, _skillActiveDatas, *asset);
  const auto oldAsset = SkillManager::TryGetAsset(oldName);
  ReplaceKeys(oldAsset ? std::span(oldAsset->keyNames) : std::span<const std::string>(), asset->keyNames);
}

// A cooldown of 8 with 2 elapsed puts the bar at 0.25. When IsSet turns the cooldown down, the bar
// stands at 1 and nothing is divided.
void LevelManager::SetActiveSkill(int index, int level, float cooldown, float elapsedTime) {
  for (const auto& card : GetActiveSkill(index, level)) {
    if (card && card->cooldown) card->cooldown->set_value(engine::IsSet(cooldown) ? elapsedTime / cooldown : 1);
  }
}

bool LevelManager::UnsetActiveSkill(int index, int level, std::string_view name) {
  // Testing the name record first keeps Dispose away from a level that was not set.
  if (!skillActiveNames_.erase({index, level})) {
    engine::LogError("Skill {0} has not been active in the level {1} of {2}", name, level, index);
    return false;
  }

  if (!skillActives_[index].Dispose(level)) return false;

  skillActives_.RemoveAt(index);
  if (const auto asset = SkillManager::TryGetAsset(name)) ReplaceKeys(asset->keyNames, {});
  return true;
}

bool LevelManager::HasActiveSkill(int index, int level) const {
  return skillActives_.IsOccupied(index) && engine::IsIndexOf(level, skillActives_[index].styles);
}

std::span<const engine::Handle<ActiveSkillStyle>> LevelManager::GetActiveSkill(int index, int level) const {
  // A level inside the vector can still be empty, because Reset resizes past levels it does not
  // fill, so the optional is tested as well.
  if (!HasActiveSkill(index, level) || !skillActives_[index].styles[level]) return {};
  return *skillActives_[index].styles[level];
}

int LevelManager::GetSkillActiveKeyCount(const std::string& keyName) const {
  const auto found = skillActiveKeys_.find(keyName);
  return found == skillActiveKeys_.end() ? 0 : found->second.count;
}

// A key on both lists is left alone, so that its rank is not announced again.
void LevelManager::ReplaceKeys(std::span<const std::string> oldNames, std::vector<std::string> newNames) {
  for (const std::string& name : oldNames) {
    if (const auto kept = std::ranges::find(newNames, name); kept != newNames.end()) {
      *kept = newNames.back();
      newNames.pop_back();
    } else {
      RemoveActiveSkillKey(name);
    }
  }
  for (const std::string& name : newNames) AddActiveSkillKey(name);
}

void LevelManager::AddActiveSkillKey(const std::string& name) {
  // Must be read before the count changes, since this very key may become the first with a rank.
  const bool isFirst = !HasRankedKey();
  SkillActiveKeyData& key = skillActiveKeys_[name];
  ++key.count;

  const auto asset = SkillManager::TryGetKeyAsset(name);
  if (!asset) return;
  // With ranks at 2 and 4, counts of 2 and 4 are announced, while 1 reaches no rank and 3 keeps
  // the one it has.
  const int oldRank = std::exchange(key.rank, asset->BinarySearch(key.count));
  if (key.rank == oldRank || key.rank < 0) return;

  if (key.styles.empty()) {
    for (const SkillActiveData& data : _skillActiveDatas) key.styles.push_back(Instantiate(data.keyStyle));
  }
  // The tasks keep pointers into _skillActiveDatas, so that vector must not reallocate while they
  // run.
  for (std::size_t i = 0; i < _skillActiveDatas.size(); ++i) {
    skillSelectionTasks_.push_back(
        StartTask(ReturnResultKey(&_skillActiveDatas[i], key.styles[i], asset, key.count, isFirst)));
  }
}

void LevelManager::RemoveActiveSkillKey(const std::string& name) {
  const auto found = skillActiveKeys_.find(name);
  if (found == skillActiveKeys_.end()) return;
  SkillActiveKeyData& key = found->second;
  // Read before the styles are destroyed, because the choice at the end depends on it.
  const bool wasShown = !key.styles.empty();
  --key.count;

  if (const auto asset = SkillManager::TryGetKeyAsset(name); asset && wasShown) {
    key.rank = asset->BinarySearch(key.count);
    for (const auto& style : key.styles) {
      if (style) style->SetAsset(*asset, key.count, true);
    }
  }
  // Past this point the key has lost its last skill or its rank. With a first rank at 2, going
  // from 2 to 1 destroys the cards but keeps the entry and its count of 1.
  if (key.count > 0 && key.rank >= 0) return;

  DestroyAll(key.styles);
  if (key.count == 0) skillActiveKeys_.erase(found);
  // The disable event is raised only when the last ranked key goes, not for each key.
  if (!wasShown || HasRankedKey()) return;
  for (const SkillActiveData& data : _skillActiveDatas) data.onKeyDisable.Invoke();
}

bool LevelManager::HasRankedKey() const {
  return std::ranges::any_of(skillActiveKeys_, [](const auto& entry) { return entry.second.rank >= 0; });
}

// The handle, the asset and the count are copied into the task, so they last across its waits even
// if the asset is withdrawn.
engine::Task LevelManager::ReturnResultKey(const SkillActiveData* data, engine::Handle<LevelSkillKeyStyle> style,
                                           std::shared_ptr<const SkillKeyAsset> asset, int count, bool isFirst) {
  // Made a frame ahead of its showing, so that an abort in between finds it.
  const auto card = resultKeyStyles_.emplace_back(Instantiate(data->resultKeyStyle));
  co_await engine::NextFrame();

  if (card) {
    card->SetAsset(*asset, count, false);
    // Shared with the click handler, which may outlive this task. Without a button it starts out
    // true and the wait ends at once.
    const auto isConfirmed = std::make_shared<bool>(!card->button);
    if (card->button) {
      card->button->onClick.RemoveAll();
      card->button->onClick.Add([isConfirmed] { *isConfirmed = true; });
    }
    card->object().SetActive(true);

    // Also ends when the card is destroyed from outside; the handle is tested again after each
    // wait for the same reason.
    co_await engine::Until([&] { return *isConfirmed || !card; });
    if (card) co_await engine::RealSeconds(data->resultKeyStyleDestroyTime);
    if (card) card->object().Destroy();
  }
  std::erase(resultKeyStyles_, card);

  // A restart may have taken the rank away meanwhile.
  if (style) {
    style->object().SetActive(true);
    style->SetAsset(*asset, count, true);
  }
  if (isFirst && HasRankedKey()) data->onKeyEnable.Invoke();
}

engine::Task LevelManager::AwaitResultKeys() {
  // A task leaves the queue only once it is done, and tasks added during the wait are awaited too.
  for (; !skillSelectionTasks_.empty(); skillSelectionTasks_.pop_front()) co_await skillSelectionTasks_.front();
}

}  // namespace Kestrova

/*
 * Publishes skills and keys in two global tables while a manager is enabled, and answers lookups
 * by name from them. OnEnable turns the loaded data into constant shared assets, keys before
 * skills, because each skill collects its icons from the key table. OnDisable withdraws the
 * manager's own entries, but a caller that still holds an asset keeps it alive.
 */
#include "level/hud/SkillManager.h"

#include <unordered_map>

#include "engine/core/Type.h"
#include "framework/CollectionUtility.h"
#include "framework/NameHelper.h"

namespace Kestrova {
namespace {

/// The entries of one kind that the enabled managers have published.
template <class Value>
class Table {
 public:
  std::shared_ptr<const Value> Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.value;
  }

  void Publish(const SkillManager& owner, const engine::FixedString128& name, Value value) {
    // Loading checks names only within one manager; this also catches a clash between two, before
    // the entry of the other is overwritten.
    if (entries_.contains(name)) throw engine::Error("\"{}\" is published already", name);
    entries_[name] = {owner.id(), std::make_shared<const Value>(std::move(value))};
  }

  void Withdraw(const SkillManager& owner) {
    // Matching by owner leaves the entries of other enabled managers in place.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.ownerId == owner.id(); });
  }

 private:
  struct Entry {
    int ownerId = 0;
    std::shared_ptr<const Value> value;
  };

  std::unordered_map<engine::FixedString128, Entry> entries_;
};

// Reached through engine::Global, so that managers and screens work on the same table.
Table<SkillManager::Asset>& Assets() { return engine::Global<Table<SkillManager::Asset>>(); }
Table<SkillKeyAsset>& KeyAssets() { return engine::Global<Table<SkillKeyAsset>>(); }

std::vector<std::shared_ptr<engine::Sprite>> KeyIcons(const std::vector<std::string>& keyNames) {
  std::vector<std::shared_ptr<engine::Sprite>> icons;
  for (const std::string& name : keyNames) {
    const auto key = SkillManager::TryGetKeyAsset(name);
    // An unknown key adds a null rather than nothing, so icon i still belongs to name i.
    icons.push_back(key ? key->icon : nullptr);
  }
  return icons;
}

}  // namespace

void SkillKeyAsset::Rank::Describe(engine::Type<Rank>& type) {
  type.Required("value", &Rank::value).Field("detail", &Rank::detail).Shorthand("value");
}

// Needs the ascending order that is checked on loading. With ranks at 2, 4 and 6, a count of 5
// gives index 1 and a count of 1 gives -1.
int SkillKeyAsset::BinarySearch(int count) const {
  return Nerq::CollectionUtility::BinarySearch(ranks, count, &Rank::value);
}

void SkillManager::SkillData::Describe(engine::Type<SkillData>& type) {
  type.Required("name", &SkillData::name)
      .Field("title", &SkillData::title)
      .Field("detail", &SkillData::detail)
      .Field("sprite", &SkillData::sprite)
      .Field("icon", &SkillData::icon)
      .Field("level", &SkillData::level)
      .Field("rarity", &SkillData::rarity)
      .Field("priority", &SkillData::priority)
      .Field("flag", &SkillData::flag)
      .Field("keys", &SkillData::keys);
}

void SkillManager::SkillKeyData::Describe(engine::Type<SkillKeyData>& type) {
  type.Required("name", &SkillKeyData::name)
      .Field("title", &SkillKeyData::title)
      .Field("icon", &SkillKeyData::icon)
      .Field("sprite", &SkillKeyData::sprite)
      .Field("capacity", &SkillKeyData::capacity)
      .Field("ranks", &SkillKeyData::ranks);
  type.AfterLoad([](SkillKeyData& key) {
    // Equal neighbours pass: 2, 2, 4 loads, while 4, 2 throws.
    if (!std::ranges::is_sorted(key.ranks, {}, &SkillKeyAsset::Rank::value)) {
      throw engine::Error("the ranks of \"{}\" do not ascend", key.name);
    }
  });
}

void SkillManager::Describe(engine::Type<SkillManager>& type) {
  type.Field("_skills", &SkillManager::_skills).Field("_keys", &SkillManager::_keys);
  type.AfterLoad([](SkillManager& manager) {
    Nerq::NameHelper::RequireUnique(manager._skills);
    Nerq::NameHelper::RequireUnique(manager._keys);
  });
}

std::shared_ptr<const SkillManager::Asset> SkillManager::TryGetAsset(std::string_view name) {
  return Assets().Find(name);
}

std::shared_ptr<const SkillKeyAsset> SkillManager::TryGetKeyAsset(std::string_view name) {
  return KeyAssets().Find(name);
}

void SkillManager::OnEnable() {
  for (const SkillKeyData& key : _keys) {
    // Filled by position: the title goes into the asset's name, and the sprite comes before the
    // icon, the reverse of SkillKeyData.
    KeyAssets().Publish(*this, key.name, {key.title, key.sprite, key.icon, key.capacity, key.ranks});
  }
  for (const SkillData& skill : _skills) {
    // Also filled by position, with flag ahead of priority as SkillAsset declares them. Swapping
    // fields in either place must be matched in the other.
    const SkillAsset value{skill.title, skill.detail, skill.sprite, skill.icon,
                           skill.level, skill.rarity, skill.flag,   skill.priority};
    Assets().Publish(*this, skill.name, {value, skill.keys, KeyIcons(skill.keys)});
  }
}

void SkillManager::OnDisable() {
  Assets().Withdraw(*this);
  KeyAssets().Withdraw(*this);
}

}  // namespace Kestrova

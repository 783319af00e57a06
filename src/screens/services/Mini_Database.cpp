/*
 * Answers lookups by name over the design tables bound in the Describe methods. Roles, videos and
 * details are found by scanning the table on each call and taking the first match, while sprites
 * and scene objects go through maps made on first use, in which the last row of a name wins. Those
 * maps are not refreshed, so the tables must be filled before the first such lookup. A name that
 * is not found gives an empty record, null or nullopt.
 */
#include "screens/services/Mini_Database.h"

#include <algorithm>

#include "engine/core/Type.h"

namespace Kestrova {
namespace {

// The result points into `rows` and is good only until that vector changes, so the callers copy
// what they need before they return. An empty name gets no special treatment here and would match
// a row whose name is empty.
template <class Row>
const Row* FirstNamed(const std::vector<Row>& rows, std::string_view name) {
  const auto found = std::ranges::find(rows, name, &Row::name);
  return found == rows.end() ? nullptr : &*found;
}

/// Answers from a name index, which the first call builds; a later row replaces an earlier one of its name.
template <class Value, class Row>
Value FromIndex(std::optional<std::map<std::string, Value, std::less<>>>& index, const std::vector<Row>& rows,
                Value Row::*value, std::string_view name) {
  // Leaves before the index is built, so a row with an empty name can never be found this way.
  if (name.empty()) return {};
  // Tests whether the map exists, not whether it has entries: an empty table gives an empty map,
  // which still counts as built.
  if (!index) {
    index.emplace();
    // Rows (a, s1) and (a, s2) leave s2 under a; a plain insert would keep s1.
    for (const Row& row : rows) index->insert_or_assign(row.name, row.*value);
  }
  // The map's transparent comparison lets the string_view be searched for without making a string.
  const auto found = index->find(name);
  return found == index->end() ? Value{} : found->second;
}

}  // namespace

void Mini_Database::Item::Describe(engine::Type<Item>& type) {
  type.Field("titleName", &Item::titleName).Field("detail", &Item::detail).Field("spriteName", &Item::spriteName);
}

void Mini_Database::Items::Describe(engine::Type<Items>& type) { type.Field("item", &Items::item); }

void Mini_Database::RoleItem::Describe(engine::Type<RoleItem>& type) {
  type.Field("name", &RoleItem::name)
      .Field("title", &RoleItem::title)
      .Field("videoName", &RoleItem::videoName)
      .Field("waitVideoName", &RoleItem::waitVideoName)
      .Field("stage", &RoleItem::stage)
      .Field("detail", &RoleItem::detail)
      .Field("item", &RoleItem::item)
      .Field("entryIndexs", &RoleItem::entryIndexs);
}

void Mini_Database::RoleSkill::Describe(engine::Type<RoleSkill>& type) {
  type.Field("groupName", &RoleSkill::groupName).Field("skillName", &RoleSkill::skillName);
}

void Mini_Database::Role::Describe(engine::Type<Role>& type) { type.Field("name", &Role::name); }

void Mini_Database::ItemSprite::Describe(engine::Type<ItemSprite>& type) {
  type.Field("name", &ItemSprite::name)
      .Field("spriteName", &ItemSprite::spriteName)
      .Field("sprite", &ItemSprite::sprite);
}

void Mini_Database::ItemVideo::Describe(engine::Type<ItemVideo>& type) {
  type.Field("name", &ItemVideo::name).Field("videoName", &ItemVideo::videoName).Field("video", &ItemVideo::video);
}

void Mini_Database::GameObjectItem::Describe(engine::Type<GameObjectItem>& type) {
  type.Field("name", &GameObjectItem::name)
      .Field("gameObjectName", &GameObjectItem::gameObjectName)
      .Field("gameObject", &GameObjectItem::gameObject);
}

void Mini_Database::ItemDetail::Describe(engine::Type<ItemDetail>& type) {
  type.Field("name", &ItemDetail::name).Field("detail", &ItemDetail::detail);
}

void Mini_Database::Describe(engine::Type<Mini_Database>& type) {
  type.Field("_roleItmes", &Mini_Database::_roleItmes)
      .Field("_roleSkills", &Mini_Database::_roleSkills)
      .Field("_role", &Mini_Database::_role)
      .Field("_itemSprite", &Mini_Database::_itemSprite)
      .Field("_rewardItemSprite", &Mini_Database::_rewardItemSprite)
      .Field("_itemVideo", &Mini_Database::_itemVideo)
      .Field("_gameObjectItem", &Mini_Database::_gameObjectItem)
      .Field("_itemDetails", &Mini_Database::_itemDetails);
}

// For an accessory, which has a row for each stage, the name alone gives whichever stage stands
// first in the table.
Mini_Database::RoleItem Mini_Database::GetRoleItem(std::string_view name) const {
  const RoleItem* row = FirstNamed(_roleItmes, name);
  return row ? *row : RoleItem{};
}

// Both values must match exactly. An empty stage is no wildcard: it finds only a row whose own
// stage is empty.
Mini_Database::RoleItem Mini_Database::GetRoleItem(std::string_view name, std::string_view stage) const {
  const auto found =
      std::ranges::find_if(_roleItmes, [&](const RoleItem& row) { return row.name == name && row.stage == stage; });
  return found == _roleItmes.end() ? RoleItem{} : *found;
}

engine::OrderedMap<std::string, std::vector<std::string>> Mini_Database::GetSkillDetail() const {
  engine::OrderedMap<std::string, std::vector<std::string>> groups;
  // The first row of a group creates its list. Rows (A, x), (B, y), (A, z) give A: x, z and then
  // B: y.
  for (const RoleSkill& row : _roleSkills) groups[row.groupName].push_back(row.skillName);
  return groups;
}

Mini_Database::Role Mini_Database::GetRole(std::string_view name) const {
  const Role* row = FirstNamed(_role, name);
  return row ? *row : Role{};
}

// Not const, because the first lookup fills the index.
std::shared_ptr<engine::Sprite> Mini_Database::GetItemSprite(std::string_view name) {
  return FromIndex(itemSpriteDic_, _itemSprite, &ItemSprite::sprite, name);
}

// Has an index apart from the item sprites, so one name can show a different picture as a reward.
std::shared_ptr<engine::Sprite> Mini_Database::GetRewardItemSprite(std::string_view name) {
  return FromIndex(rewardItemSpriteDic_, _rewardItemSprite, &ItemSprite::sprite, name);
}

// The index holds handles rather than raw pointers, so an object destroyed since then comes back
// as null. The caller gets no ownership.
engine::SceneObject* Mini_Database::GetGameObject(std::string_view name) {
  return FromIndex(gameObjectDic_, _gameObjectItem, &GameObjectItem::gameObject, name).get();
}

// A row without a clip and a missing row look the same to the caller: a null clip and an empty
// url.
Mini_Database::VideoResult Mini_Database::GetItemVideo(std::string_view name) const {
  const ItemVideo* row = name.empty() ? nullptr : FirstNamed(_itemVideo, name);
  return {row ? row->video : nullptr, {}};
}

// nullopt means there is no such row; a row whose text is empty gives an empty string instead.
std::optional<std::string> Mini_Database::GetItemDetail(std::string_view name) const {
  const ItemDetail* row = FirstNamed(_itemDetails, name);
  return row ? std::optional(row->detail) : std::nullopt;
}

}  // namespace Kestrova

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/render/VideoClip.h"
#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// The menu's design tables: what the names that the player-data service hands out look like. Names match exactly
/// and by case. The tables do not change while the scene lives.
class Mini_Database final : public engine::Behaviour {
 public:
  struct Item {
    static void Describe(engine::Type<Item>& type);
    std::string titleName, detail;
    /// A label for designers.
    std::string spriteName;
  };

  struct Items {
    static void Describe(engine::Type<Items>& type);
    std::vector<Item> item;
  };

  /// A role or an accessory; an accessory has a row for each of its stages.
  struct RoleItem {
    static void Describe(engine::Type<RoleItem>& type);
    std::string name, title, videoName, waitVideoName, stage, detail;
    std::vector<Items> item;
    /// Tag-school indices.
    std::vector<int> entryIndexs;
  };

  /// A skill and the group it belongs to.
  struct RoleSkill {
    static void Describe(engine::Type<RoleSkill>& type);
    std::string groupName, skillName;
  };

  struct Role {
    static void Describe(engine::Type<Role>& type);
    std::string name;
  };

  struct ItemSprite {
    static void Describe(engine::Type<ItemSprite>& type);
    std::string name;
    /// A label for designers.
    std::string spriteName;
    std::shared_ptr<engine::Sprite> sprite;
  };

  struct ItemVideo {
    static void Describe(engine::Type<ItemVideo>& type);
    std::string name;
    /// A label for designers.
    std::string videoName;
    std::shared_ptr<engine::VideoClip> video;
  };

  struct GameObjectItem {
    static void Describe(engine::Type<GameObjectItem>& type);
    std::string name;
    /// A label for designers.
    std::string gameObjectName;
    engine::Handle<engine::SceneObject> gameObject;
  };

  struct ItemDetail {
    static void Describe(engine::Type<ItemDetail>& type);
    std::string name, detail;
  };

  /// A film to play: the clip, else one streamed from `url`. Both empty means nothing to play.
  struct VideoResult {
    std::shared_ptr<engine::VideoClip> clip;
    std::string url;
  };

  /// The configuration key of a server that streams films; nothing here reads it.
  static constexpr char CDN_URL_KEY[] = "CDNURLWebGL";

  static void Describe(engine::Type<Mini_Database>& type);

  /// The first row of that name (and stage); an empty record when there is none.
  RoleItem GetRoleItem(std::string_view name) const;
  RoleItem GetRoleItem(std::string_view name, std::string_view stage) const;
  /// Each group's skills in table order, the groups in order of first appearance. Made afresh on every call.
  engine::OrderedMap<std::string, std::vector<std::string>> GetSkillDetail() const;
  const std::vector<Role>& GetRoles() const { return _role; }
  Role GetRole(std::string_view name) const;

  /// For these three the last row of a name wins. Null for an empty name or one not in the table.
  std::shared_ptr<engine::Sprite> GetItemSprite(std::string_view name);
  std::shared_ptr<engine::Sprite> GetRewardItemSprite(std::string_view name);
  engine::SceneObject* GetGameObject(std::string_view name);

  /// The clip of the first row of that name. The url is never filled in.
  VideoResult GetItemVideo(std::string_view name) const;
  std::optional<std::string> GetItemDetail(std::string_view name) const;

  std::vector<RoleItem> _roleItmes;
  std::vector<RoleSkill> _roleSkills;
  std::vector<Role> _role;
  std::vector<ItemSprite> _itemSprite;
  std::vector<ItemSprite> _rewardItemSprite;
  std::vector<ItemVideo> _itemVideo;
  std::vector<GameObjectItem> _gameObjectItem;
  std::vector<ItemDetail> _itemDetails;

 private:
  /// Built at the first lookup of their kind, and never again.
  std::optional<std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>>> itemSpriteDic_,
      rewardItemSpriteDic_;
  std::optional<std::map<std::string, engine::Handle<engine::SceneObject>, std::less<>>> gameObjectDic_;
};

}  // namespace Kestrova

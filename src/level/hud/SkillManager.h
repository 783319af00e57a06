#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FixedString.h"
#include "level/hud/SkillStyle.h"

namespace Kestrova {

/// What the player sees of a skill.
struct SkillAsset {
  /// The title, not the name that it is looked up by.
  std::string name;
  std::string detail;
  std::shared_ptr<engine::Sprite> sprite, icon;
  int level = 0;
  int rarity = 0;
  SkillStyle::ParentType flag = SkillStyle::ParentType::Main;
  /// Of the cards on offer, the highest is recommended.
  int priority = 0;
};

/// What the player sees of a key: a theme that several skills share.
struct SkillKeyAsset {
  struct Rank {
    static void Describe(engine::Type<Rank>& type);

    /// The number of skills with the key that it takes.
    int value = 0;
    std::string detail;
  };

  /// The index of the highest rank that so many skills reach, or -1.
  int BinarySearch(int count) const;

  /// The title, not the name that it is looked up by.
  std::string name;
  std::shared_ptr<engine::Sprite> sprite, icon;
  /// The count that fills its bar.
  int capacity = 0;
  /// In ascending order.
  std::vector<Rank> ranks;
};

/// While enabled, publishes skills and keys for any screen to look up. It stops, with an error, at a name that is
/// published already.
class SkillManager final : public engine::Behaviour {
 public:
  /// A published skill.
  struct Asset {
    SkillAsset value;
    std::vector<std::string> keyNames;
    /// One for each name; null for a key that was not published before the skill.
    std::vector<std::shared_ptr<engine::Sprite>> keyIcons;
  };

  static void Describe(engine::Type<SkillManager>& type);

  /// Null for an unknown name.
  static std::shared_ptr<const Asset> TryGetAsset(std::string_view name);
  static std::shared_ptr<const SkillKeyAsset> TryGetKeyAsset(std::string_view name);

 private:
  struct SkillData {
    static void Describe(engine::Type<SkillData>& type);

    engine::FixedString128 name;
    std::string title, detail;
    std::shared_ptr<engine::Sprite> sprite, icon;
    int level = 0, rarity = 0, priority = 0;
    SkillStyle::ParentType flag = SkillStyle::ParentType::Main;
    std::vector<std::string> keys;
  };

  struct SkillKeyData {
    static void Describe(engine::Type<SkillKeyData>& type);

    engine::FixedString128 name;
    std::string title;
    std::shared_ptr<engine::Sprite> icon, sprite;
    int capacity = 0;
    std::vector<SkillKeyAsset::Rank> ranks;
  };

  void OnEnable() override;
  void OnDisable() override;

  std::vector<SkillData> _skills;
  std::vector<SkillKeyData> _keys;
};

}  // namespace Kestrova

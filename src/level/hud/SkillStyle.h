#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "framework/Events.h"

namespace engine::ui {
class Button;
}

namespace Nerq::UI {
class Progressbar;
}

namespace Kestrova {

struct SkillAsset;
struct SkillKeyAsset;

/// The icon of a skill key.
class SkillKeyStyle : public engine::Behaviour {
 public:
  static void Describe(engine::Type<SkillKeyStyle>& type);
  /// Shows the pictures on the first keys, one each, and hides the keys left over. Empty handles are passed by.
  static void ShowAll(std::span<const engine::Handle<SkillKeyStyle>> keys,
                      std::span<const std::shared_ptr<engine::Sprite>> sprites);

  Nerq::UI::SpriteEvent onSprite;
};

/// A skill key with the rank that a number of skills has earned it.
class LevelSkillKeyStyle : public SkillKeyStyle {
 public:
  static void Describe(engine::Type<LevelSkillKeyStyle>& type);

  /// Answers the index of the rank, or -1.
  int SetAsset(const SkillKeyAsset& value, int count, bool isIcon);

  Nerq::UI::StringEvent onTitle, onDetail;
  /// The first stands for no rank.
  std::vector<engine::Handle<engine::SceneObject>> ranks;
  engine::Handle<Nerq::UI::Progressbar> progressbar;
};

/// Announces a key's new rank.
class ResultSkillKeyStyle final : public LevelSkillKeyStyle {
 public:
  static void Describe(engine::Type<ResultSkillKeyStyle>& type);

  /// With one, the announcement waits to be confirmed.
  engine::Handle<engine::ui::Button> button;
};

/// A card that shows one skill.
class SkillStyle : public engine::Behaviour {
 public:
  enum class ParentType { Main, Extend, Skill, Weapon };

  /// Where the cards of one type of skill go.
  struct ParentOverride {
    static void Describe(engine::Type<ParentOverride>& type);

    ParentType type = ParentType::Main;
    engine::Handle<engine::SceneObject> transform;
  };

  static void Describe(engine::Type<SkillStyle>& type);

  /// Switches on the object at `index`, if there is one, and all the others off.
  static void SetActive(std::span<const engine::Handle<engine::SceneObject>> objects, int index);

  /// Fills the card and switches it on, or off for a skill without a sprite.
  void SetAsset(const SkillAsset& value, std::span<const std::shared_ptr<engine::Sprite>> keys = {});
  engine::SceneObject* GetParent(ParentType flag) const;
  /// The icons that the last fill made.
  std::span<const engine::Handle<SkillKeyStyle>> keyStyles() const { return keyStyles_; }

  Nerq::UI::StringEvent onName, onDetail;
  Nerq::UI::SpriteEvent onSprite, onIcon;
  engine::Handle<SkillKeyStyle> keyStyle;
  std::vector<engine::Handle<engine::SceneObject>> levels, rarities;
  std::vector<ParentOverride> parentOverrides;

 protected:
  void OnDestroy() override;

 private:
  std::vector<engine::Handle<SkillKeyStyle>> keyStyles_;
};

/// A skill that the hero holds.
class ActiveSkillStyle final : public SkillStyle {
 public:
  static void Describe(engine::Type<ActiveSkillStyle>& type);

  /// The card `level` steps along `childStyle`; absent when the chain is shorter.
  engine::Handle<ActiveSkillStyle> GetChild(int level);

  engine::Handle<Nerq::UI::Progressbar> cooldown;
  /// The template for a skill that builds on this one.
  engine::Handle<ActiveSkillStyle> childStyle;
};

/// A card of a level-up choice.
class LevelSkillStyle final : public SkillStyle {
 public:
  static void Describe(engine::Type<LevelSkillStyle>& type);

  engine::Event<> onGuide, onRecommend;
  /// Raised on every card when one is picked, a while before they go.
  engine::Event<> onDestroy;
  engine::Handle<engine::ui::Button> button;
  /// The template for the cards that upgrade this one.
  engine::Handle<LevelSkillStyle> child;
};

/// Shows the skill that was picked.
class ResultSkillStyle final : public SkillStyle {
 public:
  static void Describe(engine::Type<ResultSkillStyle>& type);

  /// Raised once the last offer is over.
  engine::Event<> onFinish;
  engine::Handle<engine::ui::Button> close;
};

}  // namespace Kestrova

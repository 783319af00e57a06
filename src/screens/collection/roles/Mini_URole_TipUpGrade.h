#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "screens/collection/roles/Mini_URole_TipDetail.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kestrova {

class Mini_URoleItemStyle;
class SkillKeyStyle;

/// The result of an upgrade or an up-stage: the accessory with the effect lines that the change unlocked. Closing
/// it has the fighting value counted again.
class Mini_URole_TipUpGrade final : public engine::Behaviour {
 public:
  struct Data {
    std::shared_ptr<engine::Sprite> sprite;
    std::string name;
    /// The accessory's stage.
    int rarity = 0;
    std::vector<Mini_URole_TipDetail_DamageStyle::Data> styleData;
    /// The tag icons.
    std::vector<std::shared_ptr<engine::Sprite>> entrySprite;
  };

  static void Describe(engine::Type<Mini_URole_TipUpGrade>& type);

  /// The lines of an upgrade from `oldLevel` (1-based): of the content level entry at that position, the items that
  /// the new level has unlocked. Empty when the accessory has no such entry.
  static std::vector<Mini_URole_TipDetail_DamageStyle::Data> UnlockedLines(const std::string& name, int oldLevel);

  /// Fills and opens the tip.
  void Show(const Data& data);

  std::vector<engine::Handle<SkillKeyStyle>> entryIcon_;
  engine::Handle<engine::ui::Image> img_icon_;
  engine::Handle<engine::ui::Text> txt_name_;
  engine::Handle<Mini_URole_TipDetail_DamageStyle> style_;
  /// One object per rarity.
  std::vector<engine::Handle<engine::SceneObject>> go_rarity_;
  std::vector<engine::Handle<Mini_URole_TipDetail_DamageStyle>> pool_;

 private:
  void OnDisable() override;
};

/// A list of accessories, such as the results of merging everything in the smithy. Its cells live while it is open.
class Mini_URole_TipReward final : public engine::Behaviour {
 public:
  struct Data {
    std::string name;
    int stage = 0;
    std::shared_ptr<engine::Sprite> sprite;
    std::vector<std::shared_ptr<engine::Sprite>> entrySprite;
  };

  static void Describe(engine::Type<Mini_URole_TipReward>& type);

  /// Shows entry i on cell i and opens the tip.
  void Show(const std::vector<Data>& data);
  /// Leaving the tip then runs only this action.
  void SetEvent_Exit(std::function<void()> action);

  engine::Handle<Mini_URoleItemStyle> style_;
  engine::Handle<engine::SceneObject> ts_group_;
  engine::Event<> OnExit;
  std::vector<engine::Handle<Mini_URoleItemStyle>> pool_;

 private:
  void OnDisable() override;
};

/// An item's name and description.
class Mini_URole_TipItemDetail final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Mini_URole_TipItemDetail>& type);

  /// Writes both texts and opens the tip.
  void Show(const std::string& name, const std::string& detail);

  engine::Handle<engine::ui::Text> txt_name_, txt_detail_;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The page begun when the tip opened.
  std::string page_;
};

}  // namespace Kestrova

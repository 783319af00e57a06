#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "framework/ui/PropertyCircle.h"
#include "level/hud/SkillManager.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/roles/Mini_URole_TipDetail.h"
#include "screens/services/Mini_Database.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Nerq {
class ScrollRectComponentEx;
}

namespace Nerq::UI {
class VideoPlayer;
}

namespace Kestrova {

/// A skill and the icons of its keys, as the skill-level panel lists them.
using SkillEntry = std::pair<SkillAsset, std::vector<std::shared_ptr<engine::Sprite>>>;

/// A tile of the skill-level panel: the first skill of its group, and a tap opens the group.
class Mini_URole_SkillLevelStyle final : public SkillStyle {
 public:
  static void Describe(engine::Type<Mini_URole_SkillLevelStyle>& type);

  /// The tile's button then runs only this action.
  void SetEvent_Self(std::function<void()> action);

  engine::Handle<engine::ui::Button> btn_self_;
};

/// A skill line of an opened group.
class Mini_URole_SkillLevelDetailStyle final : public SkillStyle {
 public:
  static void Describe(engine::Type<Mini_URole_SkillLevelDetailStyle>& type);
};

/// Groups a role's skills into tiles and lists a group's skills when its tile is tapped.
class Mini_URole_SkillLevel final : public engine::Behaviour {
 public:
  /// One group: positions in the skill list, and the tile that stands for it.
  struct SType {
    static void Describe(engine::Type<SType>& type);

    std::vector<int> index;
    engine::Handle<Mini_URole_SkillLevelStyle> prefab;
  };

  static void Describe(engine::Type<Mini_URole_SkillLevel>& type);

  /// Fills the tiles of the groups that the list reaches; an empty list changes nothing.
  void Show(std::vector<SkillEntry> skills);
  /// Lists group k's skills on the skill lines.
  void OpenGroup(int k);

  /// The scene supplies the tiles.
  std::vector<SType> data_ = {{{0, 1, 2}, {}}, {{3, 4, 5}, {}}, {{6, 7, 8}, {}}, {{9}, {}}, {{10}, {}}};
  /// The skill line template.
  engine::Handle<Mini_URole_SkillLevelDetailStyle> style_;

 private:
  std::vector<SkillEntry> skills_;
  std::vector<engine::Handle<Mini_URole_SkillLevelDetailStyle>> levelPool_;
};

/// The role detail tip: a role's statistics, tag tiers, effect lines, preview film and skills.
class Mini_URole_TipRoleDetail final : public engine::Behaviour {
 public:
  struct Data {
    /// A read-only view hides the use button.
    bool isOnlyData = false;
    /// The role in use, and the role shown.
    std::string currName, name;
    float attack = 0, defence = 0, hp = 0;
    /// Selects the level entry of the role's content row; below 1 the first.
    int level = 0;
    /// The role's skill names.
    std::vector<std::string> skillDetail;
    TagEntry entry;
  };

  static void Describe(engine::Type<Mini_URole_TipRoleDetail>& type);

  /// Fills and opens the tip.
  void Show(const Data& data);
  /// In use: the use button cannot be pressed and the in-use look shows.
  void SetUsing(bool isUsing);
  void SetEvent_Use(std::function<void()> action);
  /// Closing the tip then runs only this action.
  void SetEvent_Exit(std::function<void()> action);
  void SetScroolReset();

  engine::Handle<engine::ui::Text> txt_name_, txt_attack_, txt_defence_, txt_hp_;
  /// Her attack, defence and health drawn as a chart: each figure against the one that fills its corner.
  engine::Handle<Nerq::UI::PropertyCircle> chart_;
  glm::vec3 chartFull_{200, 50, 200};
  /// Tag tier cells.
  std::vector<engine::Handle<engine::SceneObject>> entryIcons_;
  /// The effect line template, cloned under its parent.
  engine::Handle<Mini_URole_TipDetail_DamageStyle> damageStyle_;
  engine::Handle<engine::ui::Button> btn_use_;
  engine::Handle<engine::SceneObject> go_use_, go_using_;
  /// Each may be empty.
  engine::Handle<Mini_URole_SkillLevel> levelDetailStyle;
  engine::Handle<Nerq::UI::VideoPlayer> video_icon_;
  engine::Handle<engine::ui::Image> img_waitVideoIcon_;
  engine::Handle<Nerq::ScrollRectComponentEx> scrollRectComponentEx_;
  engine::Event<> Exit_;

 private:
  void ShowChart(const Data& data);
  void OnEnable() override;
  void OnDisable() override;
  void OnVideoPrepared(Nerq::UI::VideoPlayer* player);
  void ShowLines(const Mini_Database::RoleItem& row, int level);
  void ShowVideo(const std::string& name, const std::string& waitVideoName);

  std::vector<engine::Handle<Mini_URole_TipDetail_DamageStyle>> damagePool_;
  /// The page begun when the tip opened, ended when it closes.
  std::string page_;
};

}  // namespace Kestrova

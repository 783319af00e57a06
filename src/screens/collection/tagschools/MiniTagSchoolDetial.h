#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Nerq::UI {
class VideoPlayer;
}

namespace Kestrova {

class MiniTagSchoolStyle;
class SkillKeyStyle;

/// One carrier of a tag in the tag detail: an equipped card, accessory or the role, with its own tag icons.
class MiniTagSchoolDetialStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniTagSchoolDetialStyle>& type);

  /// Shows the picture and the frame at `frameIndex` alone, and the icons of the carrier's tags on the first key
  /// icons; the key icons past the number of tags are hidden.
  void SetData(std::shared_ptr<engine::Sprite> sprite, int frameIndex, const std::vector<int>& tagIndices);

  engine::Handle<engine::ui::Image> iconImage;
  /// One frame per card rarity or accessory stage.
  std::vector<engine::Handle<engine::SceneObject>> bgSprites;
  std::vector<engine::Handle<SkillKeyStyle>> skillKeyStyles;
};

/// The detail of one tag: its title, icon and film, each tier with the count it needs, and optionally the equipped
/// pieces that carry it. The tag-school manager holds it and fills it when a tier cell is tapped.
class MiniTagSchoolDetial final : public engine::Behaviour {
 public:
  /// A tag-school row as the manager stores it, keyed by the tag's name.
  struct MiniTagDetialData {
    std::string targetName;
    std::string showName;
    /// The row's position in the tag-school table, compared with the tag indices of cards, accessories and roles.
    int targetIndex = 0;
    std::string targetVideoName;
    /// Empty until first asked for.
    std::shared_ptr<engine::Sprite> unPrepareSprite;
    std::string targetSpriteName;
    /// The count of carriers needed for each tier, and the text of each tier.
    std::vector<int> numConditionArray;
    std::vector<std::string> tagSchoolExpland;

    /// The picture shown until the film is ready, looked up by `targetSpriteName` on first use and kept in this copy.
    const std::shared_ptr<engine::Sprite>& GetUnPrepareSprite();
  };

  static void Describe(engine::Type<MiniTagSchoolDetial>& type);

  /// Fills the panel for a tag at its current count; with `listCarriers` it also lists the equipped pieces that
  /// carry the tag. Begins the tag's analytics page.
  void SetDetialData(MiniTagDetialData data, int currentCount, bool listCarriers);
  /// The close control: ends the page that `SetDetialData` began.
  void CloseTagDetialIAnalytics();

  engine::Handle<engine::ui::Text> titleNameText;
  engine::Handle<engine::ui::Image> icon;
  /// May be empty.
  engine::Handle<Nerq::UI::VideoPlayer> videoPlayer;
  engine::Handle<engine::ui::Image> unPrepareSprite;
  /// One row per tier.
  std::vector<engine::Handle<MiniTagSchoolStyle>> tagSchoolStyle;
  std::vector<engine::Handle<MiniTagSchoolDetialStyle>> cardStateStyle, accessoryStyle;
  /// May be empty.
  engine::Handle<MiniTagSchoolDetialStyle> roleStateStyle;
  /// The tag shown last.
  std::string tagSchoolDetialTargetName;

 private:
  void OnDisable() override;
  void VideoPrepareComplete(Nerq::UI::VideoPlayer* player);
  void ShowVideo(MiniTagDetialData& data);
  void ListCarriers(int tagIndex);
};

}  // namespace Kestrova

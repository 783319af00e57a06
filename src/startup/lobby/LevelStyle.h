#pragma once

#include <vector>

#include "engine/ui/Toggle.h"
#include "framework/ui/progress/Progressbar.h"
#include "framework/ui/scroll/IScrollRectSubmitHandler.h"

// The cells of the lobby. Each is written once, switched off, and `LoginManager` clones it beside itself.

namespace Kestrova {

/// The icon of a reward that a locked stage promises.
class StageRewardStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<StageRewardStyle>& type);

  Nerq::UI::SpriteEvent onSprite;
  /// Raised some time before the cell goes.
  engine::Event<> onDestroy;
};

/// The cell of a stage.
class StageStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<StageStyle>& type);

  Nerq::UI::StringEvent onTitle;
  /// Whether a reward waits to be collected.
  Nerq::UI::ActiveEvent onHot;
  /// Not raised for the stage that the lobby selects by itself.
  engine::Event<> onSelected;
  /// Raised some time before the cell goes.
  engine::Event<> onDestroy;
  engine::Handle<ui::Toggle> toggle;
  engine::Handle<StageRewardStyle> rewardStyle;
  /// One for each stage reward, switched on once that is unlocked.
  std::vector<engine::Handle<engine::SceneObject>> ranks;
};

/// The cell of a level in the snapping list. Coming to rest on it turns its toggle on.
class LevelStyle final : public engine::Behaviour, public Nerq::IScrollRectSubmitHandler {
 public:
  /// The part of the cell that shows one scene of the level.
  struct Scene {
    static void Describe(engine::Type<Scene>& type);

    /// One is raised when the scene is shown: never visited, as the level opens, or after another of its scenes.
    engine::Event<> onActiveFirst, onActive, onActiveDiff;
    /// The parent of the scene's picture.
    engine::Handle<engine::SceneObject> root;
    engine::Handle<ui::Toggle> toggle;
    engine::Handle<StageStyle> stageStyle;
  };

  static void Describe(engine::Type<LevelStyle>& type);

  void OnSubmit() override { toggle->set_isOn(true); }
  void OnScrollRectDrag(float closeness) override;

  Nerq::UI::StringEvent onEnergy, onTitle;
  engine::Handle<ui::Toggle> toggle;
  /// Shows how near the cell is to the list's rest point.
  engine::Handle<Nerq::UI::Progressbar> progressbar;
  std::vector<Scene> scenes;
};

}  // namespace Kestrova

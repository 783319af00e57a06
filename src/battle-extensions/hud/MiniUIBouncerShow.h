#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace Kestrova {

class MiniUIBouncerShowManager;

/// A marker of the HUD that points at a springboard.
class MiniUIBouncerShowStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniUIBouncerShowStyle>& type);

  /// Puts the marker at a world position, shifted by `offset`.
  void SetTransformPosition(glm::vec3 position);

  glm::vec3 offset{};
};

/// Registers a springboard's object with the markers while it is enabled.
class MiniUIBouncerShowControl final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniUIBouncerShowControl>& type);

  /// Hides the markers' manager.
  void CloseInstance();
  /// Null, with an error, when the control has no renderer.
  engine::Renderer* GetRender() const;

  /// Registers nothing, and only switches its kind of marker on.
  bool isPacakge = false;
  /// A super-weapon springboard, or an ordinary one.
  bool isSup = false;
  engine::Handle<engine::Renderer> render;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The one found when enabled.
  engine::Handle<MiniUIBouncerShowManager> manager_;
};

/// Moves the ordinary marker to the nearest springboard in view, and the super-weapon marker to the nearest
/// super-weapon springboard anywhere, while each kind is switched on.
class MiniUIBouncerShowManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniUIBouncerShowManager>& type);
  static engine::Handle<MiniUIBouncerShowManager>& Instance();

  void Add(MiniUIBouncerShowControl& control, bool isSup);
  void Remove(MiniUIBouncerShowControl& control, bool isSup);
  /// Switches a kind's updates on or off. Switching on also shows its marker; switching off leaves it as it is.
  void SetActiveShow(bool active, bool isSup);
  void SetNormalBouncerActive(bool active) { SetActiveShow(active, false); }
  void SetSupBouncerActive(bool active) { SetActiveShow(active, true); }

  engine::Handle<MiniUIBouncerShowStyle> style;
  engine::Handle<MiniUIBouncerShowStyle> supBounceStyle;
  bool activeNomalShow = false;
  bool activeSupShow = false;

 private:
  using Controls = std::vector<engine::Handle<MiniUIBouncerShowControl>>;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void ShowNormal(glm::vec3 player);
  void ShowSup(glm::vec3 player);
  Controls& ControlsOf(bool isSup) { return isSup ? dicUISupBouncer_ : dicUIBouncer_; }
  /// The position of the control nearest to the player; the first of equals wins, and none gives `otherwise`.
  static glm::vec3 Nearest(const Controls& controls, glm::vec3 player, glm::vec3 otherwise);
  static void Show(const engine::Handle<MiniUIBouncerShowStyle>& marker, glm::vec3 position, bool isShown);

  /// The view; the main camera when none is set.
  engine::Handle<engine::Camera> camera_;
  /// In the order of registration.
  Controls dicUIBouncer_, dicUISupBouncer_;
  Controls inScreenList_;
};

}  // namespace Kestrova

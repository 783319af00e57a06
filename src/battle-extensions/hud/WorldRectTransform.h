#pragma once

#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Canvas;
}

namespace Kestrova {

/// An on-screen marker of a scene object. It hides while the object is inside a box of the screen, and otherwise sits
/// on a circle round the screen's centre in the object's direction, turned to point at it.
class WorldRectTransformStyle final : public engine::Behaviour {
 public:
  using RotationEvent = engine::Event<float>;

  static void Describe(engine::Type<WorldRectTransformStyle>& type);

  /// The circle's point nearest to a point, or the point itself inside it.
  static glm::vec2 ClampToCircle(glm::vec2 point, glm::vec2 centre, float radius);

  /// Works out where the marker should be for a world position.
  void Project(glm::vec3 value, const engine::ui::Canvas& canvas);
  /// Moves the marker one frame towards where it should be.
  void Move(float deltaTime, float smoothTime, float maxSpeed, glm::vec2 offset, const engine::ui::Canvas& canvas);
  /// Whether a screen point asks for the marker to be hidden.
  bool IsHidden(float x, float y) const;

  /// The z Euler angle of the marker in degrees.
  float rotation() const;
  void set_rotation(float degrees);

  RotationEvent _onRotate;
  engine::Event<> _onForward, _onBackward;
  /// x and y in the parent's local space; z the target's depth, negative behind the camera.
  glm::vec3 _position;
  bool useInViewDisapear = true;
  bool useNotInViewDisapear = false;
  /// Pixels from the screen's centre to the circle's.
  float circleAddWidth = 0;
  float circleAddHeight = 0;
  /// Pixels added to the circle's radius of half the screen's width.
  float ridiusAdd = 0;
  engine::Handle<engine::SceneObject> imageObj;
  /// The box, as fractions of the screen's width and height.
  float minidisapearWithPresent = 0;
  float maxDisapearWithPresent = 1;
  float miniDisapearHeighPresent = 0;
  float maxDisapearHeightPresent = 1;
  /// From the circle's centre to the marker's last screen point.
  glm::vec2 dirRotate{0};

 private:
  glm::vec3 velocity_{0};
};

/// Keeps one marker for each marked object, reusing the markers of those no longer marked.
class WorldRectTransformManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<WorldRectTransformManager>& type);

  void Add(engine::SceneObject& target);
  void Remove(engine::SceneObject& target);
  /// Takes the markers of the objects queued for removal.
  void Clear();

  /// The marker of an object, or null.
  WorldRectTransformStyle* MarkerOf(const engine::SceneObject& target) const;

  float _smoothTime = 0.1f;
  float _maxSpeed = std::numeric_limits<float>::max();
  glm::vec2 _offset{1, 1};
  engine::Handle<engine::ui::Canvas> _canvas;
  engine::Handle<WorldRectTransformStyle> _style;

 private:
  struct Marked {
    engine::Handle<engine::SceneObject> target;
    engine::Handle<WorldRectTransformStyle> style;
  };

  void OnLateUpdate() override;

  std::vector<engine::Handle<engine::SceneObject>> transforms_;
  std::vector<engine::Handle<WorldRectTransformStyle>> pool_;
  std::vector<Marked> styles_;
};

/// Marks its object with the manager published under a name, while it is enabled.
class WorldRectTransformController final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<WorldRectTransformController>& type);

  std::string _managerComponentName;

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Handle<WorldRectTransformManager> manager_;
};

}  // namespace Kestrova

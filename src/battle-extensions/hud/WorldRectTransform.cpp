/*
 * Keeps HUD markers pointing at scene objects. A controller looks up a manager by name when it is
 * enabled and adds its object, and the manager gives that object a marker, pooled or newly
 * instantiated. In each late update the manager has every live marker first project its target,
 * which stores a goal in `_position` and a direction in `dirRotate`, and then move towards that
 * goal. Move depends on what Project stored, so the order matters. Targets that are removed or
 * gone pass through one queue, which returns their markers to the pool.
 */
#include "battle-extensions/hud/WorldRectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ComponentManager.h"
#include "framework/StyleUtility.h"

namespace Kestrova {
namespace {

using Mode = engine::ui::Canvas::Mode;

/// The signed angle in degrees that turns `from` onto `to`.
float SignedAngle(glm::vec2 from, glm::vec2 to) {
  // A vector of almost no length has no direction, so the answer is 0 instead of a division by
  // zero.
  const float lengths = glm::length(from) * glm::length(to);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine slightly past 1 or -1, where acos gives NaN, hence the clamp.
  const float angle = std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)) * 57.29578f;
  // The sign comes from the 2D cross product: from (1, 1) to (-1, 1) it is 2, giving 90, and from
  // (1, 1) to (1, -1) it is -2, giving -90.
  return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
}

engine::ui::RectTransform* RectOf(const engine::SceneObject* object) {
  return object ? object->Get<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

void WorldRectTransformStyle::Describe(engine::Type<WorldRectTransformStyle>& type) {
  using T = WorldRectTransformStyle;
  type.Field("_onRotate", &T::_onRotate)
      .Field("_onForward", &T::_onForward)
      .Field("_onBackward", &T::_onBackward)
      .Field("useInViewDisapear", &T::useInViewDisapear)
      .Field("useNotInViewDisapear", &T::useNotInViewDisapear)
      .Field("circleAddWidth", &T::circleAddWidth)
      .Field("circleAddHeight", &T::circleAddHeight)
      .Field("ridiusAdd", &T::ridiusAdd)
      .Field("imageObj", &T::imageObj)
      .Field("minidisapearWithPresent", &T::minidisapearWithPresent)
      .Field("maxDisapearWithPresent", &T::maxDisapearWithPresent)
      .Field("miniDisapearHeighPresent", &T::miniDisapearHeighPresent)
      .Field("maxDisapearHeightPresent", &T::maxDisapearHeightPresent)
      .Method("rotation", &T::set_rotation);
}

glm::vec2 WorldRectTransformStyle::ClampToCircle(glm::vec2 point, glm::vec2 centre, float radius) {
  const float distance = glm::distance(point, centre);
  if (distance <= radius) return point;
  // With centre (960, 540), radius 960 and point (2960, 540), the distance is 2000 and the result
  // is (1920, 540). A distance too small to divide by gets here only when the radius is close to
  // zero or below, and then the centre is returned.
  if (distance > 1e-5f) return centre + (point - centre) / distance * radius;
  return centre;
}

bool WorldRectTransformStyle::IsHidden(float x, float y) const {
  const glm::vec2 screen = engine::Get<engine::Screen>().size();
  // The edges count as inside. With the default fractions and flags on a 1920 by 1080 screen,
  // (960, 540) is inside and hides the marker, while (2000, 540) is outside and shows it.
  const bool inside = x >= minidisapearWithPresent * screen.x && x <= maxDisapearWithPresent * screen.x &&
                      y >= miniDisapearHeighPresent * screen.y && y <= maxDisapearHeightPresent * screen.y;
  return inside ? useInViewDisapear : useNotInViewDisapear;
}

void WorldRectTransformStyle::Project(glm::vec3 value, const engine::ui::Canvas& canvas) {
  const engine::ui::RectTransform* parent = RectOf(object().parent());
  if (!RectOf(&object()) || !parent) return;
  // On a world canvas the goal is the world position itself, with no hiding, no circle and no
  // forward or backward events.
  if (canvas.mode() == Mode::World) {
    _position = value;
    return;
  }
  const engine::Camera* camera = canvas.camera() ? canvas.camera() : engine::Camera::Main();
  if (!camera) return;

  glm::vec3 point = camera->WorldToScreen(value);
  // Kept apart from `point`, whose z is negated below. Its sign is compared with that of the last
  // stored depth to notice the target passing from one side of the camera to the other.
  const float depth = point.z;
  if (depth < 0) {
    if (_position.z >= 0) _onBackward.Invoke();
    // Behind the camera the projection comes out mirrored.
    point = {static_cast<float>(engine::Get<engine::Screen>().size().x) - point.x, -point.y, -point.z};
  } else if (_position.z < 0) {
    _onForward.Invoke();
  }
  // A hidden marker keeps its earlier `_position`, so Move goes on easing it towards the last goal
  // that was stored.
  if (IsHidden(point.x, point.y)) {
    if (imageObj) imageObj->SetActive(false);
    return;
  }
  if (imageObj) imageObj->SetActive(true);

  const engine::Rect viewport = camera->pixelRect();
  // Sizes are cut to whole pixels and halved as integers, so a width of 1365 gives a half of 682
  // for both the centre and the radius.
  const int width = static_cast<int>(viewport.width());
  const int height = static_cast<int>(viewport.height());
  const glm::vec2 centre(circleAddWidth + static_cast<float>(width / 2),
                         circleAddHeight + static_cast<float>(height / 2));
  const glm::vec2 clamped = ClampToCircle(point, centre, ridiusAdd + static_cast<float>(width / 2));
  // Taken in screen pixels, before the conversion to the parent's space, because Move needs only
  // the direction.
  dirRotate = clamped - centre;
  const engine::Camera* conversion = canvas.mode() == Mode::Overlay ? nullptr : canvas.camera();
  // If the conversion fails, x and y keep their earlier values while the depth below is still
  // updated.
  if (const auto local = parent->ScreenToLocal(clamped, conversion)) {
    _position.x = local->x;
    _position.y = local->y;
  }
  _position.z = depth;
}

void WorldRectTransformStyle::Move(float deltaTime, float smoothTime, float maxSpeed, glm::vec2 offset,
                                   const engine::ui::Canvas& canvas) {
  engine::ui::RectTransform* rect = RectOf(&object());
  if (!rect) return;
  // Without a parent rect the goal is used as it stands. With one, the offset is added and the
  // result is held within the parent's bounds at z 0, so the depth stored in `_position.z` never
  // reaches the marker's place.
  glm::vec3 target = _position;
  if (const engine::ui::RectTransform* parent = RectOf(object().parent())) {
    const engine::Rect bounds = parent->rect();
    target = {std::clamp(_position.x + offset.x, bounds.min.x, bounds.min.x + bounds.width()),
              std::clamp(_position.y + offset.y, bounds.min.y, bounds.min.y + bounds.height()), 0};
  }
  const glm::vec3 current(rect->anchoredPosition(), transform().localPosition().z);
  // `velocity_` carries the damping state from one frame to the next, so each marker needs its
  // own.
  const glm::vec3 moved = engine::SmoothDamp(current, target, velocity_, smoothTime, maxSpeed, deltaTime);
  rect->set_anchoredPosition(moved);
  // Read again after the anchored position was set, so that writing z does not put the old x and y
  // back.
  const glm::vec3 local = transform().localPosition();
  transform().set_localPosition({local.x, local.y, moved.z});

  // On a world canvas the marker copies the camera's rotation, and no rotation event is sent.
  if (canvas.mode() == Mode::World) {
    if (const engine::Camera* camera = canvas.camera()) transform().set_rotation(camera->transform().rotation());
    return;
  }
  // The offset doubles as the zero direction: with (1, 1), a target up and to the right gives 0
  // and one up and to the left gives 90.
  _onRotate.Invoke(SignedAngle(offset, dirRotate));
}

float WorldRectTransformStyle::rotation() const { return engine::ToEulerDegrees(transform().localRotation()).z; }

void WorldRectTransformStyle::set_rotation(float degrees) {
  const glm::vec3 euler = engine::ToEulerDegrees(transform().localRotation());
  transform().set_localRotation(engine::FromEulerDegrees({euler.x, euler.y, degrees}));
}

void WorldRectTransformManager::Describe(engine::Type<WorldRectTransformManager>& type) {
  using T = WorldRectTransformManager;
  type.Field("_smoothTime", &T::_smoothTime)
      .Field("_maxSpeed", &T::_maxSpeed)
      .Field("_offset", &T::_offset)
      .Required("_canvas", &T::_canvas)
      .Required("_style", &T::_style);
}

WorldRectTransformStyle* WorldRectTransformManager::MarkerOf(const engine::SceneObject& target) const {
  for (const Marked& marked : styles_) {
    if (marked.target.get() == &target) return marked.style.get();
  }
  return nullptr;
}

void WorldRectTransformManager::Add(engine::SceneObject& target) {
  // An object has one marker however often it is added.
  if (MarkerOf(target)) return;
  engine::Handle<WorldRectTransformStyle> style;
  // A pooled marker may have been destroyed in the meantime, so dead handles are dropped until a
  // live one turns up or the pool is empty.
  while (!style && !pool_.empty()) {
    style = pool_.back();
    pool_.pop_back();
  }
  if (!style) style = Nerq::StyleUtility::Instantiate(_style).get();
  style->object().SetActive(true);
  // Replaces the goal that a reused marker still holds from its previous object. Except on a world
  // canvas, the marker itself then eases over from where it was.
  style->Project(target.transform().position(), *_canvas);
  if (_canvas->mode() == engine::ui::Canvas::Mode::World)
    style->transform().set_position(target.transform().position());
  styles_.push_back({&target, style});
}

void WorldRectTransformManager::Remove(engine::SceneObject& target) {
  transforms_.push_back(&target);
  Clear();
}

void WorldRectTransformManager::Clear() {
  for (const auto& target : transforms_) {
    // Objects without a marker are skipped, so removing one twice does no harm. A marker that was
    // itself destroyed loses its entry but does not enter the pool.
    const auto marked = std::ranges::find(styles_, target, &Marked::target);
    if (marked == styles_.end()) continue;
    if (marked->style) {
      marked->style->object().SetActive(false);
      pool_.push_back(marked->style);
    }
    styles_.erase(marked);
  }
  transforms_.clear();
}

void WorldRectTransformManager::OnLateUpdate() {
  if (styles_.empty() || !_canvas) return;
  const float deltaTime = engine::Time::delta();
  for (const Marked& marked : styles_) {
    if (!marked.target) {
      // Only queued here, because erasing from `styles_` would invalidate the loop that is running
      // over it.
      transforms_.push_back(marked.target);
      continue;
    }
    if (!marked.style) continue;
    marked.style->Project(marked.target->transform().position(), *_canvas);
    marked.style->Move(deltaTime, _smoothTime, _maxSpeed, _offset, *_canvas);
  }
  Clear();
}

void WorldRectTransformController::Describe(engine::Type<WorldRectTransformController>& type) {
  type.Required("_managerComponentName", &WorldRectTransformController::_managerComponentName)
      .Shorthand("_managerComponentName");
}

void WorldRectTransformController::OnEnable() {
  // The lookup runs once per enabling. If no manager is found, the object stays unmarked until it
  // is enabled again, and the handle is kept so that disabling goes to the same manager.
  manager_ = Nerq::ComponentManager<WorldRectTransformManager>::Find(_managerComponentName);
  if (manager_) manager_->Add(object());
}

void WorldRectTransformController::OnDisable() {
  if (manager_) manager_->Remove(object());
}

}  // namespace Kestrova

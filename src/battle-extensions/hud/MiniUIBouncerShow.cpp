/*
 * Keeps two HUD markers, an ordinary and a super-weapon one, on the springboard nearest to the
 * player. Controls on the springboards enter themselves in one of the manager's two lists when
 * enabled and leave it when disabled. Each update the manager picks a position from the list of
 * every kind that is switched on, then moves that kind's marker there. A control finds the manager
 * through the global instance, so the manager has to be enabled first.
 */
#include "battle-extensions/hud/MiniUIBouncerShow.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/players/PlayerMarkers.h"
#include "presentation/rendering/components/RenderFrustumPlanes.h"

namespace Kestrova {

void MiniUIBouncerShowStyle::Describe(engine::Type<MiniUIBouncerShowStyle>& type) {
  type.Field("offset", &MiniUIBouncerShowStyle::offset);
}

void MiniUIBouncerShowStyle::SetTransformPosition(glm::vec3 position) { transform().set_position(position + offset); }

void MiniUIBouncerShowControl::Describe(engine::Type<MiniUIBouncerShowControl>& type) {
  type.Field("isPacakge", &MiniUIBouncerShowControl::isPacakge)
      .Field("isSup", &MiniUIBouncerShowControl::isSup)
      .Field("render", &MiniUIBouncerShowControl::render)
      .Method("CloseInstance", &MiniUIBouncerShowControl::CloseInstance);
}

// Without a manager at this moment the control stays unregistered until it is enabled again.
void MiniUIBouncerShowControl::OnEnable() {
  manager_ = MiniUIBouncerShowManager::Instance();
  if (!manager_) return;
  if (isPacakge) {
    manager_->SetActiveShow(true, isSup);
  } else {
    manager_->Add(*this, isSup);
  }
}

void MiniUIBouncerShowControl::OnDisable() {
  // Uses the remembered manager, because the global instance may have been cleared or replaced
  // since. `isPacakge` and `isSup` must not change while the control is enabled, or the entry
  // stays behind in its list.
  if (!isPacakge && manager_) manager_->Remove(*this, isSup);
}

void MiniUIBouncerShowControl::CloseInstance() {
  if (const auto& manager = MiniUIBouncerShowManager::Instance()) manager->object().SetActive(false);
}

engine::Renderer* MiniUIBouncerShowControl::GetRender() const {
  if (!render) engine::LogError("GameRender {}", object().name());
  return render.get();
}

void MiniUIBouncerShowManager::Describe(engine::Type<MiniUIBouncerShowManager>& type) {
  type.Field("style", &MiniUIBouncerShowManager::style)
      .Field("supBounceStyle", &MiniUIBouncerShowManager::supBounceStyle)
      .Field("activeNomalShow", &MiniUIBouncerShowManager::activeNomalShow)
      .Field("activeSupShow", &MiniUIBouncerShowManager::activeSupShow)
      .Field("camera", &MiniUIBouncerShowManager::camera_)
      .Method("SetNormalBouncerActive", &MiniUIBouncerShowManager::SetNormalBouncerActive)
      .Method("SetSupBouncerActive", &MiniUIBouncerShowManager::SetSupBouncerActive);
}

engine::Handle<MiniUIBouncerShowManager>& MiniUIBouncerShowManager::Instance() {
  return engine::Global<engine::Handle<MiniUIBouncerShowManager>>();
}

void MiniUIBouncerShowManager::OnCreate() {
  if (!Instance()) Instance() = this;
}

// Claims the instance again after OnDisable has given it up.
void MiniUIBouncerShowManager::OnEnable() {
  if (!Instance()) Instance() = this;
}

void MiniUIBouncerShowManager::OnDisable() {
  if (Instance().get() == this) Instance() = nullptr;
  if (style) style->object().SetActive(false);
}

void MiniUIBouncerShowManager::Add(MiniUIBouncerShowControl& control, bool isSup) {
  Controls& controls = ControlsOf(isSup);
  // A control that is already listed is not added twice.
  if (std::ranges::find(controls, &control, &engine::Handle<MiniUIBouncerShowControl>::get) == controls.end()) {
    controls.emplace_back(&control);
  }
}

void MiniUIBouncerShowManager::Remove(MiniUIBouncerShowControl& control, bool isSup) {
  std::erase_if(ControlsOf(isSup), [&](const auto& registered) { return registered.get() == &control; });
}

void MiniUIBouncerShowManager::SetActiveShow(bool active, bool isSup) {
  (isSup ? activeSupShow : activeNomalShow) = active;
  const auto& marker = isSup ? supBounceStyle : style;
  // The marker keeps its last place until the next update moves it.
  if (active && marker) marker->object().SetActive(true);
}

void MiniUIBouncerShowManager::OnUpdate() {
  if (!camera_) camera_ = engine::Camera::Main();
  const auto& player = PlayerPosition::instance();
  // Without a player, distances are measured from the world origin.
  const glm::vec3 position = player ? player->transform().position() : glm::vec3();
  if (activeNomalShow) ShowNormal(position);
  if (activeSupShow) ShowSup(position);
}

// Chooses among the springboards in view, so one 9 units away on screen beats one 4 units away off
// screen. The marker is shown as long as any springboard is registered, in view or not.
void MiniUIBouncerShowManager::ShowNormal(glm::vec3 player) {
  glm::vec3 candidate{};
  inScreenList_.clear();
  const std::optional<Nerq::RenderFrustumPlanes> view =
      camera_ ? std::optional(Nerq::RenderFrustumPlanes(*camera_)) : std::nullopt;
  for (const auto& control : dicUIBouncer_) {
    candidate = control->transform().position();
    const engine::Renderer* renderer = control->GetRender();
    // Partly visible bounds count as in view. Without a camera, or for a control without a
    // renderer, nothing does.
    if (view && renderer && view->Intersect(renderer->bounds()) != Nerq::RenderFrustumPlanes::IntersectResult::Out) {
      inScreenList_.push_back(control);
    }
  }
  // With none in view, the marker stays on the last springboard looked at.
  candidate = Nearest(inScreenList_, player, candidate);
  Show(style, candidate, !dicUIBouncer_.empty());
}

void MiniUIBouncerShowManager::ShowSup(glm::vec3 player) {
  // With an empty list the marker goes to the origin, but is hidden in the same call.
  Show(supBounceStyle, Nearest(dicUISupBouncer_, player, glm::vec3()), !dicUISupBouncer_.empty());
}

glm::vec3 MiniUIBouncerShowManager::Nearest(const Controls& controls, glm::vec3 player, glm::vec3 otherwise) {
  // Infinity lets the first control win whatever its distance.
  float nearest = std::numeric_limits<float>::infinity();
  for (const auto& control : controls) {
    const glm::vec3 position = control->transform().position();
    if (const float distance = glm::distance(position, player); distance < nearest) {
      nearest = distance;
      otherwise = position;
    }
  }
  return otherwise;
}

void MiniUIBouncerShowManager::Show(const engine::Handle<MiniUIBouncerShowStyle>& marker, glm::vec3 position,
                                    bool isShown) {
  if (!marker) return;
  // Placed before it is activated, so that it does not appear at its old spot.
  marker->SetTransformPosition(position);
  marker->object().SetActive(isShown);
}

}  // namespace Kestrova

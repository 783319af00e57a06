/*
 * Finds an animator, waits for it to be initialized and then copies its parameter list, whose
 * presence marks the wrapper as ready. Init is tried on enabling and again by lookups, strict
 * calls and Do, so readiness may come from one of them or from the waiting task. BecomeReady then
 * raises onInit and runs the actions that Do held back. RestoreValues and PlaybackValues save and
 * write back state by position in that list.
 */
#include "framework/media/AnimatorWrapper.h"

#include "engine/core/Type.h"

namespace Nerq {

using engine::NameId;

void AnimatorWrapper::Describe(engine::Type<AnimatorWrapper>& type) {
  type.Method("ResetTrigger", &AnimatorWrapper::ResetTriggerNamed)
      .Method("SetTrigger", &AnimatorWrapper::SetTriggerNamed)
      .Method("ResetTriggerOnInit", &AnimatorWrapper::ResetTriggerOnInit)
      .Method("SetTriggerOnInit", &AnimatorWrapper::SetTriggerOnInit)
      .Method("RestoreValues", &AnimatorWrapper::RestoreValues)
      .Method("PlaybackValues", &AnimatorWrapper::PlaybackValues);
}

engine::Animator* AnimatorWrapper::instance() {
  // The search is repeated on each call while the handle is empty, so an animator added later can
  // still be found.
  if (!animator_) {
    animator_ = object().GetInChildren<engine::Animator>();
    if (animator_) animator_->set_logWarnings(false);
  }
  return animator_.get();
}

std::optional<AnimatorWrapper::Kind> AnimatorWrapper::ContainsParameter(NameId id) {
  if (!Init()) return {};
  const auto found = std::ranges::find(*parameters_, id, &engine::AnimatorParameter::id);
  return found == parameters_->end() ? std::nullopt : std::optional(found->kind);
}

NameId AnimatorWrapper::GetParameterID(std::string_view name) { return ContainsParameter(name) ? name : NameId(); }

// The check is strict, so an unknown id or one of another kind reads as 0, as does one asked for
// too early.
float AnimatorWrapper::GetFloat(NameId id) { return Allows(id, Kind::Float, true) ? animator_->GetFloat(id) : 0; }

int AnimatorWrapper::GetInteger(NameId id) { return Allows(id, Kind::Int, true) ? animator_->GetInteger(id) : 0; }

void AnimatorWrapper::ResetTrigger(NameId id, bool isStrict) {
  if (Allows(id, Kind::Trigger, isStrict)) animator_->ResetTrigger(id);
}

void AnimatorWrapper::SetTrigger(NameId id, bool isStrict) {
  if (Allows(id, Kind::Trigger, isStrict)) animator_->SetTrigger(id);
}

void AnimatorWrapper::SetFloat(NameId id, float value) {
  if (animator_) animator_->SetFloat(id, value);
}

void AnimatorWrapper::ResetTriggerOnInit(std::string_view name) {
  // The view itself is not captured, since a held action may outlive the text that it points to.
  Do([this, id = NameId(name)] { ResetTrigger(id); });
}

void AnimatorWrapper::SetTriggerOnInit(std::string_view name) {
  Do([this, id = NameId(name)] { SetTrigger(id); });
}

void AnimatorWrapper::SetBool(NameId id, bool value, bool isStrict) {
  // The check runs inside the action, when the parameters are known. Made outside, it would refuse
  // every strict change that comes before readiness.
  Do([=, this] {
    if (Allows(id, Kind::Bool, isStrict)) animator_->SetBool(id, value);
  });
}

void AnimatorWrapper::SetInteger(NameId id, int value, bool isStrict) {
  Do([=, this] {
    if (Allows(id, Kind::Int, isStrict)) animator_->SetInteger(id, value);
  });
}

void AnimatorWrapper::SetLayerWeight(int layer, float weight) {
  Do([=, this] { animator_->SetLayerWeight(layer, weight); });
}

void AnimatorWrapper::Do(std::function<void()> action) {
  if (!animator_) return;
  // Init may become ready right here and run the held actions, so the new one still comes after
  // them.
  Init() ? action() : heldBack_.push_back(std::move(action));
}

void AnimatorWrapper::RestoreValues() {
  if (!animator_) return;
  layerWeights_.clear();
  for (int layer = 0; layer < animator_->layerCount(); ++layer) {
    layerWeights_.push_back(animator_->GetLayerWeight(layer));
  }

  values_.clear();
  if (!parameters_) return;
  // A trigger gets an empty entry, so that position i means the same parameter here and in
  // `parameters_`. Before readiness only the layer weights are saved.
  for (const engine::AnimatorParameter& parameter : *parameters_) values_.push_back(ValueOf(parameter));
}

void AnimatorWrapper::PlaybackValues() {
  if (!animator_) return;
  for (int layer = 0; layer < std::ssize(layerWeights_); ++layer) {
    animator_->SetLayerWeight(layer, layerWeights_[layer]);
  }

  for (std::size_t i = 0; i < values_.size(); ++i) {
    // Values exist only if the parameters were known at the snapshot, and that list is never
    // cleared afterwards.
    const NameId id = (*parameters_)[i].id;
    if (const float* value = std::get_if<float>(&values_[i])) animator_->SetFloat(id, *value);
    if (const int* value = std::get_if<int>(&values_[i])) animator_->SetInteger(id, *value);
    if (const bool* value = std::get_if<bool>(&values_[i])) animator_->SetBool(id, *value);
  }
}

void AnimatorWrapper::OnEnable() {
  if (!Init() && animator_) StartTask(WaitForAnimator());
}

bool AnimatorWrapper::Init() {
  if (!parameters_ && instance() && animator_->isInitialized()) BecomeReady();
  return parameters_.has_value();
}

engine::Task AnimatorWrapper::WaitForAnimator() {
  co_await engine::NextFrame();
  // The animator may go away during a wait, hence the repeated tests. One that is not initialized
  // after a frame is rebound and given one more, then taken as ready without a further test.
  if (animator_ && !animator_->isInitialized()) {
    animator_->Rebind();
    co_await engine::NextFrame();
  }
  // Init may have succeeded in the meantime, and a second BecomeReady would raise onInit again.
  if (animator_ && !parameters_) BecomeReady();
}

void AnimatorWrapper::BecomeReady() {
  parameters_.emplace(animator_->parameters().begin(), animator_->parameters().end());
  // The parameters are set before this, so a listener that calls Do has its action run at once,
  // ahead of the held ones.
  onInit.Invoke();
  for (const auto& action : std::exchange(heldBack_, {})) action();
}

bool AnimatorWrapper::Allows(NameId id, Kind kind, bool isStrict) {
  // ContainsParameter must come first, since its Init can find the animator that the last test
  // needs. A call that is not strict does no such search.
  return (!isStrict || ContainsParameter(id, kind)) && animator_;
}

AnimatorWrapper::ParameterValue AnimatorWrapper::ValueOf(const engine::AnimatorParameter& parameter) const {
  switch (parameter.kind) {
    case Kind::Float:
      return animator_->GetFloat(parameter.id);
    case Kind::Int:
      return animator_->GetInteger(parameter.id);
    case Kind::Bool:
      return animator_->GetBool(parameter.id);
    case Kind::Trigger:
      break;
  }
  return {};
}

}  // namespace Nerq

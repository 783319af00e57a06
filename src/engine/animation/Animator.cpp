/*
 * Plays a controller's layers on an object, with parameters shared by all the layers. Prepare
 * builds one run list per layer from the controller, and enabling registers the animator with
 * Playback. Each Advance moves the runs on, takes at most one transition per layer and samples the
 * clips into the rig; only then does it apply the pose, send the events and call the state
 * behaviours. A layer's runs go from oldest to newest, are never empty between calls, and begin
 * with one that is fully faded in. Layers point into the controller's data, so the controller must
 * stay the same once they are built.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {

void Animator::Describe(Type<Animator>& type) {
  type.Field("controller", &Animator::controller_)
      .Field("clip", &Animator::clip_)
      .Field("clock", &Animator::clock)
      .Field("speed", &Animator::speed)
      .Shorthand("controller")
      .Method("SetTrigger", &Animator::SetTriggerNamed)
      .Method("ResetTrigger", &Animator::ResetTriggerNamed)
      .Method("Play", &Animator::Play)
      .Method("speed", &Animator::set_speed)
      .Method("Rebind", &Animator::Rebind)
      .AfterLoad(&Animator::Prepare);
}

std::span<const AnimatorParameter> Animator::parameters() const {
  return controller_ ? controller_->parameters() : std::span<const AnimatorParameter>();
}

float Animator::GetLayerWeight(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer >= 0 && layer < layerCount()) layers_[layer].weight = Clamp01(weight);
}

// Throws for an unknown layer, where the weight functions tolerate one.
std::string_view Animator::stateName(int layer) const { return layers_.at(layer).runs.back().state->name; }

void Animator::Play(std::string_view state) {
  for (Layer& layer : layers_) {
    const int index = layer.definition->IndexOf(state);
    // The fresh run has no fade and is not entered, so it shows in full at once and OnStateEnter
    // runs even if this state was already playing.
    if (index >= 0) layer.runs = {{&layer.definition->states[index]}};
  }
}

void Animator::Rebind() {
  rig_.Release();
  Reset();
  isInitialized_ = controller_ && object().activeInHierarchy();
}

void Animator::OnEnable() {
  isInitialized_ = controller_ != nullptr;
  Get<Playback>().Add(this);
}

void Animator::OnDisable() {
  Get<Playback>().Remove(this);
  // Disabling the component alone keeps states and parameters for later. The reset happens here,
  // not in OnEnable, which would wipe values set while the object was inactive.
  if (object().activeInHierarchy()) return;
  isInitialized_ = false;
  Reset();
}

void Animator::Prepare() {
  if (!controller_ && clip_) controller_ = AnimatorController::Playing(clip_);
  if (!controller_) return;
  for (const AnimatorLayer& definition : controller_->layers()) layers_.push_back({&definition});
  Reset();
}

void Animator::Reset() {
  values_.assign(parameters().size(), 0);
  for (Layer& layer : layers_) {
    layer.weight = layer.definition->weight;
    // Relies on a layer having a state, which the controller checks on loading.
    layer.runs = {{&layer.definition->states.front()}};
  }
  rig_.Invalidate();
}

int Animator::IndexOf(NameId id) const {
  const auto all = parameters();
  const auto found = std::ranges::find(all, id, &AnimatorParameter::id);
  return found == all.end() ? -1 : found - all.begin();
}

double Animator::Read(NameId id, Kind kind) const {
  const int index = IndexOf(id);
  return index >= 0 && parameters()[index].kind == kind ? values_[index] : 0;
}

void Animator::Write(NameId id, Kind kind, double value) {
  const int index = IndexOf(id);
  if (index >= 0 && parameters()[index].kind == kind && std::isfinite(value)) values_[index] = value;
}

void Animator::Advance() {
  events_.clear();
  for (Layer& layer : layers_) {
    MoveOn(layer, Playback::Delta(clock) * speed);
    // Triggers are shared, so one used up by this layer is already reset for the layers after it.
    TakeTransition(layer);
    Sample(layer);
  }

  // Other people's code runs from here on, and may deactivate or rebind the animator.
  rig_.Apply();
  for (AnimationEvent& event : events_) event.SendTo(object());
  for (Layer& layer : layers_) {
    if (isActiveAndEnabled()) RunStateBehaviours(layer);
  }
}

AnimatorStateInfo Animator::Inspect(const Run& run) {
  const AnimatorState& state = *run.state;
  state.Weigh({GetFloat(state.blendX), GetFloat(state.blendY)}, weights_);
  // A state without motions counts as 1 s long, which keeps MoveOn from dividing by zero.
  // Otherwise this is the weighted mean: shares of 0.25 and 0.75 in clips of 1 s and 2 s give 1.75
  // s.
  float length = state.motions.empty() ? 1 : 0;
  for (std::size_t i = 0; i < weights_.size(); ++i) length += weights_[i] * state.motions[i].clip->length();
  return {run.normalizedTime, length, state.speed, state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter)};
}

void Animator::MoveOn(Layer& layer, float delta) {
  for (Run& run : layer.runs) {
    // A new state is first shown at its start; RunStateBehaviours marks it entered afterwards.
    if (!run.isEntered) continue;
    const AnimatorStateInfo info = Inspect(run);
    run.normalizedTime += delta * info.speed * info.speedMultiplier / info.length;
    // Fades go forward even when a negative speed plays the state backwards.
    run.age += std::abs(delta);
  }
}

bool Animator::Applies(const AnimatorTransition& transition, const Run& run) const {
  if (!transition.from.empty() && transition.from != run.state->name) return false;
  if (transition.exitTime && run.normalizedTime < *transition.exitTime) return false;

  bool isTriggered = false;
  for (const AnimatorCondition& condition : transition.when) {
    const int index = IndexOf(condition.parameter);
    // The index needs no test, since loading rejects a condition on an unlisted parameter.
    if (!condition.HoldsFor(values_[index])) return false;
    isTriggered |= parameters()[index].kind == Kind::Trigger;
  }
  // Without this, an any-state transition on "Speed > 0.1" would restart its own target in every
  // frame.
  return isTriggered || !transition.from.empty() || transition.to != run.state->name;
}

void Animator::TakeTransition(Layer& layer) {
  const AnimatorLayer& definition = *layer.definition;
  for (const AnimatorTransition& transition : definition.transitions) {
    if (!Applies(transition, layer.runs.back())) continue;
    // Conditions on other kinds are left alone, because Write ignores a mismatched kind.
    for (const AnimatorCondition& condition : transition.when) ResetTrigger(condition.parameter);

    // A state that has not been seen yet is nothing to fade from.
    if (!layer.runs.back().isEntered) layer.runs.clear();
    const float fade = layer.runs.empty() ? 0 : transition.fade.value_or(definition.fade);
    layer.runs.push_back({&definition.states[definition.IndexOf(transition.to)], fade});
    return;
  }
}

void Animator::Sample(Layer& layer) {
  const auto presence = [](const Run& run) { return run.age < run.fadeSeconds ? run.age / run.fadeSeconds : 1; };

  float uncovered = 1;
  for (Run& run : layer.runs | std::views::reverse) {
    const AnimatorState& state = *run.state;
    if (!state.timeParameter.empty()) run.normalizedTime = GetFloat(state.timeParameter);
    // Newer runs cover older ones: a newest run 0.025 s into a 0.1 s fade takes 0.25 and leaves
    // 0.75 for those beneath.
    const float share = uncovered * presence(run);
    uncovered -= share;

    // Called for `weights_` alone, which the previous run's shares still occupy.
    Inspect(run);
    for (std::size_t i = 0; i < weights_.size(); ++i) {
      if (weights_[i] == 0) continue;
      const AnimationClip& clip = *state.motions[i].clip;
      // Motions share the normalised time, so at 0.5 a 1 s clip stands at 0.5 s and a 2 s clip at
      // 1 s.
      const float time = run.normalizedTime * clip.length();
      rig_.Sample(object(), clip, time, share * weights_[i]);
      // Events fire even from a state left in this very frame, or one at the end of a clip would be lost.
      if (layer.weight > 0) clip.CollectEvents(run.firedTime * clip.length(), time, share * weights_[i], events_);
    }
    // Moves on even when the layer's weight is zero, so events passed in silence do not fire
    // later.
    run.firedTime = run.normalizedTime;
  }
  rig_.EndLayer(layer.weight);

  // Drops the runs hidden beneath the newest one that is fully faded in. The search must succeed,
  // as std::prev would otherwise step before the beginning; the first run guarantees that.
  const auto covering = std::ranges::find(layer.runs | std::views::reverse, 1.0f, presence);
  layer.runs.erase(layer.runs.begin(), std::prev(covering.base()));
}

void Animator::RunStateBehaviours(Layer& layer) {
  Run& run = layer.runs.back();
  // Marked before any behaviour runs, since one may call Play and replace the runs.
  const bool wasEntered = std::exchange(run.isEntered, true);
  if (run.state->behaviours.empty()) return;

  const AnimatorStateInfo info = Inspect(run);
  for (const auto& original : run.state->behaviours) {
    // Copies outlast Reset and Rebind, so what a behaviour stores in itself carries over.
    std::unique_ptr<StateBehaviour>& own = behaviours_[original.get()];
    if (!own) own = CopyScript(*original);
    Guard(this, [&] { wasEntered ? own->OnStateUpdate(*this, info) : own->OnStateEnter(*this, info); });
  }
}

}  // namespace engine

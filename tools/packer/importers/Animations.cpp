/*
 * Walks the object tree of a scene or template and, for each clip that an Animator or
 * TimelinePlayer in it can play, confirms that the object has what the clip addresses. Both kinds
 * of player end in CheckClip, which throws a ContentError at the first miss, so one call reports
 * one mistake at most. Assets of other types pass without a look.
 */
#include "tools/packer/importers/Animations.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/scene/Template.h"

namespace packer {
namespace {

using namespace engine;

// Searches the method table of each behaviour's type, so only methods listed there count, and by
// name alone: parameters are not compared.
bool HasMethod(const SceneObject& object, std::string_view name) {
  return std::ranges::any_of(object.behaviours(), [&](const Behaviour& behaviour) {
    return std::ranges::count(behaviour.type().methods, name, &MethodInfo::name) > 0;
  });
}

void CheckClip(const AnimationClip& clip, SceneObject& object, const Node& written) {
  for (const AnimationTrack& track : clip.tracks()) {
    if (AnimatedMember::Find(object, track.target)) continue;
    // The empty node carries the track's own location, so the error points at the track and not at
    // the asset that plays it.
    throw ContentError(Node(Node::Kind::Null, track.location), "{} in {} has no {} to animate", object.name(),
                       written.key, track.target);
  }
  for (const AnimationEvent& event : clip.events()) {
    if (HasMethod(object, event.call)) continue;
    throw ContentError(written, "{} has no receiver for the animation event {}", object.name(), event.call);
  }
}

void CheckAnimator(const Animator& animator, const Node& written) {
  if (!animator.controller()) return;
  for (const AnimatorLayer& layer : animator.controller()->layers()) {
    for (const AnimatorState& state : layer.states) {
      for (const AnimatorState::Motion& motion : state.motions) CheckClip(*motion.clip, animator.object(), written);
    }
  }
}

// A track that acts on nothing yet is left for code to bind.
void CheckPlayer(const TimelinePlayer& player, const Node& written) {
  if (!player.timeline) return;
  for (const Timeline::Track& track : player.timeline->tracks) {
    // All clips of a track act on the one object bound to it.
    SceneObject* object = TimelinePlayer::SceneObjectOf(player.BindingOf(track));
    for (const Timeline::Clip& clip : track.clips) {
      if (object && clip.animation) CheckClip(*clip.animation, *object, written);
    }
  }
}

void CheckTree(const SceneObject& root, const Node& written) {
  // Inactive objects count too, since they can be switched on later and play their clips then.
  for (const Animator* animator : root.GetAllInChildren<Animator>(Inactive::Include)) CheckAnimator(*animator, written);
  for (const auto* player : root.GetAllInChildren<TimelinePlayer>(Inactive::Include)) CheckPlayer(*player, written);
}

}  // namespace

void CheckAnimations(const Asset& asset, const Node& written) {
  if (const auto* scene = dynamic_cast<const Scene*>(&asset)) CheckTree(scene->root(), written);
  if (const auto* original = dynamic_cast<const Template*>(&asset)) CheckTree(original->root(), written);
}

}  // namespace packer

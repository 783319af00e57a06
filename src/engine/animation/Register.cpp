/*
 * Sets animation up in an engine by installing rendering, hooking a Playback into the animation
 * stage and registering the content types.
 */
#include "engine/animation/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Type.h"
#include "engine/render/Register.h"

namespace engine {

void RegisterAnimation(Engine& engine) {
  engine.Install(RegisterRender);
  // The capture adds the Playback once, right here, and the stage then keeps a reference to it.
  engine.OnStage(Stage::Animation, [&playback = engine.Add<Playback>()] { playback.Advance(); });
  engine.types().Add<AnimationClip, AnimatorController, Animator>();
  engine.types().Add<Timeline, TimelinePlayer, ParticleEffect, ParticleSystem>();
}

}  // namespace engine

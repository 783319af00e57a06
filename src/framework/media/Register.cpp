/*
 * Installs the framework, animation and audio modules that the media types build on, then adds
 * those types to the engine's own.
 */
#include "framework/media/Register.h"

#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/core/Type.h"
#include "framework/Register.h"
#include "framework/media/AnimationEventDispatcher.h"
#include "framework/media/AnimatorWrapper.h"
#include "framework/media/AudioBehaviour.h"
#include "framework/media/AudioManager.h"
#include "framework/media/ParticleAudioTrigger.h"

namespace Nerq {

void RegisterFrameworkMedia(engine::Engine& engine) {
  engine.Install(RegisterFramework);
  engine.Install(engine::RegisterAnimation);
  engine.Install(engine::RegisterAudio);
  // A new behaviour or asset belongs in one of these lists. Nested items such as
  // AudioDatabase::Item have a Describe but are not added.
  engine.types().Add<AnimatorWrapper, AnimationEventDispatcher>();
  engine.types().Add<AudioDatabase, AudioMain, AudioComponent, AudioManager, AudioController>();
  engine.types().Add<AudioBehaviour, ParticleAudioTrigger>();
}

}  // namespace Nerq

/*
 * Adds the audio service and its types to an engine, after installing the scene's registration.
 */
#include "engine/audio/Register.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Type.h"
#include "engine/scene/Register.h"

namespace engine {

void RegisterAudio(Engine& engine) {
  engine.Install(RegisterScene);
  engine.Add<Audio>();
  engine.types().Add<AudioClip, AudioListener, AudioSource>();
}

}  // namespace engine

#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

/// A behaviour whose described methods `SceneObject::Broadcast` may call. Others are passed over, so that a "Play"
/// meant for one does not also start the sounds and particles beside it.
class MessageReceiver : public Behaviour {};

}  // namespace engine

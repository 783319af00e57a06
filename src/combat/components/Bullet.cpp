/*
 * Binds the written fields of a bullet message, of which only the name is required.
 */
#include "combat/components/Bullet.h"

#include "engine/core/Type.h"

namespace Kestrova {

void BulletMessage::Describe(engine::Type<BulletMessage>& type) {
  type.Required("messageName", &BulletMessage::name).Field("messageValue", &BulletMessage::value);
}

}  // namespace Kestrova

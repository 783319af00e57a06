/*
 * Names the type and value of an attribute bonus for the engine's type description.
 */
#include "playerdata/records/UserRole.h"

#include "engine/core/Type.h"

namespace Kestrova {

void UserAttributeData::Describe(engine::Type<UserAttributeData>& type) {
  type.Field("type", &UserAttributeData::type).Field("value", &UserAttributeData::value);
}

}  // namespace Kestrova

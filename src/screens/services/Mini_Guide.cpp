/*
 * Keeps counters that the getters only compare with zero: each true adds one to the unlock count,
 * and a single false drops however many have built up.
 */
#include "screens/services/Mini_Guide.h"

#include "engine/core/Type.h"

namespace Kestrova {

void Mini_Guide::Describe(engine::Type<Mini_Guide>& type) {
  type.Method("SetGuide_UnLockRole", &Mini_Guide::SetGuide_UnLockRole)
      .Method("SetGuide_CanUpGrade", &Mini_Guide::SetGuide_CanUpGrade)
      .Method("SetGuide_CanUpStage", &Mini_Guide::SetGuide_CanUpStage);
}

void Mini_Guide::SetGuide_UnLockRole(bool isOn) { unLockRoleGuideCount_ = isOn ? unLockRoleGuideCount_ + 1 : 0; }

void Mini_Guide::SetGuide_CanUpGrade(bool isOn) {
  if (!isOn) canUpGradeCount_ = 0;
}

void Mini_Guide::SetGuide_CanUpStage(bool isOn) {
  if (!isOn) canUpStageCount_ = 0;
}

}  // namespace Kestrova

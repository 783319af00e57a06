#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// The menu's guide counters: whether the role screen's first unlock and its upgrade and up-stage red points are
/// still wanted. They live as long as the menu scene and start at zero.
class Mini_Guide final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Mini_Guide>& type);

  /// true counts one more unlock to guide; false clears them all.
  void SetGuide_UnLockRole(bool isOn);
  bool GetGuide_UnLockRole() const { return unLockRoleGuideCount_ != 0; }
  /// Only false does anything: it clears the count.
  void SetGuide_CanUpGrade(bool isOn);
  bool GetGuide_CanUpGrade() const { return canUpGradeCount_ != 0; }
  void SetGuide_CanUpStage(bool isOn);
  bool GetGuide_CanUpStage() const { return canUpStageCount_ != 0; }

 private:
  int unLockRoleGuideCount_ = 0;
  int canUpGradeCount_ = 0;
  int canUpStageCount_ = 0;
};

}  // namespace Kestrova

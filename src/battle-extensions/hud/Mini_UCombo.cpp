/*
 * Turns kill counts that arrive as text into the HUD's combo feedback. The meter steps its stage
 * and level on each frame and on each new count, then fills its sliders from the stage reached and
 * raises the event of the level. The colour display keeps no clock: it compares a new count with
 * ascending thresholds, and raises its band's event again when enabled.
 */
#include "battle-extensions/hud/Mini_UCombo.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"

namespace Kestrova {

void Mini_UCombo::SSorceData::Describe(engine::Type<SSorceData>& type) {
  type.Field("time", &SSorceData::time).Field("killCount", &SSorceData::killCount);
}

void Mini_UCombo::Describe(engine::Type<Mini_UCombo>& type) {
  type.Field("__img_killCountSlider", &Mini_UCombo::img_killCountSlider_)
      .Field("__img_timeSlider", &Mini_UCombo::img_timeSlider_)
      .Field("__isDownStage", &Mini_UCombo::isDownStage_)
      .Required("__sorceData", &Mini_UCombo::sorceData_)
      .Field("__go_level", &Mini_UCombo::go_level_)
      .Method("KillCount", &Mini_UCombo::set_KillCount)
      .Method("SetActive", &Mini_UCombo::SetActive);
}

// Starts the run over, so that a meter shown again does not go on from its old time and kills.
void Mini_UCombo::OnEnable() {
  killCount_ = 0;
  stage_ = 0;
  level_ = 0;
  time_ = 0;
  isLastMarkPassed_ = false;
}

void Mini_UCombo::OnUpdate() {
  time_ += engine::Time::delta();
  Show();
}

void Mini_UCombo::set_KillCount(std::string text) {
  const auto count = engine::TryParse<int>(text);
  if (!count) return;
  killCount_ = *count;
  Show();
}

// With thresholds of 10 s and 5 kills, then 20 s and 12 kills, 6 kills at 4 s lead to stage 1 by
// kills, and 3 kills at 10.1 s lead there by time.
void Mini_UCombo::Combo() {
  if (sorceData_.empty()) return;
  const int stages = static_cast<int>(sorceData_.size());
  const int levels = static_cast<int>(go_level_.size());
  int stage = stage_;
  // The last mark's second is passed once: past it there is no further mark to fall behind.
  if (time_ > static_cast<float>(sorceData_[stage].time) && !isLastMarkPassed_) {
    isLastMarkPassed_ = stage == stages - 1;
    stage = std::min(stage + 1, stages - 1);
    stage_ = stage;
    // `stage` is already the stage just entered, so its kill count decides here, not that of the
    // stage left.
    if (isDownStage_ && killCount_ < sorceData_[stage].killCount)
      level_ = std::max(0, std::min(level_ - 1, levels - 1));
  }
  if (killCount_ >= sorceData_[stage].killCount) {
    stage_ = std::max(0, std::min(stage + 1, stages - 1));
    // Without level events `levels - 1` is -1, and the outer max keeps the level at 0.
    level_ = std::max(0, std::min(level_ + 1, levels - 1));
  }
}

void Mini_UCombo::Show() {
  Combo();
  if (sorceData_.empty()) return;
  const SSorceData& stage = sorceData_[stage_];
  if (img_killCountSlider_) {
    img_killCountSlider_->set_fillAmount(static_cast<float>(killCount_) / static_cast<float>(stage.killCount));
  }
  if (img_timeSlider_) img_timeSlider_->set_fillAmount(time_ / static_cast<float>(stage.time));
  SetLevelActive(level_);
}

// Show comes here every frame, so an unchanged level raises its event repeatedly and listeners
// must bear that.
void Mini_UCombo::SetLevelActive(int level) {
  if (level >= 0 && level < std::ssize(go_level_)) go_level_[level].Invoke();
}

void Mini_UCombo::SetActive(bool active) {
  if (object().activeSelf() != active) object().SetActive(active);
}

void MiniUIComboColor::MiniComboColorData::Describe(engine::Type<MiniComboColorData>& type) {
  type.Field("targetCount", &MiniComboColorData::targetCount).Field("event", &MiniComboColorData::event);
}

void MiniUIComboColor::Describe(engine::Type<MiniUIComboColor>& type) {
  type.Required("colorData", &MiniUIComboColor::colorData).Method("ComboValue", &MiniUIComboColor::set_ComboValue);
}

void MiniUIComboColor::set_ComboValue(std::string text) { SetComboColor(text); }

// `currentIndex` counts the thresholds passed, so the band on show is at `currentIndex - 1`. With
// thresholds 5, 10 and 20, a first count of 12 raises the event for 5, and the next call the one
// for 10.
void MiniUIComboColor::SetComboColor(const std::string& text) {
  const auto parsed = engine::TryParse<int>(text);
  if (!parsed) return;
  count = *parsed;
  // A count below the band on show has started over (a new stage): the colour goes back to the count's band.
  if (currentIndex > 0 && currentIndex <= std::ssize(colorData) && count < colorData[currentIndex - 1].targetCount) {
    currentIndex = 0;
    while (currentIndex < std::ssize(colorData) && count >= colorData[currentIndex].targetCount) ++currentIndex;
    if (currentIndex > 0) colorData[currentIndex - 1].event.Invoke();
    return;
  }
  if (currentIndex >= 0 && currentIndex < std::ssize(colorData) && count >= colorData[currentIndex].targetCount) {
    colorData[currentIndex].event.Invoke();
    ++currentIndex;
  }
}

void MiniUIComboColor::OnEnable() {
  if (colorData.empty()) return;
  if (currentIndex >= std::ssize(colorData)) {
    colorData.back().event.Invoke();
    return;
  }
  for (std::size_t i = 0; i < colorData.size(); ++i) {
    const bool isLast = i + 1 == colorData.size();
    if (count >= colorData[i].targetCount && (isLast || count < colorData[i + 1].targetCount)) {
      colorData[i].event.Invoke();
    }
  }
}

}  // namespace Kestrova

/*
 * Writes the eased value of a bar to the fill of an image on each update.
 */
#include "framework/ui/progress/ImageProgressbar.h"

#include "engine/core/Type.h"

namespace Nerq::UI {

void ImageProgressbar::Describe(engine::Type<ImageProgressbar>& type) {
  type.Base<Progressbar>()
      .Field("isInvert", &ImageProgressbar::isInvert)
      .Field("smoothTime", &ImageProgressbar::smoothTime)
      .Required("image", &ImageProgressbar::image);
}

void ImageProgressbar::set_value(float value) {
  EasedProgressbar::set_value(value);
  // Without updates nothing else would write the fill, so a value set while the bar is not enabled
  // goes there at once.
  if (!isActiveAndEnabled()) Fill(value);
}

void ImageProgressbar::Reset(float value) {
  Fill(value);
  EasedProgressbar::Reset(value);
}

void ImageProgressbar::OnUpdate() {
  if (smoothTime > 0) {
    Ease(engine::kInfinity);
  } else {
    shownValue_ = _value;
  }
  Fill(shownValue_);
}

void ImageProgressbar::Fill(float value) {
  // Inverted, 0.25 fills 0.75.
  if (image) image->set_fillAmount(isInvert ? 1 - value : value);
}

}  // namespace Nerq::UI

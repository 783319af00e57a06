#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/progress/Progressbar.h"

namespace Nerq::UI {

/// Drives the fill amount of an image. It eases when `smoothTime` is set.
class ImageProgressbar final : public EasedProgressbar {
 public:
  static void Describe(engine::Type<ImageProgressbar>& type);

  float value() const override { return shownValue_; }
  void set_value(float value) override;
  void Reset(float value) override;

  /// Fills what is left instead, as for the shade over a cooldown.
  bool isInvert = false;
  engine::Handle<ui::Image> image;

 private:
  void OnUpdate() override;
  void Fill(float value);
};

}  // namespace Nerq::UI

#pragma once

#include "engine/ui/Text.h"
#include "framework/ui/progress/Progressbar.h"

namespace Nerq::UI {

/// Writes its value into a text as a whole percentage. `Reset` empties the text.
class TextProgressbar final : public Progressbar {
 public:
  static void Describe(engine::Type<TextProgressbar>& type);

  engine::SceneObject* root() override { return &object(); }
  void set_value(float value) override;
  void Reset(float value) override;

  engine::Handle<ui::Text> text;
};

/// The same, through an event.
class TextEventProgressbar final : public Progressbar {
 public:
  static void Describe(engine::Type<TextEventProgressbar>& type);

  void set_value(float value) override;
  void Reset(float value) override;

  StringEvent onText;
};

}  // namespace Nerq::UI

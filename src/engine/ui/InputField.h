#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

/// One line of text that the player types at its end, from a click until Return or a press elsewhere.
class InputField : public Selectable, public ClickHandler, public SubmitHandler {
 public:
  static void Describe(Type<InputField>& type);

  const std::string& text() const { return text_; }
  /// Cuts it to the character limit, and raises `onValueChanged` on a real change.
  void set_text(std::string text);
  bool isEditing() const { return isEditing_; }

  void OnPointerClick(const Pointer&) override { SetEditing(isUsable()); }
  void OnSubmit() override { SetEditing(!isEditing_ && isUsable()); }
  void OnDeselect() override { SetEditing(false); }

  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void SetEditing(bool isEditing);
  void TakeKeys();
  void Show();

  std::string text_;
  /// 0 for none.
  unsigned characterLimit_ = 0;
  Handle<Text> label_;
  /// Active while the field is empty and idle.
  Handle<SceneObject> placeholder_;
  bool isEditing_ = false;
};

}  // namespace engine::ui

/*
 * Edits a string while the field has the selection and mirrors it in a label. Clicks, submits and
 * deselection all go through SetEditing, and each frame of editing takes the typed keys and
 * redraws the caret.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/host/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void InputField::Describe(Type<InputField>& type) {
  type.Base<Selectable>()
      .Field("text", &InputField::text_)
      .Field("characterLimit", &InputField::characterLimit_)
      .Field("label", &InputField::label_)
      .Field("placeholder", &InputField::placeholder_)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Method("text", &InputField::set_text);
}

void InputField::set_text(std::string text) {
  // Cuts by code points rather than bytes, so no character is split.
  if (characterLimit_ > 0) text = EncodeUtf8(DecodeUtf8(text).substr(0, characterLimit_));
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::OnEnable() {
  // What the player types is never markup.
  if (label_) label_->set_richText(false);
  Show();
}

void InputField::OnDisable() {
  SetEditing(false);
  Selectable::OnDisable();
}

void InputField::OnUpdate() {
  if (!isEditing_) return;
  TakeKeys();
  // Needed even without a key press, as the caret blinks.
  Show();
}

void InputField::SetEditing(bool isEditing) {
  if (isEditing == isEditing_) return;
  // Must come before wantsText is set: another field that was being edited hears of its
  // deselection here and turns wantsText off.
  if (isEditing) Get<EventSystem>().set_selected(&object());
  Get<Input>().wantsText = isEditing_ = isEditing;
  Show();
  if (!isEditing) onEndEdit.Invoke(text_);
}

void InputField::TakeKeys() {
  const auto& input = Get<Input>();
  std::u32string characters = DecodeUtf8(text_);
  if (input.WentDown(Key::Backspace) && !characters.empty()) characters.pop_back();
  // Leaves out control characters, such as line breaks and tabs.
  std::ranges::copy_if(DecodeUtf8(input.typed()), std::back_inserter(characters), [](char32_t c) { return c >= ' '; });
  set_text(EncodeUtf8(characters));
}

void InputField::Show() {
  const bool showsCaret = isEditing_ && std::fmod(Time::realNow(), 1.0) < 0.6;
  // The caret exists only in the label and never gets into text_.
  if (label_) label_->set_text(showsCaret ? text_ + "|" : text_);
  if (placeholder_) placeholder_->SetActive(text_.empty() && !isEditing_);
}

}  // namespace engine::ui

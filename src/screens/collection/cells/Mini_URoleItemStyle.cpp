/*
 * Drives two kinds of inventory cell, one for accessories and one for items, each filled from a
 * data record by `Show`. The accessory cell turns each yes/no state into one of a pair of events,
 * so whatever is bound to them decides how the state looks. Its `SetInitState` drops the click
 * listeners and `Show` leaves them alone, so a click action has to be set after the cell is reset.
 * The item cell stores its title and detail, pushes them when they are set and again on hover, and
 * remembers whether the pointer is inside so that the tip closes once.
 */
#include "screens/collection/cells/Mini_URoleItemStyle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/hud/SkillStyle.h"
#include "presentation/activators/TimeActivator.h"
#include "screens/services/Mini_Guide.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova {
namespace {

// An empty handle is skipped, so a cell may leave out objects that it does not use.
void SetActiveIfAny(const engine::Handle<engine::SceneObject>& object, bool value) {
  if (object) object->SetActive(value);
}

// Switches the whole object that carries the widget, not the widget alone.
template <class Widget>
void SetActiveIfAny(const engine::Handle<Widget>& widget, bool value) {
  if (widget) widget->object().SetActive(value);
}

void SetActiveOnChange(engine::SceneObject& object, bool value) {
  if (object.activeSelf() != value) object.SetActive(value);
}

// Exactly one of the two events is raised on every call, even when the value is the same as last
// time. Nothing here remembers the state, so listeners must tolerate repeats.
void Raise(bool value, const engine::Event<>& show, const engine::Event<>& hide) { (value ? show : hide).Invoke(); }

}  // namespace

bool IsUnLockRoleGuideRunning() {
  const Mini_Guide* guide = Registered<Mini_Guide>();
  return guide && guide->GetGuide_UnLockRole();
}

void SetSlotAttribute(const std::vector<engine::Handle<engine::SceneObject>>& marks, int slotId) {
  for (const auto& mark : marks) SetActiveIfAny(mark, false);
  // Slot 2 lights `marks[1]`; with four marks, slots 0, -1 and 5 all fail the test and leave
  // everything off. `std::ssize` is signed, which keeps the comparison right for negative slots.
  if (slotId >= 1 && slotId <= std::ssize(marks)) SetActiveIfAny(marks[slotId - 1], true);
}

// The strings are the registered names, and many differ from the C++ members, such as `btn_self`
// for `btn_self_`. Renaming a member must therefore leave its string alone, or whatever refers to
// that name loses it.
void Mini_URoleItemStyle::Describe(engine::Type<Mini_URoleItemStyle>& type) {
  type.Field("btn_self", &Mini_URoleItemStyle::btn_self_)
      .Field("img_icon", &Mini_URoleItemStyle::img_icon_)
      .Field("entryIcon", &Mini_URoleItemStyle::entryIcon_)
      .Field("txt_name", &Mini_URoleItemStyle::txt_name_)
      .Field("txt_level", &Mini_URoleItemStyle::txt_level_)
      .Field("txt_count", &Mini_URoleItemStyle::txt_count_)
      .Field("go_valueGroup", &Mini_URoleItemStyle::go_valueGroup_)
      .Field("go_spriteGroup", &Mini_URoleItemStyle::go_spriteGroup_)
      .Field("stage", &Mini_URoleItemStyle::stage_)
      .Field("attribute", &Mini_URoleItemStyle::attribute_)
      .Field("firstUnLockRoleName", &Mini_URoleItemStyle::firstUnLockRoleName_)
      .Field("CanShowRedPoint_Upgrade", &Mini_URoleItemStyle::CanShowRedPoint_Upgrade)
      .Field("CanNotShowRedPoint_UpGrade", &Mini_URoleItemStyle::CanNotShowRedPoint_UpGrade)
      .Field("CanShowRedPoint_UpStage", &Mini_URoleItemStyle::CanShowRedPoint_UpStage)
      .Field("CanNotShowRedPoint_UpStage", &Mini_URoleItemStyle::CanNotShowRedPoint_UpStage)
      .Field("CanShowRedPoint_NewGet", &Mini_URoleItemStyle::CanShowRedPoint_NewGet)
      .Field("CanNotShowRedPoint_NewGet", &Mini_URoleItemStyle::CanNotShowRedPoint_NewGet)
      .Field("CanShowMask", &Mini_URoleItemStyle::CanShowMask)
      .Field("CanNotShowMask", &Mini_URoleItemStyle::CanNotShowMask)
      .Field("CanShowEquipmentState", &Mini_URoleItemStyle::CanShowEquipmentState)
      .Field("CanNotShowEquipmentState", &Mini_URoleItemStyle::CanNotShowEquipmentState)
      .Field("FirstUnLockRole", &Mini_URoleItemStyle::FirstUnLockRole)
      .Field("UnFirstUnLockRole", &Mini_URoleItemStyle::UnFirstUnLockRole)
      .Method("SetGuide_UpGrade", &Mini_URoleItemStyle::SetGuide_UpGrade)
      .Method("SetGuide_UpStage", &Mini_URoleItemStyle::SetGuide_UpStage)
      .Method("ShowRedPoint_NewGet", &Mini_URoleItemStyle::ShowRedPoint_NewGet)
      .Method("ShowEquipmentState", &Mini_URoleItemStyle::ShowEquipmentState)
      .Method("ShowMask", &Mini_URoleItemStyle::ShowMask)
      .Method("SetAttribute", &Mini_URoleItemStyle::SetAttribute)
      .Method("SetActive", &Mini_URoleItemStyle::SetActive)
      .Method("SetActive_Effect", &Mini_URoleItemStyle::SetActive_Effect)
      .Method("SetInitState", &Mini_URoleItemStyle::SetInitState)
      .Method("SetEventInvoke_Self", &Mini_URoleItemStyle::SetEventInvoke_Self);
}

// The texts and groups are switched on again here because `SetInitState` switches them off. The
// mask and the click action are not part of the data and stay as they were.
void Mini_URoleItemStyle::Show(const Data& data) {
  SkillKeyStyle::ShowAll(entryIcon_, data.entrySprite);

  if (img_icon_) img_icon_->set_sprite(data.sprite);
  if (txt_name_) txt_name_->set_text(data.name);
  if (txt_level_) txt_level_->set_text(std::to_string(data.level));
  SetActiveIfAny(txt_name_, true);
  SetActiveIfAny(txt_level_, true);
  SetActiveIfAny(go_valueGroup_, true);
  SetActiveIfAny(go_spriteGroup_, true);

  // The stage is a 0-based index, unlike the slot: stage 0 lights the first object and switches
  // the others off. A stage outside the list lights none.
  for (int i = 0; i < std::ssize(stage_); ++i) SetActiveIfAny(stage_[i], i == data.stage);
  // Must follow the activation of the level text above, which would otherwise show it again.
  if (data.isHideLevel) SetActiveIfAny(txt_level_, false);
  if (txt_count_) {
    txt_count_->set_text(std::to_string(data.count));
    txt_count_->object().SetActive(data.isShowCount);
  }

  SetGuide_UpGrade(data.isShowRedPoint);
  SetGuide_UpStage(data.isShowRedPoint_UpStage);
  ShowRedPoint_NewGet(data.isNewGet);
  ShowEquipmentState(data.isEquipmentState);
  SetGuide_FirstUnLockRole(data.name);
  SetAttribute(data.slotId);
  // Comes last, so a cell that was inactive appears with its new content already in place.
  SetActive(true);
}

void Mini_URoleItemStyle::SetGuide_UpGrade(bool value) {
  Raise(value, CanShowRedPoint_Upgrade, CanNotShowRedPoint_UpGrade);
}

void Mini_URoleItemStyle::SetGuide_UpStage(bool value) {
  Raise(value, CanShowRedPoint_UpStage, CanNotShowRedPoint_UpStage);
}

void Mini_URoleItemStyle::ShowRedPoint_NewGet(bool value) {
  Raise(value, CanShowRedPoint_NewGet, CanNotShowRedPoint_NewGet);
}

void Mini_URoleItemStyle::ShowEquipmentState(bool value) {
  Raise(value, CanShowEquipmentState, CanNotShowEquipmentState);
}

void Mini_URoleItemStyle::ShowMask(bool value) { Raise(value, CanShowMask, CanNotShowMask); }

// Outside the tutorial the name is not looked at and the cell is told to drop the highlight.
// During it, a listed name raises the highlight.
void Mini_URoleItemStyle::SetGuide_FirstUnLockRole(const std::string& name) {
  if (!IsUnLockRoleGuideRunning()) return UnFirstUnLockRole.Invoke();
  if (std::ranges::find(firstUnLockRoleName_, name) != firstUnLockRoleName_.end()) FirstUnLockRole.Invoke();
}

void Mini_URoleItemStyle::SetAttribute(int value) { SetSlotAttribute(attribute_, value); }

void Mini_URoleItemStyle::SetActive(bool value) { SetActiveOnChange(object(), value); }

// Only raises the activator's event with true; the active state of the object itself does not
// change.
void Mini_URoleItemStyle::SetActive_Effect() {
  if (HierarchyActivator* activator = object().Get<HierarchyActivator>()) activator->onActive.Invoke(true);
}

void Mini_URoleItemStyle::SetInitState() {
  // Clearing the text, not just hiding it, is what makes `GetStateIsEmpty` answer true afterwards.
  if (txt_name_) txt_name_->set_text("");
  SetActiveIfAny(txt_name_, false);
  SetActiveIfAny(txt_level_, false);
  SetActiveIfAny(go_valueGroup_, false);
  SetActiveIfAny(go_spriteGroup_, false);
  // Without this an emptied cell would still run the action of the accessory it showed before.
  if (btn_self_) btn_self_->onClick.RemoveAll();
  for (const auto& stage : stage_) SetActiveIfAny(stage, false);
  CanNotShowRedPoint_UpGrade.Invoke();
  CanNotShowRedPoint_NewGet.Invoke();
  CanNotShowMask.Invoke();
  // An empty slot must not go on inviting an up-stage or showing the accessory that left it as equipped.
  CanNotShowRedPoint_UpStage.Invoke();
  CanNotShowEquipmentState.Invoke();
}

// Emptiness is read back from the name text, so a cell filled with an empty name, or one without a
// name text, counts as empty too.
bool Mini_URoleItemStyle::GetStateIsEmpty() const { return !txt_name_ || txt_name_->text().empty(); }

void Mini_URoleItemStyle::SetEvent_Self(std::function<void()> action) {
  if (!btn_self_) return;
  // Removing first keeps one click from running the actions of earlier fillings. It drops every
  // listener on the button, including any added elsewhere.
  btn_self_->onClick.RemoveAll();
  btn_self_->onClick.Add(this, [this, action = std::move(action)] {
    // The red point goes out before the action runs, so an action that refills the cell and lights
    // it again has the last word.
    CanNotShowRedPoint_NewGet.Invoke();
    if (action) action();
  });
}

void Mini_URoleItemStyle::SetEventInvoke_Self() {
  if (btn_self_) btn_self_->onClick.Invoke();
}

// `title` and `detail` are registered twice: as fields they are the stored text, as methods they
// go through the setters, which can also raise the events. The cast picks the `OnPointerExit`
// overload without arguments.
void Mini_URoleItemStyle_Item::Describe(engine::Type<Mini_URoleItemStyle_Item>& type) {
  type.Field("img_icon", &Mini_URoleItemStyle_Item::img_icon_)
      .Field("txt_count", &Mini_URoleItemStyle_Item::txt_count_)
      .Field("go_attribute", &Mini_URoleItemStyle_Item::go_attribute_)
      .Field("onTitle", &Mini_URoleItemStyle_Item::onTitle)
      .Field("onDetail", &Mini_URoleItemStyle_Item::onDetail)
      .Field("onPointerEnter", &Mini_URoleItemStyle_Item::onPointerEnter)
      .Field("onPointerExit", &Mini_URoleItemStyle_Item::onPointerExit)
      .Field("isPresentation", &Mini_URoleItemStyle_Item::isPresentation)
      .Field("title", &Mini_URoleItemStyle_Item::title_)
      .Field("detail", &Mini_URoleItemStyle_Item::detail_)
      .Method("title", &Mini_URoleItemStyle_Item::set_title)
      .Method("detail", &Mini_URoleItemStyle_Item::set_detail)
      .Method("OnShow", &Mini_URoleItemStyle_Item::OnShow)
      .Method("OnPointerExit",
              static_cast<void (Mini_URoleItemStyle_Item::*)()>(&Mini_URoleItemStyle_Item::OnPointerExit))
      .Method("SetAttribute", &Mini_URoleItemStyle_Item::SetAttribute)
      .Method("SetActive", &Mini_URoleItemStyle_Item::SetActive);
}

void Mini_URoleItemStyle_Item::Show(const Data& data) {
  if (img_icon_) img_icon_->set_sprite(data.sprite);
  if (txt_count_) txt_count_->set_text(std::to_string(data.count));
  // Goes through the setter, so with `isPresentation` set the tip's listeners receive the text as
  // soon as the cell is filled, before any hover.
  set_title(data.name);
  set_detail(data.detail);
  SetAttribute(data.slotId);
  SetActive(true);
}

void Mini_URoleItemStyle_Item::set_title(std::string value) {
  title_ = std::move(value);
  if (isPresentation) onTitle.Invoke(title_);
}

void Mini_URoleItemStyle_Item::set_detail(std::string value) {
  detail_ = std::move(value);
  if (isPresentation) onDetail.Invoke(detail_);
}

// Pushes regardless of `isPresentation`, so a cell that stays silent when filled still delivers
// its texts on hover.
void Mini_URoleItemStyle_Item::OnShow() {
  onTitle.Invoke(title_);
  onDetail.Invoke(detail_);
}

void Mini_URoleItemStyle_Item::OnPointerEnter(const engine::ui::Pointer&) {
  // Set before the early return below, so the exit is still reported when nobody listens for the
  // position.
  isPointerEnter_ = true;
  OnShow();
  if (onPointerEnter.empty()) return;
  // Where the cell is drawn: through the camera of its canvas, which for a camera canvas is the main camera, and
  // as it stands for an overlay, whose world units are already pixels.
  const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(object());
  const engine::Camera* camera = canvas ? canvas->camera() : engine::Camera::Main();
  onPointerEnter.Invoke(engine::ui::WorldToScreen(transform().position(), camera));
}

void Mini_URoleItemStyle_Item::OnPointerExit(const engine::ui::Pointer&) { OnPointerExit(); }

// Reached both when the pointer leaves and when the cell is disabled. The flag lets only the first
// of the two raise the event, and it is cleared before the event so that a listener disabling the
// cell does not raise it again.
void Mini_URoleItemStyle_Item::OnPointerExit() {
  if (!isPointerEnter_) return;
  isPointerEnter_ = false;
  onPointerExit.Invoke();
}

void Mini_URoleItemStyle_Item::SetAttribute(int value) { SetSlotAttribute(go_attribute_, value); }

void Mini_URoleItemStyle_Item::SetActive(bool value) {
  if (object().activeSelf() != value) object().SetActive(value);
}

}  // namespace Kestrova

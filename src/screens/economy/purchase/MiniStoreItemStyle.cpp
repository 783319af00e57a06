/*
 * Shows a reward item's count and stage marker in its cell, and opens a text popup beside the cell
 * on request. The explaining cell fetches its text from the database, keeps it once found, and
 * hands it with its own scene object to the popup that a neighbour supplies. The popup turns the
 * object's position into a screen point and reports point and text through events; its open flag
 * pairs a close with an earlier open.
 */
#include "screens/economy/purchase/MiniStoreItemStyle.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova {

void MiniStoreItemStyle::Describe(engine::Type<MiniStoreItemStyle>& type) {
  type.Field("countText", &MiniStoreItemStyle::countText)
      .Field("stageIndexObj", &MiniStoreItemStyle::stageIndexObj)
      .Method("SetData", &MiniStoreItemStyle::SetData)
      .Method("SetStage", &MiniStoreItemStyle::SetStage)
      .Method("SetCountTextActive", &MiniStoreItemStyle::SetCountTextActive);
}

void MiniStoreItemStyle::SetData(int count) {
  if (countText) countText->set_text(std::to_string(count));
}

void MiniStoreItemStyle::SetStage(int index) {
  // A null marker is skipped but still takes up its position. With three markers, index 1 lights
  // the second and turns the others off; -1 turns all three off.
  for (std::size_t i = 0; i < stageIndexObj.size(); ++i) {
    if (stageIndexObj[i]) stageIndexObj[i]->SetActive(static_cast<int>(i) == index);
  }
}

void MiniStoreItemStyle::SetCountTextActive(bool active) {
  if (countText) countText->object().SetActive(active);
}

void MIniStorePopupControl::Describe(engine::Type<MIniStorePopupControl>& type) {
  type.Field("onPointerEnter", &MIniStorePopupControl::onPointerEnter)
      .Field("onPointerExit", &MIniStorePopupControl::onPointerExit)
      .Field("stringEvent", &MIniStorePopupControl::stringEvent)
      .Method("CloseExpland", &MIniStorePopupControl::CloseExpland);
}

namespace {

// An overlay canvas lays its cells out in screen pixels already, so only cells seen through a camera are projected:
// the main camera would put an overlay's cell somewhere off the screen.
std::optional<glm::vec2> ScreenPointOf(const engine::SceneObject& item) {
  const glm::vec3 world = item.transform().position();
  const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(item);
  // The main camera stands in only when the item has no canvas at all. A canvas without a camera
  // falls through to the next case, where the world position already is the pixel position.
  if (const engine::Camera* camera = canvas ? canvas->camera() : engine::Camera::Main())
    return glm::vec2(camera->WorldToScreen(world));
  if (canvas) return glm::vec2(world);
  return std::nullopt;
}

}  // namespace

void MIniStorePopupControl::OpenExpland(engine::SceneObject& item, const std::string& text) {
  isPointerOpen_ = true;
  // Without a camera or a canvas there is no place on the screen to report; the text still goes out.
  if (const auto point = ScreenPointOf(item); point && !onPointerEnter.empty()) onPointerEnter.Invoke(*point);
  stringEvent.Invoke(text);
}

void MIniStorePopupControl::CloseExpland() {
  // Repeated closes raise no second exit event. The flag drops before the event, so a listener
  // that closes again returns here.
  if (!isPointerOpen_) return;
  isPointerOpen_ = false;
  onPointerExit.Invoke();
}

void MiniStoreItemShowIntroductStyle::Describe(engine::Type<MiniStoreItemShowIntroductStyle>& type) {
  type.Base<MiniStoreItemStyle>()
      .Field("introductTagetName", &MiniStoreItemShowIntroductStyle::introductTagetName)
      .Field("introductionEvent", &MiniStoreItemShowIntroductStyle::introductionEvent)
      .Method("ShowIntroduction", &MiniStoreItemShowIntroductStyle::ShowIntroduction);
}

void MiniStoreItemShowIntroductStyle::ShowIntroduction() {
  // A failed lookup leaves the text empty, so the next call tries again.
  if (introductionValue.empty()) {
    if (Mini_Database* database = Registered<Mini_Database>())
      introductionValue = database->GetItemDetail(introductTagetName).value_or("");
  }
  if (!introductionValue.empty()) {
    introductionEvent.Invoke();
  } else {
    engine::LogError("Can not Find detialExpland {}    prefabName is {}", introductTagetName, object().name());
  }
  // This runs even when no text was found, so the popup then opens with an empty string.
  auto* owner = FindNeighbour<IStoreActionPopup>();
  if (MIniStorePopupControl* popup = owner ? owner->actionPopup() : nullptr)
    popup->OpenExpland(object(), introductionValue);
}

}  // namespace Kestrova

/*
 * Fills and moves the detail panel that the talent cards share. A card stores its own data and
 * pushes it into the panel, which remembers the card's index and copies the manager's card list so
 * that browsing and closing can find their card again. Two flags drive the motion: reStart slides
 * toward the open place and reSet back to a card, and OnUpdate advances whichever is set. When a
 * closing slide ends, the card and then the manager are told.
 */
#include "screens/collection/talents/MiniTalentCardStyle.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/collection/talents/MiniTalentManager.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova {

void MiniTalentCardStyle::Describe(engine::Type<MiniTalentCardStyle>& type) {
  type.Field("nameText", &MiniTalentCardStyle::nameText)
      .Field("prefabParent", &MiniTalentCardStyle::prefabParent)
      .Field("detialContorl", &MiniTalentCardStyle::detialContorl)
      .Field("showDetialEvent", &MiniTalentCardStyle::showDetialEvent)
      .Field("cancleShowDetialEvent", &MiniTalentCardStyle::cancleShowDetialEvent)
      .Method("SetDetialData", &MiniTalentCardStyle::SetDetialData)
      .Method("ShowDetialData", &MiniTalentCardStyle::ShowDetialData);
}

void MiniTalentCardStyle::SetData(std::string name, std::vector<TalentDetialPropertyData> detials,
                                  std::string introduction, engine::SceneObject* prefab, int classIndex, int position) {
  nameValue = std::move(name);
  detialText = std::move(detials);
  introduce = std::move(introduction);
  prefabObj = prefab;
  talentClassIndex = classIndex;
  talentIndex = position;
  if (nameText) nameText->set_text(nameValue);
}

void MiniTalentCardStyle::SetDetialData() {
  if (detialContorl)
    detialContorl->SetDetialData(prefabObj.get(), nameValue, detialText, introduce, talentClassIndex, *this);
}

// Puts the panel on the card first, because Slide starts from wherever the panel stands. Clearing
// reSet drops a closing slide still under way; otherwise OnUpdate would run both slides and pull
// the panel two ways.
void MiniTalentCardStyle::ShowDetialData() {
  if (!detialContorl) return;
  MiniTalentCardDetial& panel = *detialContorl;
  panel.transform().set_position(transform().position());
  panel.orginalPosition = transform().position();
  panel.currentTime = 0;
  panel.reStart = true;
  panel.reSet = false;
  SetDetialData();
  showDetialEvent.Invoke();
}

// The card owns its picture: a different one destroys the old clone, while passing the same object
// again leaves it alone.
void MiniTalentCardStyle::SetPicture(engine::SceneObject& picture) {
  if (picture_ && picture_.get() != &picture) picture_->Destroy();
  picture_ = &picture;
}

void MiniTalentCardPropertyStyle::Describe(engine::Type<MiniTalentCardPropertyStyle>& type) {
  type.Field("iconImage", &MiniTalentCardPropertyStyle::iconImage)
      .Field("titleValue", &MiniTalentCardPropertyStyle::titleValue)
      .Field("descriptionValue", &MiniTalentCardPropertyStyle::descriptionValue);
}

void MiniTalentCardPropertyStyle::SetData(const std::string& spriteName, const std::string& title,
                                          const std::string& description) {
  Mini_Database* tables = Registered<Mini_Database>();
  if (iconImage) iconImage->set_sprite(tables ? tables->GetItemSprite(spriteName) : nullptr);
  if (titleValue) titleValue->set_text(title);
  if (descriptionValue) descriptionValue->set_text(description);
}

void MiniTalentCardDetial::Describe(engine::Type<MiniTalentCardDetial>& type) {
  type.Field("manager", &MiniTalentCardDetial::manager)
      .Field("prefabParent", &MiniTalentCardDetial::prefabParent)
      .Field("targetTransform", &MiniTalentCardDetial::targetTransform)
      .Field("changeTime", &MiniTalentCardDetial::changeTime)
      .Field("speed", &MiniTalentCardDetial::speed)
      .Field("nameText", &MiniTalentCardDetial::nameText)
      .Field("introducText", &MiniTalentCardDetial::introducText)
      .Field("propertyStyle", &MiniTalentCardDetial::propertyStyle)
      .Field("leftInMaxEvent", &MiniTalentCardDetial::leftInMaxEvent)
      .Field("leftNoMaxEvent", &MiniTalentCardDetial::leftNoMaxEvent)
      .Field("rightInMaxEvent", &MiniTalentCardDetial::rightInMaxEvent)
      .Field("rightNoMaxEvent", &MiniTalentCardDetial::rightNoMaxEvent)
      .Method("CloseTalentDetial", &MiniTalentCardDetial::CloseTalentDetial)
      .Method("LeftTalentShow", &MiniTalentCardDetial::LeftTalentShow)
      .Method("RightTalentShow", &MiniTalentCardDetial::RightTalentShow)
      .Method("ReSetOpenData", &MiniTalentCardDetial::ReSetOpenData);
}

void MiniTalentCardDetial::OnStart() {
  // Read just once, so a later move of the marker does not change the open place. Without a marker
  // the goal stays at the origin.
  if (targetTransform) targetPosition = targetTransform->transform().position();
}

void MiniTalentCardDetial::SetDetialData(engine::SceneObject* prefab, const std::string& name,
                                         const std::vector<TalentDetialPropertyData>& detials,
                                         const std::string& introduction, int, MiniTalentCardStyle& card) {
  if (introducText) introducText->set_text(introduction);
  if (nameText) nameText->set_text(name);
  // Browsing and closing both start from this index, so every fill has to set it.
  targetTalentIndex = card.talentIndex;
  if (!detials.empty() && propertyStyle) {
    const TalentDetialPropertyData& first = detials.front();
    propertyStyle->SetData(first.propertySpriteName, first.titleValue, first.propertyValue);
  }
  // The previous clone goes before the new one is made, so the panel holds at most one picture,
  // and none when the talent has no template.
  if (targetObj) {
    targetObj->SetActive(false);
    targetObj->Destroy();
    targetObj = {};
  }
  if (prefab) {
    engine::SceneObject& picture = prefab->Clone(prefabParent.get());
    picture.SetActive(true);
    targetObj = &picture;
  }
  // This is a copy, taken anew with each fill, so a card bought since the last fill becomes
  // reachable by browsing.
  if (manager) talentCardActiveList = manager->GetTalentActiveCardList();
}

void MiniTalentCardDetial::CloseTalentDetial() {
  currentTime = 0;
  reStart = false;
  reSet = true;
  // After browsing, the panel returns to the card it shows now, not the one it opened from. If
  // that card is not found, the earlier position remains the goal.
  if (const MiniTalentCardStyle* card = CardAt(targetTalentIndex)) orginalPosition = card->transform().position();
}

void MiniTalentCardDetial::LeftTalentShow() {
  // The cast keeps an empty list from wrapping around: its last index becomes -1 and index 0
  // already counts as the end. With four cards, index 3 stops here, while index 2 moves on to 3.
  if (targetTalentIndex >= static_cast<int>(talentCardActiveList.size()) - 1) {
    leftInMaxEvent.Invoke();
    return;
  }
  Browse(1);
  // After a step forward there is a previous talent again, so the other button leaves its end
  // state.
  rightNoMaxEvent.Invoke();
}

void MiniTalentCardDetial::RightTalentShow() {
  if (targetTalentIndex <= 0) {
    rightInMaxEvent.Invoke();
    return;
  }
  Browse(-1);
  leftNoMaxEvent.Invoke();
}

// The old card is told before the index moves, as it is looked up by that index. The next card
// then fills the panel through its own SetDetialData, which also refreshes the card list.
void MiniTalentCardDetial::Browse(int step) {
  if (MiniTalentCardStyle* shown = CardAt(targetTalentIndex)) shown->cancleShowDetialEvent.Invoke();
  targetTalentIndex += step;
  MiniTalentCardStyle* next = CardAt(targetTalentIndex);
  if (!next) return;
  next->SetDetialData();
  next->showDetialEvent.Invoke();
}

void MiniTalentCardDetial::ReSetOpenData(const glm::vec3& position) {
  orginalPosition = position;
  currentTime = 0;
  reStart = true;
  reSet = false;
}

MiniTalentCardStyle* MiniTalentCardDetial::CardAt(int index) const {
  if (index < 0 || index >= static_cast<int>(talentCardActiveList.size())) return nullptr;
  return talentCardActiveList[index].get();
}

bool MiniTalentCardDetial::Slide(const glm::vec3& goal) {
  currentTime += engine::Time::delta();
  const glm::vec3 from = transform().position();
  const glm::vec3 toGoal = goal - from;
  const float distance = glm::length(toGoal);
  const float step = speed * engine::Time::delta();
  // Taking the goal directly when it lies within one step prevents overshooting and a division by
  // zero. With a speed of 10 and a frame of 0.1 seconds the step is 1, so a goal 4 units away is
  // approached by a quarter of the distance.
  transform().set_position(distance <= step || distance == 0 ? goal : from + toGoal * (step / distance));
  if (currentTime < changeTime) return false;
  transform().set_position(goal);
  currentTime = 0;
  return true;
}

void MiniTalentCardDetial::OnUpdate() {
  if (reStart && Slide(targetPosition)) reStart = false;
  if (reSet && Slide(orginalPosition)) {
    reSet = false;
    // The card hears of the closing only now, when the panel is back on it, and the manager then
    // reveals the picture and name it hid for a purchase.
    if (MiniTalentCardStyle* card = CardAt(targetTalentIndex)) card->cancleShowDetialEvent.Invoke();
    if (manager) manager->OpenPrefabActive();
  }
}

}  // namespace Kestrova

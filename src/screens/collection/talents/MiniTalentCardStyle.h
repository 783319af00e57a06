#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "screens/collection/cards/MiniCardLevelDatabase.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Kestrova {

class MiniTalentCardDetial;
class MiniTalentManager;

using TalentDetialPropertyData = MiniCardLevelDatabase::TalentDetialPropertyData;

/// One bought talent in the talent grid. A tap slides the shared detail panel out of it.
class MiniTalentCardStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniTalentCardStyle>& type);

  /// Stores what the panel shows of this talent, and writes the name.
  void SetData(std::string name, std::vector<TalentDetialPropertyData> detials, std::string introduction,
               engine::SceneObject* prefab, int classIndex, int position);
  /// The card's position in the bought list.
  int GetTalentIndex() const { return talentIndex; }
  /// Fills the shared panel with this card.
  void SetDetialData();
  /// Opens the shared panel from this card.
  void ShowDetialData();

  /// Keeps the picture cloned for this card, dropping the one a reused card showed before.
  void SetPicture(engine::SceneObject& picture);

  std::string nameValue;
  engine::Handle<engine::ui::Text> nameText;
  int talentIndex = 0;
  std::vector<TalentDetialPropertyData> detialText;
  std::string introduce;
  /// The picture template, not a clone of it.
  engine::Handle<engine::SceneObject> prefabObj;
  int talentClassIndex = 0;
  /// Where the manager clones the picture.
  engine::Handle<engine::SceneObject> prefabParent;
  engine::Handle<MiniTalentCardDetial> detialContorl;
  /// The panel shows this card, or leaves it.
  engine::Event<> showDetialEvent, cancleShowDetialEvent;

 private:
  engine::Handle<engine::SceneObject> picture_;
};

/// One property line of the talent detail panel.
class MiniTalentCardPropertyStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniTalentCardPropertyStyle>& type);

  /// The icon is the content tables' item picture of that name.
  void SetData(const std::string& spriteName, const std::string& title, const std::string& description);

  engine::Handle<engine::ui::Image> iconImage;
  engine::Handle<engine::ui::Text> titleValue, descriptionValue;
};

/// The detail panel that the talent cards share. It slides out of a card to its open place and back, always taking
/// `changeTime`; when the step at `speed` falls short, it jumps the rest at the end.
class MiniTalentCardDetial final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniTalentCardDetial>& type);

  /// Shows a talent; the class is not used.
  void SetDetialData(engine::SceneObject* prefab, const std::string& name,
                     const std::vector<TalentDetialPropertyData>& detials, const std::string& introduction,
                     int classIndex, MiniTalentCardStyle& card);

  /// Controls.
  void CloseTalentDetial();
  /// Steps to the next bought talent.
  void LeftTalentShow();
  /// Steps to the previous bought talent.
  void RightTalentShow();
  void ReSetOpenData(const glm::vec3& position);

  engine::Handle<MiniTalentManager> manager;
  engine::Handle<engine::SceneObject> prefabParent;
  /// The open place, read when the panel starts.
  engine::Handle<engine::SceneObject> targetTransform;
  /// Seconds that a slide lasts.
  float changeTime = 1;
  /// Units a second.
  float speed = 1;
  engine::Handle<engine::ui::Text> nameText, introducText;
  engine::Handle<MiniTalentCardPropertyStyle> propertyStyle;
  /// The browse buttons' end states.
  engine::Event<> leftInMaxEvent, leftNoMaxEvent, rightInMaxEvent, rightNoMaxEvent;

  /// The picture clone shown now.
  engine::Handle<engine::SceneObject> targetObj;
  float currentTime = 0;
  /// Sliding out to the open place.
  bool reStart = false;
  /// Sliding back into the card.
  bool reSet = false;
  int targetTalentIndex = 0;
  std::vector<engine::Handle<MiniTalentCardStyle>> talentCardActiveList;
  glm::vec3 orginalPosition{0};
  glm::vec3 targetPosition{0};

 private:
  void OnStart() override;
  void OnUpdate() override;

  MiniTalentCardStyle* CardAt(int index) const;
  /// Moves toward the goal; true when the slide is over and the panel sits on it.
  bool Slide(const glm::vec3& goal);
  void Browse(int step);
};

}  // namespace Kestrova

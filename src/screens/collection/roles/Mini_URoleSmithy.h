#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "screens/collection/roles/Mini_RoleManager.h"

namespace engine::ui {
class Button;
}

namespace Kestrova {

class Mini_URoleItemStyle;
class Mini_URole_TipReward;
class Mini_URole_TipUpGrade;

/// The smithy: merges accessories of one stage name into the next stage. In Stage1 the player picks the accessory to
/// raise from all of them; in Stage2 the accessories that can feed it are listed beside the feed slots, and the merge
/// button shows once the feed is full. Merge-all merges every full triple at once.
class Mini_URoleSmithy final : public engine::Behaviour {
 public:
  enum class State { None, Stage1, Stage2, Stage3, Stage4 };

  static void Describe(engine::Type<Mini_URoleSmithy>& type);

  /// Back to Stage1, listing every accessory.
  void Show();
  /// Merges the chosen accessory with the fed ones.
  void UpStage();
  /// Merges every triple that the cache allows.
  void UpStageFull();
  /// Leaving the panel then runs only this action.
  void SetEvent_OnExit(std::function<void()> action);
  /// The up-stage red point, which the role screen forwards.
  void SetGuide_UpStage(bool isOn);
  void ChangeState(State state) { state_ = state; }

  State state() const { return state_; }
  const std::vector<std::uint32_t>& accessoryIdArray() const { return accessoryIdArray_; }

  /// The template of the list cells and the feed slots.
  engine::Handle<Mini_URoleItemStyle> style_;
  engine::Handle<engine::SceneObject> ts_group_;
  /// Shown in Stage2 only.
  engine::Handle<engine::SceneObject> go_upStageSlot_;
  engine::Handle<engine::SceneObject> ts_upstageGroup_;
  /// The chosen accessory, and the same at its next stage.
  engine::Handle<Mini_URoleItemStyle> upStageStyle_, nextUpStageStyle_;
  /// Shown while the feed is full.
  engine::Handle<engine::ui::Button> btn_upStage_;
  engine::Handle<engine::ui::Button> btn_upStageFull_;
  /// Not used by the panel.
  std::vector<engine::Handle<engine::ui::Button>> btn_sort_;
  engine::Handle<Mini_URole_TipUpGrade> tip_upgrade_;
  engine::Handle<Mini_URole_TipReward> tip_upstageFull_;
  engine::Event<> CanShowRedPoint_UpStage, CanNotShowRedPoint_UpStage;
  /// [0] nothing chosen, [1] choosing and feeding, [2] the feed is full.
  std::vector<engine::Event<>> OnStageShowDetail;
  /// The clicked accessory has no further stage.
  engine::Event<> OnMaxStage;
  engine::Event<> OnExit;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowAccessorys(std::vector<Mini_RoleManager::SAccessory_Smithy> records);
  void Reset();
  void CellClick(Mini_RoleManager::SAccessory_Smithy record, int cell);
  void Feed(Mini_RoleManager::SAccessory_Smithy record, int cell);
  void TakeOut(Mini_URoleItemStyle& slot, int cell, std::uint32_t accessoryId);
  void SetSlotActive(bool isTrue, int count);
  void RaiseDetail(int index) const;
  void ShowUpStageResult();

  engine::Handle<Mini_RoleManager> roleManager_;
  std::vector<engine::Handle<Mini_URoleItemStyle>> pool_, pool_upstage_;
  State state_ = State::None;
  Mini_RoleManager::SAccessory_Smithy accessory_;
  std::vector<std::uint32_t> accessoryIdArray_;
};

}  // namespace Kestrova

#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "framework/Events.h"
#include "screens/services/popup/IRewardItemCell.h"

namespace Kestrova {

/// The cell of one reward item: its count and, for a weapon, the marker of its stage. Every item template of the
/// content tables carries one.
class MiniStoreItemStyle : public engine::Behaviour, public IRewardItemCell {
 public:
  static void Describe(engine::Type<MiniStoreItemStyle>& type);

  void SetData(int count) override;
  /// Lights the marker at that position; any other index lights none.
  void SetStage(int index) override;
  void SetCountTextActive(bool active) override;

  engine::Handle<engine::ui::Text> countText;
  /// The backgrounds of a weapon's stages, in stage order.
  std::vector<engine::Handle<engine::SceneObject>> stageIndexObj;
};

/// The text popup that an item cell opens beside itself.
class MIniStorePopupControl final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MIniStorePopupControl>& type);

  /// Reports where the item is on the screen and then the text.
  void OpenExpland(engine::SceneObject& item, const std::string& text);
  void CloseExpland();

  /// The item's place in screen pixels, as the main camera sees it.
  Nerq::UI::PointerEvent onPointerEnter;
  engine::Event<> onPointerExit;
  Nerq::UI::StringEvent stringEvent;
  bool isPointerOpen_ = false;
};

/// An item cell that also explains the item, in the shop's text popup.
class MiniStoreItemShowIntroductStyle final : public MiniStoreItemStyle {
 public:
  static void Describe(engine::Type<MiniStoreItemShowIntroductStyle>& type);

  /// Looks the text up once it has been found, and opens the shop's popup with it.
  void ShowIntroduction();

  /// The name of its text in the content tables.
  std::string introductTagetName;
  engine::Event<> introductionEvent;
  std::string introductionValue;
};

}  // namespace Kestrova

#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "screens/collection/cards/CardNeighbours.h"

namespace engine::ui {
class Text;
}

namespace Kestrova {

class LevelSkillKeyStyle;
class MiniTagSchoolManager;

/// The tier cell of one tag: the tag's key at a count, in the lobby's tier list, in the tag detail's tier rows and
/// in the tips of cards and accessories.
class MiniTagSchoolStyle final : public engine::Behaviour, public ICardTagSchoolCell {
 public:
  static void Describe(engine::Type<MiniTagSchoolStyle>& type);

  /// Shows the tag's key at the count. With `check`, answers true when the count reached a higher rank than the cell
  /// showed before, and has the manager announce it; the cell then remembers the new rank. A tag without a key
  /// answers false.
  bool SetLevelSkillKeyData(const std::string& name, int count, bool check) override;
  /// The tier text of a detail row; `reached` raises `hasActive`.
  void SetDetailExpalnd(const std::string& text, bool reached);
  /// The cell's control: opens the tag's detail.
  void ShowDetial();

  engine::Handle<LevelSkillKeyStyle> levelKeyStyle;
  std::string targetTagName;
  /// The rank index shown last.
  int targetColorIndex = 0;
  /// Whether the detail lists the equipped carriers of the tag.
  bool activeTagSchoolObjCreate = false;
  /// The tier text, inside the detail panel only.
  engine::Handle<engine::ui::Text> inDetialExplandShow;
  engine::Event<> hasActive;
  /// Fetched from the registry on first use.
  engine::Handle<MiniTagSchoolManager> tagManager;

 private:
  MiniTagSchoolManager* Manager();
};

}  // namespace Kestrova

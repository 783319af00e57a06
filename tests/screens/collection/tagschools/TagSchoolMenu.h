#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/tagschools/MiniTagSchoolManager.h"
#include "screens/collection/tagschools/TagSchoolNeighbours.h"
#include "tests/support/Notes.h"
#include "tests/support/TestEngine.h"
#include "tests/support/analytics/PageRecorder.h"

namespace Kestrova {

using Texts = std::vector<std::string>;

/// Stands in for the talents with a fixed fighting value.
class Talents final : public engine::Behaviour, public ITagSchoolTalents {
 public:
  static void Describe(engine::Type<Talents>&) {}
  int GetTalentAlwBattleValue() const override { return value; }
  int value = 0;
};

/// A menu with the real card screen, role cache and tag schools over the player-data service on a fresh store.
///
/// Tags: Blaze 0, Chill 1, Iron 2, Gale 3. The player starts with the cards Fire (tags 0, 0, 1), Frost (1) and Wind
/// equipped, the cap (tags 1, 1) in the head slot and the cannon (tag 2) in the first weapon slot.
class TagSchoolMenu : public testing::Test {
 protected:
  TagSchoolMenu();

  /// Enters the menu with these battle-value rows and lets the card screen and the role cache load.
  void Open(const std::string& battleRows = kBattleRows);
  void Settle() { game.Step(8); }
  /// The names of the tier cells in sibling order, those hidden in brackets.
  Texts TierOrder() const;
  std::string ValueText() const;

  /// Chill (count) feeds space 0, the head slot (level) space 1, Fire (its level) and the cap (stage) space 2.
  static constexpr char kBattleRows[] = R"(
          - {targetName: Chill, spaceIndex: 0, levelFightingValue: [0, 0, 0, 0, 3.7, 9]}
          - {targetName: 头饰槽, spaceIndex: 1, levelFightingValue: [2.5, 4]}
          - {targetName: Fire, spaceIndex: 2, levelFightingValue: [0, 1.5, 8, 9]}
          - {targetName: Cap, spaceIndex: 2, levelFightingValue: [0.5, 1]}
)";

  test::TestEngine game;
  engine::SceneObject* menu = nullptr;
  MiniTagSchoolManager* schools = nullptr;
  MiniCarLevelLoginManager* cards = nullptr;
  Mini_RoleManager* roles = nullptr;
  Talents* talents = nullptr;
};

}  // namespace Kestrova

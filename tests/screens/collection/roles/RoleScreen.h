#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/roles/Mini_URole.h"
#include "screens/collection/roles/Mini_URoleSmithy.h"
#include "screens/collection/roles/Mini_URole_TipDetail.h"
#include "screens/collection/roles/Mini_URole_TipUpGrade.h"
#include "tests/screens/collection/roles/RoleMenu.h"

namespace Kestrova {

using Texts = std::vector<std::string>;

/// Writes down what content wires to it: each object its own notes, and all of them together in order.
class Heard final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Heard>& type);
  static Texts& all();
  static Texts Take() { return std::exchange(all(), {}); }
  void Note(std::string note);

  Texts notes;
};

/// Stands in for the tag schools, and passes recounts on to the menu's stand-in, which writes them down.
class TagSchools final : public engine::Behaviour, public ICardTagSchools {
 public:
  static void Describe(engine::Type<TagSchools>&) {}
  const std::vector<std::string>& tagSchoolTargetName() const override { return names; }
  const std::vector<int>& tagSchoolCountList() const override { return counts; }
  std::optional<std::string> GetTagSchoolNameByIndex(int index) const override {
    if (index < 0 || index >= static_cast<int>(names.size())) return std::nullopt;
    return names[index];
  }
  void FirstTagSchoolUpdate() override { Heard::all().push_back("first tag update"); }
  void UpdateAlwFightingValue(bool isFirstUpdate) override {
    if (recounts) recounts->UpdateAlwFightingValue(isFirstUpdate);
  }

  std::vector<std::string> names{"Blaze", "Frostbite", "Gale"};
  std::vector<int> counts{0, 2, 1};
  engine::Handle<RoleNeighbours> recounts;
};

/// A tag tier cell, which writes down what it is given.
class TierCell final : public engine::Behaviour, public ICardTagSchoolCell {
 public:
  static void Describe(engine::Type<TierCell>&) {}
  bool SetLevelSkillKeyData(const std::string& name, int count, bool) override {
    shown = name + " " + std::to_string(count);
    return false;
  }

  std::string shown;
};

/// The role screen in a menu over the real player-data service, with its real tips and smithy and a stand-in for the
/// tag schools. The screen starts closed.
class RoleScreen {
 public:
  /// `tables` and `database` as for `RoleMenu`.
  explicit RoleScreen(const std::string& tables = "", const std::string& database = "");

  /// Loads the cache and opens the screen.
  void Open();
  Mini_URole& screen() const { return *screen_; }
  engine::SceneObject& At(const std::string& path) const;
  template <class T>
  T& At(const std::string& path) const {
    return *At(path).Get<T>();
  }
  const std::string& TextOf(const std::string& path) const;
  static const std::string& TextOf(const engine::SceneObject& object, const std::string& path);
  /// What a cell shows: its name and level, or "-" when it is empty or switched off; with "!" for its red point.
  std::string Cell(const std::string& path) const;
  static std::string CellOf(const engine::SceneObject& cell);
  /// The shown cells of the accessory inventory.
  Texts Inventory() const;
  /// The button set of each opening of the accessory tip so far, in order.
  Texts TipOpens() const;
  /// The names of the shown effect lines under a tip's Lines, as "name: detail".
  Texts Lines(const std::string& tip) const;
  void Click(const std::string& path);

  std::unique_ptr<RoleMenu> menu;
  Mini_URole_TipDetail* accessoryTip = nullptr;
  Mini_URole_TipUpGrade* upGradeTip = nullptr;
  Mini_URoleSmithy* smithy = nullptr;
  TagSchools* tagSchools = nullptr;

 private:
  Mini_URole* screen_ = nullptr;
};

}  // namespace Kestrova

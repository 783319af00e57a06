#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/roles/Mini_URole.h"
#include "screens/collection/roles/RoleTips.h"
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

/// Stands in for the accessory tip: keeps what it was shown and the actions of its buttons.
class AccessoryTip final : public engine::Behaviour, public IRoleAccessoryTip {
 public:
  static void Describe(engine::Type<AccessoryTip>&) {}
  void Show(const Data& data) override { shown.push_back(data); }
  void SetEvent_Upgrade(std::function<void()> action) override { upgrade = std::move(action); }
  void SetEvent_UpGradeFull(std::function<void()> action) override { upgradeFull = std::move(action); }
  void SetEvent_Equip(std::function<void()> action) override { equip = std::move(action); }
  void SetEvent_UpGradeSuccess() override { Heard::all().push_back("upgrade success"); }
  void SetEvent_UpGradeFail() override { Heard::all().push_back("upgrade fail"); }

  std::vector<Data> shown;
  std::function<void()> upgrade, upgradeFull, equip;
};

/// Stands in for the upgrade result tip.
class UpGradeTip final : public engine::Behaviour, public IRoleUpGradeTip {
 public:
  static void Describe(engine::Type<UpGradeTip>&) {}
  void Show(const Data& data) override { shown.push_back(data); }

  std::vector<Data> shown;
};

/// Stands in for an effect line.
class EffectLine final : public engine::Behaviour, public IRoleEffectLine {
 public:
  static void Describe(engine::Type<EffectLine>&) {}
  void Show(const Data& data) override { shown = data.name + ": " + data.detail; }

  std::string shown;
};

/// Stands in for the smithy.
class Smithy final : public engine::Behaviour, public IRoleSmithy {
 public:
  static void Describe(engine::Type<Smithy>&) {}
  void SetEvent_OnExit(std::function<void()> action) override { exit = std::move(action); }
  void SetGuide_UpStage(bool isOn) override { Heard::all().push_back(isOn ? "smithy +upstage" : "smithy -upstage"); }

  std::function<void()> exit;
};

/// Stands in for the tag schools.
class TagSchools final : public engine::Behaviour, public ICardTagSchools {
 public:
  static void Describe(engine::Type<TagSchools>&) {}
  const std::vector<std::string>& tagSchoolTargetName() const override { return names; }
  const std::vector<int>& tagSchoolCountList() const override { return counts; }
  void FirstTagSchoolUpdate() override { Heard::all().push_back("first tag update"); }
  void UpdateAlwFightingValue(bool) override {}

  std::vector<std::string> names{"Blaze", "Frostbite", "Gale"};
  std::vector<int> counts{0, 2, 1};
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

/// The role screen in a menu over the real player-data service, with stand-ins for the tips, the smithy and the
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
  /// What a cell shows: its name and level, or "-" when it is empty or switched off; with "!" for its red point.
  std::string Cell(const std::string& path) const;
  static std::string CellOf(const engine::SceneObject& cell);
  /// The shown cells of the accessory inventory.
  Texts Inventory() const;
  void Click(const std::string& path);

  std::unique_ptr<RoleMenu> menu;
  AccessoryTip* accessoryTip = nullptr;
  UpGradeTip* upGradeTip = nullptr;
  Smithy* smithy = nullptr;
  TagSchools* tagSchools = nullptr;

 private:
  Mini_URole* screen_ = nullptr;
};

}  // namespace Kestrova

#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Kestrova {

/// A card offered in a level-up choice.
struct LevelSkillData {
  std::string name;
  /// The skill that this one upgrades; empty for none.
  std::string parentName;
  /// Its place in the choice; -1 for an upgrade's origin, which is shown but cannot be picked.
  int selectIndex = 0;

  bool isSelectable() const { return selectIndex != -1; }
  bool operator==(const LevelSkillData&) const = default;
};

/// Hears what happens on the battle HUD.
class IAnalytics {
 public:
  /// Nothing is reported while it is absent.
  static engine::Handle<IAnalytics>& instance() { return engine::Global<engine::Handle<IAnalytics>>(); }

  virtual void Set(int value, int max, int maxExp, int exp, int count, int gold, int stage) = 0;
  virtual void EnableStage(const std::string& name) = 0;
  virtual void DisableStage(const std::string& name) = 0;
  virtual void SetActiveSkill(const std::string& name) = 0;
  virtual void SelectSkills(int styleIndex, std::span<const LevelSkillData> skills) = 0;
  /// -1 for no selection.
  virtual void SelectSkillBegin(int selectionIndex) = 0;
  virtual void SelectSkillEnd() = 0;
  virtual void Pause() = 0;
  virtual void Restart() = 0;
  virtual void Quit() = 0;

 protected:
  ~IAnalytics() = default;
};

/// Also hears of the account, the hero and the menus.
class IAnalyticsEx : public IAnalytics {
 public:
  /// `IAnalytics::instance()`, or null when that is absent or hears only the HUD.
  static IAnalyticsEx* Find() { return instance().As<IAnalyticsEx>(); }

  virtual void Activate(const std::string& channelName, const std::string& channelUser) = 0;
  virtual void Login(std::uint32_t userID) = 0;
  virtual void StartLevel(const std::string& name) = 0;
  virtual void EnablePlayer() = 0;
  virtual void DisablePlayer() = 0;
  virtual void RespawnPlayer() = 0;
  virtual void SetPlayerHPMax(int value) = 0;
  virtual void SetPlayerHP(int value) = 0;
  virtual void BeginPage(const std::string& name) = 0;
  virtual void EndPage(const std::string& name) = 0;
  virtual void PageAction(const std::string& name) = 0;

 protected:
  ~IAnalyticsEx() = default;
};

}  // namespace Kestrova

#pragma once

#include "startup/analytics/Analytics.h"

namespace Kestrova {

/// Sends nearly every report to the analytics service: moments as events, and standing figures as super properties,
/// which the service attaches to all later events.
class EventAnalytics final : public AnalyticsBase {
 public:
  void Set(int value, int max, int maxExp, int exp, int count, int gold, int stage) override;
  void EnableStage(const std::string& name) override;
  void DisableStage(const std::string& name) override;
  void SetActiveSkill(const std::string& name) override;
  void SelectSkills(int styleIndex, std::span<const LevelSkillData> skills) override;
  void SelectSkillBegin(int selectionIndex) override;
  void SelectSkillEnd() override;
  void Pause() override;
  void Restart() override;
  void Quit() override;
  void Activate(const std::string& channelName, const std::string& channelUser) override;
  void Login(std::uint32_t userID) override;
  void StartLevel(const std::string& name) override;
  void EnablePlayer() override;
  void DisablePlayer() override;
  void RespawnPlayer() override;
  void SetPlayerHPMax(int value) override;
  void SetPlayerHP(int value) override;
  void BeginPage(const std::string& name) override;
  void EndPage(const std::string& name) override;
  void PageAction(const std::string& name) override;

 private:
  void OnStart() override;
};

}  // namespace Kestrova

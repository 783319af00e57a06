/*
 * Defines the two sides of analytics reporting, both with the same interface. Analytics is the
 * object that game code reaches as the shared instance, and it forwards each call. AnalyticsBase
 * is the receiving side, whose empty methods let a concrete sink override just the reports it
 * wants. Both rely on the enable and disable callbacks: one to hold the instance, the other to be
 * in the list of sinks.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "level/services/IAnalytics.h"

namespace Kestrova {

/// Hands every report to each enabled sink. A sink's error ends that report and reaches the caller.
class Analytics final : public engine::Behaviour, public IAnalyticsEx {
 public:
  // All seven are plain integers, so the compiler will not notice a swap. Note that the maximum
  // experience comes before the current one, and the gold before the stage.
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
  // Claims the shared instance if it is free, and gives it up again if it is held by this object.
  void OnEnable() override;
  void OnDisable() override;
};

/// A sink, which hears the reports for as long as it is enabled. It ignores those that it does not override.
class AnalyticsBase : public engine::Behaviour, public IAnalyticsEx {
 public:
  // A report added to the interface needs an empty body here too, or sinks that do not override it
  // stay abstract, as well as a forwarding method in Analytics.
  void Set(int, int, int, int, int, int, int) override {}
  void EnableStage(const std::string&) override {}
  void DisableStage(const std::string&) override {}
  void SetActiveSkill(const std::string&) override {}
  void SelectSkills(int, std::span<const LevelSkillData>) override {}
  void SelectSkillBegin(int) override {}
  void SelectSkillEnd() override {}
  void Pause() override {}
  void Restart() override {}
  void Quit() override {}
  void Activate(const std::string&, const std::string&) override {}
  void Login(std::uint32_t) override {}
  void StartLevel(const std::string&) override {}
  void EnablePlayer() override {}
  void DisablePlayer() override {}
  void RespawnPlayer() override {}
  void SetPlayerHPMax(int) override {}
  void SetPlayerHP(int) override {}
  void BeginPage(const std::string&) override {}
  void EndPage(const std::string&) override {}
  void PageAction(const std::string&) override {}

 protected:
  AnalyticsBase() = default;

  // These two keep the sink in the global list. A subclass that overrides either must call this
  // version as well, or it hears nothing or stays listed after being disabled.
  void OnEnable() override;
  void OnDisable() override;
};

/// The sink of a build that reports nothing.
class EmptyAnalytics final : public AnalyticsBase {};

}  // namespace Kestrova

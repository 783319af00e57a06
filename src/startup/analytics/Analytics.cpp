/*
 * Distributes analytics reports from one shared entry point to a global list of sinks. Sinks join
 * the list when enabled and leave it when disabled, while an Analytics object claims the shared
 * instance that callers find. Every report method passes its arguments on through FanOut, which
 * calls the same interface method on each sink. Analytics does not derive from AnalyticsBase and
 * so is not in the list itself, which keeps a report from coming back to it.
 */
#include "startup/analytics/Analytics.h"

#include <algorithm>
#include <vector>

namespace Kestrova {
namespace {

using Sinks = std::vector<engine::Handle<AnalyticsBase>>;

// A sink may switch sinks on and off while it is being told.
void FanOut(auto report, const auto&... arguments) {
  // The loop runs over a copy, so changes to the list cannot invalidate it. A sink enabled during
  // a report is missing from the copy and hears the next one; a sink disabled meanwhile is still
  // in the copy, and the check below skips it.
  for (const engine::Handle<AnalyticsBase>& sink : Sinks(engine::Global<Sinks>())) {
    // The method pointer belongs to the interface, so the call is virtual and reaches the sink's
    // own override. Arguments are passed as const references, since every sink needs them intact.
    if (sink && sink->isActiveAndEnabled()) std::invoke(report, *sink, arguments...);
  }
}

}  // namespace

void AnalyticsBase::OnEnable() { engine::Global<Sinks>().push_back(this); }

void AnalyticsBase::OnDisable() { std::erase(engine::Global<Sinks>(), engine::Handle(this)); }

void Analytics::OnEnable() {
  // The first one enabled keeps the place; a second does not displace it.
  if (!instance()) instance() = this;
}

void Analytics::OnDisable() {
  // Only the holder clears the instance, so disabling a surplus object does not cut off the
  // reports.
  if (instance().get() == this) instance() = nullptr;
}

void Analytics::Set(int value, int max, int maxExp, int exp, int count, int gold, int stage) {
  FanOut(&IAnalyticsEx::Set, value, max, maxExp, exp, count, gold, stage);
}
void Analytics::EnableStage(const std::string& name) { FanOut(&IAnalyticsEx::EnableStage, name); }
void Analytics::DisableStage(const std::string& name) { FanOut(&IAnalyticsEx::DisableStage, name); }
void Analytics::SetActiveSkill(const std::string& name) { FanOut(&IAnalyticsEx::SetActiveSkill, name); }
void Analytics::SelectSkills(int styleIndex, std::span<const LevelSkillData> skills) {
  FanOut(&IAnalyticsEx::SelectSkills, styleIndex, skills);
}
void Analytics::SelectSkillBegin(int selectionIndex) { FanOut(&IAnalyticsEx::SelectSkillBegin, selectionIndex); }
void Analytics::SelectSkillEnd() { FanOut(&IAnalyticsEx::SelectSkillEnd); }
void Analytics::Pause() { FanOut(&IAnalyticsEx::Pause); }
void Analytics::Restart() { FanOut(&IAnalyticsEx::Restart); }
void Analytics::Quit() { FanOut(&IAnalyticsEx::Quit); }
void Analytics::Activate(const std::string& channelName, const std::string& channelUser) {
  FanOut(&IAnalyticsEx::Activate, channelName, channelUser);
}
void Analytics::Login(std::uint32_t userID) { FanOut(&IAnalyticsEx::Login, userID); }
void Analytics::StartLevel(const std::string& name) { FanOut(&IAnalyticsEx::StartLevel, name); }
void Analytics::EnablePlayer() { FanOut(&IAnalyticsEx::EnablePlayer); }
void Analytics::DisablePlayer() { FanOut(&IAnalyticsEx::DisablePlayer); }
void Analytics::RespawnPlayer() { FanOut(&IAnalyticsEx::RespawnPlayer); }
void Analytics::SetPlayerHPMax(int value) { FanOut(&IAnalyticsEx::SetPlayerHPMax, value); }
void Analytics::SetPlayerHP(int value) { FanOut(&IAnalyticsEx::SetPlayerHP, value); }
void Analytics::BeginPage(const std::string& name) { FanOut(&IAnalyticsEx::BeginPage, name); }
void Analytics::EndPage(const std::string& name) { FanOut(&IAnalyticsEx::EndPage, name); }
void Analytics::PageAction(const std::string& name) { FanOut(&IAnalyticsEx::PageAction, name); }

}  // namespace Kestrova

/*
 * Translates reports into tracked events and super properties. Lasting values are merged into one
 * shared table and sent through SendSuperProperties; the current level's lists of stages and
 * active skills live in a second table, sent on its own. Most events go through TrackTimed, which
 * adds the time since the scene was loaded. Whether the properties are sent before or after the
 * event decides which values that event carries, so the order inside each method matters.
 */
#include "startup/analytics/EventAnalytics.h"

#include "engine/core/Log.h"
#include "engine/host/Telemetry.h"
#include "level/components/LevelShared.h"

namespace Kestrova {
namespace {

using engine::Properties;
using Names = std::vector<std::string>;

/// Shared by all instances, for the whole run.
struct Tables {
  // Names of the open pages in the order they were begun, without duplicates, since BeginPage
  // refuses a name already present.
  Names pages;
  /// The lists of the current level. The service keeps an earlier level's until they are sent again.
  Properties level;
  // Everything sent through SendSuperProperties so far. It is not cleared between levels, so old
  // values stand until overwritten.
  Properties superProperties;
};

Tables& tables() { return engine::Global<Tables>(); }

engine::AnalyticsService& service() { return engine::Get<engine::AnalyticsService>(); }

// Copies the names into strings of their own, keeping order and duplicates, so the result does not
// depend on the skills afterwards.
Names NamesOf(const auto& skills) {
  Names names;
  for (const auto& skill : skills) names.emplace_back(std::string_view(skill.name));
  return names;
}

// Removes one occurrence at most and tells whether there was one, which callers use to ignore or
// report an unmatched end.
bool RemoveFirst(Names& names, const std::string& name) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return false;
  names.erase(found);
  return true;
}

// Merges by key, then sends the whole table. After playerHPMax 100, a change of playerHP to 80
// sends both.
void SendSuperProperties(const Properties& changes) {
  for (const auto& [key, value] : changes) tables().superProperties[key] = value;
  service().SetSuperProperties(tables().superProperties);
}

void AppendToLevel(const std::string& key, const std::string& name) {
  // Creates the list on first use and leaves an existing one alone. The get below relies on every
  // value in this table being a list of names; another type would make it throw.
  tables().level.TryAdd(key, Names());
  std::get<Names>(tables().level[key]).push_back(name);
  service().SetSuperProperties(tables().level);
}

void TrackTimed(std::string_view event, const Properties& properties) {
  // The time goes in first, so a property that is itself called time would replace it.
  Properties timed{{"time", static_cast<float>(engine::Time::sinceSceneLoad())}};
  for (const auto& [key, value] : properties) timed[key] = value;
  service().Track(event, timed);
}

void TrackLevel(std::string status) { TrackTimed("level", {{"levelStatus", std::move(status)}}); }

void TrackPageChange(const std::string& name, std::string status) {
  // The event is tracked before the page list is sent. With Lobby open, beginning Shop tracks an
  // event that still carries the list with Lobby alone; later events carry both.
  TrackTimed("page", {{"pageName", name}, {"pageStatus", std::move(status)}});
  SendSuperProperties({{"pages", tables().pages}});
}

}  // namespace

// Done at start rather than by overriding OnEnable, which leaves the base's joining of the sink
// list untouched.
void EventAnalytics::OnStart() { service().EnableAutoTracking(); }

void EventAnalytics::Activate(const std::string& channelName, const std::string& channelUser) {
  service().SetUserProperties({{"channelName", channelName}, {"channelUser", channelUser}});
  service().Track("activate");
}

void EventAnalytics::Login(std::uint32_t userID) {
  // The service learns the user before the event is tracked, so the login event already belongs to
  // that user.
  service().Login(std::to_string(userID));
  service().Track("login", {{"userID", userID}});
}

void EventAnalytics::StartLevel(const std::string& name) {
  const auto& hero = engine::Global<LevelPlayerShared>();
  // Sent before the start event so that it carries this level's name and the hero's figures, which
  // are read from the shared player state at this moment. That state must therefore be filled
  // before the level is reported as started.
  SendSuperProperties({{"levelEffectDamageScale", hero.effectDamageScale},
                       {"levelEffectTargetDamageScale", hero.effectTargetDamageScale},
                       {"levelEffectTargetHPScale", hero.effectTargetHPScale},
                       {"levelEffectTargetRecovery", hero.effectTargetRecovery},
                       {"levelSkillGroups", NamesOf(hero.skillGroups)},
                       {"levelActiveSkills", NamesOf(hero.activeSkills)},
                       {"levelName", name}});
  service().Track("level", {{"levelStatus", "start"}});
  // Empties the lists here without sending them. If A and B were left from the last level,
  // enabling stage C next sends a list of C alone.
  tables().level.clear();
}

void EventAnalytics::Set(int value, int max, int maxExp, int exp, int count, int gold, int stage) {
  // Updates standing values without tracking an event, so the figures travel with whatever is
  // tracked next.
  SendSuperProperties({{"levelValue", value},
                       {"levelValueMax", max},
                       {"levelExpMax", maxExp},
                       {"levelExp", exp},
                       {"levelKillCount", count},
                       {"levelGoldCount", gold},
                       {"levelStage", stage}});
}

void EventAnalytics::EnableStage(const std::string& name) {
  AppendToLevel("stages", name);
  TrackTimed("level", {{"stage", name}, {"levelStatus", "enableStage"}});
}

void EventAnalytics::DisableStage(const std::string& name) {
  // The pointer is null when no stage was enabled in this level, as get_if accepts a null pointer.
  // That case and an unknown name both end in the logged error, with nothing sent.
  auto* stages = std::get_if<Names>(tables().level.Find("stages"));
  if (!stages || !RemoveFirst(*stages, name)) return engine::LogError("Error stage {} to disable!", name);
  // The shortened list is sent before the event, so the event no longer counts the stage among the
  // enabled ones. Removing the last name sends an empty list.
  service().SetSuperProperties(tables().level);
  TrackTimed("level", {{"stage", name}, {"levelStatus", "disableStage"}});
}

void EventAnalytics::SetActiveSkill(const std::string& name) {
  // Names are only added during a level, so setting a skill twice lists it twice.
  AppendToLevel("activeSkills", name);
  TrackTimed("level", {{"activeSkill", name}, {"levelStatus", "setActiveSkill"}});
}

void EventAnalytics::SelectSkills(int, std::span<const LevelSkillData> skills) {
  // The style index is not reported. The names go with this one event and do not become a super
  // property.
  TrackTimed("level", {{"levelStatus", "selectSkills"}, {"selectedSkillNames", NamesOf(skills)}});
}

void EventAnalytics::SelectSkillBegin(int selectionIndex) {
  TrackTimed("level", {{"levelStatus", "selectSkillBegin"}, {"selectSkillSelectionIndex", selectionIndex}});
}

void EventAnalytics::SelectSkillEnd() { TrackLevel("selectSkillEnd"); }
void EventAnalytics::Pause() { TrackLevel("pause"); }
void EventAnalytics::Restart() { TrackLevel("restart"); }
void EventAnalytics::Quit() { TrackLevel("quit"); }

void EventAnalytics::EnablePlayer() { TrackLevel("enablePlayer"); }
void EventAnalytics::DisablePlayer() { TrackLevel("disablePlayer"); }
void EventAnalytics::RespawnPlayer() { TrackLevel("respawnPlayer"); }
void EventAnalytics::SetPlayerHPMax(int value) { SendSuperProperties({{"playerHPMax", value}}); }
void EventAnalytics::SetPlayerHP(int value) { SendSuperProperties({{"playerHP", value}}); }

void EventAnalytics::BeginPage(const std::string& name) {
  // A page that is already open is ignored, with no second event. One EndPage therefore closes it
  // however often it was begun.
  if (std::ranges::count(tables().pages, name) > 0) return;
  tables().pages.push_back(name);
  TrackPageChange(name, "beginPage");
}

void EventAnalytics::EndPage(const std::string& name) {
  // Ending a page that is not open does nothing, unlike DisableStage, which logs an error.
  if (RemoveFirst(tables().pages, name)) TrackPageChange(name, "endPage");
}

void EventAnalytics::PageAction(const std::string& name) {
  // Names the action but no page; the open pages come along through the super properties.
  TrackTimed("page", {{"actionName", name}, {"pageStatus", "pageAction"}});
}

}  // namespace Kestrova

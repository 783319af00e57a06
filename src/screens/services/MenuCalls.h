#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "playerdata/IUserData.h"
#include "playerdata/records/UserQuest.h"

namespace Kestrova {

// What every menu screen does alike around the player-data service, the loading overlay and the analytics.

/// Ends on the first frame in which the player-data service and the lobby's player are both there.
engine::Task WaitForUserData();
/// Ends on the first frame in which the lobby knows the player, and hands the id over then.
engine::Task WaitForUserID(std::function<void(std::uint32_t)> onUserID);
/// Waits for the service and the player, then runs the one operation that `start` begins.
engine::Task CallUserData(std::function<engine::Task(IUserData&, std::uint32_t)> start);

/// The registry's loading overlay around a command that changes the player's data: show it just before the command
/// and hide it in the command's callback, whatever the answer. Nothing happens in a menu without one.
void ShowLoading();
void HideLoading();

/// Task progress for the task panels that are listening: one record on the event bus.
void CountQuest(UserQuest::Type type, int count = 1);

/// Analytics pages and actions, sent only when the installed analytics hear more than the battle.
void BeginPage(const std::string& name);
void EndPage(const std::string& name);
void PageAction(const std::string& name);

}  // namespace Kestrova

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playerdata/records/UserQuest.h"
#include "screens/services/Mini_CLoading.h"

namespace engine {
class SceneObject;
}

namespace Kestrova {

class SkillKeyStyle;

/// Analytics of the card pages; nothing is sent when the installed analytics hear only the battle.
void BeginPage(const std::string& name);
void EndPage(const std::string& name);
void PageAction(const std::string& name);
/// Quest progress for the task panel.
void CountQuest(UserQuest::Type type, int count = 1);

/// The lobby's gold, 0 without a lobby.
int LobbyGold();

/// The name of the tag at that index in the tag-school manager's list; empty past its end.
std::string TagName(int tagIndex);

/// Shows a card's tag icons on entries 0 to n - 1 of a row of `size` icons and hides the rest: each shown entry's
/// key style gets the icon of the skill key named like the tag, when there is one. Leaves the row as it was without
/// the tag-school manager.
void ShowTagIcons(const std::vector<int>& tagIndices, int size, const std::function<engine::SceneObject*(int)>& entry,
                  const std::function<SkillKeyStyle*(int)>& keyStyle);

}  // namespace Kestrova

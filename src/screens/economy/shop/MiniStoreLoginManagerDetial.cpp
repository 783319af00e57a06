// The pools' detail popup: each pool's cards with their chances, under the pool's headings.

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/StyleUtility.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/economy/shop/MiniStoreLoginDetialParentStyle.h"
#include "screens/economy/shop/MiniStoreLoginManager.h"
#include "screens/economy/shop/MiniStoreLoginStyle.h"
#include "screens/economy/shop/MiniStoreLoginUserItemStyle.h"

namespace Kestrova {

// Takes kept headings from the front of the list, dropping null entries on the way, and builds a
// new one from styleData only when the list runs dry. Without styleData the result is null, so the
// caller has to check it. The heading leaves the list here and can be reused only after PushIn has
// put it back.
MiniStoreLoginDetialParentStyle* MiniStoreLoginManager::MiniStoreItemParentStylePool::Out() {
  MiniStoreLoginDetialParentStyle* heading = nullptr;
  while (!heading && !styleList.empty()) {
    heading = styleList.front().get();
    styleList.erase(styleList.begin());
  }
  if (!heading && styleData) heading = Nerq::StyleUtility::Instantiate(styleData).get();
  if (heading) heading->object().SetActive(true);
  return heading;
}

void MiniStoreLoginManager::MiniStoreItemParentStylePool::PushIn(MiniStoreLoginDetialParentStyle& heading) {
  // A heading hidden twice over is still kept once.
  if (std::ranges::none_of(styleList, [&](const auto& kept) { return kept.get() == &heading; }))
    styleList.emplace_back(&heading);
  heading.object().SetActive(false);
}

// Pool positions must follow itemDetialParentStyleList, because parentIndex is later used to index
// the pools. A repeated name therefore still gets a pool of its own, while the dictionary keeps
// the first entry: names A, A, B give three pools, with B's at position 2.
void MiniStoreLoginManager::BuildDetialTables() {
  for (const MiniStoreItemDetialParentData& kind : itemDetialParentStyleList) {
    if (!itemDetialParentStyleDic.emplace(kind.name, kind).second)
      engine::LogError("MiniStoreLoginManager: the heading {} is listed twice", kind.name);
  }
  for (const MiniStoreItemDetialParentData& kind : itemDetialParentStyleList)
    itemDetialParenbtStylePools.push_back({.styleData = kind.parentStyle, .styleList = {}});
}

// Returns a heading to the pool whose index it carries. A null heading or an index outside the
// pools is ignored.
void MiniStoreLoginManager::ReverDetialParent(MiniStoreLoginDetialParentStyle* heading) {
  if (!heading) return;
  const int index = heading->GetParentPoolIndex();
  if (index < 0 || index >= static_cast<int>(itemDetialParenbtStylePools.size())) return;
  itemDetialParenbtStylePools[index].PushIn(*heading);
}

void MiniStoreLoginManager::ShowItemDetial(MiniStoreLoginStyle* panel) {
  if (!panel) return;
  const MiniStoreLoginPoolData& record = panel->storePoolData;

  // The headings are gathered before any card is placed, because each card cell is hung under one
  // of them further down. A name without a table entry is skipped silently.
  std::vector<MiniStoreLoginDetialParentStyle*> headings;
  for (const std::string& name : record.itemDetialParentName) {
    const auto kind = itemDetialParentStyleDic.find(name);
    if (kind == itemDetialParentStyleDic.end()) continue;
    const int index = kind->second.parentIndex;
    if (index < 0 || index >= static_cast<int>(itemDetialParenbtStylePools.size())) {
      engine::LogError("MiniStoreLoginManager: the heading {} names no heading pool {}", name, index);
      continue;
    }
    MiniStoreLoginDetialParentStyle* heading = itemDetialParenbtStylePools[index].Out();
    if (!heading) continue;
    heading->SetTag(kind->second.name, index, this, kind->second.showValue);
    headings.push_back(heading);
  }

  if (poolDetialTitle) poolDetialTitle->set_text(record.deitalTitle);

  // The exchange empties the active list before the walk, so the card loop can refill it while the
  // former cells wait hidden for reuse.
  for (const auto& cell : std::exchange(itemActiveStylePools, {})) {
    if (!cell) continue;
    cell->object().SetActive(false);
    itemUnActiveStylePools.push_back(cell);
  }

  MiniCarLevelLoginManager* cards = cardManager.get();
  // A card that the collection does not know takes no cell, so the lookup comes before a cell is
  // drawn from the idle list.
  for (const MiniStorePoolItemData& item : record.styleItemDetialDataList) {
    const MiniCarLevelLoginData* card = cards ? cards->dataDic.Find(item.name) : nullptr;
    if (!card) continue;
    MiniStoreLoginUserItemStyle* cell = nullptr;
    while (!cell && !itemUnActiveStylePools.empty()) {
      cell = itemUnActiveStylePools.front().get();
      itemUnActiveStylePools.erase(itemUnActiveStylePools.begin());
    }
    if (!cell && storeItemStyle) cell = Nerq::StyleUtility::Instantiate(storeItemStyle).get();
    if (!cell) continue;
    itemActiveStylePools.emplace_back(cell);
    cell->object().SetActive(true);

    const auto heading =
        std::ranges::find_if(headings, [&](auto* shown) { return shown->Check(item.deitalParentName); });
    // A card whose heading the pool does not list keeps the cell as it was.
    if (heading == headings.end()) continue;
    cell->object().SetParent(&(*heading)->object());
    // The first false marks a listed card rather than a drawn one, so chanceShow lands in the
    // cell's chance text; the second keeps the shop's suffix off the display name.
    cell->SetData(*card, false, item.chanceShow, false);
  }
}

}  // namespace Kestrova

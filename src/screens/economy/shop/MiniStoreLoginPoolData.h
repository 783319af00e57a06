#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace Kestrova {

/// One card of a pool's detail list.
struct MiniStorePoolItemData {
  static void Describe(engine::Type<MiniStorePoolItemData>& type);

  /// The card's name in the card collection.
  std::string name;
  /// The heading it is listed under.
  std::string deitalParentName;
  /// The chance shown beside it.
  float chanceShow = 0;
};

/// The design of one draw pool; `name` is the pool's name in the player data.
struct MiniStoreLoginPoolData {
  static void Describe(engine::Type<MiniStoreLoginPoolData>& type);

  std::string name;
  /// Which panel template shows the pool.
  int styleIndex = 0;
  std::shared_ptr<engine::Sprite> keySprtie;
  std::shared_ptr<engine::Sprite> poolSprite;
  /// The pool's display, placed in its panel.
  engine::Handle<engine::SceneObject> prefab;
  /// The detail popup's title.
  std::string deitalTitle;
  /// The panel's title.
  std::string outSideTitle;
  /// The detail popup's headings, in order.
  std::vector<std::string> itemDetialParentName;
  std::vector<MiniStorePoolItemData> styleItemDetialDataList;
};

}  // namespace Kestrova

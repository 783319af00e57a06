#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "screens/economy/EconomyNeighbours.h"

namespace Kestrova {

/// Stands in for a pass or fund track, and notes the points it is given.
class NotingTrack final : public engine::Behaviour, public IActiveExpTrack {
 public:
  void AddExp(int exp) override { gained.push_back(exp); }
  std::vector<int> gained;
};

/// Stands in for a task panel's treasure boxes, and notes what it is asked.
class NotingBoxes final : public engine::Behaviour, public IActiveTreasureBox {
 public:
  void OnStart(Mini_MDailyActive& model) override { this->model = &model; }
  void Show() override { ++shows; }
  Mini_MDailyActive* model = nullptr;
  int shows = 0;
};

/// Stands in for the shop's mirrors of the diamonds and keys.
class NotingShop final : public engine::Behaviour, public IStoreMirrors {
 public:
  int diamondNum() const override { return diamonds; }
  void UpdataDimandText(int value) override { diamonds = value; }
  void AddKeysEvent(const std::string& poolName) override { keys.push_back(poolName); }
  int diamonds = 0;
  std::vector<std::string> keys;
};

}  // namespace Kestrova

#pragma once

namespace Kestrova {

/// The item style that every reward item template carries: the popup shows its count and stage through it.
class IRewardItemCell {
 public:
  virtual void SetData(int count) = 0;
  /// Lights the marker at that position; any other index lights none.
  virtual void SetStage(int index) = 0;
  virtual void SetCountTextActive(bool active) = 0;

 protected:
  ~IRewardItemCell() = default;
};

}  // namespace Kestrova

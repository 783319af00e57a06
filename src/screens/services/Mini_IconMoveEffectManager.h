#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Icons that spread out of a button and fly to the counter they feed, and the tween that then raises the counter.
/// Runs, flights and tweens are tasks on this object, so they outlive the screen that started them.
class Mini_IconMoveEffectManager final : public engine::Behaviour {
 public:
  /// How one icon spreads, or how long it flies.
  struct MoveEffectDataType {
    static void Describe(engine::Type<MoveEffectDataType>& type);

    /// Degrees, anticlockwise from the right.
    float minAngle = 0, maxAngle = 0;
    float minLength = 0, maxLength = 0;
    float time = 0;
  };

  /// One effect. Icons are pooled by `name`, so two effects that may overlap need names of their own.
  struct MoveEffectData {
    static void Describe(engine::Type<MoveEffectData>& type);

    std::string name;
    engine::Handle<engine::SceneObject> source;
    /// Where the icons land, as it stands when each flight starts.
    engine::Handle<engine::SceneObject> target;
    /// The icon's template, cloned under `group`.
    engine::Handle<engine::SceneObject> style;
    engine::Handle<engine::SceneObject> group;
    /// Not read.
    float time = 0;
    /// Seconds between an icon's spread and its flight; all together, an extra pause before the flight.
    float waitTime = 0;
    /// Icons a run, both ends included.
    int minCount = 1, maxCount = 1;
    /// Whether all icons spread first and then fly as one, rather than each flying after its own spread.
    bool flyTogether = false;
    /// The spread, and the flight's time when there is a second entry (else 0.5 s). The spread is required.
    std::vector<MoveEffectDataType> type;
    engine::Event<> OnFirstCreateComplete;
    /// As each icon lands, one by one only.
    engine::Event<> OnSingleComplete;
    /// Once a run: as the first icon lands one by one, or the last all together.
    engine::Event<> OnAllComplete;
  };

  /// A screen's hold on a row of the table, with its own button as the source.
  struct MoveEffectDataSub {
    static void Describe(engine::Type<MoveEffectDataSub>& type);

    int index = 0;
    engine::Handle<engine::SceneObject> source;
  };

  static void Describe(engine::Type<Mini_IconMoveEffectManager>& type);

  /// Runs a row of the table from the screen's source, which the row keeps for later runs.
  void Show(const MoveEffectDataSub& sub);
  /// Runs a copy of the effect, with the listeners it has now.
  void Show(const MoveEffectData& data);
  /// Hands `adder` whole steps that sum to `total` over `duration` scaled seconds, then calls `completion`.
  void TweenInt(std::function<void(int)> adder, std::function<void()> completion, int total, float duration);

  std::vector<MoveEffectData> moveEffectDatas_;

 private:
  using Icon = engine::Handle<engine::SceneObject>;
  using Data = std::shared_ptr<const MoveEffectData>;

  engine::Task Run(Data data);
  engine::Task Chain(Icon icon, Data data, bool isFirst, bool isLast);
  static engine::Task Spread(Icon icon, MoveEffectDataType spread);
  static engine::Task Flight(Icon icon, Data data, bool isFirst, bool isLast);
  static engine::Task Tween(std::function<void(int)> adder, std::function<void()> completion, int total,
                            float duration);

  /// Icons made for each effect name; an inactive one is free.
  std::map<std::string, std::vector<Icon>, std::less<>> pool_;
};

}  // namespace Kestrova

#pragma once

#include <vector>

#include "engine/ecs/Commands.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/World.h"

namespace engine::ecs {

/// What a system is given for one update.
struct Context {
  World& world;
  /// Scaled seconds since the engine started. Inside the fixed-step phase, both are the step's.
  double elapsedTime;
  float deltaTime;

  /// Opens a buffer that is played when the next frame begins.
  Commands DeferredCommands() const;
};

/// An update of the world, run on the main thread at its place in the Schedule. It is made when it is registered: its
/// constructor may create singletons and state what it requires. An error in an update is logged and the frame goes on.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  virtual ~System() = default;

  virtual void OnUpdate(Context& context) = 0;

  bool MeetsRequirements(const World& world) const;

 protected:
  /// For the constructor; updates have their Context.
  static World& world();

  /// The system updates only while each of these components is on some entity, and each required query matches.
  template <class... Components>
  void Require() {
    (requiredTypes_.push_back(&ComponentTypeOf<Components>()), ...);
  }
  void Require(const BasicQuery& query) { requiredQueries_.push_back(&query); }

 private:
  std::vector<const ComponentType*> requiredTypes_;
  std::vector<const BasicQuery*> requiredQueries_;
};

}  // namespace engine::ecs

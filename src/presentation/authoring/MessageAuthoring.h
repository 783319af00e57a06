#pragma once

#include <vector>

#include "engine/ecs/Baker.h"
#include "presentation/components/Message.h"

namespace Kestrova {

/// A message that an entity is born with.
struct MessageAuthoring {
  struct Parameter {
    static void Describe(engine::Type<Parameter>& type);

    int id = 0;
    int value = 0;
  };

  static void Describe(engine::Type<MessageAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  engine::FixedString128 messageName;
  engine::Handle<engine::Object> messageValue;
  std::vector<Parameter> parameters;
};

/// The message that fills a target's bars when it appears. Whoever spawns it may rewrite the parameters.
struct AttributeAuthoring {
  static void Describe(engine::Type<AttributeAuthoring>& type);
  void Bake(ecs::Baker& baker) const;

  engine::Handle<engine::Object> messageValue;

  /// Without it, there is no rage bar.
  int rageMax = 0;
};

}  // namespace Kestrova

#pragma once

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"

namespace Kestrova {

/// A call that an entity makes on its scene object. The toggle is on while some are pending; see PostMessage.
struct Message {
  /// Pairs it with its parameters; 0 when it has none.
  int key = 0;
  /// The method to call.
  engine::FixedString128 name;
  /// The call's argument, which takes the parameters if it is an IMessage.
  engine::Handle<engine::Object> value;

  static constexpr auto kKind = ecs::kBuffer | ecs::kToggle;

  /// A drawn number as a key, which must not be 0 lest its parameters stay behind undelivered.
  static int Key(int drawn) { return drawn != 0 ? drawn : 1; }
};

/// A number that travels with the message of the same key.
struct MessageParameter {
  int messageKey = 0;
  int value = 0;
  /// What the value means; the receiver decides.
  int id = 0;

  static constexpr auto kKind = ecs::kBuffer;
};

/// Lets an entity's scene object receive the messages of another entity while it has none of its own.
struct MessageParent {
  ecs::Entity entity;

  static constexpr std::array kEntityFields{&MessageParent::entity};
};

}  // namespace Kestrova

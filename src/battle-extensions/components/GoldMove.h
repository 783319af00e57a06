#pragma once

#include <glm/glm.hpp>

#include "engine/core/FixedString.h"
#include "engine/core/Object.h"
#include "engine/ecs/Component.h"
#include "engine/ecs/TemplateRef.h"

namespace engine::ecs {
class Baker;
}

namespace Kestrova {

/// An enemy whose gold is paid out as coins that fly to the gold counter, instead of at once.
struct MiniGoldMoveEnemyComponent {
  static void Describe(engine::Type<MiniGoldMoveEnemyComponent>& type);
  /// Also adds the coin templates' buffer when the content has none.
  void Bake(ecs::Baker& baker) const;

  /// Kept for designers; coins are made whatever it says.
  bool canCreateGold = true;
  /// From the enemy's position to where the coins start.
  glm::vec3 offset;
  /// The sum of the weights of the first group of templates, and of the second.
  int alwPresent = 0;
  int otherAlwPresent = 0;
  /// How many of the leading templates form the first group.
  int goldPrefabCount = 0;
  /// The speed at which a coin springs out.
  float upPow = 0;
  /// Degrees either way by which the spring's direction is turned at random.
  int targetAngle = 0;
  /// Also makes one template of the second group.
  bool createOtherPrefab = false;
};

/// One template that a coin-dropping enemy may make.
struct MiniGoldMoveEnemyPrefabRences {
  static void Describe(engine::Type<MiniGoldMoveEnemyPrefabRences>& type);

  ecs::TemplateRef entityPrefabReference;
  /// Its weight within its group.
  int targetPresent = 0;
  /// It is a flying coin: it is launched and carries the gold.
  bool needApply = false;

  static constexpr auto kKind = ecs::kBuffer;
};

/// The singleton on the entity to which coins fly, with the rules for flying in bunches.
struct MiniGoldMoveManagerComponent {
  static void Describe(engine::Type<MiniGoldMoveManagerComponent>& type);

  /// Where the target entity is; copied every frame.
  glm::vec3 targetPosition;
  /// How many coins make a bunch, and how many are counted towards the next one.
  int fullCountToFly = 0;
  int currentCount = 0;
  /// A bunch is taking off.
  bool canFly = false;
  /// Seconds for which a bunch keeps taking off, and the seconds since it began.
  float canFlyTime = 0;
  float currentCanFlyTime = 0;
  ecs::Entity entity;
  int tarrgetGoldIndex = 0;
  /// Coins near the curve point are pushed away from it within this radius.
  float beaizerRadius = 0;
  glm::vec3 bezierOffset;
  /// A coin this near the target has arrived.
  float disappearRadius = 0;
  float targetGoldMoveTime = 0;

  static constexpr std::array kEntityFields{&MiniGoldMoveManagerComponent::entity};
};

/// How a coin falls, waits and flies.
struct MiniGoldMoveStyleComponent {
  static void Describe(engine::Type<MiniGoldMoveStyleComponent>& type);
  /// Also gives the coin a message buffer for its landing.
  void Bake(ecs::Baker& baker) const;

  bool startFly = false;
  /// Its own wait is over: it flies without a bunch.
  bool canFlyToSelfTime = false;
  /// It has joined the count towards a bunch.
  bool canFlyToFullCount = false;
  /// Seconds before it joins the count.
  float waitTimeToFullCount = 0;
  /// The bounds of its own wait in seconds; the upper one is drawn between them when it joins.
  float waitTimeToSelfFly = 0;
  float waitTimeToSelfFlyMin = 0;
  /// Seconds since it was made.
  float currentTime = 0;
  /// The pull to the target, and along the camera's view.
  float speed = 0;
  float planeSpeed = 0;
  /// The take-off countdown runs.
  bool manageAllowFly = false;
  /// It has been counted towards a bunch.
  bool hasAddManager = false;
  /// Its landing message has been posted.
  bool hasAddMessage = false;
  /// The count when it joined.
  int goldMoveIndex = 0;
  /// The push away from the curve point.
  float upSpeed = 0;
  /// The bounds of the take-off countdown in seconds; the upper one is drawn between them when it joins.
  float startFullWaitTime = 0;
  float startFullWaitTimeMin = 0;
  float currentWaitTime = 0;
  /// It is flying to the target.
  bool trueCanFly = false;
  /// The message posted when it lands.
  engine::FixedString128 dropInGroundName;
  engine::Handle<engine::Object> dropInGroundValue;
  /// The height at which it stops falling.
  float stopGravityHeight = 0;
  float gravityScale = 1;
  /// Seconds it has fallen.
  float gravitySize = 0;
  bool stopGravity = false;
};

/// What a coin was launched with.
struct MiniGoldMoveStyleDataComponent {
  static void Describe(engine::Type<MiniGoldMoveStyleDataComponent>& type);

  /// The gold that it adds when it arrives.
  int enemyGoldCount = 0;
  bool canUseGravity = false;
  /// Its velocity while it falls.
  glm::vec3 initialVelocity;
};

}  // namespace Kestrova

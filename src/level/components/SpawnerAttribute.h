#pragma once

namespace Kestrova {

/// The strength of a spawned enemy: each value with its cap, and what it gains with each step of time.
struct SpawnerAttribute {
  /// A stage's multipliers. A factor that is not set leaves its value as it is.
  struct Scale {
    float speedScale = 0;
    float damageScale = 0;
    float hp = 0;
    float level = 0;
    float exp = 0;
    float gold = 0;
  };

  /// Scales each value together with its cap and its growth.
  SpawnerAttribute operator*(const Scale& scale) const;

  int hp = 0;
  int hpMax = 0;
  int level = 0;
  int levelMax = 0;
  int exp = 0;
  int expMax = 0;
  int gold = 0;
  int goldMax = 0;
  float damageScale = 0;
  float damageScaleMax = 0;
  float speedScale = 0;
  float speedScaleMax = 0;
  float speedScaleBuff = 0;
  float damageScaleBuff = 0;
  float hpBuff = 0;
  float levelBuff = 0;
  float expBuff = 0;
  float goldBuff = 0;
  /// Seconds for each step of growth; when it is not set, growth is smooth and by the second.
  float interval = 0;
};

}  // namespace Kestrova

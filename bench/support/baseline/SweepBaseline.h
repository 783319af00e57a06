#pragma once

namespace bench {

/// The seconds that Bullet takes for two sweeps, one down and one sideways, of each of 1,000 capsules that stand close
/// together on a floor. It is the least a stock controller would do, and makes crowd figures comparable across
/// machines.
double SweepBaselineSeconds();

}  // namespace bench

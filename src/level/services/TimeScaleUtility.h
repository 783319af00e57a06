#pragma once

/// Lets several parties slow or stop the game clock at once: the time scale is the product of their factors, which
/// outlast scenes.
namespace Kestrova::TimeScaleUtility {

/// Answers the handle to remove the factor by.
int Add(float value);

/// Ignores a handle that is not held, such as -1. Handles are reused, so forget one once it is removed.
void Remove(int index);

}  // namespace Kestrova::TimeScaleUtility

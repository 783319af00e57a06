/*
 * Puts off a piece of work by one frame, as a coroutine.
 */
#include "playerdata/Operation.h"

namespace Kestrova {

engine::Task AfterOneFrame(std::function<void()> work) {
  co_await engine::NextFrame();
  work();
}

}  // namespace Kestrova

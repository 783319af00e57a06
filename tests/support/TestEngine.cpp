#include "tests/support/TestEngine.h"

#include "engine/core/Math.h"
#include "engine/scene/Register.h"

namespace test {

TestEngine::TestEngine() { Install(engine::RegisterScene); }

void TestEngine::Step(int frames, float delta) {
  for (int i = 0; i < frames; ++i) RunFrame(delta);
}

void TestEngine::StepSeconds(float seconds, float delta) { Step(engine::RoundToInt(seconds / delta), delta); }

bool TestEngine::StepUntil(const std::function<bool()>& condition, int mostFrames) {
  for (int i = 0; !condition(); ++i) {
    if (i == mostFrames) return false;
    Step();
  }
  return true;
}

}  // namespace test

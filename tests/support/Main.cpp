/*
 * Runs the linked tests under a LogGuard, which the listener list then owns.
 */
#include "tests/support/TestEngine.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new test::LogGuard);
  return RUN_ALL_TESTS();
}

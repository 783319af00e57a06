#pragma once

#include "engine/core/Event.h"
#include "framework/ui/Register.h"
#include "tests/support/ui/UiTest.h"

namespace Nerq {

using test::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

/// A small canvas for the controls, with a record of the events that they raise.
class ControlTest : public test::UiTest {
 protected:
  ControlTest() { engine.Install(RegisterFrameworkUi); }

  /// Records each invocation as the label, followed by the payload.
  template <class... Args>
  void Listen(engine::Event<Args...>& event, const std::string& label) {
    event.Add([this, label](Args... args) { heard_.push_back((label + ... + fmt::format(" {}", args))); });
  }

  /// What was recorded since the last call.
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

 private:
  std::vector<std::string> heard_;
};

}  // namespace Nerq

/*
 * Lets bindings count requests for on and off: after two calls of Add, one Subtract leaves the
 * toggle on.
 */
#include "framework/ui/Counter.h"

#include "engine/core/Type.h"

namespace Nerq::UI {

void Counter::Describe(engine::Type<Counter>& type) {
  type.Base<Toggle>()
      .Method("Add", &Counter::Add)
      .Method("Subtract", &Counter::Subtract)
      .Method("AddOrSubtract", &Counter::AddOrSubtract);
}

}  // namespace Nerq::UI

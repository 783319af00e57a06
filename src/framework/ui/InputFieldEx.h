#pragma once

#include "engine/ui/InputField.h"

namespace Nerq::UI {

/// The game's input field, which adds nothing to the engine's.
class InputFieldEx : public ui::InputField {};

}  // namespace Nerq::UI

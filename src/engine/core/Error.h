#pragma once

#include <stdexcept>

namespace engine {

/// What the engine and the game throw; its text is fit for the log.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine

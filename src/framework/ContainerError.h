#pragma once

#include <string>

#include "engine/core/Error.h"

namespace Nerq {

/// Thrown when a container is misused. Lookups that can fail in the normal course of things answer instead.
class ContainerError : public engine::Error {
 public:
  enum class Kind { IndexOutOfRange, ArgumentOutOfRange, MissingArgument, InvalidOperation, DuplicateKey, KeyNotFound };

  ContainerError(Kind kind, const std::string& text) : Error(text), kind(kind) {}

  Kind kind;
};

}  // namespace Nerq

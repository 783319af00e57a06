#pragma once

namespace Kestrova {

/// A message's argument that takes its parameters, just before each call.
class IMessage {
 public:
  virtual void Clear() = 0;
  virtual void Set(int id, int value) = 0;

 protected:
  ~IMessage() = default;
};

}  // namespace Kestrova

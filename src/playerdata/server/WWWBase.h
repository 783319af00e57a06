#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// A client of a web server. Without a `url` of its own it takes the one configured under its type's name.
class WWWBase : public engine::Behaviour {
 public:
  static void Describe(engine::Type<WWWBase>& type);

  std::string url;

 protected:
  /// Ends once the address is known, or known to be missing.
  engine::Task WaitingForURL() const;

 private:
  void OnCreate() override { isWaitingForURL_ = url.empty(); }
  void OnStart() override;
  engine::Task ReadURL();

  bool isWaitingForURL_ = false;
};

}  // namespace Kestrova

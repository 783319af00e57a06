#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Tells a device when the resource that holds it has changed or is gone. A copy of a resource is a new resource.
class Revision {
 public:
  Revision() = default;
  Revision(const Revision&) {}
  Revision& operator=(const Revision&) {
    Advance();
    return *this;
  }

  void Advance() { ++*count_; }
  /// Never 0. Its address is the resource's identity for as long as anyone watches it.
  const std::shared_ptr<std::uint64_t>& count() const { return count_; }

 private:
  std::shared_ptr<std::uint64_t> count_ = std::make_shared<std::uint64_t>(1);
};

}  // namespace engine

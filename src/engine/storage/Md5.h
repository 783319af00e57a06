#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

/// A running MD5 digest (RFC 1321). It tells damaged bytes from sound ones; it is no defence against forgery.
class Md5 {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  static Digest Of(std::string_view bytes);

  Md5();
  ~Md5();

  void Add(std::string_view bytes);
  /// The digest of everything added so far; the next bytes start a new one.
  Digest Finish();

 private:
  struct Context;
  std::unique_ptr<Context> context_;
};

/// A digest as files store it.
inline std::string_view AsBytes(const Md5::Digest& digest) {
  return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

/// Whether `bytes` end with the digest of all that comes before it.
bool EndsWithOwnDigest(std::string_view bytes);

}  // namespace engine

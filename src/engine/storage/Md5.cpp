/*
 * Wraps the C functions of md5.h in a class that keeps their context out of the header, and checks
 * data that carries its own digest at the end.
 */
#include "engine/storage/Md5.h"

#include <md5.h>

namespace engine {

struct Md5::Context : MD5_CTX {};

Md5::Digest Md5::Of(std::string_view bytes) {
  Md5 md5;
  md5.Add(bytes);
  return md5.Finish();
}

Md5::Md5() : context_(std::make_unique<Context>()) { MD5Init(context_.get()); }

// Defined here because unique_ptr can delete a Context only where its type is complete.
Md5::~Md5() = default;

void Md5::Add(std::string_view bytes) {
  if (!bytes.empty()) MD5Update(context_.get(), reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

Md5::Digest Md5::Finish() {
  Digest digest;
  MD5Final(digest.data(), context_.get());
  MD5Init(context_.get());
  return digest;
}

bool EndsWithOwnDigest(std::string_view bytes) {
  // Without this, the subtraction below would wrap.
  if (bytes.size() < sizeof(Md5::Digest)) return false;
  return bytes.ends_with(AsBytes(Md5::Of(bytes.substr(0, bytes.size() - sizeof(Md5::Digest)))));
}

}  // namespace engine

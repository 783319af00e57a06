#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>
#include <utility>

#include "engine/render/Revision.h"

namespace engine {

/// Owns one OpenGL object, which is made when it is first asked for.
template <auto Generate, auto Delete>
class GlName {
 public:
  GlName() = default;
  GlName(const GlName&) = delete;
  ~GlName() { Delete(1, &name_); }

  operator GLuint() {
    if (name_ == 0) Generate(1, &name_);
    return name_;
  }

 private:
  GLuint name_ = 0;
};

using GlBufferName = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTextureName = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// The device's copies of one kind of resource. They stay here so that a resource can die on any thread, at any time.
template <class Copy>
class GlCache {
 public:
  /// The resource's copy, after `Copy::Upload(resource)` if it is new or out of date.
  Copy& Of(const auto& resource) {
    const auto& count = resource.revision().count();
    Entry& entry = entries_[count.get()];
    if (std::exchange(entry.uploaded, *count) != *count) {
      entry.watched = count;
      entry.copy.Upload(resource);
    }
    return entry.copy;
  }

  void FreeOrphans() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.watched.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<const void> watched;
    std::uint64_t uploaded = 0;
    Copy copy;
  };

  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace engine

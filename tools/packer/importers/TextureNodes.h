/*
 * Builds nodes for vectors and textures: a vector becomes a list with one text item for each
 * component, and a texture becomes a map with its raw pixels in a single string.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Node.h"
#include "engine/render/Texture.h"

namespace packer {

template <glm::length_t N, class T>
engine::Node VectorNode(glm::vec<N, T> vector) {
  engine::Node list(engine::Node::Kind::List);
  // The shortest text that reads back as the same number, so ivec2(64, 32) becomes "64" and "32".
  for (int i = 0; i < N; ++i) list.children().emplace_back(fmt::to_string(vector[i]));
  return list;
}

/// An RGBA8 texture with mipmaps.
inline engine::Node TextureNode(glm::ivec2 size, std::string pixels, engine::Texture::Wrap wrap) {
  engine::Node texture(engine::Node::Kind::Map);
  texture.Set("type", engine::Node("Texture"));
  texture.Set("size", VectorNode(size));
  texture.Set("filter", engine::Node("Mipmaps"));
  texture.Set("wrap", engine::Node(std::string(engine::EnumName(wrap))));
  texture.Set("pixels", engine::Node(std::move(pixels)));
  return texture;
}

}  // namespace packer

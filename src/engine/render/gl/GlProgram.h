#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <vector>

#include "engine/render/Shader.h"

namespace engine {

/// Where each vertex attribute lives. The matrix takes four places, and advances once for each instance.
enum GlAttribute : GLuint { kPositionAttribute, kColorAttribute, kUvAttribute, kNormalAttribute, kMatrixAttribute };

/// One pass of a shader, compiled for one set of keywords.
class GlProgram {
 public:
  struct Uniform {
    /// Sets it in the current program. A value that is missing or does not fit counts as zero.
    void Set(const ShaderValue* value) const;

    PropertyId id;
    GLint location;
    GLenum type;
    GLint count;
  };

  /// A uniform block, whose binding point is its index.
  struct Block {
    PropertyId id;
    GLint byteCount;
  };

  /// Logs an error when the text does not compile.
  GlProgram(const Shader& shader, int pass, const std::vector<std::string>& keywords);
  GlProgram(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(name_); }

  bool isLinked() const { return isLinked_; }
  GLuint name() const { return name_; }
  const std::vector<Uniform>& uniforms() const { return uniforms_; }
  /// Each one's texture unit is its index.
  const std::vector<PropertyId>& samplers() const { return samplers_; }
  const std::vector<Block>& blocks() const { return blocks_; }

 private:
  void ListUniforms();
  void ListBlocks();

  GLuint name_ = glCreateProgram();
  bool isLinked_ = false;
  std::vector<Uniform> uniforms_;
  std::vector<PropertyId> samplers_;
  std::vector<Block> blocks_;
};

/// The programs compiled so far from one shader.
class GlShader {
 public:
  void Upload(const Shader& shader) { passes_ = std::vector<Variants>(shader.passes().size()); }

  const GlProgram& Program(const Shader& shader, int pass, const std::vector<std::string>& keywords) {
    return passes_[pass].try_emplace(keywords, shader, pass, keywords).first->second;
  }

 private:
  using Variants = std::map<std::vector<std::string>, GlProgram>;

  std::vector<Variants> passes_;
};

}  // namespace engine

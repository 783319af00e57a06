/*
 * Builds one pass of a shader for one set of keywords and lists what a draw must feed it. The
 * constructor puts generated defines and a preamble before the shader's text, compiles it as both
 * stages, links them, then reads back the uniforms, samplers and blocks. A sampler's index in its
 * list doubles as its texture unit, and a block's as its binding point. After a failed link the
 * lists stay empty and isLinked() is false.
 */
#include "engine/render/gl/GlProgram.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr std::string_view kCommonPreamble = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
uniform mat4 g_View;
uniform mat4 g_ViewProjection;
uniform vec3 g_CameraPosition;
uniform float g_Time;
)";

constexpr std::string_view kVertexPreamble = R"(
#define VERTEX 1
#define VARYING out
in vec3 a_Position;
in vec4 a_Color;
in vec4 a_Uv;
in vec3 a_Normal;
in mat4 a_LocalToWorld;
)";

constexpr std::string_view kFragmentPreamble = R"(
#define VERTEX 0
#define VARYING in
layout(location = 0) out vec4 o_Color;
)";

/// In the order of GlAttribute.
constexpr const char* kAttributeNames[] = {"a_Position", "a_Color", "a_Uv", "a_Normal", "a_LocalToWorld"};

/// Gives the compiler's complaints, if it has any.
std::string AddStage(GLuint program, GLenum kind, std::string_view defines, std::string_view text) {
  const std::string source = fmt::format("#version 300 es\n{}{}{}#line 1\n{}", defines, kCommonPreamble,
                                         kind == GL_VERTEX_SHADER ? kVertexPreamble : kFragmentPreamble, text);
  const char* characters = source.c_str();
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &characters, nullptr);
  glCompileShader(stage);
  glAttachShader(program, stage);
  char log[1024] = "";
  glGetShaderInfoLog(stage, sizeof log, nullptr, log);
  // OpenGL keeps a deleted shader for as long as it is attached to a program, so linking still
  // works.
  glDeleteShader(stage);
  return log;
}

GLint ProgramValue(GLuint program, GLenum which) {
  GLint value = 0;
  glGetProgramiv(program, which, &value);
  return value;
}

template <class T>
T ValueOrZero(const ShaderValue* value) {
  // A null pointer and a value of another type both give null here.
  const T* held = std::get_if<T>(value);
  return held ? *held : T(0);
}

glm::vec4 VectorOf(const ShaderValue* value) {
  const auto* color = std::get_if<Color>(value);
  return color ? color->ToVector() : ValueOrZero<glm::vec4>(value);
}

}  // namespace

GlProgram::GlProgram(const Shader& shader, int pass, const std::vector<std::string>& keywords) {
  std::string defines = fmt::format("#define PASS {}\n", pass);
  for (const std::string& keyword : keywords) defines += fmt::format("#define {} 1\n", keyword);
  std::string complaints = AddStage(name_, GL_VERTEX_SHADER, defines, shader.text());
  complaints += AddStage(name_, GL_FRAGMENT_SHADER, defines, shader.text());
  // Places take effect only at the next link, so this comes before it. a_LocalToWorld gets 4 and,
  // being a matrix, takes 4 to 7.
  for (GLuint i = 0; i < std::size(kAttributeNames); ++i) glBindAttribLocation(name_, i, kAttributeNames[i]);
  glLinkProgram(name_);

  isLinked_ = ProgramValue(name_, GL_LINK_STATUS);
  if (!isLinked_) {
    char log[1024] = "";
    glGetProgramInfoLog(name_, sizeof log, nullptr, log);
    // Complaints are logged only here, so warnings from a program that links are dropped.
    LogError("Shader {} does not compile in pass {}: {}", shader.name(), pass, ReplaceAll(complaints + log, "\n", " "));
    return;
  }
  // ListUniforms sets sampler units with glUniform1i, which writes to the current program.
  glUseProgram(name_);
  ListUniforms();
  ListBlocks();
}

void GlProgram::ListUniforms() {
  for (GLint i = 0; i < ProgramValue(name_, GL_ACTIVE_UNIFORMS); ++i) {
    char name[128];
    GLint count;
    GLenum type;
    glGetActiveUniform(name_, i, sizeof name, nullptr, &count, &type, name);
    const GLint location = glGetUniformLocation(name_, name);
    const bool isInBlock = location < 0;
    if (isInBlock) continue;

    // OpenGL names an array by its first element, so `points[0]` becomes `points`.
    const PropertyId id(Split(name, '[').front());
    if (type == GL_SAMPLER_2D) {
      // The size before the push is this sampler's index, and so its unit.
      glUniform1i(location, static_cast<GLint>(samplers_.size()));
      samplers_.push_back(id);
    } else {
      uniforms_.push_back({id, location, type, count});
    }
  }
}

void GlProgram::ListBlocks() {
  for (GLint i = 0; i < ProgramValue(name_, GL_ACTIVE_UNIFORM_BLOCKS); ++i) {
    char name[128];
    GLint byteCount;
    glGetActiveUniformBlockName(name_, i, sizeof name, nullptr, name);
    glGetActiveUniformBlockiv(name_, i, GL_UNIFORM_BLOCK_DATA_SIZE, &byteCount);
    glUniformBlockBinding(name_, i, i);
    blocks_.push_back({name, byteCount});
  }
}

void GlProgram::Uniform::Set(const ShaderValue* value) const {
  // Shorter vectors take the leading components, so a Color can also fill a vec3.
  const glm::vec4 vector = VectorOf(value);
  switch (type) {
    case GL_FLOAT:
      return glUniform1f(location, ValueOrZero<float>(value));
    case GL_INT:
      return glUniform1i(location, ValueOrZero<int>(value));
    case GL_FLOAT_VEC2:
      return glUniform2fv(location, 1, &vector.x);
    case GL_FLOAT_VEC3:
      return glUniform3fv(location, 1, &vector.x);
    case GL_FLOAT_VEC4:
      if (const auto* array = std::get_if<std::vector<glm::vec4>>(value); array && !array->empty()) {
        // Sends no more than the shader declared: 6 vectors for an array of 4 set 4.
        return glUniform4fv(location, std::min(count, static_cast<GLint>(array->size())), &array->front().x);
      }
      return glUniform4fv(location, 1, &vector.x);
    case GL_FLOAT_MAT4: {
      const auto matrix = ValueOrZero<glm::mat4>(value);
      return glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0].x);
    }
  }
}

}  // namespace engine

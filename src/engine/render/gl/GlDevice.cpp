/*
 * Carries out drawing, copying and reading requests with OpenGL ES calls. Each resource is looked
 * up in a GlCache, which uploads it first when its revision has moved on, so a lookup may change
 * OpenGL bindings. A frame goes from SetTarget and SetArea through Clear and Draw to Present,
 * which shows the picture and drops the copies of dead resources. Drawing into multisampled
 * textures marks them, and Resolved averages their samples when they are next sampled or read.
 * Once SetTarget has run, the target's framebuffer stays bound for drawing between calls.
 */
#include "engine/render/gl/GlDevice.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/ConstantBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

namespace engine {
namespace {

const void* AsOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class T>
void Fill(GLenum binding, GLuint buffer, std::span<const T> elements, GLenum usage) {
  glBindBuffer(binding, buffer);
  glBufferData(binding, elements.size_bytes(), elements.data(), usage);
}

void Switch(GLenum capability, bool isOn) { isOn ? glEnable(capability) : glDisable(capability); }

/// The corner and size of a rectangle, in whole pixels.
glm::ivec4 Snapped(const Rect& rect) {
  const auto snap = [](glm::vec2 point) {
    // Converting a float beyond int's range is undefined, so huge or infinite edges are pulled in
    // first.
    const auto limited = [](float value) { return RoundToInt(Clamp(value, -1e6f, 1e6f)); };
    return glm::ivec2(limited(point.x), limited(point.y));
  };
  // Rounds both corners before subtracting, so rectangles that share an edge still meet: 0.4 to
  // 10.6 becomes start 0, size 11. An inverted rectangle gets size 0, as OpenGL refuses negative
  // ones.
  return {snap(rect.min), glm::max(snap(rect.max) - snap(rect.min), 0)};
}

class GlMesh {
 public:
  void Upload(const Mesh& mesh) {
    const GLenum usage = std::exchange(wasUploaded_, true) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Must be bound first, because the vertex array records the index buffer and the attribute
    // pointers set below.
    glBindVertexArray(layout_);
    Fill(GL_ARRAY_BUFFER, vertices_, std::span(mesh.geometry().vertices), usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, std::span(mesh.geometry().indices), usage);
    Declare(kPositionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Declare(kColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Declare(kUvAttribute, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Declare(kNormalAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  }

  void Draw(IndexRange range, std::span<const glm::mat4> matrices, GLuint matrixBuffer) {
    glBindVertexArray(layout_);
    // Every mesh shares this buffer, so it is refilled for each draw, and it must be bound before
    // Declare, which ties the attributes to the current array buffer.
    Fill(GL_ARRAY_BUFFER, matrixBuffer, matrices, GL_STREAM_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
      Declare(kMatrixAttribute + column, 4, GL_FLOAT, sizeof(glm::mat4), column * sizeof(glm::vec4));
      glVertexAttribDivisor(kMatrixAttribute + column, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT, AsOffset(range.first * sizeof(GLuint)),
                            matrices.size());
  }

 private:
  static void Declare(GLuint attribute, int components, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, stride, AsOffset(offset));
  }

  GlVertexArrayName layout_;
  GlBufferName vertices_;
  GlBufferName indices_;
  bool wasUploaded_ = false;
};

struct GlConstants {
  /// A bound range must cover the shader's whole block, so there is room for one past the last record.
  void Upload(const ConstantBuffer& buffer) {
    glBindBuffer(GL_UNIFORM_BUFFER, name);
    glBufferData(GL_UNIFORM_BUFFER, buffer.byteCount() + ConstantBuffer::kMaxBlockSize, nullptr, GL_DYNAMIC_DRAW);
  }

  GlBufferName name;
};

class GlDevice final : public Device {
 public:
  GlDevice() {
    std::ranges::fill(white_.EditPixels(), std::byte{255});
    // Rows are packed without padding; with the default alignment of 4, an R8 texture 3 pixels
    // wide would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  void SetTarget(const RenderTarget& target) override {
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    std::array<GLenum, 4> outputs{};
    for (GLenum i = 0; i < outputs.size(); ++i) {
      // The one framebuffer serves every target, so what the last target attached here is removed
      // first.
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_RENDERBUFFER, 0);
      if (!target.colors[i]) continue;
      outputs[i] = GL_COLOR_ATTACHMENT0 + i;
      textures_.Of(*target.colors[i]).AttachImage(GL_FRAMEBUFFER, outputs[i]);
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    if (target.depth) textures_.Of(*target.depth).AttachDepth(GL_FRAMEBUFFER);
    glDrawBuffers(outputs.size(), outputs.data());
  }

  void SetArea(const Rect& viewport, const Rect& clip) override {
    const glm::ivec4 outer = Snapped(viewport);
    const glm::ivec4 inner = Snapped(clip);
    glViewport(outer.x, outer.y, outer.z, outer.w);
    glScissor(inner.x, inner.y, inner.z, inner.w);
  }

  void Clear(std::optional<Color> color, bool depth) override {
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // glClear obeys the depth mask, which the last pass may have turned off. It obeys the scissor
    // too, so only the clip area of SetArea is cleared.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
    NoteDrawn();
  }

  void Draw(const DrawCall& call, std::span<const glm::mat4> matrices, const ShaderValues& globals) override {
    const Shader& shader = *call.material.shader();
    const GlProgram& program = shaders_.Of(shader).Program(shader, call.pass, call.material.keywords());
    if (!program.isLinked()) return;

    const auto find = [&](PropertyId id) -> const ShaderValue* {
      for (const ShaderValues* values :
           {call.values, &call.mesh.values, &call.material.values, &globals, &shader.defaults()}) {
        if (const ShaderValue* value = values ? values->Find(id) : nullptr) return value;
      }
      return nullptr;
    };
    glUseProgram(program.name());
    for (const GlProgram::Uniform& uniform : program.uniforms()) uniform.Set(find(uniform.id));
    // Units count up in the order of samplers(), matching the numbers ListUniforms gave them.
    // Resolving a texture here may switch framebuffers, but CopyFramebuffer restores the target
    // before the draw.
    for (GLuint unit = 0; const PropertyId sampler : program.samplers()) BindTexture(unit++, find(sampler));
    for (GLuint index = 0; const GlProgram::Block& block : program.blocks()) BindBlock(index++, block);
    SetPass(shader.passes()[call.pass]);
    // Mirroring, such as a scale of (-1, 1, 1), makes the determinant negative and reverses the
    // winding. Only the first matrix is looked at, so a batch must not be empty or mix mirrored
    // and unmirrored instances.
    const bool isReflected = glm::determinant(glm::mat3(matrices.front())) < 0;
    glFrontFace(isReflected ? GL_CCW : GL_CW);
    meshes_.Of(call.mesh).Draw(*call.indices, matrices, matrices_);
    NoteDrawn();
  }

  void CopyDepth(const RenderTexture& from, const RenderTexture& to) override {
    // These two are deleted on return, after CopyFramebuffer has bound the target's framebuffer
    // again.
    GlFramebufferName source;
    GlFramebufferName destination;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    textures_.Of(from).AttachDepth(GL_READ_FRAMEBUFFER);
    // `to` must have the Depth format, because its sampled texture itself becomes the depth
    // attachment.
    textures_.Of(to).AttachTexture(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT);
    CopyFramebuffer(from.size(), GL_DEPTH_BUFFER_BIT);
  }

  std::byte* Map(const ConstantBuffer& buffer, int byteCount) override {
    glBindBuffer(GL_UNIFORM_BUFFER, constants_.Of(buffer).name);
    // Invalidating gives up the old contents, so the driver need not wait for draws still using
    // them. Explicit flushing means that only the bytes Unmap names are sure to arrive.
    constexpr GLbitfield kAccess = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT | GL_MAP_FLUSH_EXPLICIT_BIT;
    return static_cast<std::byte*>(glMapBufferRange(GL_UNIFORM_BUFFER, 0, byteCount, kAccess));
  }

  void Unmap(const ConstantBuffer& buffer, int bytesWritten) override {
    glBindBuffer(GL_UNIFORM_BUFFER, constants_.Of(buffer).name);
    glFlushMappedBufferRange(GL_UNIFORM_BUFFER, 0, bytesWritten);
    glUnmapBuffer(GL_UNIFORM_BUFFER);
  }

  void Bind(PropertyId block, const ConstantBuffer& buffer, int offset, int byteCount) override {
    // Only noted here, since the binding point depends on the program; BindBlock binds it for each
    // draw that uses the block.
    bindings_[block] = {constants_.Of(buffer).name, offset, byteCount};
  }

  void Read(const RenderTexture& from, Texture& to) override {
    BindForReading(Resolved(from));
    glReadPixels(0, 0, to.size().x, to.size().y, GL_RGBA, GL_UNSIGNED_BYTE, to.EditPixels().data());
  }

  void Present(const RenderTexture& frame) override {
    BindForReading(Resolved(frame));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    CopyFramebuffer(frame.size(), GL_COLOR_BUFFER_BIT);
    if (const GLenum error = glGetError()) LogError("OpenGL error {:#x} while drawing", error);

    target_ = {};
    // The bindings hold bare buffer names, which FreeOrphans may delete, so they go first and must
    // be given again each frame.
    bindings_.clear();
    textures_.FreeOrphans();
    meshes_.FreeOrphans();
    shaders_.FreeOrphans();
    constants_.FreeOrphans();
  }

 private:
  struct Binding {
    GLuint buffer;
    int offset;
    int byteCount;
  };

  static void SetPass(const Shader::Pass& pass) {
    Switch(GL_BLEND, pass.blends);
    Switch(GL_CULL_FACE, pass.cullsBack);
    Switch(GL_DEPTH_TEST, pass.testsDepth);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(pass.writesDepth);
  }

  void BindTexture(GLuint unit, const ShaderValue* value) {
    const auto* held = std::get_if<std::shared_ptr<const Texture>>(value);
    const Texture& texture = held && *held ? **held : white_;
    // The unit is chosen before the lookup, because Upload binds to the active unit and would
    // otherwise displace the previous sampler's texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    Resolved(texture).Bind(texture);
  }

  /// A block that was given no buffer reads zeros.
  void BindBlock(GLuint index, const GlProgram::Block& block) {
    const auto found = bindings_.find(block.id);
    if (found == bindings_.end()) return glBindBufferBase(GL_UNIFORM_BUFFER, index, ZeroBlock());
    const auto& [buffer, offset, byteCount] = found->second;
    // A record of 48 bytes given to a block of 64 is bound as 64, and GlConstants::Upload leaves
    // room for the excess after the last record.
    const int covered = std::min(std::max(byteCount, block.byteCount), ConstantBuffer::kMaxBlockSize);
    glBindBufferRange(GL_UNIFORM_BUFFER, index, buffer, offset, covered);
  }

  GLuint ZeroBlock() {
    static constexpr std::byte kZeros[ConstantBuffer::kMaxBlockSize]{};
    if (!zeroBlock_) Fill<std::byte>(GL_UNIFORM_BUFFER, zeroBlock_.emplace(), kZeros, GL_STATIC_DRAW);
    return *zeroBlock_;
  }

  void NoteDrawn() {
    for (const auto& color : target_.colors) {
      if (color) textures_.Of(*color).NoteDrawn();
    }
  }

  /// The texture's copy, ready to be sampled or read.
  GlTexture& Resolved(const Texture& texture) {
    GlTexture& copy = textures_.Of(texture);
    // Taking the mark clears it, so samples are averaged once however often the texture is then
    // used.
    if (copy.TakeUnresolved()) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
      copy.AttachImage(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0);
      copy.AttachTexture(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0);
      CopyFramebuffer(texture.size(), GL_COLOR_BUFFER_BIT);
    }
    return copy;
  }

  void BindForReading(GlTexture& copy) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer_);
    copy.AttachTexture(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0);
  }

  /// Copies between the bound framebuffers, then goes back to the target.
  void CopyFramebuffer(glm::ivec2 size, GLbitfield buffers) {
    // The scissor would crop the blit to the last clip area.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
  }

  GlCache<GlTexture> textures_;
  GlCache<GlMesh> meshes_;
  GlCache<GlShader> shaders_;
  GlCache<GlConstants> constants_;
  GlFramebufferName drawFramebuffer_;
  GlFramebufferName readFramebuffer_;
  GlFramebufferName resolveFramebuffer_;
  GlBufferName matrices_;
  std::optional<GlBufferName> zeroBlock_;
  std::map<PropertyId, Binding> bindings_;
  Texture white_{{1, 1}};
  RenderTarget target_;
};

}  // namespace

std::unique_ptr<Device> OpenGlDevice() { return std::make_unique<GlDevice>(); }

}  // namespace engine

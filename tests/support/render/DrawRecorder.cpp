/*
 * Puts a device of its own in front of the current one, notes each draw and passes every call on.
 * SetTarget and SetArea leave behind the target and viewport that the following draws are noted
 * with. Present then sorts the notes into screen and texture draws, and that frame stays readable
 * until the next Present replaces it.
 */
#include "tests/support/render/DrawRecorder.h"

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"

namespace test {

using engine::Get;
using engine::Graphics;

/// The one that places the vertices of every draw.
constexpr engine::PropertyId kViewProjection = "g_ViewProjection";

class DrawRecorder::Device final : public engine::Device {
 public:
  void Wrap(std::unique_ptr<engine::Device> wrapped) { wrapped_ = std::move(wrapped); }
  std::unique_ptr<engine::Device> Release() { return std::move(wrapped_); }
  const Frame& frame() const { return frame_; }

  void SetTarget(const engine::RenderTarget& target) override {
    target_ = target.colors[0].get();
    wrapped_->SetTarget(target);
  }
  void SetArea(const engine::Rect& viewport, const engine::Rect& clip) override {
    viewport_ = viewport;
    wrapped_->SetArea(viewport, clip);
  }
  void Clear(std::optional<engine::Color> color, bool depth) override { wrapped_->Clear(color, depth); }
  void Draw(const engine::DrawCall& call, std::span<const glm::mat4> matrices,
            const engine::ShaderValues& globals) override {
    // The matrix is read now and copied into each note, since later draws of the same frame may
    // use another camera.
    const auto viewProjection = globals.Get<glm::mat4>(kViewProjection);
    for (const glm::mat4& model : matrices) {
      drawing_.push_back({target_,
                          {call.mesh.name(), call.material.name(), model, viewProjection, viewport_,
                           call.values ? *call.values : engine::ShaderValues()}});
    }
    wrapped_->Draw(call, matrices, globals);
  }
  void CopyDepth(const engine::RenderTexture& from, const engine::RenderTexture& to) override {
    wrapped_->CopyDepth(from, to);
  }

  std::byte* Map(const engine::ConstantBuffer& buffer, int byteCount) override {
    return wrapped_->Map(buffer, byteCount);
  }
  void Unmap(const engine::ConstantBuffer& buffer, int bytesWritten) override { wrapped_->Unmap(buffer, bytesWritten); }
  void Bind(engine::PropertyId block, const engine::ConstantBuffer& buffer, int offset, int byteCount) override {
    wrapped_->Bind(block, buffer, offset, byteCount);
  }

  void Read(const engine::RenderTexture& from, engine::Texture& to) override { wrapped_->Read(from, to); }
  // The frame's target is only known for certain once it is presented.
  void Present(const engine::RenderTexture& screen) override {
    // Notes are sorted by the address of their target: with draws into A, the screen and A again,
    // one lands in draws and two in intoTextures, each list in drawing order.
    frame_ = {};
    for (auto& [target, drawn] : drawing_) {
      (target == &screen ? frame_.draws : frame_.intoTextures).push_back(std::move(drawn));
    }
    drawing_.clear();
    wrapped_->Present(screen);
  }

 private:
  std::unique_ptr<engine::Device> wrapped_;
  // Serves only for comparing addresses and is never followed, so it need not keep the texture
  // alive.
  const engine::RenderTexture* target_ = nullptr;
  engine::Rect viewport_;
  std::vector<std::pair<const engine::RenderTexture*, Drawn>> drawing_;
  Frame frame_;
};

glm::vec2 Drawn::ScreenOf(glm::vec3 point) const {
  const glm::vec4 clip = viewProjection * glm::vec4(point, 1);
  // Dividing by w gives -1 to 1 across the viewport, which is then brought to 0 to 1. A clip
  // position with x 1, y 0 and w 2 becomes 0.75 and 0.5, so in an 800 by 600 viewport at the
  // origin it shows at 600, 300.
  const glm::vec2 normalised = glm::vec2(clip) / clip.w * 0.5f + 0.5f;
  return viewport.min + normalised * viewport.size();
}

std::vector<Drawn> Frame::Of(const std::vector<Drawn>& draws, std::string_view meshPart) {
  std::vector<Drawn> found;
  std::ranges::copy_if(draws, std::back_inserter(found),
                       [&](const Drawn& drawn) { return drawn.mesh.find(meshPart) != std::string::npos; });
  return found;
}

DrawRecorder::DrawRecorder() {
  auto device = std::make_unique<Device>();
  // The plain pointer is taken before ownership moves to the graphics, which own the recorder
  // until the destructor swaps it out.
  device_ = device.get();
  device_->Wrap(Get<Graphics>().set_device(std::move(device)));
}

// The wrapped device is taken out before the swap, while the recorder that holds it still exists.
DrawRecorder::~DrawRecorder() { Get<Graphics>().set_device(device_->Release()); }

const Frame& DrawRecorder::frame() const { return device_->frame(); }

}  // namespace test

/*
 * Camera effects are checked by reading back the pixels they leave: blur, halos round silhouettes,
 * textures laid over the image, a renderer drawn again, cameras composed into one image, and a
 * texture that follows a rectangle. Most tests spawn a camera with the effect in its YAML, add
 * white squares, then change a component and capture again, so what a capture shows depends on the
 * changes made before it. Pixel positions in the assertions rest on a metre being a pixel, with
 * the world's origin at pixel (32, 32).
 */
#include "engine/ui/RectTransform.h"
#include "presentation/rendering/effects/AutoRenderTexture.h"
#include "presentation/rendering/effects/CameraCommands.h"
#include "presentation/rendering/effects/RenderBlur.h"
#include "presentation/rendering/effects/RenderBlurOutline.h"
#include "tests/presentation/rendering/RenderingTest.h"

namespace Nerq {
namespace {

using engine::Camera;
using engine::RenderTexture;
using test::Shows;
using testing::ElementsAre;

constexpr char kOutline[] =
    "RenderBlurOutline: {isAutoUpdate: true, outlineShader: shaders/outline, silhouetteShader: shaders/silhouette}";

/// A flat camera of 64 metres shows a metre on each pixel.
class ScreenEffectTest : public RenderingTest {
 protected:
  /// A white square of 16 metres.
  static engine::SceneObject& AddSquare(float x, const std::string& more = "") {
    // At x = 0 the square covers pixels 24 to 40 both ways. When `more` is empty, the comma left
    // before the closing brace is still valid YAML.
    return test::Spawn(fmt::format(
        "{{position: [{}, 0, 0], MeshRenderer: {{mesh: {{quad: 16, glow: 1}}, material: materials/lit}}, {}}}", x,
        more));
  }

  // The colour is held in a named variable because the span points at its four bytes, which have
  // to live until the write is done.
  static std::shared_ptr<engine::Texture> Filled(engine::Color color) {
    auto texture = std::make_shared<engine::Texture>(glm::ivec2(1));
    const std::uint32_t pixel = color.ToRgba8();
    texture->Write({}, {1, 1}, std::as_bytes(std::span(&pixel, 1)));
    return texture;
  }

  // As a member of the derived class it is built after engine_, which it is given, and destroyed
  // before it.
  test::Display display_{engine_, {64, 64}};
};

TEST_F(ScreenEffectTest, TheImageIsBlurredWhileTheFirstManagerIsEnabled) {
  auto& blur = *AddFlatCamera(64, "RenderBlur: {}").object().Get<RenderBlur>();
  AddSquare(0);
  // Reads the red two pixels beyond the square's edge at 40, where a sharp image is black. The
  // pixel above the square must agree with the one to its right, so the blur has to spread alike
  // both ways.
  const auto spill = [&] {
    const test::Screenshot shot = display_.Capture();
    EXPECT_NEAR(shot.At(42, 32).r, shot.At(32, 42).r, 0.02f);
    return shot.At(42, 32).r;
  };
  EXPECT_EQ(spill(), 0);

  // The first of two managers decides the blur. All three sample settings must spill about the
  // same for its size, so a setting may change the quality but not the width.
  auto& first = *test::Spawn("BlurManager: {blurSize: 0.2}").Get<BlurManager>();
  test::Spawn("BlurManager: {blurSize: 0.5}");
  for (const auto sample : {RenderBlur::Sample::Low, RenderBlur::Sample::Medium, RenderBlur::Sample::High}) {
    blur.sample = sample;
    EXPECT_NEAR(spill(), 0.32f, 0.04f);
  }
  first.isGauss = true;
  EXPECT_NEAR(spill(), 0.04f, 0.025f);
  // The second manager is still enabled here, yet it does not step in: the image is sharp again.
  first.set_enabled(false);
  EXPECT_EQ(spill(), 0);
}

TEST_F(ScreenEffectTest, SilhouettesGetTheirHalosFromTheFirstFrameAndOnlyWhileVisible) {
  AddFlatCamera(64, kOutline);
  engine::SceneObject& left = AddSquare(-16, "BlurOutlineSilhouette: {_color: '#ff0000'}");
  engine::SceneObject& right = AddSquare(16, "BlurOutlineSilhouette: {_color: '#00ff00'}");
  // The squares cover columns 8 to 24 and 40 to 56, and rows 24 to 40, so row 41 lies just outside
  // them, where a halo shows. A halo must neither reach the empty top of the image nor tint the
  // square itself. The left square is the one tested for white, as its renderer stays on
  // throughout.
  const auto halos = [&] {
    const test::Screenshot shot = display_.Capture();
    EXPECT_THAT(shot.At(32, 60), Shows("#000000"));
    EXPECT_THAT(shot.At(16, 32), Shows("#ffffff"));
    return std::pair(shot.At(16, 41).r > 0.4f, shot.At(48, 41).g > 0.4f);
  };
  EXPECT_EQ(halos(), std::pair(true, true));
  left.Get<BlurOutlineSilhouette>()->set_enabled(false);
  EXPECT_EQ(halos(), std::pair(false, true));
  left.Get<BlurOutlineSilhouette>()->set_enabled(true);
  // The silhouette itself stays enabled; turning off the renderer it belongs to is enough to take
  // the halo away.
  right.Get<engine::Renderer>()->set_enabled(false);
  EXPECT_EQ(halos(), std::pair(true, false));
  right.Get<engine::Renderer>()->set_enabled(true);
  // The left halo is blue now, so its red falls below the threshold and the first answer is false
  // although a halo may be there.
  left.Get<BlurOutlineSilhouette>()->set_color({0, 0, 1});
  EXPECT_EQ(halos(), std::pair(false, true));

  left.SetActive(false);
  right.SetActive(false);
  engine_.Step();
  EXPECT_EQ(graphics_.counts().drawCalls, 0) << "without silhouettes, the image is not even copied";
}

TEST_F(ScreenEffectTest, APassThatTakesTheOutlineOverSwitchesItOff) {
  Camera& camera = AddFlatCamera(64, kOutline);
  AddSquare(0, "BlurOutlineSilhouette: {_color: '#ff0000'}");
  engine_.Step();
  auto& outline = *camera.object().Get<RenderBlurOutline>();
  // The outline's own drawing is recorded into a list that the test attaches to the camera. The
  // call to Draw is what disables the component, and the silhouette then fills the white square
  // with its flat red.
  const auto list = std::make_shared<engine::CommandList>();
  const std::shared_ptr<const engine::Material> materials[] = {engine::Material::WithShaderNamed("shaders/silhouette")};
  outline.Draw(materials, *list);
  camera.Attach(engine::CameraEvent::AfterEverything, list);
  EXPECT_FALSE(outline.enabled());
  EXPECT_THAT(display_.Capture().center(), Shows("#ff0000"));
}

TEST_F(ScreenEffectTest, TexturesAreLaidOverTheImageOrBehindWhatIsOpaque) {
  Camera& camera = AddFlatCamera(64, "DrawTextureCommand: {isUseDepthTexture: true}");
  auto& command = *camera.object().Get<DrawTextureCommand>();
  AddSquare(0);
  const auto blue = Filled({0, 0, 1});
  // The texture added last ends on top. The camera has not been given a depth texture yet, so blue
  // covers the square too, although the command asks for depth.
  command.AddTexture(Filled({1, 0, 0}));
  command.AddTexture(blue);
  EXPECT_THAT(display_.Capture().center(), Shows("#0000ff"));

  camera.hasDepthTexture = true;
  // Removal goes by the same pointer that was added, which is why `blue` is kept. With depth to
  // compare against, the opaque square stays in front and red shows only around it.
  command.RemoveTexture(blue);
  EXPECT_THAT(display_.Capture().center(), Shows("#ffffff"));
  EXPECT_THAT(display_.Capture().At(2, 2), Shows("#ff0000"));

  // The event is moved while the command is enabled, so disabling it has to take the drawing off
  // the camera even after the move.
  command.cameraEvent = engine::CameraEvent::BeforeOpaque;
  command.set_enabled(false);
  EXPECT_THAT(display_.Capture().At(2, 2), Shows("#000000"));
}

TEST_F(ScreenEffectTest, ARendererIsDrawnAgainEvenOnALayerThatTheCameraIgnores) {
  auto& command = *AddFlatCamera(64, "DrawRendererCommand: {enabled: false}").object().Get<DrawRendererCommand>();
  // The renderer is set while the command is disabled, before the first enabling needs it. With
  // the command off the centre is black, which shows that the camera does not draw layer 25 by
  // itself.
  command._renderer = AddSquare(0, "layer: 25").Get<engine::Renderer>();
  for (const bool isEnabled : {false, true, false}) {
    command.set_enabled(isEnabled);
    EXPECT_THAT(display_.Capture().center(), Shows(isEnabled ? "#ffffff" : "#000000"));
  }
}

TEST_F(ScreenEffectTest, ComposedCamerasShowInTheImageAndLetGoOfTheirTargets) {
  Camera& other = AddFlatCamera(64);
  Camera& own = AddFlatCamera(64, "DrawCameraCommand: {}");
  AddSquare(0, "layer: 25");
  // White at the centre can come only from `other`, as `own` does not draw layer 25. The clear
  // background of `other` lets the blue of `own` through in the corner.
  other.layerMask = 1 << 25;
  other.background = engine::kClear;
  own.background = {0, 0, 1};
  auto& command = *own.object().Get<DrawCameraCommand>();
  // A camera can't be added while `own` has no target texture, nor, further down, added twice.
  EXPECT_THROW(command.AddTexture(&other), engine::Error);
  own.set_targetTexture(std::make_shared<RenderTexture>(RenderTexture::Layout{.size = {64, 64}, .hasDepth = true}));
  const auto image = [&] {
    engine_.Step();
    return test::Screenshot(graphics_.Read(*own.targetTexture()));
  };

  command.AddTexture(&other);
  EXPECT_THROW(command.AddTexture(&other), engine::Error);
  EXPECT_THAT(image().center(), Shows("#ffffff"));
  EXPECT_THAT(image().At(2, 2), Shows("#0000ff"));
  command.RemoveCamera(&other);
  EXPECT_FALSE(other.target());
  EXPECT_THAT(image().center(), Shows("#0000ff"));

  command.AddTexture(&other);
  // Destroying the command must release the camera just as RemoveCamera does; the step lets the
  // destruction take effect.
  command.Destroy();
  engine_.Step();
  EXPECT_FALSE(other.target());
}

TEST_F(ScreenEffectTest, AnAutoTextureFollowsItsRectangleAndUnbindsItsCamera) {
  engine::SceneObject& view = test::Spawn(R"(
template: ui/canvas
CanvasScaler: $none
children:
  - rect: {anchor: Center, size: [100.5, 50]}
    RawImage: {}
    AutoRenderTexture: {depthBuffer: 24, onEnable: [Eye.targetTexture, this.RawImage.texture]}
    children: [{name: Eye, Camera: {background: "#00ff00"}}])")
                                  .child(0);
  const Camera& eye = *view.child(0).Get<Camera>();
  EXPECT_THAT(display_.Capture().center(), Shows("#00ff00"));
  EXPECT_EQ(eye.targetTexture()->size(), glm::ivec2(100, 50));

  auto& texture = *view.Get<Kestrova::AutoRenderTexture>();
  // The listeners join after the first texture was made, so its creation is not noted. Releases
  // are noted as negative widths.
  std::vector<int> widths;
  texture.onEnable.Add([&](const auto& target) { widths.push_back(target->size().x); });
  texture.onDisable.Add([&](const auto& target) { widths.push_back(-target->size().x); });
  // A width of 100.2 still rounds to 100 and changes nothing. At 101.5 the old texture goes before
  // one of 102 comes. Width 0 makes no new texture, and the 102 is released just once by the end.
  // Halves round to even: 100.5 gave 100, 101.5 gives 102.
  for (const float width : {100.2f, 101.5f, 0.f}) texture.rectTransform().set_size({width, 50});
  texture.set_enabled(false);
  EXPECT_THAT(widths, ElementsAre(-100, 102, -102));
  EXPECT_FALSE(eye.target());
}

}  // namespace
}  // namespace Nerq

/*
 * Renders small scenes and compares single pixels with colours worked out by hand. The fixture
 * lays one unit on one pixel, so a position in the world is also a position in the picture. A test
 * spawns objects, captures a frame, changes one thing and captures again, which ties a change in
 * colour to that one step. Materials with shaders written in place cover post-processing,
 * instancing and several colour buffers.
 */
#include "engine/core/Jobs.h"
#include "engine/render/CommandList.h"
#include "engine/render/ConstantBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/render/Display.h"

namespace engine {
namespace {

using test::Screenshot;
using test::Shows;

/// A material of one pass whose stages have these bodies, after `declarations`.
std::shared_ptr<Material> MaterialOf(std::string_view declarations, std::string_view vertex,
                                     std::string_view fragment) {
  // Both stages are compiled from the same text, with `VERTEX` choosing the body. Doubled braces
  // are how fmt writes a single one.
  return std::make_shared<Material>(std::make_shared<Shader>(
      fmt::format("#pragma pass no-depth\n{}\n#if VERTEX\nvoid main() {{ {} }}\n#else\nvoid main() {{ {} }}\n#endif",
                  declarations, vertex, fragment)));
}

/// A full-screen material whose fragments see the picture being blitted as `source`.
std::shared_ptr<Material> Effect(std::string_view declarations, std::string_view color) {
  // The vertices are taken as clip coordinates, so no camera matrix plays a part.
  return MaterialOf(fmt::format("VARYING vec2 uv; uniform sampler2D _Texture;\n{}", declarations),
                    "uv = a_Uv.xy; gl_Position = vec4(a_Position, 1);",
                    fmt::format("vec4 source = texture(_Texture, uv); o_Color = {};", color));
}

class EffectStep final : public PostProcess {
 public:
  void OnPostProcess(RenderContext& context, const std::shared_ptr<RenderTexture>& source,
                     const RenderTarget& destination) override {
    // The material has to be set before the first frame. Chained steps work because each one draws
    // from the source it is given into the destination it is given.
    context.Blit(source, destination, material.get());
  }

  std::shared_ptr<Material> material;
};

/// A screen of 64 by 64 pixels and a camera that sees one pixel for each unit, with the origin at the bottom left.
class Drawing : public testing::Test {
 protected:
  static MeshRenderer& Add(std::string_view position, std::string_view material, std::string_view mesh) {
    const auto yaml =
        fmt::format("{{position: {}, MeshRenderer: {{material: {}, mesh: {{{}}}}}}}", position, material, mesh);
    return *test::Spawn(yaml).Get<MeshRenderer>();
  }

  // The square covers pixels 16 to 48 both ways, so (2, 2) shows the background. With its glow,
  // the lit material is expected to show the plain colour.
  static MeshRenderer& AddSquare(int z, std::string_view material, std::string_view color) {
    return Add(fmt::format("[32, 32, {}]", z), material, fmt::format("quad: 32, glow: 1, color: '{}'", color));
  }

  // Order matters here: the display needs the engine, and the camera is spawned into it last.
  test::TestEngine engine_;
  test::Display display_{engine_, {64, 64}};
  Graphics& graphics_ = Get<Graphics>();
  Camera& camera_ =
      *test::Spawn("{position: [32, 32, -20], Camera: {orthographicSize: 32, background: '#000040'}}").Get<Camera>();
};

TEST_F(Drawing, OpaqueHidesWhatIsBehindAndTransparentBlendsFromTheBack) {
  AddSquare(1, "materials/unlit", "#00ff0080");
  MeshRenderer& middle = AddSquare(2, "materials/unlit", "#0000ff80");
  AddSquare(3, "materials/lit", "#ff0000");
  AddSquare(4, "materials/lit", "#ffffff");
  AddSquare(5, "materials/unlit", "#ffffff");
  const Screenshot shot = display_.Capture();
  // The nearest opaque square is red. Half blue over it gives (0.5, 0, 0.5), and half green over
  // that gives (0.25, 0.5, 0.25), which is #408040. The white squares behind must not show.
  EXPECT_THAT(shot.center(), Shows("#408040"));
  EXPECT_THAT(shot.At(2, 2), Shows("#000040"));

  // A higher sorting order draws blue after the nearer green: (0.5, 0.5, 0) becomes (0.25, 0.25,
  // 0.5).
  middle.sortingOrder = 1;
  EXPECT_THAT(display_.Capture().center(), Shows("#404080"));
  // Adding half of blue to (0.5, 0.5, 0) leaves the other channels alone and gives an even grey.
  middle.material = Get<AssetLibrary>().Load<Material>("materials/additive");
  EXPECT_THAT(display_.Capture().center(), Shows("#808080"));
}

TEST_F(Drawing, BacksAreCulledAlsoUnderAReflectionAndEdgesAreSmoothed) {
  Transform& square = AddSquare(0, "materials/lit", "#ffff40").transform();
  // A negative scale reverses the winding of the triangles, so culling has to allow for it or the
  // square would vanish.
  square.set_localScale({-1, 1, 1});
  // The left edge now falls at 16.5 and covers half of pixel 16, which must be the even mix of
  // square and background.
  square.set_localPosition({32.5f, 32, 0});
  const Screenshot shot = display_.Capture();
  EXPECT_THAT(shot.center(), Shows("#ffff40"));
  EXPECT_THAT(shot.At(16, 32), Shows("#808040"));

  square.set_localRotation(FromEulerDegrees({0, 180, 0}));
  EXPECT_THAT(display_.Capture().center(), Shows("#000040"));
}

TEST_F(Drawing, LitSurfacesTakeSunAmbientTintFlashAndFog) {
  // The sun shines towards negative x and so lights the right side of the ball. Sky colour reaches
  // the top and ground colour the bottom.
  test::Spawn(R"(Lighting: {settings: {sunDirection: [-1, 0, 0], sunColor: '#ff0000', rimColor: '#000000',
      ambientSkyColor: '#00ff00', ambientEquatorColor: '#000000', ambientGroundColor: '#0000ff'}})");
  MeshRenderer& ball = Add("[32, 32, 20]", "materials/lit", "sphere: 30, sides: 48, smooth: true");
  const Screenshot shot = display_.Capture();
  EXPECT_GT(shot.At(58, 32).r, 0.8f);
  EXPECT_LT(shot.At(6, 32).r, 0.05f);
  EXPECT_GT(shot.At(32, 58).g, 0.8f);
  EXPECT_GT(shot.At(32, 6).b, 0.8f);

  ball.set_enabled(false);
  MeshRenderer& square = AddSquare(0, "materials/lit", "#ffffff");
  square.tint = {1, 0, 0};
  square.flash = {0, 1, 0, 0.5f};
  // The tint makes white red, and the flash then moves it halfway to green.
  EXPECT_THAT(display_.Capture().center(), Shows("#808000"));
  // The square is 20 from the camera, midway between 10 and 30, so half of its colour gives way to
  // blue fog.
  graphics_.settings = {.fogColor = {0, 0, 1}, .fogStartDistance = 10, .fogEndDistance = 30};
  EXPECT_THAT(display_.Capture().center(), Shows("#404080"));
}

TEST_F(Drawing, ValuesComeFromTheRendererThenTheMaterialThenGlobalsThenDefaults) {
  MeshRenderer& square = AddSquare(0, "materials/lit", "#ffffff");
  const auto shared = square.material;
  // Each value set from here on must win over the one before, and none of the earlier ones is
  // removed.
  graphics_.globals.Set("_Color", Color{1, 0, 0});
  EXPECT_THAT(display_.Capture().center(), Shows("#ff0000"));
  // The renderer gets a copy of its own, so the material that others share must stay untouched.
  square.OwnMaterial()->values.Set("_Color", Color{0, 1, 0});
  EXPECT_THAT(display_.Capture().center(), Shows("#00ff00"));
  EXPECT_EQ(shared->values.Find("_Color"), nullptr);
  square.values.Set("_Color", glm::vec4(0, 0, 1, 1));
  EXPECT_THAT(display_.Capture().center(), Shows("#0000ff"));
}

TEST_F(Drawing, PostProcessesChainInOrderAndFollowTheirKeywords) {
  Add("[16, 48, 0]", "materials/unlit", "quad: 32, color: '#ff0000'");
  // With the keyword on, the macro turns the swizzle `rgba` into `grba`, which swaps red and
  // green.
  const auto swap = Effect("#ifdef SWAP\n#define rgba grba\n#endif", "source.rgba");
  camera_.object().Add<EffectStep>().material = swap;
  camera_.object().Add<EffectStep>().material = Effect("", "source * vec4(0.5, 1, 1, 1)");
  EXPECT_THAT(display_.Capture().At(16, 48), Shows("#800000"));
  swap->SetKeyword("SWAP", true);
  const Screenshot shot = display_.Capture();
  // This also proves the order: swapping first gives full green, which the second step leaves
  // alone, while halving red first would end in #008000.
  EXPECT_THAT(shot.At(16, 48), Shows("#00ff00"));
  EXPECT_THAT(shot.At(16, 16), Shows("#000040"));
}

TEST_F(Drawing, AttachedListsPlayAtTheirEventUntilDetached) {
  MeshRenderer& square = AddSquare(0, "materials/lit", "#ffffff");
  const auto list = std::make_shared<CommandList>();
  list->SetGlobal("_Color", Color{0, 1, 0});
  list->DrawRenderer(&square, Get<AssetLibrary>().Load<Material>("materials/unlit"));
  // Globals outlive the list, so without this the square itself would be drawn green.
  list->SetGlobal("_Color", kWhite);
  camera_.Attach(CameraEvent::BeforeOpaque, list);
  // The square is drawn after the list here and covers what the list drew.
  EXPECT_THAT(display_.Capture().center(), Shows("#ffffff"));
  camera_.Attach(CameraEvent::AfterEverything, list);
  EXPECT_THAT(display_.Capture().center(), Shows("#00ff00"));
  camera_.Detach(CameraEvent::AfterEverything, list);
  EXPECT_THAT(display_.Capture().center(), Shows("#ffffff"));
  // The list is still attached before the opaque objects and still refers to this renderer;
  // playing it must now draw nothing.
  square.object().Destroy();
  EXPECT_THAT(display_.Capture().center(), Shows("#000040"));
}

TEST_F(Drawing, EachInstanceReadsItsRecordOfAConstantBufferThatWorkersFilled) {
  // A `vec4` in a std140 array takes 16 bytes, the same as `glm::vec4`, so records can be written
  // straight into the mapped memory.
  const auto material = MaterialOf(
      "layout(std140) uniform Records { vec4 records[1023]; }; VARYING vec4 color;",
      "color = records[gl_InstanceID]; gl_Position = g_ViewProjection * a_LocalToWorld * vec4(a_Position, 1);",
      "o_Color = color;");
  const auto mesh = test::MakeAsset<Mesh>("{type: Mesh, quad: 2}");
  std::vector<glm::mat4> matrices;
  // Lays out squares 2 pixels wide, 32 in a row. One short of 32 * 32 leaves the top right cell
  // empty.
  for (int i = 0; i < 1023; ++i)
    matrices.push_back(ComposeMatrix({i % 32 * 2 + 1, i / 32 * 2 + 1, 0}, {}, glm::vec3(1)));

  // The records start past the beginning of the buffer, so that an offset lost on the way would
  // show as wrong colours.
  constexpr int kOffset = ConstantBuffer::kAlignment;
  ConstantBuffer buffer(4092, sizeof(glm::vec4));
  auto* records = reinterpret_cast<glm::vec4*>(buffer.Map(kOffset + 1023 * 16).data() + kOffset);
  const WorkerPool workers(4);
  // Every index writes its own record, so the workers need no lock. Writing has to be over before
  // the buffer is closed.
  ParallelFor(1023, 64, [&](int i) { records[i] = {i % 32 / 31.f, i / 32 / 31.f, 0, 1}; });
  buffer.Close(kOffset + 1023 * 16);
  graphics_.onCameraEvent.Add([&](CameraEvent event, RenderContext& context) {
    // The callback hears of other camera events too, and without this check the instances would be
    // drawn more than once.
    if (event != CameraEvent::BeforeTransparent) return;
    context.BindConstants("Records", buffer, kOffset, 1023 * 16);
    context.DrawInstanced({*mesh, *material}, matrices);
  });

  const Screenshot shot = display_.Capture();
  EXPECT_THAT(shot.At(63, 0), Shows("#ff0000"));
  // This pixel is in column 30 of the last row: 30 / 31 of red is 0xf7, and green is full.
  EXPECT_THAT(shot.At(61, 63), Shows("#f7ff00"));
  EXPECT_THAT(shot.At(63, 63), Shows("#000040"));
  EXPECT_EQ(graphics_.counts().drawCalls, 1);
}

TEST_F(Drawing, TheOverlayIsInPixelsAboveTheWorldIsClippedAndFollowsEdits) {
  // One unit in front of the camera, so the overlay could hardly win by depth alone.
  AddSquare(-19, "materials/lit", "#ffffff");
  const auto material = test::MakeAsset<Material>("{type: Material, shader: shaders/unlit, keywords: [TEXTURED]}");
  const auto texture = std::make_shared<Texture>(glm::ivec2(1), PixelFormat::R8);
  material->values.Set(kTextureId, texture);
  Mesh mesh;
  mesh.Edit().AddQuad({{0, 64, 0}}, {{64, 64, 0}}, {{64, 0, 0}}, {{0, 0, 0}});
  graphics_.onOverlay.Add([&](RenderContext& context) {
    // The clip ends before pixel 40, so 39 is the last one that is drawn.
    context.SetClip(Rect{{0, 0}, {40, 40}});
    context.Draw({mesh, *material});
  });
  const Screenshot shot = display_.Capture();
  EXPECT_THAT(shot.At(39, 39), Shows("#000000"));
  EXPECT_THAT(shot.At(40, 39), Shows("#ffffff"));

  // The format has one channel, so a full byte shows as red. Both this edit and the clearing of
  // the mesh must reach the next frame without being set on the material or the callback again.
  texture->EditPixels()[0] = std::byte{255};
  EXPECT_THAT(display_.Capture().center(), Shows("#ff0000"));
  mesh.Edit().Clear();
  EXPECT_THAT(display_.Capture().center(), Shows("#ffffff"));
}

TEST_F(Drawing, ACameraFillsItsViewportOrItsTextureAndFollowsTheScreenSize) {
  camera_.viewport = {{0.5f, 0}, {1, 1}};
  Get<Screen>().set_size({20, 10});
  const Screenshot shot = display_.Capture();
  // The viewport starts at half of 20 pixels, so column 10 is the first that the camera fills.
  EXPECT_THAT(shot.At(9, 5), Shows("#000000"));
  EXPECT_THAT(shot.At(10, 5), Shows("#000040"));

  AddSquare(0, "materials/lit", "#ff0000");
  const auto texture = graphics_.temporaries.Borrow({.size = {32, 32}, .hasDepth = true, .samples = 4});
  camera_.viewport = {{0, 0}, {1, 1}};
  camera_.background = kClear;
  camera_.set_targetTexture(texture);
  // No camera draws to the screen any more, so it stays black.
  EXPECT_THAT(display_.Capture().center(), Shows("#000000"));
  const Screenshot picture(graphics_.Read(*texture));
  EXPECT_THAT(picture.center(), Shows("#ff0000"));
  // A clear background must keep its zero alpha when the texture with several samples is read
  // back.
  EXPECT_THAT(picture.At(1, 1), Shows("#00000000"));
}

TEST_F(Drawing, FourColourBuffersShareOneDraw) {
  // The texture becomes the first colour buffer and brings the depth; three more are added beside
  // it, one in another format.
  RenderTarget target = graphics_.temporaries.Borrow({.size = {8, 8}, .hasDepth = true});
  target.colors[1] = graphics_.temporaries.Borrow({.size = {8, 8}});
  target.colors[2] = graphics_.temporaries.Borrow({.size = {8, 8}, .format = PixelFormat::Rgb10A2});
  target.colors[3] = graphics_.temporaries.Borrow({.size = {8, 8}});
  camera_.set_target(target);
  // The array starts at location 1 and so fills buffers 1 to 3, while `o_Color` goes to the first.
  AddSquare(0, "materials/lit", "#ffffff").material = MaterialOf(
      "#if !VERTEX\nlayout(location = 1) out vec4 more[3];\n#endif", "gl_Position = vec4(a_Position, 1);",
      "o_Color = vec4(1); more[0] = vec4(1, 0, 0, 1); more[1] = vec4(0, 1, 0, 1); more[2] = vec4(0, 0, 1, 1);");
  engine_.Step();
  for (int i = 0; const char* color : {"#ffffff", "#ff0000", "#00ff00", "#0000ff"}) {
    EXPECT_THAT(Screenshot(graphics_.Read(*target.colors[i++])).center(), Shows(color));
  }
}

TEST_F(Drawing, TheDepthOfWhatIsOpaqueCanBeSampled) {
  camera_.hasDepthTexture = true;
  camera_.farClip = 80;
  AddSquare(0, "materials/lit", "#ff0000");
  camera_.object().Add<EffectStep>().material =
      Effect("uniform sampler2D g_DepthTexture;", "vec4(texture(g_DepthTexture, uv).rrr, 1)");
  const Screenshot shot = display_.Capture();
  // The square is 20 away and the far plane 80, which gives about a quarter of full white. Where
  // nothing opaque was drawn the depth stays at 1.
  EXPECT_THAT(shot.center(), Shows("#3f3f3f"));
  EXPECT_THAT(shot.At(2, 2), Shows("#ffffff"));
}

TEST_F(Drawing, ABrokenShaderIsNamedOnceAndTheRestIsDrawn) {
  test::AddAsset("broken", "{type: Shader, text: \"#pragma pass\\nvoid main() { nonsense; }\"}");
  // The broken square stands in front of the green one and must neither hide it nor stop it from
  // being drawn.
  AddSquare(0, "{shader: broken}", "#ff0000");
  AddSquare(1, "materials/lit", "#00ff00");
  engine_.Step(2);
  EXPECT_THAT(display_.Capture().center(), Shows("#00ff00"));
  // Several frames have tried to draw with the shader by now, yet a single error is logged.
  EXPECT_EQ(test::TakeErrors("Shader broken does not compile").size(), 1);

  for (const char* text : {"void main() {}", "'#pragma pass shiny'", "'#pragma default _Color 1 2'"}) {
    EXPECT_THROW(test::MakeAsset<Shader>(fmt::format("{{type: Shader, text: {}}}", text)), ContentError) << text;
  }
}

}  // namespace
}  // namespace engine

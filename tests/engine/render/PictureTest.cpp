/*
 * Turns SVG text, named icons and raw pixels into sprites and compares single pixels of the result
 * with expected colours. Svg builds the description of a 16 by 8 picture, which the tests load
 * directly or add as a named asset. The atlas test runs the packer on such assets, puts the
 * changed descriptions back into the mounted content and loads the sprites from there, as the
 * sprites find their place in an atlas through those descriptions.
 */
#include "engine/render/Sprite.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/render/Display.h"
#include "tools/packer/importers/Atlases.h"

namespace engine {
namespace {

using test::Screenshot;
using test::Shows;

class Pictures : public testing::Test {
 protected:
  static std::string Svg(std::string_view body, std::string_view fields) {
    // Doubled braces come out as single ones. The body lands inside single quotes, so it must not
    // contain any itself, and a comma follows the fields, so at least one has to be given.
    return fmt::format(
        R"({{type: Picture, {}, svg: '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8">{}</svg>'}})",
        fields, body);
  }

  test::TestEngine engine_;
  test::Display display_{engine_, {64, 64}};
};

TEST_F(Pictures, AnSvgIsDrawnUprightAndPremultipliedAtItsDensity) {
  const auto sprite = test::MakeAsset<Sprite>(
      Svg(R"(<rect width="8" height="4" fill="red" opacity="0.5"/>)", "density: 2, border: [1, 2, 3, 4]"));
  EXPECT_EQ(sprite->size, glm::vec2(16, 8));
  EXPECT_EQ(sprite->border, glm::vec4(1, 2, 3, 4));
  ASSERT_EQ(sprite->texture->size(), glm::ivec2(32, 16));
  const Screenshot picture(*sprite->texture);
  // Rows count from the bottom: at density 2 the rectangle in the upper left covers columns 0 to
  // 15 and rows 8 to 15. Half-opaque red is stored as 80, not ff, because colour is multiplied by
  // alpha.
  EXPECT_THAT(picture.At(15, 8), Shows("#80000080"));
  EXPECT_THAT(picture.At(15, 7), Shows("#00000000"));
  EXPECT_THAT(picture.At(16, 8), Shows("#00000000"));
}

TEST_F(Pictures, AnIconShowsUprightOnAMaterial) {
  test::AddAsset("heart", "{type: Picture, icon: heart}");
  test::EnterScene(R"([{position: [0, 0, -1], Camera: {orthographicSize: 1}}, {MeshRenderer: {mesh: {quad: 2},
      material: {shader: shaders/unlit, keywords: [TEXTURED], values: {_Texture: heart, _Color: '#ff0000'}}}}])");
  const Screenshot shot = display_.Capture();
  // A heart is wide above and pointed below, so the same column is covered at row 44 and empty at
  // row 18. An upside-down icon would swap the two.
  EXPECT_THAT(shot.At(14, 44), Shows("#ff0000"));
  EXPECT_THAT(shot.At(14, 18), Shows("#000000"));
}

TEST_F(Pictures, MistakesAreRefusedWithTheirReason) {
  const std::pair<std::string, const char*> cases[] = {{"{type: Picture, icon: no-such-thing}", "no-such-thing"},
                                                       {"{type: Picture}", "needs a file"},
                                                       {Svg("<rect", "density: 1"), "cannot be drawn"},
                                                       {Svg("", "density: 1000"), "16000 by 8000"},
                                                       {"{type: Texture, size: 2, pixels: abc}", "do not match"}};
  for (const auto& c : cases) {
    EXPECT_THAT([&] { test::MakeAsset<Sprite>(c.first); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.second)));
  }
}

TEST_F(Pictures, AtlasesHoldEverySmallPictureWithItsEdgesExtended) {
  constexpr int kCount = 40;
  const auto colorOf = [](int i) { return fmt::format("#{:02x}80ff", i * 6); };
  std::vector<Node> assets;
  for (int i = 0; i < kCount; ++i) {
    // Only picture 0 repeats. It must keep a texture of its own, since repeating inside an atlas
    // would run into its neighbours.
    const std::string fields =
        fmt::format("size: [{}, {}], wrap: {}", 500 - i * 7, 200 + i * 9, i == 0 ? "Repeat" : "Clamp");
    test::AddAsset(fmt::to_string(i),
                   Svg(fmt::format(R"(<rect width="16" height="8" fill="{}"/>)", colorOf(i)), fields));
    assets.push_back(*test::MountContent().ReadAsset(fmt::to_string(i)));
  }
  packer::PackAtlases("test", assets);
  ASSERT_EQ(assets.size(), kCount + 2);
  for (const Node& asset : assets) test::MountContent().Replace(asset);

  std::vector<std::shared_ptr<Sprite>> sprites;
  for (int i = 0; i < kCount; ++i) sprites.push_back(Get<AssetLibrary>().Load<Sprite>(fmt::to_string(i)));
  EXPECT_EQ(sprites[0]->texture->size(), glm::ivec2(500, 200));
  for (int i = 1; i < kCount; ++i) {
    const Sprite& sprite = *sprites[i];
    const glm::ivec2 low = glm::round(sprite.uv.min * glm::vec2(sprite.texture->size()));
    const glm::ivec2 high = glm::round(sprite.uv.max * glm::vec2(sprite.texture->size()));
    EXPECT_EQ(glm::vec2(high - low), sprite.size);
    const Screenshot atlas(*sprite.texture);
    // The high corner is exclusive, so both probes lie on the fourth texel outside the picture,
    // diagonally off a corner.
    EXPECT_THAT(atlas.At(low.x - 4, low.y - 4), Shows(colorOf(i)));
    EXPECT_THAT(atlas.At(high.x + 3, high.y + 3), Shows(colorOf(i)));
  }
}

}  // namespace
}  // namespace engine

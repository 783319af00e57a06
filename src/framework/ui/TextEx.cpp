/*
 * Shows text with clickable links and with real images laid over its image tags. Setting the text
 * strips the link tags, records the links' ranges and gives each image tag an image from a pool.
 * Building the mesh then places the images, pushes the other glyphs aside and measures the links,
 * in that order. Positions in the text are counted in shown characters, and each character owns
 * four consecutive vertices of the mesh.
 */
#include "framework/ui/TextEx.h"

#include <span>

#include "engine/core/Pattern.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Camera.h"

namespace Nerq {
namespace {

constexpr int kGlyphVertices = 4;
constexpr int kTopLeft = 0;
constexpr int kTopRight = 1;
constexpr int kBottomLeft = 3;

/// The tag of an inline image.
struct Quad {
  int character = 0;
  std::string name, label;
  glm::vec2 size{1};
};

// Counts decoded characters, not bytes, because glyphs are found by this number: an accented
// letter of two bytes counts as 1.
int CountCharacters(std::string_view text) { return std::ssize(engine::DecodeUtf8(text)); }

int CountGlyphs(const engine::Geometry& mesh) { return std::ssize(mesh.vertices) / kGlyphVertices; }

auto GlyphAt(auto& mesh, int character) {
  return std::span(mesh.vertices).subspan(character * kGlyphVertices, kGlyphVertices);
}

/// A tag without a name is no image.
std::vector<Quad> FindQuads(std::string_view text) {
  static const engine::Pattern kTag(R"(<quad(\s[^<>]*)/>)");
  static const engine::Pattern kAttribute(R"((\w+)\s*=\s*(\S+))");

  std::vector<Quad> quads;
  for (const auto& tag : kTag.FindAll(text)) {
    // In "ab<quad name=x/>" the tag's character is 2.
    Quad quad{.character = CountCharacters(text.substr(0, tag.position))};
    for (const auto& attribute : kAttribute.FindAll(tag.groups[1])) {
      const std::string_view key = attribute.groups[1], value = attribute.groups[2];
      if (key == "name") quad.name = value;
      if (key == "label") quad.label = value;
      // A width or height that is no number falls back to 1.
      if (key == "width") quad.size.x = engine::TryParse<float>(value).value_or(1);
      if (key == "height") quad.size.y = engine::TryParse<float>(value).value_or(1);
    }
    if (!quad.name.empty()) quads.push_back(std::move(quad));
  }
  return quads;
}

/// Leaves the glyph without area, and its left edge where it was.
void Collapse(std::span<engine::Vertex> glyph) {
  // The first three vertices become copies of the bottom-left one, moved to the top-left corner.
  // The fourth stays, so only the left edge remains, and the tag's glyph no longer shows.
  engine::Vertex top = glyph[kBottomLeft];
  top.position = glyph[kTopLeft].position;
  std::ranges::fill(glyph.first(kBottomLeft), top);
}

}  // namespace

void TextEx::Describe(engine::Type<TextEx>& type) {
  type.Field("text", &TextEx::markup_)
      .Base<Text>()
      .Field("onHrefClick", &TextEx::onHrefClick)
      .AfterLoad([](TextEx& self) { self.Text::set_text(self.GetOutputText(self.markup_)); });
}

void TextEx::set_text(std::string text) {
  markup_ = std::move(text);
  // This also rebuilds the list of links, so it has to run even when the shown text turns out the
  // same.
  std::string shown = GetOutputText(markup_);
  // The links are new and have yet to be measured, even when their words are the same.
  MarkMeshDirty();
  // A change of link names alone ends here and does not ask for the sprites again.
  if (shown == Text::text()) return;
  Text::set_text(std::move(shown));
  RefreshImages();
}

void TextEx::OnPointerClick(const ui::Pointer& pointer) {
  const auto point = rectTransform().ScreenToLocal(pointer.position, pointer.pressHit.camera.get());
  if (!point) return;
  for (const HrefInfo& link : hrefInfos_) {
    if (std::ranges::any_of(link.boxes, [&](const engine::Rect& box) { return box.Contains(*point); })) {
      return onHrefClick.Invoke(link.name);
    }
  }
}

std::string TextEx::GetOutputText(std::string_view text) {
  // The link's text may span lines, and it ends at the nearest closing tag, so two links in a row
  // stay two.
  static const engine::Pattern kLink(R"((?s)<a\s+href\s*=\s*([^>\n\s]+)>(.*?)</a>)");

  hrefInfos_.clear();
  std::string shown;
  std::size_t copied = 0;
  for (const auto& link : kLink.FindAll(text)) {
    shown += text.substr(copied, link.position - copied);
    // Counted in the shown text, without the tags: "Go <a href=x>now</a>!" becomes "Go now!" with
    // index 3 and count 3.
    hrefInfos_.push_back({CountCharacters(shown), CountCharacters(link.groups[2]), std::string(link.groups[1])});
    shown += link.groups[2];
    copied = link.end();
  }
  return shown += text.substr(copied);
}

// The images of a text from content wait until now, when its owner has had the chance to set `load`.
void TextEx::OnStart() {
  // Images that were set up before the start are kept as they are.
  if (imagesVertexIndex_.empty()) RefreshImages();
}

// Building the mesh moves the images. Left to the canvas, that would show a frame late.
void TextEx::OnLateUpdate() {
  if (imagesVertexIndex_.empty()) return;
  // Layouts go first, because placing the images reads rectangles that a layout may change.
  ui::UpdateLayouts();
  mesh();
}

void TextEx::OnPopulateMesh(engine::Geometry& mesh) {
  Text::OnPopulateMesh(mesh);
  if (!imagesVertexIndex_.empty()) LayOutImages(mesh);
  // Measured last, when the glyphs stand where the images have pushed them.
  for (HrefInfo& link : hrefInfos_) MeasureLink(mesh, link);
}

void TextEx::RefreshImages() {
  // Drops images that were destroyed, since the steps below use the pool's entries without a
  // check.
  std::erase_if(imagesPool_, [](const auto& image) { return !image; });
  // Image children that already exist are taken over before new ones are created.
  if (imagesPool_.empty()) {
    for (ui::Image* image : object().GetAllInChildren<ui::Image>()) imagesPool_.push_back(image);
  }

  imagesVertexIndex_.clear();
  for (const Quad& quad : FindQuads(Text::text())) {
    // Entry i of the pool belongs to entry i of the vertex list, so the list's size is the index
    // of the next image.
    const engine::Handle image = &ImageAt(imagesVertexIndex_.size());
    // Character 2 gives vertex 2 * 4 + 3 = 11.
    imagesVertexIndex_.push_back(quad.character * kGlyphVertices + kBottomLeft);
    // Holds a handle, not a reference, so that a sprite that arrives after the image is gone is
    // dropped.
    const SpriteSink sink = [image](std::shared_ptr<engine::Sprite> sprite) {
      if (image) image->set_sprite(std::move(sprite));
    };
    if (load) load(quad.name, quad.label, sink);
    image->rectTransform().set_sizeDelta(quad.size);
    image->set_enabled(true);
  }
  // Images beyond the number of tags are hidden and kept for a later text.
  for (const auto& spare : imagesPool_ | std::views::drop(imagesVertexIndex_.size())) spare->set_enabled(false);
  MarkMeshDirty();
}

ui::Image& TextEx::ImageAt(std::size_t index) {
  // The index may be at most the pool's size, which holds because the caller counts up by one.
  if (index == imagesPool_.size()) {
    auto& image = engine::SceneObject::Create("Image", &object()).Add<ui::Image>();
    image.rectTransform().SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    imagesPool_.push_back(&image);
  }
  return *imagesPool_[index];
}

void TextEx::LayOutImages(engine::Geometry& mesh) {
  glm::vec2 extra;
  for (std::size_t i = 0; i < imagesVertexIndex_.size(); ++i) {
    const int vertex = imagesVertexIndex_[i];
    // An image may have been destroyed since the last refresh, and the mesh may hold fewer glyphs
    // than the text has characters.
    if (!imagesPool_[i] || vertex >= std::ssize(mesh.vertices)) continue;
    ui::RectTransform& image = imagesPool_[i]->rectTransform();
    const int tag = vertex / kGlyphVertices;
    PlaceImage(image, mesh.vertices[vertex].position);
    const auto glyph = GlyphAt(mesh, tag);
    // Has to be read before the collapse, which leaves the glyph no width.
    const float advance = glyph[kTopRight].position.x - glyph[kTopLeft].position.x;
    Collapse(glyph);
    // An image 50 wide at font size 20 adds 30 to the preferred width, but nothing when it stands
    // alone on its line.
    if (MakeRoom(mesh, tag, image.size(), advance)) extra.x += image.size().x - fontSize();
    extra.y += image.size().y - lineSpacing();
  }

  // A new layout is requested only on a real change; otherwise each rebuilt mesh would request
  // another one.
  if (engine::Approximately(extra.x, size_.x) && engine::Approximately(extra.y, size_.y)) return;
  size_ = extra;
  ui::MarkLayoutDirty(object());
}

void TextEx::PlaceImage(ui::RectTransform& image, glm::vec2 bottomLeft) const {
  const glm::vec2 anchor = glm::clamp((image.anchorMin() + image.anchorMax()) * 0.5f, 0.f, 1.f);
  // Finds where the image's pivot goes. With an image 40 wide, its pivot at 0.5 and an alignment
  // pivot of 0, that is 20 to the right of the glyph's corner.
  const glm::vec2 pivot = bottomLeft + image.size() * (image.pivot() - ui::PivotOf(alignment()));
  // The position is stored relative to the anchor, so the anchor's place in this text's rectangle
  // is taken off.
  image.set_anchoredPosition(pivot - rectTransform().rect().PointAt(anchor));
}

/// Moves all other glyphs away from a tag whose glyph was `advance` wide. True when any shares its line.
// The image takes the place of the tag's glyph, and the glyphs after it begin where the image ends: so the line grows
// by the image's width less the glyph's, as the preferred width does, and leaves no gap.
bool TextEx::MakeRoom(engine::Geometry& mesh, int tag, glm::vec2 size, float advance) const {
  const glm::vec2 pivot = ui::PivotOf(alignment());
  const int tagLine = LineOf(tag);
  bool sharesLine = false;
  for (int character = 0; character < CountGlyphs(mesh); ++character) {
    if (character == tag) continue;
    glm::vec3 shift;
    if (LineOf(character) == tagLine) {
      // With an image 50 wide, a glyph 20 wide and a pivot of 0.5, later glyphs move right by 25 -
      // 20 = 5 and earlier ones left by 25, so the line grows by 30.
      shift.x = character > tag ? size.x * (1 - pivot.x) - advance : -size.x * pivot.x;
      sharesLine = true;
    } else {
      // Other lines move apart: for an image 40 high and a pivot of 0.5, those before the tag go
      // up by 20 and those after it down by 20.
      shift.y = size.y * (character > tag ? -pivot.y : 1 - pivot.y);
    }
    for (engine::Vertex& vertex : GlyphAt(mesh, character)) vertex.position += shift;
  }
  return sharesLine;
}

void TextEx::MeasureLink(const engine::Geometry& mesh, HrefInfo& link) const {
  link.boxes.clear();
  // Stops at the last glyph of the mesh, which may come before the link's end.
  const int end = std::min(link.index + link.count, CountGlyphs(mesh));
  for (int character = link.index; character < end; ++character) {
    const auto glyph = GlyphAt(mesh, character);
    // The first character opens a box without looking at the one before it, which may not exist.
    // Each box starts as a point on its first glyph, since one that started at the origin would
    // stretch from there.
    if (character == link.index || LineOf(character) != LineOf(character - 1)) {
      link.boxes.push_back(engine::Rect::At(glyph[kTopLeft].position, {}));
    }
    engine::Rect& box = link.boxes.back();
    for (const engine::Vertex& vertex : glyph) {
      const glm::vec2 corner = vertex.position;
      box = {glm::min(box.min, corner), glm::max(box.max, corner)};
    }
  }
}

}  // namespace Nerq

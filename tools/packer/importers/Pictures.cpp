/*
 * Turns a picture's settings into SVG text, whichever way they give it, and renders that text with
 * librsvg into the pixels of a sprite's texture. SvgOf picks the source, WithIcons adds the
 * symbols that the text links to, and Svg parses and draws the result. Parsing happens on every
 * import, because the size may come from the SVG itself, while drawing goes through the content
 * cache.
 */
#include "tools/packer/importers/Pictures.h"

#include <librsvg/rsvg.h>

#include <set>

#include "engine/core/Math.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/storage/Files.h"
#include "tools/packer/Sources.h"
#include "tools/packer/importers/TextureNodes.h"

namespace packer {
namespace {

using engine::Error;
using engine::Node;
using engine::Texture;

constexpr char kIconFontFile[] = "/usr/share/fonts/svg/materialdesignicons-webfont/materialdesignicons-webfont.svg";
// SvgOf writes this text and WithIcons searches for it, so both depend on the one spelling. It
// includes the opening quotation mark, and the icon's name follows directly.
constexpr std::string_view kIconLink = "href=\"#icon-";

/// A picture as content writes it: see docs/content/art.md.
struct Picture {
  static void Describe(engine::Type<Picture>& type) {
    type.Field("file", &Picture::file).Field("svg", &Picture::svg).Field("icon", &Picture::icon);
    type.Field("size", &Picture::size).Field("density", &Picture::density).Field("border", &Picture::border);
    type.Field("wrap", &Picture::wrap);
  }

  Node file;
  std::string svg;
  std::string icon;
  // If absent, the SVG's own size is used.
  std::optional<glm::vec2> size;
  // Pixels drawn per unit of size: a 64 by 32 picture with density 2 gets a 128 by 64 texture, but
  // its sprite still measures 64 by 32.
  float density = 1;
  glm::vec4 border;
  Texture::Wrap wrap = Texture::Wrap::Clamp;
};

// Reads the whole file when it is made. IconSymbol searches it through a view, so the text is not
// copied for each icon.
struct IconFont {
  std::string text = engine::ReadFile(kIconFontFile, kLargestFile);
};

/// What stands between `opening` and the next quotation mark. `text` moves on to that mark.
std::optional<std::string_view> PopQuoted(std::string_view& text, std::string_view opening) {
  const size_t start = text.find(opening);
  if (start == text.npos) return std::nullopt;
  text.remove_prefix(start + opening.size());
  // Without a closing mark, find gives npos and the whole rest is taken.
  const std::string_view quoted = text.substr(0, text.find('"'));
  text.remove_prefix(quoted.size());
  return quoted;
}

/// The font draws upward from its baseline in a square of 512, so the symbol turns it over.
std::string IconSymbol(std::string_view name) {
  std::string_view font = engine::Global<IconFont>().text;
  // The first PopQuoted leaves `font` just behind the glyph's name, so the next one finds the path
  // of that same glyph. This relies on the file writing the name before the path. The space in "
  // d=\"" keeps attributes such as id from matching.
  if (!PopQuoted(font, fmt::format("glyph-name=\"{}\"", name))) throw Error("there is no icon \"{}\"", name);
  // The matrix maps y to 448 - y: the baseline at 0 lands on 448, and a point 448 above it lands
  // on 0.
  return fmt::format(R"x(<symbol id="icon-{}" viewBox="0 0 512 512" overflow="visible">)x"
                     R"x(<path transform="matrix(1 0 0 -1 0 448)" d="{}"/></symbol>)x",
                     name, PopQuoted(font, " d=\"").value());
}

/// Defines each icon that the picture uses.
std::string WithIcons(std::string svg) {
  // A set, so an icon used twice is defined once. The names are views into `svg`, which therefore
  // must not change until the symbols are built.
  std::set<std::string_view> names;
  for (std::string_view rest = svg; const auto name = PopQuoted(rest, kIconLink);) names.insert(*name);
  std::string symbols;
  for (const std::string_view name : names) symbols += IconSymbol(name);
  // Puts the symbols just before the last closing tag. If there is none, rfind gives npos, which
  // min turns into the end of the text.
  return svg.insert(std::min(svg.rfind("</svg>"), svg.size()), symbols);
}

std::string SvgOf(const Picture& picture, Content& content) {
  // A file wins over svg text, and svg text over an icon.
  if (!picture.file.isNull()) return content.ReadTextFile(picture.file);
  if (!picture.svg.empty()) return picture.svg;
  if (picture.icon.empty()) throw Error("a picture needs a file, svg or icon");
  // With the icon "star" the element reads <use href="#icon-star" fill="white"/>, which WithIcons
  // then finds like any link in written SVG.
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)"
                     R"(<use {}{}" fill="white"/></svg>)",
                     kIconLink, picture.icon);
}

class Svg {
 public:
  explicit Svg(std::string_view text) {
    GError* error = nullptr;
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    Check(error);
  }

  glm::vec2 size() const {
    glm::dvec2 size;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_.get(), &size.x, &size.y)) {
      throw Error("the picture needs a width and a height");
    }
    return size;
  }

  /// Premultiplied RGBA rows from the bottom up.
  std::string Draw(glm::ivec2 size) const {
    Texture texture(size);
    const int rowBytes = size.x * 4;
    auto* pixels = reinterpret_cast<unsigned char*>(texture.EditPixels().data());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, size.x, size.y, rowBytes);
    cairo_t* canvas = cairo_create(surface);
    // Needed even when the content sets a size: the drawing is laid out at its own size and then
    // scaled to the pixels. 128 units drawn on 256 pixels give a scale of 2.
    const glm::dvec2 designed = this->size();
    cairo_scale(canvas, size.x / designed.x, size.y / designed.y);
    const RsvgRectangle area{0, 0, designed.x, designed.y};
    GError* error = nullptr;
    rsvg_handle_render_document(handle_.get(), canvas, &area, &error);
    // Both are released before Check, which may throw. Destroying the surface also completes any
    // drawing still pending, so the pixels can be read afterwards.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    Check(error);

    std::string rows;
    // Cairo's first row is the top one, so the rows are copied from the last to the first.
    for (int y = size.y - 1; y >= 0; --y) rows.append(pixels + y * rowBytes, pixels + (y + 1) * rowBytes);
    // Cairo keeps ARGB32 as a native 32-bit word, which on a little-endian machine lies in memory
    // as blue, green, red, alpha. Swapping the first and third bytes gives RGBA.
    for (size_t blue = 0; blue < rows.size(); blue += 4) std::swap(rows[blue], rows[blue + 2]);
    return rows;
  }

 private:
  static void Check(GError* error) {
    // Takes ownership first, so the GError is freed after its message has been copied into the
    // exception. A null error frees nothing.
    const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
    if (error) throw Error("the picture cannot be drawn: {}", engine::Trim(error->message));
  }

  std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle_{nullptr, g_object_unref};
};

}  // namespace

Node ImportPicture(const Node& written, Content& content) {
  Node settings = written;
  // `type` is not among the fields that Picture describes.
  settings.Remove("type");
  engine::Reader reader;
  const auto picture = engine::ReadAs<Picture>(settings, reader);
  const std::string text = WithIcons(SvgOf(picture, content));
  const Svg svg(text);
  const glm::vec2 size = picture.size ? *picture.size : svg.size();
  const glm::ivec2 pixelSize(engine::RoundToInt(size.x * picture.density),
                             engine::RoundToInt(size.y * picture.density));
  // Holds all that decides the pixels: their size and the SVG text with its icons filled in.
  // Border and wrap stay out, as they change only the nodes.
  const std::string inputs = fmt::format("{} {} {}", pixelSize.x, pixelSize.y, text);

  Node sprite(Node::Kind::Map, written.location);
  sprite.Set("type", Node("Sprite"));
  sprite.Set("size", VectorNode(size));
  sprite.Set("border", VectorNode(picture.border));
  sprite.Set("texture",
             TextureNode(pixelSize, content.Cached(inputs, [&] { return svg.Draw(pixelSize); }), picture.wrap));
  return sprite;
}

}  // namespace packer

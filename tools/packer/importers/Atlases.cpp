/*
 * Gathers the small, clamped RGBA8 pictures that sprites hold inline, lays them out on pages,
 * paints each page into one buffer and adds the pages to the archive as textures. Each Cell points
 * at its sprite's node in the archive's own asset list, which lets PointSpritesAt rewrite the
 * sprite in place. For that reason PackAtlases collects the atlases apart and appends them only
 * after the last page: growing the list earlier could move the nodes.
 */
#include "tools/packer/importers/Atlases.h"

#include <algorithm>

#include "engine/core/Codec.h"
#include "tools/packer/importers/TextureNodes.h"

namespace packer {
namespace {

using engine::Node;
using engine::Texture;

constexpr int kPageSize = 2048;
constexpr int kLargestPicture = 768;
/// Cells lie on the grid of the smallest mipmap, so that no halving mixes two pictures.
constexpr int kGrid = 1 << Texture::kMipmapCount;
/// Filled with the picture's own edge, for filtering to reach into.
constexpr int kGutter = kGrid / 2;

struct Cell {
  // Adds a gutter on both sides and rounds each axis up to a multiple of kGrid. The two gutters
  // together make one kGrid, so a picture 1 pixel wide takes 2 * kGrid, and so does one exactly
  // kGrid wide.
  glm::ivec2 size() const { return (picture->size() + 2 * kGutter + kGrid - 1) / kGrid * kGrid; }

  Node* sprite;
  std::shared_ptr<const Texture> picture;
  // Includes the gutter; the picture itself starts kGutter further in. Set by Arrange.
  glm::ivec2 corner;
};

struct Page {
  std::vector<Cell> cells;
  // Grows with the cells placed, so a page with few pictures stays smaller than kPageSize.
  glm::ivec2 size;
};

std::vector<Cell> FindCells(std::vector<Node>& assets) {
  std::vector<Cell> cells;
  engine::Reader reader;
  for (Node& asset : assets) {
    const Node* texture = asset.Find("type")->text() == "Sprite" ? asset.Find("texture") : nullptr;
    // A texture that is not a map is not written inline, and a sprite with a uv already shows a
    // chosen part of its texture; both stay as they are.
    if (!texture || !texture->isMap() || asset.Find("uv")) continue;
    const auto picture = engine::ReadAs<std::shared_ptr<const Texture>>(*texture, reader);
    const bool isSmall = std::max(picture->size().x, picture->size().y) <= kLargestPicture;
    // Repeating happens at the edges of a whole texture, which a cell inside a page does not have,
    // and Paint copies four bytes for each pixel.
    const bool isPlain = picture->wrap == Texture::Wrap::Clamp && picture->format() == engine::PixelFormat::Rgba8;
    if (isSmall && isPlain) cells.push_back({&asset, picture});
  }
  return cells;
}

/// Fills shelves from the bottom up, tallest pictures first.
std::vector<Page> Arrange(std::vector<Cell> cells) {
  // With heights falling, the first cell of a shelf is its tallest, so the page's height so far is
  // where the next shelf can start. The stable sort keeps equal heights in asset order, which
  // makes the layout repeatable.
  std::ranges::stable_sort(cells, std::greater(), [](const Cell& cell) { return cell.size().y; });
  std::vector<Page> pages;
  glm::ivec2 next;
  for (Cell& cell : cells) {
    // At x = 1792 a cell 512 wide would end at 2304, past 2048, so it opens a new shelf at x = 0.
    // If that shelf would pass the top of the page, the next test opens a new page.
    if (next.x + cell.size().x > kPageSize) next = {0, pages.back().size.y};
    if (pages.empty() || next.y + cell.size().y > kPageSize) {
      pages.emplace_back();
      next = {};
    }
    cell.corner = next;
    next.x += cell.size().x;
    pages.back().size = glm::max(pages.back().size, cell.corner + cell.size());
    pages.back().cells.push_back(cell);
  }
  return pages;
}

std::string Paint(const Page& page) {
  // Byte offset of a pixel in rows of four-byte pixels: in a picture 100 wide, pixel (3, 2) is at
  // (2 * 100 + 3) * 4 = 812.
  const auto offsetOf = [](glm::ivec2 pixel, glm::ivec2 size) { return (pixel.y * size.x + pixel.x) * 4; };
  std::string pixels(page.size.x * page.size.y * 4, '\0');
  for (const Cell& cell : page.cells) {
    const glm::ivec2 size = cell.picture->size();
    const glm::ivec2 cellSize = cell.size();
    for (glm::ivec2 at; at.y < cellSize.y; ++at.y) {
      for (at.x = 0; at.x < cellSize.x; ++at.x) {
        // Positions in the gutter, or in the padding that rounding added, fall outside the picture
        // and are clamped to its nearest edge pixel.
        const glm::ivec2 from = glm::clamp(at - kGutter, glm::ivec2(0), size - 1);
        std::memcpy(&pixels[offsetOf(cell.corner + at, page.size)], &cell.picture->pixels()[offsetOf(from, size)], 4);
      }
    }
  }
  return pixels;
}

void PointSpritesAt(const Page& page, const std::string& name) {
  for (const Cell& cell : page.cells) {
    // Skips the gutter, so the uv rectangle covers the picture alone.
    const glm::ivec2 corner = cell.corner + kGutter;
    Node uv(Node::Kind::Map);
    uv.Set("min", VectorNode(glm::vec2(corner) / glm::vec2(page.size)));
    uv.Set("max", VectorNode(glm::vec2(corner + cell.picture->size()) / glm::vec2(page.size)));
    cell.sprite->Set("uv", std::move(uv));
    // The name takes the place of the inline texture map, so the picture's own pixels leave the
    // sprite.
    cell.sprite->Set("texture", Node(name, cell.sprite->location));
  }
}

}  // namespace

void PackAtlases(const std::string& archive, std::vector<Node>& assets) {
  std::vector<Node> atlases;
  for (const Page& page : Arrange(FindCells(assets))) {
    Node atlas = TextureNode(page.size, Paint(page), Texture::Wrap::Clamp);
    // The number is the count of atlases finished before this one: an archive "ui" gets
    // "atlases/ui-0", then "atlases/ui-1".
    atlas.key = fmt::format("atlases/{}-{}", archive, atlases.size());
    PointSpritesAt(page, atlas.key);
    atlases.push_back(std::move(atlas));
  }
  std::ranges::move(atlases, std::back_inserter(assets));
}

}  // namespace packer

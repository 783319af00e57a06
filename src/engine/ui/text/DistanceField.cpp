/*
 * Measures for each pixel how far it is to the shape and how far to its surroundings, and takes
 * the difference as its depth. Each distance comes from a sweep down the columns and one along the
 * rows, which work on squares, so that the second can add to the first. Blocks of two by two
 * pixels are then averaged and mapped to bytes.
 */
#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

// Marks a pixel with no ink of the wanted side. It is finite because `Crossing` subtracts heights,
// and infinity minus infinity is not a number.
constexpr float kFar = 1e9f;

/// Spreads squared distances along one line of a grid, as the lower envelope of a parabola over each cell.
class LineSweep {
 public:
  // One more start than there are cells, for the infinite end after the last piece.
  explicit LineSweep(int longest) : heights_(longest), apexes_(longest), starts_(longest + 1) {}

  void Run(float* cells, int count, int stride) {
    // The heights are copied because the results overwrite the cells while they are still needed.
    for (int i = 0; i < count; ++i) heights_[i] = cells[i * stride];
    BuildEnvelope(count);
    for (int i = 0, piece = 0; i < count; ++i) {
      while (starts_[piece + 1] < float(i)) ++piece;
      const int apex = apexes_[piece];
      cells[i * stride] = heights_[apex] + float((i - apex) * (i - apex));
    }
  }

 private:
  void BuildEnvelope(int count) {
    int last = 0;
    apexes_[0] = 0;
    starts_[0] = -INFINITY;
    // A piece of the envelope is dropped when the new parabola crosses it at or before its start,
    // as it is then nowhere the lowest. The first start is minus infinity, so the first piece is
    // never dropped without a replacement and the search stops there.
    for (int i = 1; i < count; ++i) {
      while (Crossing(apexes_[last], i) <= starts_[last]) --last;
      starts_[last + 1] = Crossing(apexes_[last], i);
      apexes_[++last] = i;
    }
    starts_[last + 1] = INFINITY;
  }

  // Where h[a] + (x - a)² equals h[b] + (x - b)². Equal heights at 0 and 4 cross at 16 / 8 = 2. It
  // needs a < b.
  float Crossing(int a, int b) const { return (heights_[b] - heights_[a] + float(b * b - a * a)) / float(2 * (b - a)); }

  std::vector<float> heights_;
  std::vector<int> apexes_;
  std::vector<float> starts_;
};

/// For each pixel, how far it is to the inside or to the outside of the shape. Partial coverage places the edge within
/// its pixel.
std::vector<float> DistancesTo(bool inside, const Bitmap& coverage) {
  const glm::ivec2 size = coverage.size;
  std::vector<float> grid(coverage.pixels.size());
  for (size_t i = 0; i < grid.size(); ++i) {
    const float share = float(inside ? coverage.pixels[i] : 255 - coverage.pixels[i]) / 255;
    // A pixel covered by a quarter has the edge 0.25 from its middle; from half on, its middle is
    // inside and the gap is 0.
    const float gap = std::max(0.5f - share, 0.f);
    grid[i] = share == 0 ? kFar : gap * gap;
  }
  LineSweep sweep(std::max(size.x, size.y));
  for (int x = 0; x < size.x; ++x) sweep.Run(&grid[x], size.y, size.x);
  for (int y = 0; y < size.y; ++y) sweep.Run(&grid[y * size.x], size.x, 1);
  for (float& cell : grid) cell = std::sqrt(cell);
  return grid;
}

}  // namespace

Bitmap MakeDistanceField(const Bitmap& coverage, int spread) {
  const std::vector<float> toInside = DistancesTo(true, coverage);
  const std::vector<float> toOutside = DistancesTo(false, coverage);
  const auto depth = [&](int x, int y) {
    const int i = y * coverage.size.x + x;
    return toOutside[i] - toInside[i];
  };

  // An odd last row or column is left out, so callers pass even sizes to keep all of the picture.
  Bitmap field{coverage.size / 2};
  for (int y = 0; y < field.size.y * 2; y += 2) {
    for (int x = 0; x < field.size.x * 2; x += 2) {
      // Divides by 4 for the average and by 2 for the halved resolution. Four depths of 8 give 4
      // pixels, and with a spread of 8 the value is 0.5 + 4 / 16 = 0.75, stored as 191.
      const float pixelsDeep = (depth(x, y) + depth(x + 1, y) + depth(x, y + 1) + depth(x + 1, y + 1)) / 8;
      field.pixels.push_back(uint8_t(std::clamp(0.5f + pixelsDeep / float(2 * spread), 0.f, 1.f) * 255 + 0.5f));
    }
  }
  return field;
}

}  // namespace engine::ui
